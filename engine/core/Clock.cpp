/*
 * Reads the system's clocks until `freeze` fills `frozen`, after which both times come from there.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace pellora {
namespace {

struct FrozenTime {
    double seconds = 0;
    // Fractional, so that short steps add up: three of 0.4 ms make 1.2, read as 1.
    double wallMilliseconds = 0;
};

std::optional<FrozenTime> frozen;

}

double Clock::seconds() {
    using namespace std::chrono;
    return frozen ? frozen->seconds : duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::wallMilliseconds() {
    using namespace std::chrono;
    if (frozen) return std::llround(frozen->wallMilliseconds);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm Clock::localTime() {
    const std::time_t now = wallMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void Clock::freeze(std::int64_t wallMilliseconds) {
    // The first call starts the seconds at 0; later ones keep them, so that setting the date never
    // moves frame time.
    frozen = FrozenTime{frozen ? frozen->seconds : 0, static_cast<double>(wallMilliseconds)};
}

void Clock::advance(double seconds) {
    if (!frozen) return;
    frozen->seconds += seconds;
    frozen->wallMilliseconds += seconds * 1000;
}

}
