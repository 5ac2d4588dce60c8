// Reads JSON into a tree of values. Safe on any thread.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Value.h"

namespace pellora {

using Json = Value;

/// How deeply arrays and objects may nest: far beyond the game's own files, which nest 15 deep at most, and shallow
/// enough for every reader that walks a tree by recursion.
constexpr std::size_t kMostJsonDepth = 256;

/// The absent value when the text is malformed or nests deeper than `kMostJsonDepth`. Then `fault`, when given, names
/// the depth, and is empty for a text that is no JSON.
Json parseJson(std::string_view text, std::string* fault = nullptr);

/// The absent value, and a line in the log, when the file is missing or malformed.
Json readJson(const std::string& file);

}  // namespace pellora
