// An orthogonal grid of tiles cut from one picture, in layers. docs/formats.md describes its file.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace pellora {

/// Each layer is a child under its own name, and each tile a sprite of its layer.
class TileMap : public Node {
public:
    /// Null, and a line in the log, when the file or its picture is missing or broken.
    static TileMap* create(const std::string& file);
};

}
