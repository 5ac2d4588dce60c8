// Draws triangles in the order they are given, gathering neighbours of one material into one draw call.
// Vertices are copied at the call, so a node may be moved or hidden right after its visit. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Vertex.h"

namespace pellora {

class Image;
class Program;
class RenderTarget;
class View;

class Renderer {
public:
    static Renderer& instance();

    /// Clears the screen and fits world space to the view's viewport.
    void beginFrame(const View& view);
    /// For the frame's border, wherever the viewport leaves one. Black unless set.
    void setBorderColor(Color color) { borderColor_ = color; }
    void endFrame();
    /// The last frame, top row first. In a window, call it before the frame is shown.
    Image* readScreen();

    /// A quad that lies outside the target or the scissor is skipped.
    void drawQuad(const Material& material, const Quad& quad, const Affine& toWorld);
    void drawQuads(const Material& material, std::span<const Quad> quads, const Affine& toWorld);
    void drawTriangles(const Material& material, std::span<const Vertex> vertices, std::span<const uint16_t> indices,
                       const Affine& toWorld);
    /// Runs `draw` now, after all that came before, with no buffer bound. It gets the map from world space to clip
    /// space, and may use the depth buffer and change the program, textures, blending and vertex attributes.
    void drawCustom(const std::function<void(const Affine& worldToClip)>& draw);

    /// Hands what has been gathered to the GL.
    void flush();

    /// Holds for the draws that follow.
    void setBlendEquation(BlendEquation equation);

    /// Limits drawing to a rectangle of world space, within the scissor that the target already has.
    void pushScissor(const Rect& area);
    void popScissor();

    /// Limits drawing to what `drawShape` covers, or with `inverted` to what it leaves free. Pixels whose alpha is at
    /// most `alphaThreshold` cover nothing, except that a threshold of 1 switches this test off. Nests eight deep.
    void pushStencil(const std::function<void()>& drawShape, bool inverted, float alphaThreshold);
    void popStencil();

    /// Draws into the target from now on, one unit a texel, with no scissor or stencil. Works outside a frame too.
    void pushTarget(RenderTarget& target, bool batched = true);
    void popTarget();
    /// Fills the present target, within its scissor, with a premultiplied colour.
    void clear(Rgba color);
    /// Copies the present target's bottom left corner into the image, bottom row first.
    void readPixels(Image& image);

    /// Counted from `beginFrame` on.
    int getDrawCallCount() const { return drawCalls_; }

private:
    /// Pixels of the target, from its bottom left.
    struct PixelBox {
        int x, y, width, height;
        bool operator==(const PixelBox&) const = default;
    };
    /// A target with the clipping that is in force on it.
    struct Pass {
        RefPtr<RenderTarget> target;  // null: the window
        Rect viewport;
        /// The part of world space that fills the viewport.
        Rect world;
        bool batched = true;
        std::vector<Rect> scissors;
        int stencilDepth = 0;
        bool depthCleared = false;
        /// Set while a stencil's shape is drawn.
        std::optional<float> shapeThreshold;
    };
    /// What the gathered triangles are drawn with.
    struct Batch {
        RefPtr<Texture> texture;
        RefPtr<Program> program;
        BlendFunc blend;
    };

    Renderer();
    ~Renderer();

    static PixelBox toPixels(const Rect& area);
    void clearScreen();
    Rect getVisibleArea() const;
    Affine getWorldToClip() const;
    bool hidesWhatIsBehind(const Material& material, const Quad& quad, const Rect& bounds) const;
    Program* chooseProgram(const Material& material) const;
    void startDraw(const Material& material, size_t vertexCount);
    void finishDraw(const Material& material);
    void appendQuad(const Quad& quad);
    void submit(ProgramState* uniforms);
    void applyPass();
    void applyScissor();
    void applyStencil();
    void requireDepthAndStencil();

    std::vector<Pass> passes_;
    RefPtr<RenderTarget> offscreen_;
    PixelBox screen_{};
    Color borderColor_ = kBlack;

    Batch batch_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    BlendEquation equation_ = BlendEquation::Add;

    RefPtr<Program> texturedProgram_;
    RefPtr<Program> plainProgram_;
    RefPtr<Program> shapeProgram_;
    RefPtr<Texture> white_;

    int drawCalls_ = 0;
};

}  // namespace pellora
