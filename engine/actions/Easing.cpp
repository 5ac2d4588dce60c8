#include "engine/actions/Easing.h"

#include <cmath>

#include "engine/core/Geometry.h"

namespace pellora {
namespace {

// A ball dropped at t = 0 lands at 1 / 2.75 and bounces three times, each a quarter as high as the one before.
float landWithBounces(float t) {
    const auto arc = [time = t * 2.75f](float apexTime, float height) {
        return 1 - height + (time - apexTime) * (time - apexTime);
    };
    if (t < 1 / 2.75f) return arc(0, 1);
    if (t < 2 / 2.75f) return arc(1.5f, 1.f / 4);
    if (t < 2.5f / 2.75f) return arc(2.25f, 1.f / 16);
    return arc(2.625f, 1.f / 64);
}

// Every curve is written once, as it eases in; the other ends mirror it.
float easeIn(const Easing& easing, float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (easing.curve) {
        using enum Easing::Curve;
        case Power: return std::pow(t, easing.parameter);
        case Sine: return 1 - std::cos(t * kPi / 2);
        case Exponential: return std::exp2(10 * (t - 1));
        case Circle: return 1 - std::sqrt(1 - t * t);
        case Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / easing.parameter);
        case Back: return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
        case Bounce: return 1 - landWithBounces(1 - t);
    }
    return t;
}

}

float Easing::operator()(float progress) const {
    if (ends == Ends::In) return easeIn(*this, progress);
    if (ends == Ends::Out) return 1 - easeIn(*this, 1 - progress);
    return progress < 0.5f ? easeIn(*this, 2 * progress) / 2 : 1 - easeIn(*this, 2 - 2 * progress) / 2;
}

}
