// autoplay: plays a scenario of the real game without a window. It is the end-to-end test, the screenshot maker and
// the benchmark.
#include <charconv>
#include <iostream>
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

/// A whole number, above 0 unless `anyNumber`.
int parseNumber(const std::string& name, const std::string& text, bool anyNumber = false) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || (!anyNumber && number <= 0)) {
        throw BadCommandLine(name + " " + text + (anyNumber ? ": not a whole number" : ": not a count above 0"));
    }
    return number;
}

void setOption(RunOptions& options, const std::string& name, const std::string& value) {
    if (name == "--seed") {
        options.seed = parseNumber(name, value, true);
    } else if (name == "--minutes") {
        options.minutes = parseNumber(name, value);
    } else if (name == "--rounds") {
        options.rounds = parseNumber(name, value);
    } else if (name == "--draw-every") {
        options.drawEvery = parseNumber(name, value);
    } else if (name == "--data-dir") {
        options.dataDir = value;
    } else if (name == "--shots") {
        options.shotsDir = value;
    } else if (name == "--size") {
        options.size = parseWindowSize(value);
    } else {
        throw BadCommandLine("unknown option " + name);
    }
}

RunOptions parseRunOptions(std::span<const std::string> arguments) {
    RunOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--stats") {
            options.stats = true;
        } else {
            const std::string& name = arguments[i];
            setOption(options, name, takeValue(arguments, i));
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
    try {
        if (arguments.empty()) throw BadCommandLine("name a scenario");
        if (!Scenario::all().contains(arguments[0])) throw BadCommandLine("there is no scenario " + arguments[0]);
        return play(arguments[0], parseRunOptions(std::span(arguments).subspan(1)));
    } catch (const BadCommandLine& wrong) {
        std::cerr << "autoplay: " << wrong.what() << '\n' << kAutoplayUsage;
        return kBadCommandLine;
    }
}

}
}

int main(int argc, char** argv) {
    return pellora::run({argv + 1, argv + argc});
}
