// The keys of a timeline's tracks. Most hold the value of one property of a node; a cue makes something happen when
// the play reaches it.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/scene/Node.h"
#include "engine/timeline/Tween.h"

namespace pellora {

class Timeline;

class Keyframe {
public:
    virtual ~Keyframe() = default;
    virtual std::unique_ptr<Keyframe> clone() const = 0;

    /// Gives the node this key's value.
    virtual void show(Node& /*node*/) const {}
    /// Whether the value changes gradually from this key to the next, which is of the same kind.
    virtual bool movesTo(const Keyframe& /*next*/) const { return false; }
    virtual void showOnWayTo(const Keyframe& /*next*/, float /*progress*/, Node& /*node*/) const {}

    virtual bool isCue() const { return false; }
    /// The node is null when the cue's track has none.
    virtual void onReached(Timeline& /*timeline*/, Node* /*node*/) const {}

    int frameIndex = 0;
    /// Off, the value holds until the next key.
    bool tweened = true;
    Tween tween;
};

template <class Kind>
class KeyframeOf : public Keyframe {
public:
    std::unique_ptr<Keyframe> clone() const override { return std::make_unique<Kind>(static_cast<const Kind&>(*this)); }
};

/// An easing may take `progress` beyond 0 and 1; a channel stays within its range.
Vec2 interpolate(Vec2 from, Vec2 to, float progress);
Color interpolate(Color from, Color to, float progress);
std::uint8_t interpolate(std::uint8_t from, std::uint8_t to, float progress);

template <class T, void (Node::*set)(T)>
class PropertyFrame : public KeyframeOf<PropertyFrame<T, set>> {
public:
    explicit PropertyFrame(T keyed) : value(keyed) {}

    void show(Node& node) const override { (node.*set)(value); }
    bool movesTo(const Keyframe& next) const override { return kGradual && this->tweened && value != valueOf(next); }
    void showOnWayTo(const Keyframe& next, float progress, Node& node) const override {
        if constexpr (kGradual) (node.*set)(interpolate(value, valueOf(next), this->tween(progress)));
    }

    T value;

private:
    static constexpr bool kGradual = !std::is_same_v<T, bool> && !std::is_same_v<T, int>;

    static T valueOf(const Keyframe& key) { return static_cast<const PropertyFrame&>(key).value; }
};

using PositionFrame = PropertyFrame<Vec2, &Node::setPosition>;
using ScaleFrame = PropertyFrame<Vec2, &Node::setScaleXY>;
using RotationSkewFrame = PropertyFrame<Vec2, &Node::setRotationXY>;
using AnchorPointFrame = PropertyFrame<Vec2, &Node::setAnchorPoint>;
using ColorFrame = PropertyFrame<Color, &Node::setColor>;
using AlphaFrame = PropertyFrame<std::uint8_t, &Node::setOpacity>;
using VisibleFrame = PropertyFrame<bool, &Node::setVisible>;
using ZOrderFrame = PropertyFrame<int, &Node::setLocalZOrder>;

/// A sprite's picture: a file, or a frame of a loaded sprite sheet.
class TextureFrame : public KeyframeOf<TextureFrame> {
public:
    explicit TextureFrame(std::string picture) : picture_(std::move(picture)) {}

    void show(Node& node) const override;

private:
    std::string picture_;
};

/// Hands its name, unless that is empty, to the timeline's frame-event callback.
class EventFrame : public KeyframeOf<EventFrame> {
public:
    explicit EventFrame(std::string event) : event_(std::move(event)) {}

    bool isCue() const override { return !event_.empty(); }
    void onReached(Timeline& timeline, Node* node) const override;

private:
    std::string event_;
};

}
