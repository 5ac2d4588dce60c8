// Draws lines and triangles in perspective, with the depth test, between the renderer's flat batches.
#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Color.h"
#include "engine/model/Geometry3D.h"
#include "engine/render/Blend.h"

namespace pellora {

class Camera;
class Renderer;
class Texture;

struct LineVertex {
    Vec3 position;
    Rgba color;
};

struct MeshVertex {
    Vec3 position;
    Vec2 uv;
};

/// One line for each two vertices.
void drawLines3D(Renderer& renderer, const Camera& camera, const Mat4& toWorld, std::span<const LineVertex> vertices,
                 BlendFunc blend);
/// `tint` is premultiplied, and is drawn alone when there is no texture.
void drawMesh3D(Renderer& renderer, const Camera& camera, const Mat4& toWorld, std::span<const MeshVertex> vertices,
                std::span<const std::uint16_t> triangles, Texture* texture, Rgba tint);

}
