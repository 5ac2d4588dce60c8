// Notices when the player has done nothing for a while and calls its module's tip, which then shows the way with this
// node's own hand (a drag) or finger (a tap). Points are in this node's space.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace pellora {

class QoSkeletonAnimation;
class QoSprite;

class HyHintNode : public Node {
public:
    using Callback = std::function<void()>;

    /// The usual set-up: a hint node with the common hand, on top of `module`.
    static HyHintNode* addTo(Node* module, Callback gameTips = {});
    HyHintNode() { scheduleUpdate(); }
    void update(float dt) override;

    // Every operation is virtual, so that a module may hint in its own way.

    // ---- Idle time

    virtual void setIsTips(bool on) { countsIdleTime_ = on; }
    /// Also takes hand and finger away.
    virtual void disabled();
    /// `step` and `key` are the module's own labels for what it is waiting for.
    virtual void enabled(std::string step, bool startNow, std::string key = "null");
    /// For when the player acts.
    virtual void resetUnHandleTime();
    /// The tip comes on the next frame.
    virtual void startTips();
    virtual void setGamTip(Callback tip) { gameTips_ = std::move(tip); }
    virtual bool equal(std::string_view step) const { return tipStep_ == step; }

    virtual void initHand(const std::string& file);
    virtual void initClickHand();

    // ---- The hand

    /// Only a hint that repeats or waits to start counts.
    virtual bool isPlayingAction() const;
    virtual void playHandleTipsAni(Vec2 from, Vec2 to, bool repeat, float delay = 0);
    /// To and fro, without end.
    virtual void playHandleTipsAniEx(Vec2 from, Vec2 to);
    virtual void playHandleBezierAni(const std::string& file, int ignored, float segmentDuration, bool closed);
    virtual void stopHandleTips();

    // ---- The finger

    virtual void playClickHandTipsAni(Vec2 position, const std::string& animation);
    virtual void stopClickHandTipsAni();

    virtual const std::string& getTipStep() const { return tipStep_; }
    virtual void setTipStep(std::string step) { tipStep_ = std::move(step); }
    virtual const std::string& getTipKey() const { return tipKey_; }
    virtual void setTipKey(std::string key) { tipKey_ = std::move(key); }

    /// Lets sprites fall to their saved positions, with a bounce. Answers when `finished` comes, or -1 on meeting
    /// a node that is no sprite.
    virtual float dropGoods(const std::vector<Node*>& nodes, const Callback& started, const Callback& landed,
                            Callback finished, float delay);

private:
    static constexpr float kIdleSeconds = 3;

    bool countsIdleTime_ = false;
    float idleTime_ = 0;
    float idleThreshold_ = kIdleSeconds;
    RefPtr<QoSprite> hand_;
    RefPtr<QoSkeletonAnimation> finger_;
    Callback gameTips_;
    std::string tipStep_;
    std::string tipKey_;
};

}
