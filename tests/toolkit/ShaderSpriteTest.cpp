// The shader sprites, compiled on the real context and checked by pixels.
#include "ZuFramework/toolkit/QoSpriteShaderKinds.h"
#include "engine/scene/ColorLayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace pellora {
namespace {

constexpr int kSide = 48;
constexpr Rgba kOrange{204, 102, 51, 255};  // hue 20 degrees, saturation 0.6, luminosity 0.5
constexpr Rgba kNavy{0, 0, 102, 255};       // hue 240 degrees, saturation 1, luminosity 0.2

Texture* makeTexture(Rgba color) {
    return make<Texture>(make<Image>(kSide, kSide, color));
}

// Black, with white from a column on and, when asked, only above a row.
Texture* makeEdge(int column, int rows = kSide) {
    auto* image = make<Image>(kSide, kSide, kBlackPixel);
    for (int y = 0; y < rows; ++y) {
        for (int x = column; x < kSide; ++x) image->setPixel(x, y, kWhitePixel);
    }
    return make<Texture>(image);
}

// Shows one sprite at a time and reads single pixels back. The helper show clears the scene first,
// so a test can go through several kinds in turn without an earlier sprite lying beneath.
class ShaderSpriteTest : public EngineTest {
protected:
    // Alone in the screen's corner, so that a world point is a point of the picture.
    template <class Kind>
    Kind* show(Texture* texture) {
        scene().removeAllChildren();
        Kind* sprite = add(make<Kind>());
        sprite->setAnchorPoint({0, 0});
        sprite->initWithTexture(texture);
        return sprite;
    }
    template <class Kind>
    Rgba blendWith(Rgba mask) {
        show<Kind>(makeTexture(kOrange))->setMaskTexture(makeTexture(mask));
        return pixelAt({10, 10});
    }
    // Reads the middle of a pixel. Red alone is enough, as the edge pictures are black and white.
    static int brightnessAt(int x, int y = 24) { return pixelAt({x + 0.5f, y + 0.5f}).r; }
};

TEST_F(ShaderSpriteTest, MaskedKindsBlendAsTheirNamesSay) {
    // The mask gives the property each kind is named after and the orange keeps the rest. Here hue
    // 240 with saturation 0.6 and luminosity 0.5 gives channels of 0.2, 0.2 and 0.8.
    EXPECT_THAT(blendWith<QoSpriteShaderHue>(kNavy), IsNear({51, 51, 204, 255}));
    EXPECT_THAT(blendWith<QoSpriteShaderSaturation>(kNavy), IsNear({255, 85, 0, 255}));
    EXPECT_THAT(blendWith<QoSpriteShaderLuminosity>(kNavy), IsNear({82, 41, 20, 255}));
    EXPECT_THAT(blendWith<QoSpriteShaderColor>(kNavy), IsNear(kBluePixel));
    EXPECT_THAT(blendWith<QoSpriteShaderColor>(kClearPixel), IsNear(kOrange));
    EXPECT_THAT(blendWith<QoSpriteShaderScreen>(kNavy), IsNear({204, 102, 133, 255}));
    EXPECT_THAT(blendWith<QoSpriteShaderMultiply>(kNavy), IsNear({0, 0, 20, 255}));
    // Overlay depends on the orange channel: 0.8 is light and screens to 1 - 2 x 0.2 x 1 = 0.6,
    // while 0.2 is dark and multiplies to 2 x 0.2 x 0.4 = 0.16.
    EXPECT_THAT(blendWith<QoSpriteShaderOverlay>(kNavy), IsNear({153, 0, 41, 255}));
}

TEST_F(ShaderSpriteTest, RecolouringAndGraying) {
    auto* sprite = show<QoSpriteShaderColorHSL>(makeTexture(kOrange));
    sprite->setMaskColor({0, 255, 0});
    sprite->setSaturationScale(0.5f);
    sprite->setLuminosityScale(2);
    // Green's hue with saturation 0.6 x 0.5 = 0.3, at luminosity 0.5, gives 0.5 + 0.15 for green
    // and 0.5 - 0.15 for the others.
    EXPECT_THAT(pixelAt({10, 10}), IsNear({89, 166, 89, 255}));

    show<QoSpriteShaderGray>(makeTexture(kOrange))->onInit();
    EXPECT_THAT(pixelAt({10, 10}), IsNear({127, 127, 127, 255}));
}

TEST_F(ShaderSpriteTest, BlursSpreadAnEdgeByTheirRadius) {
    // Two pixels before the edge, only the outermost of five samples, of weight 1/9, lies beyond it.
    show<QoSpriteShaderBlurQuick>(makeEdge(24));
    EXPECT_NEAR(brightnessAt(21), 28, 2);
    auto* blur = show<QoSpriteShaderBlur>(makeEdge(24));
    // These values do not switch the blur off: pixel 21 still gets a ninth of white, 255 / 9 = 28.
    blur->setBlurRadius(0);
    blur->setBlurSampleNum(1);
    EXPECT_NEAR(brightnessAt(21), 28, 2);
    EXPECT_EQ(brightnessAt(16), 0);
    blur->setBlurRadius(15);
    EXPECT_NEAR(brightnessAt(16), 28, 2);
    // Setting a texture puts the radius back to 5, so a radius has to be set after it.
    blur->initWithTexture(makeEdge(24));
    EXPECT_EQ(blur->getBlurRadius(), 5);
}

TEST_F(ShaderSpriteTest, AMosaicTileHasOneColour) {
    show<QoSpriteShaderMosaic>(makeEdge(18, 30))->setOpacity(10);
    const int tile = brightnessAt(24, 24);
    // The white corner starts 18 from the left and 18 from the bottom, so both directions have the
    // same share, 6.5 of 12. That makes about 75, and the opacity of 10 must not dim it.
    EXPECT_NEAR(tile, 255 * 6.5f * 6.5f / 144, 3);
    EXPECT_NEAR(brightnessAt(35, 24), tile, 1);
    EXPECT_NEAR(brightnessAt(24, 35), tile, 1);
}

TEST_F(ShaderSpriteTest, SubtractingLastsForOneSpriteOnly) {
    auto* sprite = show<QoSpriteBlendEquation>(makeTexture(kOrange));
    // With both factors at one, the sprite is taken from what lies behind it in full: white less
    // orange is 51, 153, 204.
    sprite->setBlendFunc({BlendFactor::One, BlendFactor::One});
    sprite->setBlendGlFuncReverseSutract();
    add(make<ColorLayer>(kWhite), -1);
    // Drawn after the sprite, this patch comes out plain red only if the subtracting equation has
    // been put back.
    add(make<ColorLayer>(Color{255, 0, 0}, kOpaque, Size{5, 5}), 1);
    EXPECT_EQ(pixelAt({10, 10}).rgb(), (Color{51, 153, 204}));
    EXPECT_EQ(pixelAt({2, 2}), kRedPixel);
}

TEST_F(ShaderSpriteTest, TheCacheKeepsTheFirstProgramOfANameEvenABrokenOne) {
    EXPECT_EQ(QoSpriteShader::getShader("never added"), nullptr);
    Program* broken = QoSpriteShader::addShader("broken", "void main() { gl_FragColor = nonsense; }");
    // The name decides, not the source: the second source is never compiled, so the error is
    // logged once.
    EXPECT_EQ(QoSpriteShader::addShader("broken", "void main() {}"), broken);
    EXPECT_FALSE(broken->isValid());
    EXPECT_EQ(countLogged("nonsense"), 1);
}

}
}
