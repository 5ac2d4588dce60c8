// Shows a share of a sprite's picture, as a bar or as a sector, whether or not the sprite itself is visible.
// It has the sprite's size and is anchored at its centre.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace pellora {

class Sprite;

class ProgressNode : public Node {
public:
    static constexpr float kFull = 100;

    /// Fills clockwise from twelve o'clock.
    static ProgressNode* createRadial(Sprite& sprite);
    /// Grows from `midpoint`, a fraction of the size. `changeRate` is 1 on an axis that grows, 0 on one that is full.
    static ProgressNode* createBar(Sprite& sprite, Vec2 midpoint, Vec2 changeRate);

    explicit ProgressNode(Sprite& sprite);

    float getPercentage() const { return percentage_; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    /// Both give a triangle fan, in fractions of the picture.
    std::vector<Vec2> getSectorFan(float share) const;
    std::vector<Vec2> getBarFan(float share) const;

    RefPtr<Sprite> sprite_;
    bool isBar_ = false;
    Vec2 midpoint_ = kAnchorCenter;
    Vec2 changeRate_{1, 1};
    float percentage_ = 0;
};

namespace act {

/// For a `ProgressNode`: from the percentage that it has when the action begins.
Action* progressTo(float seconds, float percentage);

}  // namespace act
}  // namespace pellora
