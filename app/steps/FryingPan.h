// The physics of the frying pan, seen from above: a donut floats inside a ring, and a spatula, which passes over the
// ring, is pulled after the finger and shoves it about. Points are in world space.
#pragma once

#include <box2d/b2_world.h>

#include <string>

#include "engine/scene/Node.h"

class b2MouseJoint;

namespace pellora {

class FryingPan {
public:
    static constexpr float kPointsPerMetre = 32;
    static constexpr float kRadius = 200;

    /// The two bodies start where their nodes are, and from then on move them.
    FryingPan(Vec2 centre, Node* donut, int shape, Node* spatula);

    /// Does nothing while the spatula is held.
    void holdSpatula(Vec2 point);
    void pullSpatula(Vec2 point);
    /// It stops dead, and nothing bumps into it until it is held again.
    void releaseSpatula();
    void step(float seconds);

    b2World& getWorld() { return world_; }

private:
    struct Piece {
        RefPtr<Node> node;
        b2Body* body;
    };

    b2Body* addRing(Vec2 centre);
    Piece addPiece(Node* node, b2BodyDef definition, const std::string& shapeName, int16 group);

    b2World world_{{0, 0}};
    b2Body* ring_ = nullptr;
    Piece donut_{};
    Piece spatula_{};
    b2MouseJoint* grip_ = nullptr;
};

}
