// The one clock behind frame time, wall-clock time and the date.
// It follows the system until a test freezes it and moves it by hand.
#pragma once

#include <cstdint>
#include <ctime>

namespace pellora {

/// Frame steps are floats, so six of them may fall a hair short of 0.1 s. Anything this close is due.
inline constexpr float kTimeTolerance = 1e-4f;

class Clock {
public:
    /// Seconds since some fixed moment; never goes back.
    static double seconds();
    /// Milliseconds since 1970; the user may set it back.
    static std::int64_t wallMilliseconds();
    static std::tm localTime();

    /// From now on time passes only by `advance`. Calling it again sets the wall clock.
    static void freeze(std::int64_t wallMilliseconds);
    static void advance(double seconds);
};

}
