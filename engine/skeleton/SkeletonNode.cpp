/*
 * Draws a skeleton's pictures and drives its animation player. Each update passes the scaled time
 * to the player, which changes the skeleton and reports back through the listener methods; draw
 * then shows whatever pose the skeleton holds.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <cmath>

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/Atlas.h"

namespace pellora {
namespace {

std::uint8_t scaleChannel(std::uint8_t channel, float factor) {
    // Rounds to the nearest: 255 at 0.5 gives 128. The cast does not clamp, so the factor must be
    // within 0 to 1.
    return static_cast<std::uint8_t>(std::lround(channel * factor));
}

}

// The player keeps references to `skeleton_` and to this node, so `skeleton_` is declared before
// it.
SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data)
    : skeleton_(std::move(data)), player_(skeleton_, *this) {}

Rect SkeletonNode::getBoundingBox() const {
    return getNodeToParentTransform().apply(skeleton_.getBounds());
}

void SkeletonNode::onEnter() {
    // At every entry, since a clean-up on the way between two parents has stopped it.
    scheduleUpdate();
    Node::onEnter();
}

void SkeletonNode::update(float dt) {
    player_.update(dt * timeScale_);
}

void SkeletonNode::draw(Renderer& renderer, const Affine& toWorld) {
    // Shared by all skeleton nodes, so drawing must stay on one thread.
    static std::vector<Vertex> vertices;  // kept, so that drawing allocates nothing
    const Color tint = getDisplayedColor();
    for (const Slot& slot : skeleton_.getSlots()) {
        const Attachment* attachment = slot.attachment;
        const std::uint8_t opacity = scaleChannel(getDisplayedOpacity(), slot.color.a);
        if (!attachment || !attachment->region || opacity == 0) continue;

        const Color color{scaleChannel(tint.r, slot.color.r), scaleChannel(tint.g, slot.color.g),
                          scaleChannel(tint.b, slot.color.b)};
        const auto shade = vertexColor(color, opacity, blend_);
        const Rect& pixels = attachment->region->pixels;
        Texture* texture = attachment->region->page->texture;
        vertices.clear();
        for (std::size_t i = 0; i < attachment->points.size(); ++i) {
            // From a place in the region to one on the page: origin (100, 50), size 40 by 20 and
            // uv (0.5, 1) give pixel (120, 70), which on a page of 400 by 200 is (0.3, 0.35).
            const Vec2 pixel = pixels.origin() + attachment->uvs[i] * pixels.size().toVec2();
            vertices.push_back({attachment->points[i], shade, pixel / texture->getContentSize().toVec2()});
        }
        renderer.drawTriangles({.texture = texture, .blend = blend_, .program = getProgramState()}, vertices,
                               attachment->triangles, toWorld * slot.bone->world);
    }
}

void SkeletonNode::onAnimationEvent(int track, const Animation::Key& event) {
    // Calls a copy, so that a listener may replace itself through `setEventListener` while it
    // runs.
    if (const EventListener listener = eventListener_) listener(track, event);
}

void SkeletonNode::onAnimationComplete(int track, int loopCount) {
    if (const CompleteListener listener = completeListener_) listener(track, loopCount);
}

}
