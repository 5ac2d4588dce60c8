// The small scenes between two lines of a talk: the character runs aside to clap, or to hand out hearts.
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/HeartFlight.h"
#include "app/characters/Nuba.h"
#include "app/characters/NubaUtils.h"
#include "app/characters/TalkNode.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

// A distance from where the character stands, while runBack() heads for the fixed point {0, 0}.
constexpr Vec2 kAside{-260, 0};
constexpr float kRunSeconds = 1.5f;
constexpr char kFootsteps[] = "Common:18";

constexpr int kFewestHearts = 5;
constexpr int kMostHearts = 8;

/// The counter's label. Its tag is the number that it shows.
Label* counterOf(const Node& target) {
    // Null when the target has no such child or it is no label; both callers then leave the
    // counter out.
    return dynamic_cast<Label*>(target.getChildByName("num"));
}

}

void TalkNode::run(Action* move, Callback arrived) {
    // The run is a loop that does not end by itself. Both callers start another animation on
    // arrival.
    skeleton_->playAnimation("aniRun", true);
    Common::sound.play(kFootsteps);
    nuba_->runAction(act::sequence({move, act::call([this] { stopRunning(); }), act::call(std::move(arrived))}));
}

void TalkNode::stopRunning() {
    // Asked before the actions are stopped, as afterwards the count would be zero. It also keeps a
    // character at rest from cutting off this sound.
    if (nuba_->getNumberOfRunningActions() > 0) Common::sound.stop(kFootsteps);
    nuba_->stopAllActions();
    // Undoes the mirroring of runBack().
    nuba_->setScaleX(1);
}

void TalkNode::runAside(const std::string& start, const std::string& loop, Callback arrived) {
    run(act::moveBy(kRunSeconds, kAside), [=, this] {
        playAlone(start);
        skeleton_->addAnimation(loop, true);
        if (arrived) arrived();
    });
}

void TalkNode::runBack() {
    nuba_->setScaleX(-1);
    run(act::moveTo(kRunSeconds, {0, 0}), [this] {
        playAlone("aniIdle", true);
        playTalkInAni();
    });
}

void TalkNode::playAlone(const std::string& animation, bool loop) {
    skeleton_->stopAllAnimation();
    skeleton_->playAnimation(animation, loop);
}

// The ends of animations drive the scenes: after aniClapstart a tap may end the applause, after
// aniGivestart a tap may hand out the hearts, and both closing animations send the character back
// to the next line.
void TalkNode::onAniCompleteCallback(int track) {
    const std::string name = skeleton_->getAnimationName(track);
    if (name == "aniClapstart") skeleton_->setEnabled(true, true);
    if (name == "aniGivestart") setTouchEvent(true);
    if (name == "aniClapend" || name == "aniGiveend") runBack();
}

bool TalkNode::onTouchNubaBegan(Node* /*node*/, QoTouchEvent& /*event*/) {
    Common::sound.play("P041:sfx_03");
    playAlone("aniClapend");
    // Off at the first tap, so that a second one cannot start aniClapend again.
    skeleton_->setEnabled(false, true);
    return true;
}

void TalkNode::createHeart() {
    const Vec2 paws = convertToNodeSpace(skeleton_->getBoneWorldPosition("heart"));
    for (int left = Random::shared().between(kFewestHearts, kMostHearts); left > 0; --left)
        hearts_.emplace_back(addHeart(*this, paws));
}

void TalkNode::playHeartAni() {
    // Emptying the member first keeps abandonTalk() from removing hearts in flight.
    const std::vector<RefPtr<QoSprite>> hearts = std::exchange(hearts_, {});
    // With nowhere to fly to, the hearts vanish uncounted, and aniGiveend still carries the talk
    // on.
    if (!target_) {
        for (QoSprite* heart : hearts) heart->removeFromParent();
        skeleton_->playAnimation("aniGiveend");
        return;
    }

    // The label starts from the old number and gains one per heart, while the stored number rises
    // at once. With 10 hearts and 5 given, the label goes from 11 to 15 as they land.
    if (Label* counter = counterOf(*target_)) counter->setTag(gameManager().getHeartNum());
    gameManager().addHeartNum(static_cast<int>(hearts.size()));
    gameManager().setTodayFirstInGame(false);
    Common::sound.play("Common:fly");

    const Vec2 goal = convertToNodeSpace(NubaUtils::getPositionWorld(target_));
    int place = 0;
    for (QoSprite* heart : hearts)
        flyHeart(*heart, place++, goal, [this, last = heart == hearts.back()] { onHeartArrived(last); });
}

void TalkNode::onHeartArrived(bool last) {
    if (target_) {
        sparkleOnCounter(*target_);
        if (Label* counter = counterOf(*target_)) {
            counter->setTag(std::min(counter->getTag() + 1, GameManager::kMaxHearts));
            counter->setString(std::to_string(counter->getTag()));
        }
    }
    // Another talk may have begun during the flight.
    if (last && skeleton_->getPlayingAnimationName() == "aniGiveidle") skeleton_->playAnimation("aniGiveend");
}

}
