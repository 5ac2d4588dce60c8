/*
 * Decodes UTF-8 by reading one sequence at a time. Each read takes at least one byte, even from
 * broken text, so both walks reach the end.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace pellora {
namespace {

constexpr char32_t kReplacement = 0xfffd;

bool isContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

// A character and whether its bytes were a whole sequence.
struct Sequence {
    Utf8Character character;
    bool whole;
};

Sequence readSequence(std::string_view text, std::size_t begin) {
    const auto lead = static_cast<unsigned char>(text[begin]);
    // The leading one bits give the length: 0 for ASCII, 2 to 4 for a longer sequence. A 1 is a
    // continuation byte out of place, and more than 4 is no valid lead.
    const std::size_t length = std::countl_one(lead);
    if (length == 0) return {{lead, begin, begin + 1}, true};

    // Keeps the lead's payload bits; each further byte adds six. 0xC3 0xA9 gives 3, then 3 << 6 |
    // 0x29 = 0xE9.
    char32_t code = lead & (0x7f >> length);
    std::size_t end = begin + 1;
    // Stops before a byte that does not continue the sequence, so that byte begins the next
    // character and is not lost.
    while (end < begin + length && end < text.size() && isContinuation(text[end])) {
        code = code << 6 | (text[end++] & 0x3f);
    }
    const bool isWhole = length >= 2 && length <= 4 && end == begin + length;
    return {{isWhole ? code : kReplacement, begin, end}, isWhole};
}

}  // namespace

std::vector<Utf8Character> splitUtf8(std::string_view text) {
    std::vector<Utf8Character> characters;
    // back() is read only after the body has added a character, so the list is not empty then.
    for (std::size_t at = 0; at < text.size(); at = characters.back().end)
        characters.push_back(readSequence(text, at).character);
    return characters;
}

bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Sequence sequence = readSequence(text, at);
        if (!sequence.whole) return false;
        at = sequence.character.end;
    }
    return true;
}

}  // namespace pellora
