/*
 * Reads the command line from left to right in one pass, and throws at the first argument that it
 * cannot take. A value is consumed together with its option, because takeValue moves the loop's
 * own index. A size is checked for its form before its range.
 */
#include "platform/desktop/Options.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Text.h"

namespace pellora {
namespace {

// Smaller, and a child cannot aim; larger, and the pictures of a frame outgrow the memory.
constexpr int kShortestSide = 200;
constexpr int kLongestSide = 8192;
constexpr std::string_view kNotASize = ": give the width and height in pixels, as in 1024x768";

// Needed before from_chars, which accepts a leading minus and stops without an error at the first
// character that is no digit: "800a" would pass as 800.
bool isWholeNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// From digits. A number too long for an int is too long for a window.
float toSide(std::string_view digits, const std::string& option) {
    int side = 0;
    const bool fits = std::from_chars(digits.begin(), digits.end(), side).ec == std::errc{};
    if (!fits || side < kShortestSide || side > kLongestSide)
        throw BadCommandLine(
            format("%s: each side must be from %d to %d", option.c_str(), kShortestSide, kLongestSide));
    return static_cast<float>(side);
}

}

Size parseWindowSize(std::string_view text) {
    const std::string option = "--size " + std::string(text);
    // Without an x, the width is the whole text and the height is empty, which is refused. Of
    // "800x600x2" the height is "600x2", refused too.
    const size_t separator = text.find('x');
    const std::string_view width = text.substr(0, separator);
    const std::string_view height = separator == std::string_view::npos ? "" : text.substr(separator + 1);
    if (!isWholeNumber(width) || !isWholeNumber(height)) throw BadCommandLine(option + std::string(kNotASize));
    return {toSide(width, option), toSide(height, option)};
}

const std::string& takeValue(std::span<const std::string> arguments, size_t& at) {
    const std::string& name = arguments[at];
    // Whatever follows counts as the value, even another option: "--data-dir --help" names a
    // folder "--help". The result refers into the caller's arguments and lives no longer than they
    // do.
    if (++at == arguments.size() || arguments[at].empty()) throw BadCommandLine(name + " needs a value");
    return arguments[at];
}

Options parseOptions(std::span<const std::string> arguments) {
    Options options;
    // When an option is repeated, the last value stands. Help does not stop the loop, so a bad
    // argument after it still throws.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--fullscreen") {
            options.fullscreen = true;
        } else if (name == "--help") {
            options.help = true;
        } else if (name == "--data-dir") {
            options.dataDir = takeValue(arguments, i);
        } else if (name == "--size") {
            options.windowSize = parseWindowSize(takeValue(arguments, i));
        } else {
            throw BadCommandLine("unknown option " + name);
        }
    }
    return options;
}

}
