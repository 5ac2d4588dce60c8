/*
 * Simulates the fruit on its board and cuts it along swipes. layers_ ties a moving body to the
 * node it carries, and step copies place and angle from one to the other. testRayCast takes a
 * swipe move by move: it remembers where a piece was entered, and once the piece is left,
 * sliceBody replaces its body and layer with up to two new ones, built from the sides that
 * sliceFixture fills. The maps are keyed by body pointers, so a destroyed body must not stay in
 * them.
 */
#include "app/steps/FruitSlicer.h"

#include <box2d/b2_body.h>

#include "ZuFramework/toolkit/PhysicsLoader.h"
#include "ZuFramework/toolkit/QoLayer.h"
#include "app/characters/PolygonSpriteEx.h"
#include "app/core/BrokenInstall.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr char kShapeFile[] = "game/step_cutfruit/fruit/cutFruitShape.plist";
constexpr char kBoardShape[] = "cutboard";

constexpr float kGravity = -10;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 1;
/// For one step, in metres a second each second.
constexpr float kPushAcceleration = 500;
constexpr float kLeastPieceMass = 0.5f;

b2Vec2 toMetres(Vec2 point) {
    return {point.x / FruitSlicer::kPointsPerMetre, point.y / FruitSlicer::kPointsPerMetre};
}

Vec2 toPoints(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * FruitSlicer::kPointsPerMetre;
}

/// Stops at the first piece that the library reports, which need not be the nearest.
struct RayCastClosestCallback : b2RayCastCallback {
    static constexpr float kIgnore = -1;
    static constexpr float kStop = 0;

    float ReportFixture(b2Fixture* fixture, const b2Vec2& /*point*/, const b2Vec2& /*normal*/,
                        float /*fraction*/) override {
        // The board is static and is passed over, so a ray can reach fruit that lies behind it.
        // Box2D takes -1 as "ignore this fixture and go on" and 0 as "end the ray".
        if (fixture->GetBody()->GetType() != b2_dynamicBody || fixture->GetType() != b2Shape::e_polygon) return kIgnore;
        piece = fixture->GetBody();
        return kStop;
    }

    b2Body* piece = nullptr;
};

b2Body* createBodyAt(b2World& world, const Node* node, b2BodyType type, const std::string& shape) {
    b2BodyDef definition;
    definition.type = type;
    definition.position = toMetres(node->getPosition());
    b2Body* body = world.CreateBody(&definition);
    const b2Filter hitsAll;
    // Without its shape, the board would hold nothing and the fruit could not be cut.
    if (!PhysicsLoader::getInstance()->addFixturesToBody(body, shape, hitsAll.categoryBits, hitsAll.maskBits,
                                                         hitsAll.groupIndex)) {
        throw BrokenInstall(kShapeFile);
    }
    return body;
}

bool contains(const b2Body& body, b2Vec2 point) {
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->TestPoint(point)) return true;
    }
    return false;
}

void follow(Node& layer, const b2Body& body) {
    layer.setPosition(toPoints(body.GetPosition()));
    // Box2D turns counterclockwise in radians, the node clockwise in degrees, hence the sign.
    layer.setRotation(-toDegrees(body.GetAngle()));
}

// A piece may be made of several convex fixtures, so its layer gets one sprite for each. The
// outlines are in the body's space, and with anchors at 0 the layer's origin falls on the body's,
// which lets follow place it without an offset.
QoLayer* getNonConvexSprite(const std::string& file, const std::vector<slicing::SliceFixture>& fixtures) {
    QoLayer* layer = QoLayer::create();
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint({0, 0});
    for (const auto& [definition, shape] : fixtures) {
        std::vector<Vec2> outline(shape.m_count);
        for (int i = 0; i < shape.m_count; ++i) outline[i] = toPoints(shape.m_vertices[i]);
        PolygonSpriteEx* sprite = PolygonSpriteEx::create(file, outline);
        sprite->setAnchorPoint({0, 0});
        layer->addChild(sprite);
    }
    return layer;
}

}

FruitSlicer::FruitSlicer() : world_({0, kGravity}) {
    PhysicsLoader::getInstance()->reset();
    PhysicsLoader::getInstance()->addShapesWithFile(kShapeFile);
}

void FruitSlicer::step(float dt) {
    world_.Step(dt, kVelocityIterations, kPositionIterations);
    for (const auto& [body, layer] : layers_) follow(*layer, *body);
}

void FruitSlicer::addBoard(Node* board) {
    createBodyAt(world_, board, b2_staticBody, kBoardShape);
    board->setAnchorPoint(PhysicsLoader::getInstance()->getAnchorPointForShape(kBoardShape));
}

