/*
 * Draws part of a sprite's quad as a triangle fan. The bar or sector is first worked out in
 * fractions of the picture, then mapped onto the quad's positions and texture coordinates alike.
 * The quad, material and colour are read from the sprite at each draw, but its size is copied only
 * once, on construction. The timed action merely drives the percentage.
 */
#include "engine/scene/ProgressNode.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace pellora {
namespace {

/// Where a clock's hand, that share of a turn past twelve, meets the edge of the unit square.
Vec2 getEdgePoint(float turn) {
    // Sine for x and cosine for y put zero at the top and run clockwise: a quarter turn gives (1,
    // 0).
    const Vec2 hand{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    // Dividing by the longer component stretches the hand to the edge: an eighth of a turn, (0.71,
    // 0.71), lands on the corner (1, 1).
    return kAnchorCenter + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

Vec2 interpolate(const Quad& quad, Vec2 Vertex::*field, Vec2 fraction) {
    const Vec2 corner = quad[0].*field;
    // Corners 1 and 3 give the axes from corner 0. Corner 2 is not read, so the quad has to be a
    // parallelogram; flipped coordinates work too.
    return Affine{quad[1].*field - corner, quad[3].*field - corner, corner}.apply(fraction);
}

class ProgressTo : public TimedAction {
public:
    ProgressTo(float seconds, float percentage) : TimedAction(seconds), to_(percentage) {}

    void begin(Node& node) override {
        TimedAction::begin(node);
        // On a node of another kind the action runs out its time without effect.
        if (const auto* bar = dynamic_cast<ProgressNode*>(&node)) from_ = bar->getPercentage();
    }

private:
    void apply(Node& node, float progress) override {
        if (auto* bar = dynamic_cast<ProgressNode*>(&node)) bar->setPercentage(std::lerp(from_, to_, progress));
    }

    float from_ = 0;
    float to_;
};

}  // namespace

ProgressNode* ProgressNode::createRadial(Sprite& sprite) {
    return make<ProgressNode>(sprite);
}

ProgressNode* ProgressNode::createBar(Sprite& sprite, Vec2 midpoint, Vec2 changeRate) {
    auto* bar = make<ProgressNode>(sprite);
    bar->isBar_ = true;
    bar->midpoint_ = midpoint;
    bar->changeRate_ = changeRate;
    return bar;
}

ProgressNode::ProgressNode(Sprite& sprite) : sprite_(&sprite) {
    setAnchorPoint(kAnchorCenter);
    setContentSize(sprite.getContentSize());
}

void ProgressNode::setPercentage(float percentage) {
    // Written so that 0 out of 0, which is not a number, counts as empty.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

std::vector<Vec2> ProgressNode::getSectorFan(float share) const {
    std::vector<Vec2> fan{kAnchorCenter, getEdgePoint(0)};
    // The square's corners lie at odd eighths of a turn, and the fan must pass through those
    // already swept or it would cut them off. A share of 0.5 takes two, then ends at the bottom
    // centre. A share right on a corner adds it once, by the last push.
    for (const float corner : {1.f / 8, 3.f / 8, 5.f / 8, 7.f / 8}) {
        if (corner < share) fan.push_back(getEdgePoint(corner));
    }
    fan.push_back(getEdgePoint(share));
    return fan;
}

std::vector<Vec2> ProgressNode::getBarFan(float share) const {
    // What is missing is split about the midpoint. With midpoint (0, 0.5), rate (1, 0) and share
    // 0.25, (0.75, 0) is missing, so the bar spans (0, 0) to (0.25, 1).
    const Vec2 missing = changeRate_ * (1 - share);
    const Vec2 low = midpoint_ * missing;
    const Vec2 high = low + 1.f - missing;
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

void ProgressNode::draw(Renderer& renderer, const Affine& toWorld) {
    if (percentage_ == 0 || !sprite_->getTexture()) return;
    const float share = percentage_ / kFull;
    const Quad quad = sprite_->getQuad();
    const Material material = sprite_->getMaterial();
    // The sprite gives its colour but not its opacity, which comes from this node alone.
    const auto tint = vertexColor(sprite_->getColor() * getDisplayedColor(), getDisplayedOpacity(), material.blend);

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (const Vec2& point : isBar_ ? getBarFan(share) : getSectorFan(share)) {
        const auto index = static_cast<std::uint16_t>(vertices.size());
        // From the third point on, each closes a triangle with the first and the previous one: a
        // bar's four give 0 1 2 and 0 2 3.
        if (index >= 2) indices.insert(indices.end(), {0, static_cast<std::uint16_t>(index - 1), index});
        vertices.push_back({interpolate(quad, &Vertex::position, point), tint, interpolate(quad, &Vertex::uv, point)});
    }
    renderer.drawTriangles(material, vertices, indices, toWorld);
}

Action* act::progressTo(float seconds, float percentage) {
    return make<ProgressTo>(seconds, percentage);
}

}  // namespace pellora
