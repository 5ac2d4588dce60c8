// One finger, in world space. A plain value: it can be kept, and replayed on another node.
#pragma once

#include "engine/core/Geometry.h"

namespace pellora {

struct Touch {
    /// Small, and reused once the finger has lifted.
    int id = 0;
    Vec2 location{0, 0};
    Vec2 previousLocation{0, 0};
};

}
