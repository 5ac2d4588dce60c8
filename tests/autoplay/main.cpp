// autoplay: plays a scenario of the real game without a window. It is the end-to-end test, the screenshot maker and
// the benchmark.
#include <charconv>
#include <iostream>
#include <optional>
#include <span>

#include "engine/core/Text.h"
#include "platform/desktop/Options.h"
#include "tests/autoplay/Scenario.h"

namespace pellora {
namespace {

constexpr int kBadCommandLine = 2;
constexpr char kAutoplayUsage[] =
    "usage: autoplay SCENARIO [--seed N] [--size WxH] [--data-dir DIR] [--shots DIR] [--stats]\n"
    "       autoplay monkey [--minutes N] ...\n"
    "       autoplay desserts [--rounds N] [--draw-every N] ...\n"
    "       autoplay --list\n";

bool parseNumber(const std::string& text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

bool setOption(RunOptions& options, const std::string& name, const std::string& value) {
    if (name == "--seed") return parseNumber(value, options.seed);
    if (name == "--minutes") return parseNumber(value, options.minutes) && options.minutes > 0;
    if (name == "--rounds") return parseNumber(value, options.rounds) && options.rounds > 0;
    if (name == "--draw-every") return parseNumber(value, options.drawEvery) && options.drawEvery > 0;
    if (name == "--data-dir") return !(options.dataDir = value).empty();
    if (name == "--shots") return !(options.shotsDir = value).empty();
    const std::optional<Size> size = name == "--size" ? parseWindowSize(value) : std::nullopt;
    if (size) options.size = *size;
    return size.has_value();
}

std::optional<RunOptions> parseRunOptions(std::span<const std::string> arguments) {
    RunOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--stats") {
            options.stats = true;
        } else if (++i == arguments.size() || !setOption(options, name, arguments[i])) {
            return std::nullopt;
        }
    }
    return options;
}

int play(const std::string& name, const RunOptions& options) {
    Player player(options);
    try {
        Scenario::all().at(name).play(player);
    } catch (const std::runtime_error& failure) {
        std::cerr << name << " failed with seed " << options.seed << ' ' << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    std::cout << name << " passed\n" << player.getStats().report(player.getGameSeconds());
    return EXIT_SUCCESS;
}

int run(const std::vector<std::string>& arguments) {
    if (arguments == std::vector<std::string>{"--list"}) {
        for (const auto& [name, scenario] : Scenario::all())
            std::cout << format("%-10s %s\n", name.c_str(), scenario.summary);
        return EXIT_SUCCESS;
    }
    if (!arguments.empty() && Scenario::all().contains(arguments[0])) {
        if (const auto options = parseRunOptions(std::span(arguments).subspan(1))) return play(arguments[0], *options);
    }
    std::cerr << kAutoplayUsage;
    return kBadCommandLine;
}

}
}

int main(int argc, char** argv) {
    return pellora::run({argv + 1, argv + argc});
}