void FruitSlicer::addFruit(Node* wholeFruit, int fruitId, std::string pictureFile) {
    layers_[createBodyAt(world_, wholeFruit, b2_dynamicBody, format("fruit%d", fruitId))] = wholeFruit;
    pictureFile_ = std::move(pictureFile);
}

void FruitSlicer::removeFruit() {
    // In the world's order, not that of addresses, so that a run repeats exactly.
    for (b2Body* next = world_.GetBodyList(); next;) {
        // The next body is fetched first, because destroying this one ends its link to the list.
        b2Body* body = std::exchange(next, next->GetNext());
        // The board has no layer, so erase answers 0 for it and it stays.
        if (layers_.erase(body)) world_.DestroyBody(body);
    }
    // The swipe's notes may still point at the bodies just destroyed.
    forgetSwipe();
}

void FruitSlicer::forgetSwipe() {
    entries_.clear();
    exits_.clear();
}

std::vector<Vec2> FruitSlicer::getPoints(const std::map<b2Body*, b2Vec2>& ends) {
    std::vector<Vec2> points;
    points.reserve(ends.size());
    for (const auto& [body, point] : ends) points.push_back(toPoints(point));
    return points;
}

std::vector<FruitSlicer::Cut> FruitSlicer::testRayCast(Vec2 from, Vec2 to) {
    const b2Vec2 behind = toMetres(from);
    const b2Vec2 finger = toMetres(to);
    // The library aborts on a ray without length.
    if (b2DistanceSquared(behind, finger) == 0) return {};

    // What is stored is the point before the entry, outside the piece, so that the later cut can
    // run right through it. emplace keeps the first start if the piece is entered again.
    if (b2Body* entered = findEnteredPiece(behind, finger)) entries_.emplace(entered, behind);
    b2Body* left = findEnteredPiece(finger, behind);
    // A piece in which the swipe began has no entry and is not cut. A quick move right across a
    // piece notes both ends in this same call.
    if (left && entries_.contains(left)) exits_.emplace(left, finger);

    std::vector<Cut> cuts;
    for (const auto& [body, end] : std::exchange(exits_, {})) {
        // extract takes the entry out before sliceBody destroys the body that is its key.
        const b2Vec2 start = entries_.extract(body).mapped();
        sliceBody(body, start, end);
        cuts.push_back({toPoints(start), toPoints(end)});
    }
    return cuts;
}

b2Body* FruitSlicer::findEnteredPiece(b2Vec2 from, b2Vec2 to) const {
    RayCastClosestCallback ray;
    world_.RayCast(&ray, from, to);
    // A body can have several fixtures, and a ray that starts inside one of them can still hit
    // another. Such a hit does not enter the piece, so the start must lie outside the whole body.
    return ray.piece && !contains(*ray.piece, from) ? ray.piece : nullptr;
}

void FruitSlicer::sliceBody(b2Body* body, b2Vec2 start, b2Vec2 end) {
    slicing::Sides sides;
    for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        slicing::sliceFixture(*fixture, start, end, sides);

    // Taken from the body before it goes. The new bodies share its origin and angle, so the
    // fixtures fit as they are; velocity is not carried over, and the pieces start from rest.
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = body->GetPosition();
    definition.angle = body->GetAngle();

    // This reference keeps the layer alive while it is taken out of the map and the scene.
    const RefPtr<Node> layer = layers_.extract(body).mapped();
    Node* fruitLayer = layer->getParent();
    layer->removeFromParent();
    world_.DestroyBody(body);

    b2Vec2 direction = end - start;
    direction.Normalize();
    for (const auto& side : sides) {
        if (!side.empty()) createNewBodyAndSprite(side, definition, direction, fruitLayer);
    }
}

void FruitSlicer::createNewBodyAndSprite(const std::vector<slicing::SliceFixture>& fixtures,
                                         const b2BodyDef& definition, b2Vec2 direction, Node* fruitLayer) {
    b2Body* body = world_.CreateBody(&definition);
    for (slicing::SliceFixture fixture : fixtures) {
        // The pointer is set on a copy that lives for one round of the loop, which is enough
        // because CreateFixture clones the shape.
        fixture.definition.shape = &fixture.shape;
        body->CreateFixture(&fixture.definition);
    }
    // The mass is known only once the fixtures are on. A piece that is too light disappears before
    // it gets a layer or a place in the map.
    if (body->GetMass() < kLeastPieceMass) {
        world_.DestroyBody(body);
        return;
    }
    // Multiplied by the mass, the push gives light and heavy pieces the same speed. It acts for
    // one step: at 1/60 second, 500 adds about 8.3 metres a second along the swipe.
    body->ApplyForceToCenter(kPushAcceleration * body->GetMass() * direction, true);

    QoLayer* layer = getNonConvexSprite(pictureFile_, fixtures);
    follow(*layer, *body);
    fruitLayer->addChild(layer);
    layers_[body] = layer;
}

}
