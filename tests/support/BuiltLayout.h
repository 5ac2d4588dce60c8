// Layout texts for tests, completed as the content builder writes them.
#pragma once

#include <string>
#include <string_view>

namespace pellora {

/// The text with each node given those of the keys that the builder writes for every node of its kind which it lacks:
/// "Position" and "AnchorPoint" at 0, an empty "FileData" for a sprite, an image view or a button, and a "Size" of 0
/// for a layer. A test then writes only the keys that it is about.
std::string asBuilt(std::string_view layout);

}
