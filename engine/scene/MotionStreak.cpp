/*
 * While the node runs, each update ages the points, drops the expired ones from the front and may
 * add the current position at the back. `draw` joins the remaining points into a strip of quads,
 * one fewer than the points.
 */
#include "engine/scene/MotionStreak.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace pellora {

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Color color,
                           const std::string& pictureFile)
    : fadeSeconds_(fadeSeconds),
      minSegment_(minSegment),
      strokeWidth_(strokeWidth),
      texture_(TextureCache::instance().addImage(pictureFile)) {
    setColor(color);
}

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void MotionStreak::update(float dt) {
    for (Point& point : points_) point.age += dt;
    while (!points_.empty() && points_.front().age >= fadeSeconds_) points_.pop_front();
    // A node at rest lets its points expire; the empty list then gets one fresh point, which draws
    // nothing alone.
    if (points_.empty() || glm::distance(points_.back().position, getPosition()) > minSegment_) {
        points_.push_back({getPosition()});
    }
}

void MotionStreak::draw(Renderer& renderer, const Affine& toWorld) {
    if (points_.size() < 2) return;
    const std::size_t last = points_.size() - 1;

    std::vector<Quad> segments(last);
    for (std::size_t i = 0; i <= last; ++i) {
        const Point& point = points_[i];
        // From 1 for a new point down towards 0; it scales both width and opacity.
        const float freshness = 1 - point.age / fadeSeconds_;
        const Vec2 course = points_[std::min(i + 1, last)].position - points_[i > 0 ? i - 1 : 0].position;
        const float length = glm::length(course);  // Zero where the finger turned straight back.
        const Vec2 side = length > 0 ? Vec2(-course.y, course.x) * (strokeWidth_ * freshness / 2 / length) : course;

        const auto tint =
            vertexColor(getDisplayedColor(), static_cast<std::uint8_t>(freshness * getDisplayedOpacity()));
        const float v = static_cast<float>(i) / static_cast<float>(last);
        const Vertex left{point.position + side, tint, {0, v}};
        const Vertex right{point.position - side, tint, {1, v}};
        // The last two corners are placeholders that the next point overwrites, so neighbouring
        // quads share an edge.
        if (i < last) segments[i] = {left, right, right, left};
        if (i > 0) segments[i - 1] = {segments[i - 1][0], segments[i - 1][1], right, left};
    }
    // The points are in the parent's space, so this node's own transform is taken out again.
    renderer.drawQuads({.texture = texture_}, segments, toWorld * getNodeToParentTransform().inverse());
}

}  // namespace pellora
