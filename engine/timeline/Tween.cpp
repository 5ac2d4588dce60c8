/*
 * Maps progress between two keys through a numbered easing or the key's own curve. Types run
 * through the families in threes, so the order of both tables fixes what each number means.
 */
#include "engine/timeline/Tween.h"

#include <array>

namespace pellora {
namespace {

using enum Easing::Curve;

// From type 1 on, each of these takes three numbers: in, out, in-out.
constexpr std::array kFamilies{
    Easing{.curve = Sine},   easing::in(2),
    easing::in(3),           easing::in(4),
    easing::in(5),           Easing{.curve = Exponential},
    Easing{.curve = Circle}, Easing{.curve = Elastic, .parameter = easing::kElasticPeriod},
    Easing{.curve = Back},   Easing{.curve = Bounce},
};
constexpr std::array kEnds{Easing::Ends::In, Easing::Ends::Out, Easing::Ends::InOut};

constexpr std::size_t kControlPoints = 4;
constexpr int kBisections = 20;

Vec2 pointOnCurve(const std::vector<Vec2>& p, float t) {
    const float s = 1 - t;
    return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
}

// Bisects for the curve parameter whose x is the given time, then reads y there. This needs x to
// rise along the curve; twenty halvings narrow the parameter to about a millionth.
float progressOnCurve(const std::vector<Vec2>& points, float time) {
    float low = 0;
    float high = 1;
    for (int i = 0; i < kBisections; ++i) {
        const float middle = (low + high) / 2;
        (pointOnCurve(points, middle).x <= time ? low : high) = middle;
    }
    return pointOnCurve(points, low).y;
}

}

Easing Tween::easingOf(int type) {
    // Zero and negative types wrap to huge indices, so one comparison rejects them too. Type 5 has
    // index 4: family 1, the power of 2, with end 1, Out.
    const auto index = static_cast<std::size_t>(type) - 1;
    if (index >= kFamilies.size() * kEnds.size()) return easing::kLinear;
    Easing easing = kFamilies[index / kEnds.size()];
    easing.ends = kEnds[index % kEnds.size()];
    return easing;
}

float Tween::operator()(float progress) const {
    // A custom type without exactly four points falls through to easingOf, which makes it linear.
    if (type == kCustom && points.size() == kControlPoints) return progressOnCurve(points, progress);
    return easingOf(type)(progress);
}

}
