// Hearts that the player is given fly into the counter one after another, each with a trail of sparks.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace pellora {

class Node;
class QoSprite;

/// A heart on top of all else in `parent`.
QoSprite* addHeart(Node& parent, Vec2 position);
/// Sends it to `goal` in its parent, after the `place` hearts before it; `tookOff`, if any, is called as it leaves.
/// It is gone once `arrived` has been called.
void flyHeart(Node& heart, int place, Vec2 goal, std::function<void()> arrived, std::function<void()> tookOff = {});
/// The counter's answer to a heart.
void sparkleOnCounter(Node& counter);

}
