// Gathering triangles into batches and sending them to the GL.
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/GlContext.h"
#include "engine/render/Program.h"
#include "engine/render/RenderTarget.h"

namespace pellora {
namespace {

/// What a 16-bit index can reach.
constexpr size_t kMaxVertices = 65536;

/// The share of the target from which an opaque picture is worth a draw call of its own, without blending.
constexpr float kBackdropShare = 0.2f;

constexpr const char* kTexturedSource = "void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }";
constexpr const char* kPlainSource = "void main() { gl_FragColor = v_color; }";
// With a threshold of 0.5 and an opaque vertex colour, a texel alpha of 127 (0.498) is discarded
// and one of 128 (0.502) covers its pixel. A material without a texture samples `white_`, so its
// vertex alpha alone decides.
constexpr const char* kShapeSource = R"(
uniform float u_threshold;
void main() {
    if (v_color.a * texture2D(u_texture, v_texCoord).a <= u_threshold) discard;
    gl_FragColor = vec4(1.0);
})";

Quad transformed(Quad quad, const Affine& toWorld) {
    for (Vertex& vertex : quad) vertex.position = toWorld.apply(vertex.position);
    return quad;
}

// The upright box around the corners, which for a turned quad is larger than the quad: a unit
// square turned by 45 degrees gives about 1.41 by 1.41.
Rect boundsOf(const Quad& quad) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    return {left, bottom, right - left, top - bottom};
}

/// Faded-out nodes stay in the scene, many of them as large as the screen.
bool leavesNoTrace(const Material& material, const Quad& quad) {
    // A program of the material's own could paint something even from zero colours, so it rules
    // this out.
    return material.blend == kBlendPremultiplied && !material.program &&
           std::ranges::all_of(quad, [](const Vertex& vertex) {
               // All four channels must be zero: with premultiplied blending, a colour of alpha 0
               // that still has red, green or blue adds light to the target.
               return vertex.color == Rgba{0, 0, 0, 0};
           });
}

void applyBlend(BlendFunc blend, BlendEquation equation) {
    // Replacing under Add gives the same pixels as no blending at all. Under another equation it
    // does not, so blending stays on there.
    if (blend == kBlendReplace && equation == BlendEquation::Add) {
        glDisable(GL_BLEND);
        return;
    }
    // Indexed by the value of `BlendEquation`, so the order here has to match the enum's.
    constexpr GLenum kEquations[] = {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT};
    glEnable(GL_BLEND);
    glBlendFunc(static_cast<GLenum>(blend.src), static_cast<GLenum>(blend.dst));
    glBlendEquation(kEquations[static_cast<int>(equation)]);
}

