// Ogg Vorbis files for tests: `assets_.write("sound/hum.ogg", makeOgg(2, 1000))`.
#pragma once

#include <cstdint>
#include <string>

namespace pellora {

/// The bytes of a mono Ogg Vorbis file that holds `level` for `seconds` at `rate`, rising to it over its first tenth of
/// a second so that the encoder has no edge to blur.
std::string makeOgg(double seconds, std::int16_t level, int rate = 44100);

}
