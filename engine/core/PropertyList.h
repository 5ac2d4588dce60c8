// Reads XML property lists (particles, paths, physics shapes) into a tree of values. Safe on any thread.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace pellora {

/// The root value; absent when the text is no well-formed property list, or one of its numbers is no finite number.
Value parsePropertyList(std::string_view text);

/// The absent value, and a line in the log, when the file is missing or malformed.
Value readPropertyList(const std::string& file);

/// Reads a point as property lists write it, "{1.5, -2}"; nothing for text of another form or a number that is not
/// finite.
std::optional<Vec2> parsePoint(std::string_view text);

}  // namespace pellora