// No buffer is bound, so the GL gets plain addresses and reads them at the draw call. The vertices
// must stay where they are until then, and the pointers are set anew for each batch.
void pointAttributesAt(const Vertex& first) {
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    for (const GLuint attribute : {Program::kPosition, Program::kColor, Program::kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
}

}  // namespace

// The pass list starts with one entry, whose null target is the window, so that `passes_.back()`
// has something to refer to from the start.
Renderer::Renderer()
    : passes_(1),
      texturedProgram_(make<Program>(kTexturedSource)),
      plainProgram_(make<Program>(kPlainSource)),
      shapeProgram_(make<Program>(kShapeSource)),
      white_(make<Texture>(make<Image>(1, 1, Rgba{255, 255, 255, 255}))) {}

Renderer::~Renderer() = default;

Renderer& Renderer::instance() {
    static Renderer renderer;
    return renderer;
}

void Renderer::drawQuad(const Material& material, const Quad& quad, const Affine& toWorld) {
    const Quad placed = transformed(quad, toWorld);
    const Rect bounds = boundsOf(placed);
    if (!bounds.intersects(getVisibleArea())) return;
    // A stencil's shape goes by its own threshold rather than by blending, so its quads are kept.
    // So are those under another equation: Subtract, for one, turns a zero source into 0 minus the
    // target.
    if (!passes_.back().shapeThreshold && equation_ == BlendEquation::Add && leavesNoTrace(material, quad)) return;

    Material chosen = material;
    // Both `startDraw` and `finishDraw` get the changed copy, since the blend function is part of
    // what tells batches apart.
    if (hidesWhatIsBehind(material, quad, bounds)) chosen.blend = kBlendReplace;
    startDraw(chosen, placed.size());
    appendQuad(placed);
    finishDraw(chosen);
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Affine& toWorld) {
    for (const Quad& quad : quads) drawQuad(material, quad, toWorld);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const uint16_t> indices, const Affine& toWorld) {
    // More vertices than 16-bit indices can reach are dropped as a whole, not split.
    if (indices.empty() || vertices.size() > kMaxVertices) return;
    startDraw(material, vertices.size());
    // Read after `startDraw`, which may flush and so empty `vertices_`. With 100 vertices waiting,
    // index 2 becomes 102.
    const size_t first = vertices_.size();
    for (const Vertex& vertex : vertices)
        vertices_.push_back({toWorld.apply(vertex.position), vertex.color, vertex.uv});
    for (const uint16_t index : indices) indices_.push_back(static_cast<uint16_t>(first + index));
    finishDraw(material);
}

void Renderer::drawCustom(const std::function<void(const Affine&)>& draw) {
    flush();
    requireDepthAndStencil();
    // The flag belongs to the pass, so while it is set, further custom draws share the depth
    // values of the earlier ones.
    if (!std::exchange(passes_.back().depthCleared, true)) glClear(GL_DEPTH_BUFFER_BIT);
    for (const GLuint attribute : {Program::kPosition, Program::kColor, Program::kTexCoord}) {
        glDisableVertexAttribArray(attribute);
    }
    applyBlend(kBlendPremultiplied, equation_);

    draw(getWorldToClip());
    ++drawCalls_;

    // Puts back the state that `submit` relies on but does not set. A buffer left bound would make
    // the GL take the addresses of `vertices_` and `indices_` for offsets into it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Renderer::flush() {
    // No uniforms are passed because `finishDraw` has already submitted any draw that needs them.
    submit(nullptr);
}

void Renderer::setBlendEquation(BlendEquation equation) {
    if (equation == equation_) return;
    // `submit` reads `equation_` when it sends, so the waiting triangles have to go out under the
    // old one first.
    flush();
    equation_ = equation;
}

bool Renderer::hidesWhatIsBehind(const Material& material, const Quad& quad, const Rect& bounds) const {
    const Rect& target = passes_.back().world;
    // Where source alpha is 1 throughout, premultiplied blending keeps nothing of the target, so
    // replacing looks the same. On a target of 1000 by 500, a quad of 400 by 300 passes the 20%
    // mark and one of 300 by 200 does not.
    return bounds.width * bounds.height >= kBackdropShare * target.width * target.height &&
           material.blend == kBlendPremultiplied && equation_ == BlendEquation::Add && !material.program &&
           (!material.texture || material.texture->isOpaque()) &&
           std::ranges::all_of(quad, [](const Vertex& vertex) { return vertex.color.a == 255; });
}

Program* Renderer::chooseProgram(const Material& material) const {
    // A shape needs only its coverage, so this comes before the material's own program.
    if (passes_.back().shapeThreshold) return shapeProgram_;
    if (material.program) return material.program->getProgram();
    return material.texture ? texturedProgram_ : plainProgram_;
}

void Renderer::startDraw(const Material& material, size_t vertexCount) {
    Program* program = chooseProgram(material);
    Texture* texture = material.texture ? material.texture : white_.get();
    // The vertex limit keeps each index within 16 bits: 16384 quads fill a batch, and the next one
    // starts another. After a submit `batch_` is empty, so nothing fits it and a new batch is
    // opened.
    const bool fits = batch_.texture == texture && batch_.program == program && batch_.blend == material.blend &&
                      vertices_.size() + vertexCount <= kMaxVertices;
    if (fits) return;
    flush();
    batch_ = {texture, program, material.blend};
}

void Renderer::finishDraw(const Material& material) {
    // Uniform values may change right after the visit, so what depends on them cannot wait.
    const bool hasUniforms = material.program && material.program->hasUniforms() && !passes_.back().shapeThreshold;
    // An unbatched pass sends each draw on its own.
    if (hasUniforms || !passes_.back().batched) submit(hasUniforms ? material.program : nullptr);
}

void Renderer::appendQuad(const Quad& quad) {
    const size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must run around
    // the edge. With 8 vertices waiting, the indices are 8, 9, 10 and 8, 10, 11.
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<uint16_t>(first + corner));
}

void Renderer::submit(ProgramState* uniforms) {
    if (indices_.empty()) return;
    // The local copy holds references to the texture and program until the draw is done, while
    // `batch_` is left empty for the next `startDraw`.
    const Batch batch = std::exchange(batch_, {});
    const Pass& pass = passes_.back();
    if (Program& program = *batch.program; program.isValid()) {
        program.use();
        const Affine toClip = getWorldToClip();
        // Uniforms go to the program in use, so this follows `use`. Only scale and offset are
        // sent, which is all that the standard vertex shader applies.
        glUniform4f(program.getUniformLocation("u_worldToClip"), toClip.xAxis.x, toClip.yAxis.y, toClip.origin.x,
                    toClip.origin.y);
        if (pass.shapeThreshold) glUniform1f(program.getUniformLocation("u_threshold"), *pass.shapeThreshold);
        if (uniforms) uniforms->applyUniforms();
        // Goes to unit 0, which `applyUniforms` leaves active and which `u_texture` reads by
        // default.
        glBindTexture(GL_TEXTURE_2D, batch.texture->getName());
        applyBlend(batch.blend, equation_);
        pointAttributesAt(vertices_.front());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
        ++drawCalls_;
    }
    // Also reached when the program is not valid: its triangles are dropped rather than left for
    // the next batch.
    vertices_.clear();
    indices_.clear();
}

}  // namespace pellora
