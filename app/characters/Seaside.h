// The life of the seaside behind the hall and the eat scene: a bird crosses the sky now and then, and boats sail past
// one after another. The layout holds "bird", the routes "boatstart1" to "boatend2", and the places "wave1", "wave2".
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace pellora {

class Node;
class QoLayerJson;

/// Both chains go on for the life of the layout.
void bringSeasideToLife(QoLayerJson& layout);

/// Flies a node that is drawn facing left along the path, shifted to begin where the node is. Answers the seconds.
float playBirdFlyAni(Node& node, const std::vector<Vec2>& path, float speed);

}
