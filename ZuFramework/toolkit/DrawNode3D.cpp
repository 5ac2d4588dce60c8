/*
 * Gathers coloured line ends in one list and draws them all with a single call; drawing does not
 * empty the list, so the lines stay from frame to frame.
 */
#include "ZuFramework/toolkit/DrawNode3D.h"

#include "engine/model/Sprite3D.h"

namespace pellora {
namespace {

constexpr std::size_t kInitialVertices = 512;
// Corners 0 to 3 ring one face and 4 to 7 the opposite one, numbered the other way round, so 0
// meets 7 and 3 meets 4.
constexpr std::pair<int, int> kCubeEdges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                              {6, 7}, {7, 4}, {0, 7}, {1, 6}, {2, 5}, {3, 4}};

}

DrawNode3D::DrawNode3D() {
    vertices_.reserve(kInitialVertices);
}

void DrawNode3D::drawLine(Vec3 from, Vec3 to, Rgba color) {
    vertices_.push_back({from, color});
    vertices_.push_back({to, color});
}

void DrawNode3D::drawCube(const std::array<Vec3, 8>& corners, Rgba color) {
    for (const auto& [from, to] : kCubeEdges) drawLine(corners[from], corners[to], color);
}

void DrawNode3D::draw(Renderer& renderer, const Affine& toWorld) {
    if (const Camera* camera = Sprite3D::findCamera(*this)) {
        drawLines3D(renderer, *camera, toMat4(toWorld), vertices_, blend_);
    }
}

}
