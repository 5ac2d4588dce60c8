/*
 * Moves a donut and a spatula about a pan in a world without gravity. The constructor builds a
 * static ring of boxes and a dynamic body for each of the two nodes. While the spatula is held, a
 * mouse joint draws it towards the finger, and grip_ is null at other times. step advances the
 * world and then writes the bodies' places and angles back to the nodes, so a position set on a
 * node from outside lasts only until the next step.
 */
#include "app/steps/FryingPan.h"

#include <box2d/b2_body.h>
#include <box2d/b2_mouse_joint.h>

#include <cmath>

#include "ZuFramework/toolkit/PhysicsLoader.h"
#include "app/characters/NubaUtils.h"
#include "app/core/BrokenInstall.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr int kRingBoxes = 36;
/// In metres: just long enough to close the ring.
constexpr Size kHalfBox{0.15625f, 0.5447234f};
constexpr float kRingFriction = 0.5f;
constexpr float kRingRestitution = 1;
constexpr float kOilDrag = 3;

constexpr float kGripForcePerKilogram = 1000;
constexpr float kGripHertz = 5;
constexpr float kGripDampingRatio = 0.7f;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;

constexpr uint16 kCategory = 1;
constexpr char kShapeFile[] = "game/step_fry/donut/donut.plist";
constexpr uint16 kHitsEverything = 0xFFFF;
/// Fixtures that share a negative group pass through one another.
constexpr int16 kRingAndSpatulaGroup = -1;
// The donut's group differs from that of ring and spatula, so Box2D falls back on category and
// mask, which let it hit both.
constexpr int16 kDonutGroup = 1;

b2Vec2 toMetres(Vec2 point) {
    return {point.x / FryingPan::kPointsPerMetre, point.y / FryingPan::kPointsPerMetre};
}

Vec2 toPoints(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * FryingPan::kPointsPerMetre;
}

}

FryingPan::FryingPan(Vec2 centre, Node* donut, int shape, Node* spatula) {
    PhysicsLoader::getInstance()->reset();
    PhysicsLoader::getInstance()->addShapesWithFile(kShapeFile);
    ring_ = addRing(centre);

    b2BodyDef floating;
    // Nothing else slows the donut: without gravity there is no friction against the pan's floor,
    // so this drag brings it to rest.
    floating.linearDamping = floating.angularDamping = kOilDrag;
    floating.allowSleep = false;
    donut_ = addPiece(donut, floating, format("donut%d", shape), kDonutGroup);

    b2BodyDef steady;
    steady.angle = -toRadians(spatula->getRotation());
    // A blow from the donut can shift the spatula but not turn it, so it keeps the angle its node
    // had at the start.
    steady.fixedRotation = true;
    spatula_ = addPiece(spatula, steady, "slice", kRingAndSpatulaGroup);
}

b2Body* FryingPan::addRing(Vec2 centre) {
    b2BodyDef definition;
    definition.position = toMetres(centre);
    b2Body* ring = world_.CreateBody(&definition);

    b2PolygonShape box;
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.friction = kRingFriction;
    fixture.restitution = kRingRestitution;
    fixture.filter.groupIndex = kRingAndSpatulaGroup;
    for (int index = 0; index < kRingBoxes; ++index) {
        // A box stands every 10 degrees, 200 points or 6.25 metres from the centre. Its half
        // length of 0.5447 is 6.25 times the sine of 5 degrees, so kHalfBox has to change along
        // with the radius or the number of boxes, or gaps open.
        const float angle = toRadians(360.f * index / kRingBoxes);
        box.SetAsBox(kHalfBox.width, kHalfBox.height, toMetres(Vec2{std::cos(angle), std::sin(angle)} * kRadius),
                     angle);
        ring->CreateFixture(&fixture);
    }
    return ring;
}

FryingPan::Piece FryingPan::addPiece(Node* node, b2BodyDef definition, const std::string& shapeName, int16 group) {
    definition.type = b2_dynamicBody;
    definition.position = toMetres(NubaUtils::getPositionWorld(node));
    b2Body* body = world_.CreateBody(&definition);
    // Without its shape, the donut would neither float nor turn over.
    if (!PhysicsLoader::getInstance()->addFixturesToBody(body, shapeName, kCategory, kHitsEverything, 0)) {
        throw BrokenInstall(kShapeFile);
    }

    if (b2Fixture* first = body->GetFixtureList()) {
        b2Filter filter = first->GetFilterData();
        filter.groupIndex = group;
        first->SetFilterData(filter);
    }
    return {node, body};
}

void FryingPan::holdSpatula(Vec2 point) {
    // A second joint would overwrite grip_, and the first could then no longer be destroyed.
    if (grip_) return;
    spatula_.body->SetEnabled(true);
    spatula_.body->SetAwake(true);

    b2MouseJointDef joint;
    joint.bodyA = ring_;
    joint.bodyB = spatula_.body;
    joint.collideConnected = true;
    // The joint grips the spatula at the point where its first target lies, so it does not jump to
    // the finger when it is taken up.
    joint.target = toMetres(point);
    // The limit grows with the mass: a spatula of 2 kilograms is pulled with at most 2000 newtons,
    // however far away the finger is.
    joint.maxForce = kGripForcePerKilogram * spatula_.body->GetMass();
    b2LinearStiffness(joint.stiffness, joint.damping, kGripHertz, kGripDampingRatio, joint.bodyA, joint.bodyB);
    grip_ = static_cast<b2MouseJoint*>(world_.CreateJoint(&joint));
}

void FryingPan::pullSpatula(Vec2 point) {
    if (grip_) grip_->SetTarget(toMetres(point));
}

void FryingPan::releaseSpatula() {
    if (!grip_) return;
    world_.DestroyJoint(std::exchange(grip_, nullptr));
    // Putting a body to sleep clears its velocity, so it does not drift on when it is next
    // enabled.
    spatula_.body->SetAwake(false);
    spatula_.body->SetEnabled(false);
}

void FryingPan::step(float seconds) {
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
    for (const auto& [node, body] : {donut_, spatula_}) {
        // The body's place is in world space, but a node's position counts from its parent.
        node->setPosition(node->getParent()->convertToNodeSpace(toPoints(body->GetPosition())));
        node->setRotation(-toDegrees(body->GetAngle()));
    }
}

}
