/*
 * Draws lines and triangles with a depth test, reading vertices straight from the caller's arrays.
 * Both kinds go through the renderer's custom drawing step, where the program, matrix and depth
 * state are set before the attributes are fed and the draw call is made.
 */
#include "engine/model/Draw3D.h"

#include <GLES2/gl2.h>

#include "engine/model/Camera.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"

namespace pellora {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec3 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_toClip;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_toClip * vec4(a_position, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Neither source declares the varyings or the sampler it uses, so they compile only with those
// declarations put ahead of them.
constexpr const char* kPlainSource = "void main() { gl_FragColor = v_color; }";
constexpr const char* kTexturedSource = "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }";

// The programs are built at the first call and kept, so a GL context must be current by then. The
// matrix applies from right to left: model to world, world to window, window to clip.
void prepare(const Affine& windowToClip, const Camera& camera, const Mat4& toWorld, Texture* texture) {
    static const RefPtr<Program> plain = make<Program>(kVertexSource, kPlainSource);
    static const RefPtr<Program> textured = make<Program>(kVertexSource, kTexturedSource);

    Mat4 toClip = toMat4(windowToClip);
    toClip[2][2] = 1;  // the camera's depth is that of clip space already
    toClip *= camera.getWorldToWindow() * toWorld;

    Program& program = texture ? *textured : *plain;
    program.use();
    glUniformMatrix4fv(program.getUniformLocation("u_toClip"), 1, GL_FALSE, &toClip[0][0]);
    if (texture) glBindTexture(GL_TEXTURE_2D, texture->getName());
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so of two surfaces at the same depth the one drawn later shows.
    glDepthFunc(GL_LEQUAL);
}

void feed(Program::Attribute attribute, int count, GLenum type, int stride, const void* first) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalized, so 255 reaches the shader as 1.0, while floats pass unchanged.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, stride, first);
}

}

void drawLines3D(Renderer& renderer, const Camera& camera, const Mat4& toWorld, std::span<const LineVertex> vertices,
                 BlendFunc blend) {
    // The addresses below are taken from the first vertex, which must exist.
    if (vertices.empty()) return;
    // The lambda holds the parameters by reference, so it may run only while this call lasts.
    renderer.drawCustom([&](const Affine& windowToClip) {
        prepare(windowToClip, camera, toWorld, nullptr);
        glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
        feed(Program::kPosition, 3, GL_FLOAT, sizeof(LineVertex), &vertices[0].position);
        feed(Program::kColor, 4, GL_UNSIGNED_BYTE, sizeof(LineVertex), &vertices[0].color);
        // Each two vertices make a separate segment: four give two lines, and an odd last one is
        // ignored.
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
    });
}

void drawMesh3D(Renderer& renderer, const Camera& camera, const Mat4& toWorld, std::span<const MeshVertex> vertices,
                std::span<const std::uint16_t> triangles, Texture* texture, Rgba tint) {
    renderer.drawCustom([&](const Affine& windowToClip) {
        prepare(windowToClip, camera, toWorld, texture);
        const glm::vec4 color = glm::vec4(tint.r, tint.g, tint.b, tint.a) / static_cast<float>(kOpaque);
        // One constant color serves the whole mesh. GL uses it only while the color attribute's
        // array is disabled, which is why that attribute is not fed here.
        glVertexAttrib4fv(Program::kColor, &color[0]);
        feed(Program::kPosition, 3, GL_FLOAT, sizeof(MeshVertex), &vertices[0].position);
        feed(Program::kTexCoord, 2, GL_FLOAT, sizeof(MeshVertex), &vertices[0].uv);
        // Three indices make a triangle, and at 16 bits they reach no further than vertex 65535.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(triangles.size()), GL_UNSIGNED_SHORT, triangles.data());
    });
}

}
