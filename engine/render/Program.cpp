/*
 * Builds shader programs on first use and sends uniform values to them. Constructing a program
 * only stores its sources; the first `isValid`, called directly or through `use` or
 * `getUniformLocation`, links it, which needs the GL context. The outcome stays in `name_` and
 * `linked_`, so a program that failed is logged at that point and not built again. `applyUniforms`
 * finds locations through the program and picks the GL call by the type a value holds.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/core/Log.h"
#include "engine/render/GlContext.h"

namespace pellora {
namespace {

constexpr const char* kStandardVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec4 u_worldToClip;  // scale, then offset
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_worldToClip.xy + u_worldToClip.zw, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Medium precision cannot address single texels of a picture as wide as the screen.
constexpr const char* kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
)";

// The weights add up to 1, so white stays white, while pure red at 255 becomes 0.299 * 255, about
// 76.
constexpr const char* kGraySource = R"(
void main() {
    vec4 color = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // A failure is only logged here. The shader is attached all the same, and the link then fails,
    // which is what `isValid` reports.
    if (!compiled) {
        std::array<char, 512> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        logError(std::string("a shader does not compile: ") + message.data());
    }
    glAttachShader(program, shader);
    // The program keeps an attached shader alive, so this only marks it to be freed along with the
    // program.
    glDeleteShader(shader);
}

struct UniformSender {
    GLint location;
    GLint& nextUnit;

    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    void operator()(ProgramState::Vec3 value) const { glUniform3f(location, value.x, value.y, value.z); }
    void operator()(const RefPtr<Texture>& texture) const {
        // Units count up from 1, so two textures land on 1 and 2. Unit 0 is made active again
        // because `Renderer::submit` binds the batch's texture without choosing a unit.
        glActiveTexture(GL_TEXTURE0 + nextUnit);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->getName() : 0);
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(location, nextUnit++);
    }
};

}  // namespace

Program::Program(std::string fragmentSource) : Program(kStandardVertexSource, std::move(fragmentSource)) {}

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

Program::~Program() {
    if (name_ != 0) glDeleteProgram(name_);
}

Program* Program::getGray() {
    static const RefPtr<Program> gray = make<Program>(kGraySource);
    return gray;
}

bool Program::isValid() {
    if (name_ == 0) link();
    return linked_;
}

int Program::getUniformLocation(const std::string& name) {
    if (!isValid()) return -1;
    // A name that the program lacks is kept as -1, so the GL is asked once per name.
    const auto [entry, isNew] = locations_.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(name_, name.c_str());
    return entry->second;
}

void Program::use() {
    if (isValid()) glUseProgram(name_);
}

void Program::link() {
    GlContext::instance().require();
    name_ = glCreateProgram();
    attachShader(name_, GL_VERTEX_SHADER, vertexSource_);
    attachShader(name_, GL_FRAGMENT_SHADER, kFragmentPreamble + fragmentSource_);
    // Attribute bindings take effect at the next link, so they have to come before
    // `glLinkProgram`.
    glBindAttribLocation(name_, kPosition, "a_position");
    glBindAttribLocation(name_, kColor, "a_color");
    glBindAttribLocation(name_, kTexCoord, "a_texCoord");
    glLinkProgram(name_);

    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    linked_ = linked == GL_TRUE;
    if (!linked_) {
        std::array<char, 512> message{};
        glGetProgramInfoLog(name_, message.size(), nullptr, message.data());
        logError(std::string("a shader program does not link: ") + message.data());
    }
}

void ProgramState::applyUniforms() {
    GLint nextUnit = 1;
    for (const auto& [name, value] : uniforms_) {
        // A texture whose name the program lacks is passed over before it can take up a unit.
        const GLint location = program_->getUniformLocation(name);
        if (location >= 0) std::visit(UniformSender{location, nextUnit}, value);
    }
}

}  // namespace pellora
