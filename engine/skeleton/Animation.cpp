/*
 * Works out the state of an animation at one moment and blends it into a skeleton. Timelines find
 * the keys around the time, ease between them, and move the bone or slot from its present state by
 * the weight. Because blending starts from what is there, applying one animation after another
 * mixes them in that order.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/skeleton/Skeleton.h"

namespace pellora {
namespace {

using Timeline = Animation::Timeline;

auto firstKeyAfter(const Timeline& timeline, float time) {
    return std::ranges::upper_bound(timeline.keys, time, {}, &Animation::Key::time);
}

glm::vec4 valueAt(const Timeline& timeline, float time) {
    const auto next = firstKeyAfter(timeline, time);
    // Before the first key its value holds, and after the last key that one's does. Both rely on
    // the keys not being empty.
    if (next == timeline.keys.begin()) return next->value;
    const Animation::Key& key = *std::prev(next);
    if (next == timeline.keys.end()) return key.value;
    return glm::mix(key.value, next->value, key.ease((time - key.time) / (next->time - key.time)));
}

// Keys are relative to the setup pose: positions and rotations are added to it and scales multiply
// it.
void moveBone(Bone& bone, Timeline::Type type, glm::vec4 value, float weight) {
    const Placement& setup = bone.data->setup;
    if (type == Timeline::Type::Position) {
        bone.position = glm::mix(bone.position, setup.position + Vec2(value), weight);
    } else if (type == Timeline::Type::Scale) {
        bone.scale = glm::mix(bone.scale, setup.scale * Vec2(value), weight);
    } else {
        // A mix takes the short way round.
        const float goal = setup.rotation + value.x;
        // With the bone at 350, a goal of 10 and weight 0.5, the remainder is -20 and the result
        // 0, halfway across the 360 mark and not back through 180.
        bone.rotation = goal + std::remainder(bone.rotation - goal, 360.f) * (1 - weight);
    }
}

}

float Animation::Ease::operator()(float progress) const {
    if (type == Type::Linear || progress <= 0) return progress;
    if (type == Type::Step) return 0;

    const auto pointAt = [this](float t) {
        const float rest = 1 - t;
        // A cubic from (0, 0) to (1, 1): the first end adds nothing, and the last gives the t * t
        // * t.
        return 3 * rest * t * (rest * control1 + t * control2) + t * t * t;
    };
    // The curve's x only rises, so halving finds the point above `progress`.
    constexpr int kHalvings = 14;
    float t = 0.5f;
    float stride = 0.25f;
    // Each step halves the error in `t`, which starts at no more than 0.5 and ends within 1/32768.
    for (int i = 0; i < kHalvings; ++i, stride /= 2) t += pointAt(t).x < progress ? stride : -stride;
    return pointAt(t).y;
}

void Animation::apply(Skeleton& skeleton, float time, float weight) const {
    for (const Timeline& timeline : timelines) {
        switch (timeline.type) {
            case Timeline::Type::Position:
            case Timeline::Type::Rotation:
            case Timeline::Type::Scale:
                moveBone(skeleton.getBones()[timeline.target], timeline.type, valueAt(timeline, time), weight);
                break;
            case Timeline::Type::Color: {
                Slot& slot = skeleton.getSlots()[timeline.target];
                // An ease can overshoot when a control point's y is outside 0 to 1, hence the
                // clamp.
                slot.color = glm::clamp(glm::mix(slot.color, valueAt(timeline, time), weight), 0.f, 1.f);
                break;
            }
            case Timeline::Type::Attachment:
                // A name cannot be blended, so the latest key counts at once whatever the weight.
                // Before the first key the slot keeps its attachment.
                if (const auto next = firstKeyAfter(timeline, time); next != timeline.keys.begin()) {
                    Slot& slot = skeleton.getSlots()[timeline.target];
                    slot.attachment = skeleton.findAttachment(slot, std::prev(next)->name);
                }
                break;
            case Timeline::Type::Event: break;
        }
    }
}

}
