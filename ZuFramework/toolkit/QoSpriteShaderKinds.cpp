/*
 * Assembles the fragment sources of the shader sprites from shared pieces of text, and binds their
 * uniforms when they draw. The masked kinds differ only in the expression they hand to
 * maskedSource, four of them by way of componentSource. The two blurs share one main function,
 * with its settings as uniforms in one and constants in the other. The sources go through the
 * cache of the base class, so a name must always stand for the same text.
 */
#include "ZuFramework/toolkit/QoSpriteShaderKinds.h"

namespace pellora {
namespace {

// Each name is used both by the static getShader and by getShaderName, so that both reach the same
// cached program.
constexpr char kBlurName[] = "blur";
constexpr char kBlurQuickName[] = "blurQuick";
constexpr char kMosaicName[] = "mosaic";

// Hue is a fraction of a turn.
constexpr char kHslFunctions[] = R"(
vec3 toHsl(vec3 c) {
    float high = max(c.r, max(c.g, c.b));
    float low = min(c.r, min(c.g, c.b));
    float range = high - low;
    float l = (high + low) / 2.0;
    if (range == 0.0) return vec3(0.0, 0.0, l);
    float sixths = high == c.r ? (c.g - c.b) / range
                 : high == c.g ? (c.b - c.r) / range + 2.0
                               : (c.r - c.g) / range + 4.0;
    return vec3(fract(sixths / 6.0), range / (l < 0.5 ? high + low : 2.0 - high - low), l);
}
vec3 toRgb(vec3 hsl) {
    float high = hsl.z < 0.5 ? hsl.z * (1.0 + hsl.y) : hsl.z + hsl.y - hsl.z * hsl.y;
    vec3 sixths = 6.0 * fract(hsl.x + vec3(1.0 / 3.0, 0.0, -1.0 / 3.0));
    return mix(vec3(2.0 * hsl.z - high), vec3(high), clamp(min(sixths, 4.0 - sixths), 0.0, 1.0));
}
)";

// The hue comes from c_mask alone, while saturation and luminosity are products. A pure red mask
// has saturation 1 and luminosity 0.5, so a texel of luminosity 0.6 comes out at 0.3 with l_scale
// 1, and at 0.6 with l_scale 2.
constexpr char kColorHslMain[] = R"(
uniform float s_scale;
uniform float l_scale;
uniform vec3 c_mask;
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec3 own = toHsl(t.rgb);
    vec3 tint = toHsl(c_mask);
    gl_FragColor = v_color * vec4(toRgb(vec3(tint.x, tint.y * own.y * s_scale, tint.z * own.z * l_scale)), t.a);
}
)";

// Both sets of settings must define the same three names, since kBlurMain reads them.
constexpr char kBlurSettings[] = R"(
uniform float blurRadius;
uniform float sampleNum;
uniform float sampleStep;
)";

// Constants let the compiler unroll the loops.
constexpr char kBlurQuickSettings[] = R"(
const float blurRadius = 5.0;
const float sampleNum = 3.0;
const float sampleStep = blurRadius / sampleNum;
)";

// With sampleNum 3 the loops run from -2 to 2, which is 25 reads a pixel. At radius 5 the step is
// 1.67, so the farthest offset is 3.33 and its weight factor still 1.67: no sample reaches the
// radius, where the weight would be 0. Dividing by the sum of the weights keeps the brightness.
constexpr char kBlurMain[] = R"(
uniform vec2 resolution;
void main() {
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (float i = 1.0 - sampleNum; i < sampleNum; i += 1.0) {
        for (float j = 1.0 - sampleNum; j < sampleNum; j += 1.0) {
            vec2 offset = vec2(i, j) * sampleStep;
            float weight = (blurRadius - abs(offset.x)) * (blurRadius - abs(offset.y));
            sum += weight * texture2D(u_texture, v_texCoord + offset * resolution);
            weights += weight;
        }
    }
    gl_FragColor = v_color * sum / weights;
}
)";

// The screen counts rows upward and the texture downward, hence the opposite signs.
constexpr char kMosaicSource[] = R"(
uniform vec2 resolution;
uniform float mosaic;
void main() {
    vec2 inTile = mod(gl_FragCoord.xy, mosaic);
    vec4 sum = vec4(0.0);
    float count = 0.0;
    for (float x = 0.0; x < mosaic; x += 1.0) {
        for (float y = 0.0; y < mosaic; y += 1.0) {
            sum += texture2D(u_texture, v_texCoord + vec2(-1.0, 1.0) * (inTile + vec2(x, y)) / resolution);
            count += 1.0;
        }
    }
    gl_FragColor = sum / count;
}
)";

// `result` is an expression of the sprite's texel t and the mask's texel m.
std::string maskedSource(const std::string& result) {
    // The text ends in an open bracket that is closed after `result`. Without the brackets,
    // v_color would multiply only the first term of an expression such as a `?:`.
    return R"(
uniform sampler2D u_mask;
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    vec4 m = texture2D(u_mask, v_texCoord);
    gl_FragColor = v_color * ()" +
           result + ");\n}\n";
}

// `fromMask` is 1 for each of hue, saturation and luminosity that the mask gives.
std::string componentSource(const std::string& fromMask) {
    // Where either texel is fully transparent the sprite's stays as it is; elsewhere the alpha is
    // still the sprite's. With a `fromMask` of (1, 0, 0), a sprite's HSL of (0.6, 0.5, 0.4) and a
    // mask's of (0.1, 0.9, 0.7) give (0.1, 0.5, 0.4).
    return kHslFunctions + maskedSource("m.a == 0.0 || t.a == 0.0 ? t : vec4(toRgb(mix(toHsl(t.rgb), toHsl(m.rgb), " +
                                        fromMask + ")), t.a)");
}

