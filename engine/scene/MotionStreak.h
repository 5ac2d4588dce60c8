// A ribbon that trails behind the node's position, thinning and fading with age.
// Its picture runs from the tail (top) to the head (bottom).
#pragma once

#include <deque>
#include <string>

#include "engine/scene/Node.h"

namespace pellora {

class Texture;

class MotionStreak : public Node {
public:
    /// A move shorter than `minSegment` adds nothing. Without its picture the ribbon has a plain colour.
    MotionStreak(float fadeSeconds, float minSegment, float strokeWidth, Color color, const std::string& pictureFile);

    /// Drops the ribbon, so that a jump leaves no line.
    void reset() { points_.clear(); }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Point {
        /// In the parent's space.
        Vec2 position;
        float age = 0;
    };

    float fadeSeconds_;
    float minSegment_;
    float strokeWidth_;
    RefPtr<Texture> texture_;
    /// Oldest first.
    std::deque<Point> points_;
};

}  // namespace pellora
