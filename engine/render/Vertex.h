// What the renderer draws: coloured, textured vertices, and the material that they share.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"

namespace pellora {

class ProgramState;
class Texture;

struct Vertex {
    Vec2 position;
    Rgba color;
    /// (0, 0) is the first pixel of the texture's image: its top left corner.
    Vec2 uv;
};

/// Corners in order round the edge: bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

/// Draws that follow one another with equal materials go out in one draw call.
struct Material {
    /// Null draws the vertex colours alone.
    Texture* texture = nullptr;
    BlendFunc blend = kBlendPremultiplied;
    /// Null is the standard program: texel times vertex colour.
    ProgramState* program = nullptr;
};

/// The vertex colour that tints and fades a picture: premultiplied, unless the blend itself multiplies by alpha.
Rgba vertexColor(Color color, uint8_t opacity, BlendFunc blend = kBlendPremultiplied);
/// With `opacityModifiesRgb` the colour is premultiplied by the opacity; without, it stays whole.
Rgba vertexColor(Color color, uint8_t opacity, bool opacityModifiesRgb);
/// A blend that multiplies by the source's alpha itself wants the colour whole.
inline bool isOpacityModifyingRgb(BlendFunc blend) {
    return blend.src != BlendFactor::SrcAlpha;
}

/// An upright quad over `area`. `uv` has its origin at the picture's top left; a negative side mirrors.
Quad makeQuad(const Rect& area, Rgba color, const Rect& uv = {0, 0, 1, 1});

}  // namespace pellora
