#include "engine/render/WarmUp.h"

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

/// About what the pictures of the first scenes take: five sheets of 16 MB.
constexpr int kSheetCount = 5;
constexpr int kSheetSide = 2048;

/// Memory is slow to write for the first time. The allocator hands this out again.
void touchPictureMemory() {
    std::vector<std::unique_ptr<Image>> sheets(kSheetCount);
    for (auto& sheet : sheets) sheet = std::make_unique<Image>(kSheetSide, kSheetSide);
}

void drawCommonStates() {
    Renderer& renderer = Renderer::instance();
    Texture* picture = make<Texture>(3, 3);  // like most pictures, no power of two
    const Quad speck = makeQuad(Rect::of(View::instance().getWinSize().center(), {2, 2}), {255, 255, 255, 255});
    const auto draw = [&](Texture* texture, BlendFunc blend) { renderer.drawQuad({texture, blend}, speck, {}); };

    renderer.beginFrame(View::instance());
    for (const BlendFunc blend : {kBlendPremultiplied, kBlendReplace}) draw(nullptr, blend);
    for (const BlendFunc blend : {kBlendPremultiplied, kBlendReplace, kBlendAdditive, kBlendErase})
        draw(picture, blend);
    renderer.pushStencil([&] { draw(picture, kBlendPremultiplied); }, false, 1);
    draw(picture, kBlendPremultiplied);
    renderer.popStencil();
    renderer.endFrame();
}

}  // namespace

void warmUpRenderer() {
    drawCommonStates();
    touchPictureMemory();
}

}  // namespace pellora
