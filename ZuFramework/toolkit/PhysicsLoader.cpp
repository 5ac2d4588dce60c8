#include "ZuFramework/toolkit/PhysicsLoader.h"

#include <box2d/b2_body.h>

#include "ZuFramework/toolkit/PhysicsPolygon.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"

namespace pellora {
namespace {

b2FixtureDef readMaterial(const Value& fixture) {
    b2FixtureDef definition;
    definition.filter.categoryBits = static_cast<uint16>(fixture["filter_categoryBits"].asInt());
    definition.filter.maskBits = static_cast<uint16>(fixture["filter_maskBits"].asInt());
    definition.filter.groupIndex = static_cast<int16>(fixture["filter_groupIndex"].asInt());
    definition.friction = fixture["friction"].asFloat();
    definition.density = fixture["density"].asFloat();
    definition.restitution = fixture["restitution"].asFloat();
    definition.isSensor = fixture["isSensor"].asBool();
    return definition;
}

}

PhysicsLoader* PhysicsLoader::getInstance() {
    static PhysicsLoader loader;
    return &loader;
}

bool PhysicsLoader::addShapesWithFile(const std::string& file) {
    const Value root = readPropertyList(file);
    const float ratio = root["metadata"]["ptm_ratio"].asFloat();
    if (!(ratio > 0)) {
        logError("PhysicsLoader: no positive ptm_ratio in " + file);
        return false;
    }
    ptmRatio_ = ratio;
    for (const Value& body : root["bodies"]) {
        if (body["fixtures"].empty()) continue;
        BodyDef& definition = bodies_[body.getKey()] = {{}, parsePoint(body["anchorpoint"].asString())};
        for (const Value& fixture : body["fixtures"]) readFixture(fixture, body.getKey(), definition.fixtures);
    }
    return true;
}

void PhysicsLoader::readFixture(const Value& fixture, const std::string& bodyName, std::vector<FixtureDef>& out) const {
    const auto add = [&](const auto& shape) {
        out.push_back({readMaterial(fixture), shape, fixture["userdataCbValue"].asInt()});
    };
    const std::string type = fixture["fixture_type"].asString();
    if (type == "CIRCLE") {
        b2CircleShape circle;
        circle.m_radius = fixture["circle"]["radius"].asFloat() / ptmRatio_;
        circle.m_p = readPoint(fixture["circle"]["position"]);
        add(circle);
    } else if (type == "POLYGON") {
        for (const Value& outline : fixture["polygons"]) {
            std::vector<b2Vec2> points;
            for (const Value& point : outline) points.push_back(readPoint(point));
            if (const auto polygon = makePhysicsPolygon(points)) {
                add(*polygon);
            } else {
                logError("PhysicsLoader: skipped an unsound polygon of " + bodyName);
            }
        }
    }
}

b2Vec2 PhysicsLoader::readPoint(const Value& text) const {
    const Vec2 point = parsePoint(text.asString());
    return {point.x / ptmRatio_, point.y / ptmRatio_};
}

void PhysicsLoader::addFixturesToBody(b2Body* body, const std::string& name, uint16 categoryBits, uint16 maskBits,
                                      int16 groupIndex) {
    if (const auto found = bodies_.find(name); found != bodies_.end()) {
        for (FixtureDef& fixture : found->second.fixtures) {
            b2Filter& filter = fixture.definition.filter;
            filter.categoryBits = categoryBits;
            filter.maskBits = maskBits;
            filter.groupIndex = groupIndex;
        }
    }
    addFixturesToBodyWithFilter(body, name);
}

void PhysicsLoader::addFixturesToBodyWithFilter(b2Body* body, const std::string& name) {
    const auto found = bodies_.find(name);
    if (found == bodies_.end()) {
        logMissing("body", name);
        return;
    }
    for (const FixtureDef& fixture : found->second.fixtures) {
        b2FixtureDef definition = fixture.definition;
        definition.shape = std::visit([](const b2Shape& shape) { return &shape; }, fixture.shape);
        body->CreateFixture(&definition);
    }
}

Vec2 PhysicsLoader::getAnchorPointForShape(const std::string& name) const {
    const auto found = bodies_.find(name);
    return found == bodies_.end() ? Vec2{} : found->second.anchorPoint;
}

}
