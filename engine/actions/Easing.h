// Timing curves. Each maps 0 to 0 and 1 to 1; back and elastic overshoot on the way.
#pragma once

namespace pellora {

struct Easing {
    enum class Curve { Power, Sine, Exponential, Circle, Elastic, Back, Bounce };
    enum class Ends { In, Out, InOut };

    Curve curve = Curve::Power;
    Ends ends = Ends::In;
    /// The exponent of a power curve (1 is linear), the period of an elastic one.
    float parameter = 1;

    float operator()(float progress) const;
};

namespace easing {

using enum Easing::Curve;
using enum Easing::Ends;

constexpr Easing in(float rate) {
    return {Power, In, rate};
}
constexpr Easing out(float rate) {
    return {Power, Out, rate};
}

inline constexpr float kElasticPeriod = 0.3f;

inline constexpr Easing kLinear = in(1);
inline constexpr Easing kSineIn{Sine, In};
inline constexpr Easing kSineOut{Sine, Out};
inline constexpr Easing kSineInOut{Sine, InOut};
inline constexpr Easing kBackIn{Back, In};
inline constexpr Easing kBackOut{Back, Out};

}
}
