/*
 * Blends values between two keyframes, and carries out the frames that swap a sprite's picture or
 * report an event to the timeline.
 */
#include "engine/timeline/Keyframe.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/timeline/Timeline.h"

namespace pellora {

Vec2 interpolate(Vec2 from, Vec2 to, float progress) {
    return from + (to - from) * progress;
}

Color interpolate(Color from, Color to, float progress) {
    return {interpolate(from.r, to.r, progress), interpolate(from.g, to.g, progress),
            interpolate(from.b, to.b, progress)};
}

std::uint8_t interpolate(std::uint8_t from, std::uint8_t to, float progress) {
    // The difference is taken as an int, so it may be negative. Progress beyond 1 can overshoot:
    // 200 to 250 at 1.2 gives 260, which is clamped before the cast could wrap it.
    return static_cast<std::uint8_t>(std::clamp<long>(std::lround(from + (to - from) * progress), 0, kOpaque));
}

void TextureFrame::show(Node& node) const {
    auto* sprite = dynamic_cast<Sprite*>(&node);
    if (!sprite || picture_.empty()) return;
    // A file takes precedence over a sprite frame of the same name. If neither exists, the old
    // picture stays.
    if (Files::instance().exists(picture_)) {
        // The qualified call runs Sprite's own version, even if a derived class overrides it.
        sprite->Sprite::initWithFile(picture_);
    } else if (SpriteFrame* frame = SpriteFrameCache::instance().getSpriteFrameByName(picture_)) {
        sprite->initWithSpriteFrame(frame);
    }
}

void EventFrame::onReached(Timeline& timeline, Node* /*node*/) const {
    timeline.emitFrameEvent(event_);
}

}
