// How a track moves from one key to the next: by one of the engine's easings or by a curve of the key's own.
#pragma once

#include <vector>

#include "engine/actions/Easing.h"
#include "engine/core/Geometry.h"

namespace pellora {

struct Tween {
    static constexpr int kLinear = 0;
    static constexpr int kCustom = -1;

    /// The easing of a numbered type, as docs/formats.md lists them; linear for any other number.
    static Easing easingOf(int type);

    float operator()(float progress) const;

    int type = kLinear;
    /// For `kCustom`: the four control points (time, progress) of a cubic Bézier from (0, 0) to (1, 1).
    std::vector<Vec2> points;
};

}
