// Colours for tests that look at real pixels: `EXPECT_THAT(pixelAt({5, 5}), IsNear(kRedPixel))`.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>

#include "engine/core/Color.h"

namespace pellora {

// Differs from `kBlackPixel` in alpha alone, which `IsWithin` compares as well.
inline constexpr Rgba kClearPixel{0, 0, 0, 0};
inline constexpr Rgba kBlackPixel{0, 0, 0, 255};
inline constexpr Rgba kWhitePixel{255, 255, 255, 255};
inline constexpr Rgba kRedPixel{255, 0, 0, 255};
inline constexpr Rgba kGreenPixel{0, 255, 0, 255};
inline constexpr Rgba kBluePixel{0, 0, 255, 255};

// GoogleTest finds this by its name and namespace when a check fails. The unary plus prints a
// channel as a number, not as a character.
inline void PrintTo(Rgba color, std::ostream* out) {
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

// Each channel is judged by itself, bounds included: with a tolerance of 2, 253 passes for 255 and
// 252 does not.
MATCHER_P2(IsWithin, expected, tolerance, "") {
    return std::abs(arg.r - expected.r) <= tolerance && std::abs(arg.g - expected.g) <= tolerance &&
           std::abs(arg.b - expected.b) <= tolerance && std::abs(arg.a - expected.a) <= tolerance;
}

/// The default allows for the rounding of a blend.
inline auto IsNear(Rgba expected, int tolerance = 2) {
    return IsWithin(expected, tolerance);
}

}
