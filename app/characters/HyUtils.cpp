/*
 * Stateless helpers for the mini-games, each working on its arguments alone. Node helpers walk
 * children or compare world rectangles, the text helpers turn seconds into "mm:ss" and back, and
 * the random helper fills a list without repeats.
 */
#include "app/characters/HyUtils.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace pellora {

void HyUtils::getPointVector(std::vector<Vec2>& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int spacing, int samples) {
    QoUtils::getPointVector(out, p0, p1, p2, p3, spacing, samples);
}

glm::mat4 HyUtils::getPointMatrix(Vec2 point, const glm::quat& rotation) {
    // The rotation is applied first and the shift second, so the point itself is not turned about
    // the origin.
    return glm::translate(glm::mat4(1), {point, 0}) * glm::mat4_cast(rotation);
}

void HyUtils::enable(Node* node, bool enabled) {
    // Nodes that are no QoBase are passed over, so a mixed list may be given.
    if (QoBase* prop = QoBase::convertToQoBase(node)) prop->setEnabled(enabled, true);
}

// Leaves `node` itself as it is; each descendant gets its own flag set, whatever it had before.
void HyUtils::setChildNodeVisible(Node* node, bool visible) {
    for (Node* child : node->getChildren()) {
        child->setVisible(visible);
        setChildNodeVisible(child, visible);
    }
}

ImpactResult HyUtils::impactTest(const QoBase* target, const QoBase* prop, impactType type) {
    const Rect area = target->getContentRectInWorld();
    const bool hit = (type == impactType::ContainsPosition && area.contains(prop->getPositionWorld())) ||
                     (type == impactType::RectanglesMeet && area.intersects(prop->getContentRectInWorld()));
    return hit ? ImpactResult::Hit : ImpactResult::Miss;
}

QoActionTimeline* HyUtils::playActionTimeLine(QoLayerJson* layout, const std::string& clip, QoBase::Callback done) {
    return layout->playOnlyThen(clip, std::move(done));
}

std::vector<Node*> HyUtils::convertChildrenToStdVector(const Node* node) {
    return convertEngineVectorToStdVector(node->getChildren());
}

std::vector<Node*> HyUtils::convertEngineVectorToStdVector(const Node::Children& nodes) {
    return {nodes.begin(), nodes.end()};
}

// Works about the body's origin, as polygon corners are kept in its space. Scaling both axes alike
// leaves the polygon's normals valid, so they need no update; shapes other than circles and
// polygons are left alone.
void HyUtils::scaleShape(b2Body* body, float factor) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2Shape* shape = fixture->GetShape();
        if (shape->GetType() == b2Shape::e_circle) shape->m_radius *= factor;
        if (shape->GetType() != b2Shape::e_polygon) continue;
        auto* polygon = static_cast<b2PolygonShape*>(shape);
        for (int i = 0; i < polygon->m_count; ++i) polygon->m_vertices[i] *= factor;
    }
}

std::string HyUtils::getNpcSoundKey(std::string name, const std::string& sound) {
    // The cast matters: toupper is undefined for a negative char, which a byte outside ASCII can
    // be.
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + ":" + sound;
}

std::string HyUtils::convertSecondToMinute(float seconds) {
    // Part seconds are dropped: 75.9 gives 75 and so "01:15".
    const int whole = static_cast<int>(std::floor(seconds));
    return format("%02d:%02d", whole / 60, whole % 60);
}

float HyUtils::convertMinuteToSecond(const std::string& text) {
    std::vector<std::string> parts = split(text, ":");
    // Makes sure that there are two parts to read. "5" gets an empty second one, which counts as
    // 0, and gives 300; "01:15" gives 75.
    parts.resize(2);
    return static_cast<float>(std::strtol(parts[0].c_str(), nullptr, 10) * 60 +
                              std::strtol(parts[1].c_str(), nullptr, 10));
}

std::vector<std::string> HyUtils::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    do {
        // With no separator left, find gives npos and the part runs to the end of the text.
        // "a,,b," gives "a", "" and "b"; an empty text gives one empty part.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    } while (start < text.size());
    return parts;
}

void HyUtils::getSequeceData(std::vector<int>& values, int min, int max, int count) {
    // Counts the numbers of the range that are still free, taking those in the list to be
    // distinct. With {2, 5} and a range of 1 to 3, two are free, so the list ends at four values
    // even if `count` is 10. Without this the loop would draw duplicates for ever.
    auto unused =
        max - min + 1 - std::ranges::count_if(values, [=](int value) { return value >= min && value <= max; });
    while (std::ssize(values) < count && unused > 0) {
        const int drawn = Random::shared().between(min, max);
        if (std::ranges::count(values, drawn) > 0) continue;
        values.push_back(drawn);
        --unused;
    }
}

}
