// The monkey's luck. It is apart from the game's generators, and like them comes from the seed of the run.
#pragma once

#include <iterator>

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

namespace pellora {

class Dice : public Random {
public:
    using Random::Random;

    bool chance(float share) { return between(0.f, 1.f) < share; }
    auto oneOf(const auto& choices) { return choices[between(0, static_cast<int>(std::size(choices)) - 1)]; }
    Vec2 pointIn(const Rect& area) {
        return {area.x + area.width * between(0.f, 1.f), area.y + area.height * between(0.f, 1.f)};
    }
};

inline Vec2 heldInside(Vec2 point, const Rect& area) {
    return glm::clamp(point, area.origin() + 1.f, Vec2{area.right(), area.top()} - 1.f);
}

}
