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

    void initHand(const std::string& file);
    void initClickHand();
    void setGamTip(Callback tip) { gameTips_ = std::move(tip); }

    // ---- Idle time

    /// `step` and `key` are the module's own labels for what it is waiting for.
    void enabled(std::string step, bool startNow, std::string key = "null");
    /// Also takes hand and finger away.
    void disabled();
    void setIsTips(bool on) { countsIdleTime_ = on; }
    /// For when the player acts.
    void resetUnHandleTime();
    /// The tip comes on the next frame.
    void startTips();
    void update(float dt) override;

    bool equal(std::string_view step) const { return tipStep_ == step; }
    const std::string& getTipStep() const { return tipStep_; }
    void setTipStep(std::string step) { tipStep_ = std::move(step); }
    const std::string& getTipKey() const { return tipKey_; }
    void setTipKey(std::string key) { tipKey_ = std::move(key); }

    // ---- The hand

    void playHandleTipsAni(Vec2 from, Vec2 to, bool repeat, float delay = 0);
    /// To and fro, without end.
    void playHandleTipsAniEx(Vec2 from, Vec2 to);
    void playHandleBezierAni(const std::string& file, int ignored, float segmentDuration, bool closed);
    void stopHandleTips();
    /// Only a hint that repeats or waits to start counts.
    bool isPlayingAction() const;

    // ---- The finger

    void playClickHandTipsAni(Vec2 position, const std::string& animation);
    void stopClickHandTipsAni();

    /// Lets sprites fall to their saved positions, with a bounce. Answers when `finished` comes, or -1 on meeting
    /// a node that is no sprite.
    float dropGoods(const std::vector<Node*>& nodes, const Callback& started, const Callback& landed, Callback finished,
                    float delay);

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
