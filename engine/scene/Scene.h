// The root of a node tree. The director runs one at a time.
#pragma once

#include "engine/scene/Layer.h"

namespace pellora {

class Scene : public Layer {};

}