std::string blurSource(const std::string& settings) {
    return settings + kBlurMain;
}

Vec2 texelSize(const Texture& texture) {
    // A texture of 200 by 100 gives (0.005, 0.01), which turns an offset in texels into one in
    // texture coordinates.
    return 1.f / texture.getContentSize().toVec2();
}

}

std::string QoSpriteShaderHue::getShaderFrag() const {
    return componentSource("vec3(1.0, 0.0, 0.0)");
}

std::string QoSpriteShaderSaturation::getShaderFrag() const {
    return componentSource("vec3(0.0, 1.0, 0.0)");
}

std::string QoSpriteShaderLuminosity::getShaderFrag() const {
    return componentSource("vec3(0.0, 0.0, 1.0)");
}

std::string QoSpriteShaderColor::getShaderFrag() const {
    return componentSource("vec3(1.0, 1.0, 0.0)");
}

std::string QoSpriteShaderScreen::getShaderFrag() const {
    // Never darkens: 0.5 on 0.5 gives 0.75, and a black mask changes nothing.
    return maskedSource("vec4(1.0 - (1.0 - t.rgb) * (1.0 - m.rgb), t.a)");
}

std::string QoSpriteShaderMultiply::getShaderFrag() const {
    // Alpha is multiplied too, so a transparent part of the mask hides the sprite there.
    return maskedSource("t * m");
}

std::string QoSpriteShaderOverlay::getShaderFrag() const {
    // Dark channels are multiplied and those from 0.5 up are screened. Under a mask of 0.8, 0.25
    // becomes 0.4 and 0.75 becomes 0.9; a mask of 0.5 changes nothing.
    return maskedSource(
        "vec4(mix(2.0 * t.rgb * m.rgb, 1.0 - 2.0 * (1.0 - t.rgb) * (1.0 - m.rgb), step(0.5, t.rgb)), t.a)");
}

std::string QoSpriteShaderColorHSL::getShaderFrag() const {
    // The functions come first because GLSL needs them declared before main calls them.
    return std::string(kHslFunctions) + kColorHslMain;
}

void QoSpriteShaderColorHSL::onDrawBindParameters(ProgramState& state) {
    state.setUniform("s_scale", saturationScale_);
    state.setUniform("l_scale", luminosityScale_);
    state.setUniform("c_mask", maskColor_);
}

Program* QoSpriteShaderBlur::getShader() {
    return addShader(kBlurName, blurSource(kBlurSettings));
}

std::string QoSpriteShaderBlur::getShaderName() const {
    return kBlurName;
}

std::string QoSpriteShaderBlur::getShaderFrag() const {
    return blurSource(kBlurSettings);
}

void QoSpriteShaderBlur::setBlurRadius(float radius) {
    // A radius of 0 would make every weight 0, and the shader would divide by their sum.
    if (radius > 0) radius_ = radius;
}

void QoSpriteShaderBlur::setBlurSampleNum(float count) {
    // With a count of 1 only the centre would be read, and nothing would blur.
    if (count > 1) sampleCount_ = count;
}

void QoSpriteShaderBlur::onInitShaderEnded() {
    // Runs after each new picture, so a radius or count set before a picture change is lost and
    // has to be set again.
    radius_ = kDefaultRadius;
    sampleCount_ = kDefaultSampleCount;
}

void QoSpriteShaderBlur::onDrawBindParameters(ProgramState& state) {
    state.setUniform("resolution", texelSize(*getTexture()));
    state.setUniform("blurRadius", radius_);
    state.setUniform("sampleNum", sampleCount_);
    // Derived here so that it follows both settings: radius 10 with 5 samples gives a step of 2.
    state.setUniform("sampleStep", radius_ / sampleCount_);
}

Program* QoSpriteShaderBlurQuick::getShader() {
    return addShader(kBlurQuickName, blurSource(kBlurQuickSettings));
}

std::string QoSpriteShaderBlurQuick::getShaderName() const {
    return kBlurQuickName;
}

std::string QoSpriteShaderBlurQuick::getShaderFrag() const {
    return blurSource(kBlurQuickSettings);
}

void QoSpriteShaderBlurQuick::onDrawBindParameters(ProgramState& state) {
    state.setUniform("resolution", texelSize(*getTexture()));
}

Program* QoSpriteShaderMosaic::getShader() {
    return addShader(kMosaicName, kMosaicSource);
}

std::string QoSpriteShaderMosaic::getShaderName() const {
    return kMosaicName;
}

std::string QoSpriteShaderMosaic::getShaderFrag() const {
    // Each pixel subtracts its place within its tile, so all pixels of a tile average the same
    // block of texels. The tiles are counted from the screen's origin, not the sprite's. A tile
    // size of 8 costs 64 reads a pixel.
    return kMosaicSource;
}

void QoSpriteShaderMosaic::setMosaic(float size) {
    // A size of 0 would leave the loops without a sample and the average divided by 0.
    if (size > 0) size_ = size;
}

void QoSpriteShaderMosaic::onDrawBindParameters(ProgramState& state) {
    // The whole size, unlike the blur's: this shader divides by `resolution` where the blur
    // multiplies.
    state.setUniform("resolution", getTexture()->getContentSize().toVec2());
    state.setUniform("mosaic", size_);
}

}
