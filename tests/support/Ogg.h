// Ogg Vorbis files for tests: `assets_.write("sound/hum.ogg", makeOgg(2, 1000))`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pellora {

/// Header fields written over the true ones, as a damaged file has them: the stream's rate and channels in its first
/// packet, and the count of samples up to the end of its last page.
struct OggDamage {
    std::optional<std::uint32_t> rate = std::nullopt;
    std::optional<std::uint8_t> channels = std::nullopt;
    std::optional<std::int64_t> lastSample = std::nullopt;
};

/// The bytes of a mono Ogg Vorbis file that holds `level` for `seconds` at `rate`, rising to it over its first tenth of
/// a second so that the encoder has no edge to blur.
std::string makeOgg(double seconds, std::int16_t level, int rate = 44100, const OggDamage& damage = {});

}
