// One motion of a skeleton: timelines of keys that move bones, change slots and mark events.
#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace pellora {

class Skeleton;

struct Animation {
    /// The way from one key to the next.
    struct Ease {
        enum class Type { Linear, Step, Bezier };

        Type type = Type::Linear;
        Vec2 control1{0, 0};
        Vec2 control2{1, 1};

        float operator()(float progress) const;
    };

    struct Key {
        float time = 0;
        glm::vec4 value{0};
        Ease ease;
        /// Of an attachment or an event.
        std::string name;
        std::optional<std::string> text;
    };

    struct Timeline {
        enum class Type { Position, Rotation, Scale, Color, Attachment, Event };

        Type type = Type::Position;
        /// The index of a bone or a slot.
        std::size_t target = 0;
        /// In order of time, and never empty.
        std::vector<Key> keys;
    };

    /// Moves all that has a timeline `weight` of the way to its state at `time`, and leaves the rest alone.
    void apply(Skeleton& skeleton, float time, float weight) const;

    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    /// The keys of every event timeline, in order of time.
    std::vector<Key> events;
};

}
