// Reads JSON into a tree of values. Safe on any thread.
#pragma once

#include "engine/core/Value.h"

namespace pellora {

using Json = Value;

/// The absent value when the text is malformed.
Json parseJson(std::string_view text);

/// The absent value, and a line in the log, when the file is missing or malformed.
Json readJson(const std::string& file);

}  // namespace pellora
