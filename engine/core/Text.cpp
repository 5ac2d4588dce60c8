/*
 * Formats in two passes: the first only measures, the second writes into a string of that length.
 * An error gives an empty string.
 */
#include "engine/core/Text.h"

#include <cstdarg>
#include <cstdio>

namespace pellora {

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);
    if (length <= 0) return {};

    std::string text(static_cast<std::size_t>(length), '\0');
    // The first pass used up the arguments.
    va_start(arguments, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

}
