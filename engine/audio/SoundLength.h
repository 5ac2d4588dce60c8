// Reads how long a sound file plays from its headers, without decoding it.
#pragma once

#include <optional>
#include <string_view>

namespace pellora {

/// Seconds; nothing unless the bytes are an Ogg Vorbis or WAVE file.
std::optional<double> measureSoundLength(std::string_view bytes);

}  // namespace pellora
