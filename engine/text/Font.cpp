/*
 * Breaks text into lines greedily, one character at a time, using the font's own measure().
 */
#include "engine/text/Font.h"

#include "engine/text/Utf8.h"

namespace pellora {
namespace {

/// Chinese and Japanese are written without spaces, and a line may begin with any of their letters.
bool isIdeographic(char32_t code) {
    // The range holds kana and the common Han characters. Korean syllables start at 0xac00, so
    // they break at spaces.
    return code >= 0x3040 && code <= 0x9fff;
}

}  // namespace

std::vector<std::string> Font::breakIntoLines(std::string_view text, float width) const {
    std::vector<std::string> lines;
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    const auto lineUpTo = [&](std::size_t end) { return std::string(text.substr(lineStart, end - lineStart)); };

    for (const auto& [code, begin, end] : splitUtf8(text)) {
        if (code == '\n') {
            lines.push_back(lineUpTo(begin));
            lineStart = end;
        } else if (code == ' ') {
            wordStart = end;
        } else if (width > 0) {
            if (isIdeographic(code)) wordStart = begin;
            // With room for 4 equally wide letters, "ab cde" overflows at "d" and is cut at 3,
            // giving "ab" and "cde". A word that fills the line by itself is cut before the
            // current character. The loop goes on because the rest may still be too wide, and
            // stops at a single character, so each line keeps at least one.
            while (begin > lineStart && measure(lineUpTo(end)) > width) {
                const std::size_t cut = wordStart > lineStart ? wordStart : begin;
                std::string& line = lines.emplace_back(lineUpTo(cut));
                line.erase(line.find_last_not_of(' ') + 1);
                lineStart = cut;
            }
        }
    }
    // Runs for empty text too, which therefore gives one empty line.
    lines.push_back(lineUpTo(text.size()));
    return lines;
}

}  // namespace pellora
