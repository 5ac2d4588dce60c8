// Reads the outlines of physics bodies from property lists, and puts them on bodies by name.
// A file gives its shapes in points; they are kept in metres.
#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"

namespace pellora {

class Value;

class PhysicsLoader {
public:
    static PhysicsLoader* getInstance();

    /// A body replaces an earlier one of its name. False, and nothing changes, for a file that is missing or broken:
    /// one with a value of the wrong type or beyond reach, more items than any shape needs, or a body left without
    /// a sound shape. It is logged by name.
    bool addShapesWithFile(const std::string& file);
    void reset() { bodies_.clear(); }

    /// The filter stays with the definition. False, and logged, when no file gave a body of that name.
    bool addFixturesToBody(b2Body* body, const std::string& name, uint16 categoryBits, uint16 maskBits,
                           int16 groupIndex);
    bool addFixturesToBodyWithFilter(b2Body* body, const std::string& name);

    /// The anchor point for the body's picture; (0, 0) for an unknown name.
    Vec2 getAnchorPointForShape(const std::string& name) const;
    /// The points per metre of the last file.
    float getPtmRatio() const { return ptmRatio_; }

private:
    struct FixtureDef {
        b2FixtureDef definition;
        std::variant<b2PolygonShape, b2CircleShape> shape;
        int callbackValue = 0;
    };
    struct BodyDef {
        std::vector<FixtureDef> fixtures;
        Vec2 anchorPoint;
    };

    /// Each throws a refusal that says what is wrong.
    static BodyDef readBody(const Value& body, float ratio);
    static void readFixture(const Value& fixture, const std::string& bodyName, float ratio,
                            std::vector<FixtureDef>& out);

    std::map<std::string, BodyDef> bodies_;
    float ptmRatio_ = 32;
};

}
