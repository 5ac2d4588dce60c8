// autoplay: plays a scenario of the real game without a window. It is the end-to-end test, the screenshot maker and
// the benchmark.
#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <exception>
#include <iostream>
#include <span>

#include "engine/core/Text.h"
#include "platform/desktop/EndingSignals.h"
#include "platform/desktop/Options.h"
#include "tests/autoplay/Scenario.h"

namespace pellora {
namespace {

// Differs from `EXIT_FAILURE`, so that a script can tell a mistyped command from a scenario that
// failed.
constexpr int kBadCommandLine = 2;
constexpr char kAutoplayUsage[] =
    "usage: autoplay SCENARIO [--seed N] [--size WxH] [--data-dir DIR] [--shots DIR] [--stats]\n"
    "       autoplay monkey [--minutes N] ...\n"
    "       autoplay desserts [--rounds N] [--draw-every N] ...\n"
    "       autoplay --list\n";

/// A whole number above 0.
int parseCount(const std::string& name, const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character it cannot use, so the end is checked too: "12x"
    // reads as 12 with the x left over, and is refused. A number too large for an int comes back
    // as an error.
    if (error != std::errc() || end != text.data() + text.size() || number <= 0) {
        throw BadCommandLine(name + " " + text + ": not a count above 0");
    }
    return number;
}

/// Any whole number that fits 64 bits. A negative one stands for the same bits as its unsigned twin.
std::uint64_t parseSeed(const std::string& text) {
    const char* const end = text.data() + text.size();
    std::uint64_t seed = 0;
    std::int64_t negative = 0;
    // `from_chars` accepts no minus sign for an unsigned type, so a negative text is read as
    // signed and then converted: "-1" becomes 18446744073709551615. The range runs from the lowest
    // signed to the highest unsigned number of 64 bits.
    const auto read =
        text.starts_with('-') ? std::from_chars(text.data(), end, negative) : std::from_chars(text.data(), end, seed);
    if (read.ec != std::errc() || read.ptr != end)
        throw BadCommandLine("--seed " + text + ": not a whole number of 64 bits");
    return text.starts_with('-') ? static_cast<std::uint64_t>(negative) : seed;
}

using SetOption = void (*)(RunOptions& options, const std::string& value);

/// The options that take a value, bar `--stats`, which takes none.
const std::pair<std::string_view, SetOption> kValueOptions[] = {
    {"--seed", [](RunOptions& options, const std::string& value) { options.seed = parseSeed(value); }},
    {"--minutes",
     [](RunOptions& options, const std::string& value) { options.minutes = parseCount("--minutes", value); }},
    {"--rounds", [](RunOptions& options, const std::string& value) { options.rounds = parseCount("--rounds", value); }},
    {"--draw-every",
     [](RunOptions& options, const std::string& value) { options.drawEvery = parseCount("--draw-every", value); }},
    {"--data-dir", [](RunOptions& options, const std::string& value) { options.dataDir = value; }},
    {"--shots", [](RunOptions& options, const std::string& value) { options.shotsDir = value; }},
    {"--size", [](RunOptions& options, const std::string& value) { options.size = parseWindowSize(value); }},
};

// Options that are not named keep their defaults, and one given twice keeps its last value.
// `takeValue` gets the loop's own index, since the value after a name must not be read as the next
// option.
RunOptions parseRunOptions(std::span<const std::string> arguments) {
    RunOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (name == "--stats") {
            options.stats = true;
            continue;
        }
        const auto option = std::ranges::find(kValueOptions, name, &std::pair<std::string_view, SetOption>::first);
        if (option == std::end(kValueOptions)) throw BadCommandLine("unknown option " + name);
        option->second(options, takeValue(arguments, i));
    }
    return options;
}

int play(const std::string& name, const RunOptions& options) {
    // Made outside the try block, so that the handler can still use it to keep the data folder.
    // Only what derives from `std::exception` is caught here; anything else passes on to the
    // callers and destroys the player on its way.
    Player player(options);
    try {
        Scenario::all().at(name).play(player);
    } catch (const std::exception& failure) {
        // A failed check, a broken install, and whatever a read or a decode throws.
        player.keepDataFolder();
        // The seed is printed so that the same run can be asked for again with `--seed`.
        std::cerr << name << " failed with seed " << options.seed << ' ' << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    std::cout << name << " passed\n" << player.getStats().report(player.getGameSeconds());
    return EXIT_SUCCESS;
}

int run(const std::vector<std::string>& arguments) {
    // Counts anywhere on the line, even after a scenario's name, and wins over everything else.
    if (std::ranges::find(arguments, "--help") != arguments.end()) {
        std::cout << kAutoplayUsage;
        return EXIT_SUCCESS;
    }
    // Has to stand alone. With other arguments it is taken for a scenario's name or for an option,
    // and refused as such.
    if (arguments == std::vector<std::string>{"--list"}) {
        for (const auto& [name, scenario] : Scenario::all())
            std::cout << format("%-10s %s\n", name.c_str(), scenario.summary);
        return EXIT_SUCCESS;
    }
    try {
        // The order matters: the next line reads the first argument, and its check in turn lets
        // `play` look the scenario up without a miss.
        if (arguments.empty()) throw BadCommandLine("name a scenario");
        if (!Scenario::all().contains(arguments[0])) throw BadCommandLine("there is no scenario " + arguments[0]);
        // The options are parsed before `play` is entered, so a bad one leads to the usage text
        // without a player having been made.
        return play(arguments[0], parseRunOptions(std::span(arguments).subspan(1)));
    } catch (const BadCommandLine& wrong) {
        std::cerr << "autoplay: " << wrong.what() << '\n' << kAutoplayUsage;
        return kBadCommandLine;
    }
}

}
}

int main(int argc, char** argv) {
    // Declared ahead of the try block, so it lives on through the handler until `main` returns.
    const pellora::EndingSignals endingSignals;
    try {
        // Leaves out the program's own name, so the scenario is argument 0 from here on.
        return pellora::run({argv + 1, argv + argc});
    } catch (const pellora::EndedBySignal& ended) {
        // Ends as the signal would have ended it, now that the run has cleaned up after itself.
        std::signal(ended.signal, SIG_DFL);
        // The default action is restored first, or the raised signal would go to whatever handler
        // was set before. The return below is reached only if that action does not end the
        // process.
        std::raise(ended.signal);
        return EXIT_FAILURE;
    }
}
