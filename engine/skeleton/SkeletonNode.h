// Shows a skeleton, and advances its animations every frame that it is in the running scene, hidden or not.
#pragma once

#include <functional>

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationPlayer.h"
#include "engine/skeleton/Skeleton.h"

namespace pellora {

class SkeletonNode : public Node, protected AnimationPlayer::Listener {
public:
    using CompleteListener = std::function<void(int track, int loopCount)>;
    using EventListener = std::function<void(int track, const Animation::Key& event)>;

    /// The pages of the data's atlas have been loaded.
    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data);

    Skeleton& getSkeleton() { return skeleton_; }
    const Skeleton& getSkeleton() const { return skeleton_; }
    // For the usual wishes; see Skeleton.
    Bone* findBone(std::string_view name) { return skeleton_.findBone(name); }
    Slot* findSlot(std::string_view name) { return skeleton_.findSlot(name); }
    bool setSkin(std::string_view name) { return skeleton_.setSkin(name); }
    void setToSetupPose() { skeleton_.setToSetupPose(); }
    void setBonesToSetupPose() { skeleton_.setBonesToSetupPose(); }

    /// Null for an empty track.
    TrackEntry* getCurrent(int track = 0) const { return player_.getCurrent(track); }
    /// 0 holds every track, and below 0 they run backwards.
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    /// Called at the end of each pass, while the animation is still the track's current one.
    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }
    void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }

    /// How every picture of the skeleton meets what lies under it.
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }

    /// Around the pictures of the present pose.
    Rect getBoundingBox() const override;
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    AnimationPlayer& getPlayer() { return player_; }

    void onAnimationStart(int /*track*/, const Animation& /*animation*/) override {}
    void onAnimationEvent(int track, const Animation::Key& event) override;
    void onAnimationComplete(int track, int loopCount) override;

private:
    Skeleton skeleton_;
    AnimationPlayer player_;
    float timeScale_ = 1;
    BlendFunc blend_ = kBlendPremultiplied;
    CompleteListener completeListener_;
    EventListener eventListener_;
};

}
