// Sound files for tests: `assets_.write("sound/pop.wav", makeWave(0.5))`.
#pragma once

#include <cstdint>
#include <string>

namespace pellora {

/// The bytes of a mono WAVE file whose every sample is `level`, after rising to it evenly over `rise` seconds.
inline std::string makeWave(double seconds, std::int16_t level = 0, double rise = 0, unsigned rate = 11025) {
    const auto u16 = [](unsigned n) { return std::string{static_cast<char>(n), static_cast<char>(n >> 8)}; };
    const auto u32 = [&](std::size_t n) { return u16(n & 0xffff) + u16(n >> 16); };
    const auto chunk = [&](const std::string& id, const std::string& body) { return id + u32(body.size()) + body; };

    std::string samples;
    for (int i = 0; i < seconds * rate; ++i) {
        const double share = i < rise * rate ? i / (rise * rate) : 1;
        samples += u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(level * share)));
    }
    const std::string pcmMono16 = u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16);
    return chunk("RIFF", "WAVE" + chunk("fmt ", pcmMono16) + chunk("data", samples));
}

}
