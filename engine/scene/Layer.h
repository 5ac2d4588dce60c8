// A node as large as the window. Its position places its lower left corner, and it scales about its centre.
#pragma once

#include "engine/scene/Node.h"

namespace pellora {

class Layer : public Node {
public:
    Layer();
};

}
