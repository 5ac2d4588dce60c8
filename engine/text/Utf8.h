// Walking UTF-8 text one character at a time.
#pragma once

#include <string_view>
#include <vector>

namespace pellora {

struct Utf8Character {
    char32_t code = 0;
    /// Where its bytes lie in the text.
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// A broken sequence counts as one replacement character.
std::vector<Utf8Character> splitUtf8(std::string_view text);
/// Whether the text holds no broken sequence.
bool isUtf8(std::string_view text);

}  // namespace pellora
