#include "platform/desktop/Options.h"

#include <charconv>

namespace pellora {
namespace {

constexpr int kLongestSide = 16384;

std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc{} || end != text.end() || side < 1 || side > kLongestSide) return std::nullopt;
    return static_cast<float>(side);
}

}

std::optional<Size> parseWindowSize(std::string_view text) {
    const size_t separator = text.find('x');
    if (separator == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, separator));
    const auto height = parseSide(text.substr(separator + 1));
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

std::optional<Options> parseOptions(std::span<const std::string> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const bool hasValue = i + 1 < arguments.size() && !arguments[i + 1].empty();
        if (name == "--fullscreen") {
            options.fullscreen = true;
        } else if (name == "--help") {
            options.help = true;
        } else if (name == "--data-dir" && hasValue) {
            options.dataDir = arguments[++i];
        } else if (name == "--size" && hasValue) {
            const auto size = parseWindowSize(arguments[++i]);
            if (!size) return std::nullopt;
            options.windowSize = *size;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}
