/*
 * Splices missing keys into layout text without parsing it. `asBuilt` searches for the exact
 * opening in `kNodeStart`, so an object that starts with another key or other spacing passes
 * through unchanged. For each match, `hasOwnKey` scans from the node's brace to tell which
 * defaults are absent, and these go in right behind that brace.
 */
#include "tests/support/BuiltLayout.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace pellora {
namespace {

constexpr std::string_view kNodeStart = R"({"ctype": ")";
constexpr std::string_view kAtRest[][2] = {{"Position", R"({"X": 0, "Y": 0})"},
                                           {"AnchorPoint", R"({"ScaleX": 0, "ScaleY": 0})"}};
constexpr auto kPictured =
    std::to_array<std::string_view>({"SpriteObjectData", "ImageViewObjectData", "ButtonObjectData"});
constexpr auto kLayers =
    std::to_array<std::string_view>({"PanelObjectData", "LayerObjectData", "SingleNodeObjectData", "ListViewObjectData",
                                     "ScrollViewObjectData", "PageViewObjectData"});

template <std::size_t kCount>
bool isOneOf(const std::array<std::string_view, kCount>& kinds, std::string_view kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
}

bool isSameWord(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// Whether the object that opens the text has the key among its own, in any case, as the reader matches keys. The
// fixtures' texts hold no escaped quotes.
bool hasOwnKey(std::string_view text, std::string_view key) {
    // Counts open braces and brackets together. The node's own keys are at depth 1, while those of
    // its children and of values such as "Position" are deeper and do not count.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string_view::npos) return false;
            // A colon after the closing quote tells a key from a value: "Size" counts in `"Size":
            // {`, but not in `"Name": "Size",`.
            const std::size_t next = text.find_first_not_of(" \n", end + 1);
            if (depth == 1 && next != std::string_view::npos && text[next] == ':' &&
                isSameWord(text.substr(i + 1, end - i - 1), key))
                return true;
            // Goes on from the closing quote, so braces inside a string leave the depth alone.
            i = end;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            // The node itself has closed; what follows belongs to its siblings and parents.
            if (--depth == 0) return false;
        }
    }
    return false;
}

}

std::string asBuilt(std::string_view layout) {
    std::string built;
    std::size_t copied = 0;
    // The next search starts one character on, not behind the node, so nested nodes are found as
    // well. It runs over the original text, never over the added keys.
    for (std::size_t at = layout.find(kNodeStart); at != std::string_view::npos; at = layout.find(kNodeStart, at + 1)) {
        const std::string_view node = layout.substr(at);
        const std::size_t kindEnd = node.find('"', kNodeStart.size());
        const std::string_view kind = node.substr(kNodeStart.size(), kindEnd - kNodeStart.size());
        std::string added;
        const auto add = [&](std::string_view key, std::string_view value) {
            if (!hasOwnKey(node, key)) added.append("\"").append(key).append("\": ").append(value).append(", ");
        };
        for (const auto& [key, value] : kAtRest) add(key, value);
        if (isOneOf(kPictured, kind)) add("FileData", R"({"Path": ""})");
        if (isOneOf(kLayers, kind)) add("Size", R"({"X": 0, "Y": 0})");
        // Copies up to and including the brace, then the additions. Each of them ends in a comma,
        // which is valid since "ctype" always follows.
        built.append(layout.substr(copied, at + 1 - copied)).append(added);
        copied = at + 1;
    }
    return built.append(layout.substr(copied));
}

}
