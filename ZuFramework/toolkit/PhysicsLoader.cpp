/*
 * Turns property lists into fixture definitions in metres, stored by body name, and later creates
 * fixtures from them on Box2D bodies. Loading checks values on the way down from
 * `addShapesWithFile` through `readBody` to `readFixture`, where a refusal at any depth throws and
 * ends the whole file. The results gather in a local map and reach `bodies_` only when everything
 * has been read. A file must therefore be loaded before its names can be used, and the stored
 * shapes serve any number of bodies.
 */
#include "ZuFramework/toolkit/PhysicsLoader.h"

#include <box2d/b2_body.h>

#include <cmath>
#include <limits>

#include "ZuFramework/toolkit/PhysicsPolygon.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/core/StrictJson.h"

namespace pellora {
namespace {

using strict::require;

/// Far more bodies, fixtures, outlines and corners than any file of the game holds; a damaged count stops here.
constexpr std::size_t kMostItems = 256;
/// Points per metre: a ratio beyond these would make a body too small or too large to simulate.
constexpr strict::Range kRatio{1, 1'000};
/// Friction, density and restitution.
constexpr strict::Range kMaterial{0, 100};
/// The anchor is a share of the picture's size.
constexpr float kFarthestAnchor = 100;

// The limits of the integer type, such as 0 to 65535 for `uint16`. They matter because casting a
// float from outside the type's range is undefined behaviour.
template <class Whole>
constexpr strict::Range kWhole{static_cast<float>(std::numeric_limits<Whole>::min()),
                               static_cast<float>(std::numeric_limits<Whole>::max())};

const Value& dictionary(const Value& parent, std::string_view key) {
    const Value& items = parent[key];
    require(items.isObject() && items.size() <= kMostItems, key, "not a dictionary of a sound size");
    return items;
}

const Value& items(const Value& list, std::string_view subject) {
    require(list.isArray() && list.size() <= kMostItems, subject, "not a list of a sound size");
    return list;
}

Vec2 readPoint(const Value& text, float reach) {
    const std::optional<Vec2> point = parsePoint(text.asString());
    // Each coordinate is checked on its own and in both directions. A NaN fails the comparison
    // too, so it is refused.
    require(point && std::abs(point->x) <= reach && std::abs(point->y) <= reach, "a point",
            "not two numbers within reach");
    return *point;
}

// Leaves `shape` unset; `addFixturesToBodyWithFilter` points it at the stored shape just before
// use.
b2FixtureDef readMaterial(const Value& fixture) {
    b2FixtureDef definition;
    definition.filter.categoryBits =
        static_cast<uint16>(strict::number(fixture, "filter_categoryBits", kWhole<uint16>, 0));
    definition.filter.maskBits = static_cast<uint16>(strict::number(fixture, "filter_maskBits", kWhole<uint16>, 0));
    definition.filter.groupIndex = static_cast<int16>(strict::number(fixture, "filter_groupIndex", kWhole<int16>, 0));
    definition.friction = strict::number(fixture, "friction", kMaterial, 0);
    definition.density = strict::number(fixture, "density", kMaterial, 0);
    definition.restitution = strict::number(fixture, "restitution", kMaterial, 0);
    const Value& sensor = fixture["isSensor"];
    require(!sensor || sensor.isBool(), "isSensor", "not true or false");
    definition.isSensor = sensor.asBool();
    return definition;
}

}

PhysicsLoader* PhysicsLoader::getInstance() {
    static PhysicsLoader loader;
    return &loader;
}

bool PhysicsLoader::addShapesWithFile(const std::string& file) {
    const Value root = readPropertyList(file);
    if (!root) return false;
    try {
        std::map<std::string, BodyDef> read;
        const float ratio = strict::number(root["metadata"], "ptm_ratio", kRatio);
        for (const Value& body : dictionary(root, "bodies")) {
            // A body with an empty list is passed over without refusing the file, and an earlier
            // body of that name stays. The size check here also covers the loop over the same list
            // in `readBody`.
            if (items(body["fixtures"], "fixtures").empty()) continue;
            read[body.getKey()] = readBody(body, ratio);
        }
        ptmRatio_ = ratio;
        // `merge` brings over only the names that the new file lacks, so new bodies win. With a
        // and b stored and b and c read, the result is the old a, the new b and c; the old b goes
        // with the assignment.
        read.merge(bodies_);
        bodies_ = std::move(read);
    } catch (const strict::Refusal& refusal) {
        logMissing("plist", file + " (" + refusal.what() + ")");
        return false;
    }
    return true;
}

PhysicsLoader::BodyDef PhysicsLoader::readBody(const Value& body, float ratio) {
    BodyDef definition{{}, readPoint(body["anchorpoint"], kFarthestAnchor)};
    for (const Value& fixture : body["fixtures"]) readFixture(fixture, body.getKey(), ratio, definition.fixtures);
    // Reached with nothing when every polygon was skipped or every type was unknown. The throw
    // then drops the whole file, not just this body.
    require(!definition.fixtures.empty(), body.getKey(), "no sound shape");
    return definition;
}

void PhysicsLoader::readFixture(const Value& fixture, const std::string& bodyName, float ratio,
                                std::vector<FixtureDef>& out) {
    // Runs once for each shape, so a fixture with three sound polygons becomes three definitions
    // with the same material and callback value.
    const auto add = [&](const auto& shape) {
        out.push_back({readMaterial(fixture), shape, static_cast<int>(strict::number(fixture, "userdataCbValue", 0))});
    };
    // The reach applies to the points of the file, before the division. At a ratio of 32, (64, 16)
    // becomes (2, 0.5) metres.
    const auto inMetres = [ratio](const Value& text) {
        const Vec2 point = readPoint(text, strict::kReach);
        return b2Vec2{point.x / ratio, point.y / ratio};
    };
    require(fixture["fixture_type"].isString(), "fixture_type", "not a text");
    // Any text other than the two types below adds no shape and raises no refusal here.
    const std::string type = fixture["fixture_type"].asString();
    if (type == "CIRCLE") {
        const Value& circle = fixture["circle"];
        b2CircleShape shape;
        const float radius = strict::number(circle, "radius");
        require(radius > 0, "radius", "not above 0");
        shape.m_radius = radius / ratio;
        shape.m_p = inMetres(circle["position"]);
        add(shape);
    } else if (type == "POLYGON") {
        for (const Value& outline : items(fixture["polygons"], "polygons")) {
            std::vector<b2Vec2> points;
            for (const Value& point : items(outline, "polygons")) points.push_back(inMetres(point));
            // One bad polygon costs only itself: it is logged, and the others of the fixture are
            // still added.
            if (const auto polygon = makePhysicsPolygon(points)) {
                add(*polygon);
            } else {
                logError("PhysicsLoader: skipped an unsound polygon of " + bodyName);
            }
        }
    }
}

bool PhysicsLoader::addFixturesToBody(b2Body* body, const std::string& name, uint16 categoryBits, uint16 maskBits,
                                      int16 groupIndex) {
    if (const auto found = bodies_.find(name); found != bodies_.end()) {
        // Changes the stored definitions, so later calls of `addFixturesToBodyWithFilter` for this
        // name use the new filter as well. Fixtures already created keep their own copy. An
        // unknown name falls through to the call below, which logs it.
        for (FixtureDef& fixture : found->second.fixtures) {
            b2Filter& filter = fixture.definition.filter;
            filter.categoryBits = categoryBits;
            filter.maskBits = maskBits;
            filter.groupIndex = groupIndex;
        }
    }
    return addFixturesToBodyWithFilter(body, name);
}

bool PhysicsLoader::addFixturesToBodyWithFilter(b2Body* body, const std::string& name) {
    const auto found = bodies_.find(name);
    if (found == bodies_.end()) {
        logMissing("body", name);
        return false;
    }
    for (const FixtureDef& fixture : found->second.fixtures) {
        // Works on a copy, so that no pointer to a shape is left in the stored definition, where
        // moving or replacing the body would make it dangle. Box2D clones the shape in
        // `CreateFixture`, so lending it is enough. The world must not be in the middle of a step,
        // when Box2D allows no new fixtures.
        b2FixtureDef definition = fixture.definition;
        definition.shape = std::visit([](const b2Shape& shape) { return &shape; }, fixture.shape);
        body->CreateFixture(&definition);
    }
    return true;
}

Vec2 PhysicsLoader::getAnchorPointForShape(const std::string& name) const {
    const auto found = bodies_.find(name);
    return found == bodies_.end() ? Vec2{} : found->second.anchorPoint;
}

}
