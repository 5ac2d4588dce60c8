// The wall clock, the tap filter and random numbers.
#include <array>

#include "ZuFramework/utils/UtilsState.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace pellora {

// A key's first tap passes. A refused tap does not move the stored time, so the wait counts from
// the last accepted one: with 500 milliseconds, taps at 0, 300 and 600 give yes, no, yes.
bool QoUtils::canClick(const std::string& key, long milliseconds) {
    const std::int64_t now = millisecond();
    const auto [entry, isNew] = utilsState().clickTimes.try_emplace(key, now);
    const std::int64_t passed = now - entry->second;  // negative when the clock was set back
    if (!isNew && passed >= 0 && passed <= milliseconds) return false;
    entry->second = now;
    return true;
}

std::int64_t QoUtils::millisecond() {
    return Clock::wallMilliseconds();
}

std::string QoUtils::getSystemYMDHMS() {
    const std::tm now = Clock::localTime();
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y%m%d%H%M%S", &now)};
}

std::string QoUtils::getSystemYMD() {
    return getSystemYMDHMS().substr(0, std::string_view("YYYYMMDD").size());
}

// The seed is in whole seconds, so two calls within the same second start the same sequence.
void QoUtils::randomize() {
    Random::standard().reseed(millisecond() / 1000);
}

// Gives 0 to `count - 1`, so `count` must be at least 1.
int QoUtils::randomInt(int count) {
    return Random::standard().between(0, count - 1);
}

// An empty list means a free choice, with each channel drawn from 0 to 255.
Color QoUtils::randomColor(const std::vector<Color>& colors) {
    if (!colors.empty()) return colors[randomInt(static_cast<int>(colors.size()))];
    const auto channel = [] { return static_cast<std::uint8_t>(randomInt(256)); };
    return {channel(), channel(), channel()};
}

}
