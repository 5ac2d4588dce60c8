/*
 * Shows Nuba as a skeleton inside a layout, and plays dances, sparkles and voices when the clothes
 * change. In idle mode a timer looks ten times a second whether the last animation has ended, then
 * starts the idle one and now and then some chatter. The times of the last change and the last
 * chatter live in the game manager, not in this node. The layout has to be loaded before the
 * skeleton is looked up in it.
 */
#include "app/characters/Nuba.h"

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/ParticleEffectEx.h"
#include "app/characters/ThoughtBubble.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Stage.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr int kLayoutZ = 2;
constexpr int kSparklesZ = 1000;
constexpr Vec2 kSparklesOffset{0, 200};
constexpr long kSparklesGapMs = 500;

constexpr char kIdleTimer[] = "idle";
constexpr float kIdleTickSeconds = 0.1f;
constexpr std::int64_t kQuietAfterChangeMs = 5000;
constexpr std::int64_t kChatterGapMs = 15000;
constexpr char kChatterVoice[] = "Nuba:cloth";
constexpr char kChangeVoice[] = "Nuba:change";

constexpr char kShadowSlot[] = "diying";
constexpr float kShadowFadeSeconds = 0.2f;

void chatterIfDue() {
    const std::int64_t now = QoUtils::millisecond();
    GameManager& game = gameManager();
    // Both gaps must have passed. If the last chatter was at 0 s and the last change at 12 s, the
    // 15 s are over first, but the voice still waits until after 17 s.
    if (now - game.lastChangeTime <= kQuietAfterChangeMs || now - game.lastIdleVoiceTime <= kChatterGapMs) return;
    // Leaves lastIdleVoiceTime as it was, so the chatter is tried again when the next animation
    // ends.
    if (Common::sound.isPlaying(kChangeVoice)) return;
    game.lastIdleVoiceTime = now;
    Common::sound.play(kChatterVoice);
}

}

Nuba* Nuba::create(GameNumber scene) {
    // The costume scene alone gets idle mode, and with it the timer and the voices.
    return make<Nuba>(scene == GameNumber::Costume);
}

Nuba* Nuba::create(int number) {
    Nuba* nuba = create();
    nuba->loadClothByID(number);
    nuba->idleMode_ = false;
    return nuba;
}

Nuba::Nuba(bool idleMode) : idleMode_(idleMode) {
    setContentSize({});  // so that it scales and mirrors about its feet, whatever its anchor
    const std::string skeleton = kSkeleton;
    QoSkeletonDataCache::getInstance()->addSkeletonData(skeleton + ".json", skeleton + ".atlas");
    QoUtils::randomize();

    layout_ = &requireLayout(kLayoutFile);
    layout_->setIgnoreAnchorPointForPosition(false);
    layout_->setAnchorPoint({0.5f, 0.5f});
    addChild(layout_, kLayoutZ);

    // Needs layout_, since the skeleton is found by name inside it.
    loadNuba();
    setFilePathMap();
    setClothFloder();
    if (idleMode_) schedule(kIdleTimer, kIdleTickSeconds, [this](float) { onPlayIdleAni(); });
}

void Nuba::loadNuba() {
    skeleton_ = &requireSkeleton(*layout_, "nuba");
    skeleton_->setSkin("front");
}

QoSkeletonAnimation* Nuba::getNubaSk() const {
    return skeleton_;
}

void Nuba::onPlayChangeParticle() {
    // Within 500 ms of the last burst the whole call is dropped, dance and voice included.
    if (!QoUtils::canClick("playChangeParticle", kSparklesGapMs)) return;
    ParticleSystem* sparkles = ParticleEffectEx::create("particles/changecloth.plist");
    sparkles->setPosition(skeleton_->getPosition() + kSparklesOffset);
    // Without this each change would leave a finished particle system behind in the layout.
    sparkles->setAutoRemoveOnFinish(true);
    layout_->addChild(sparkles, kSparklesZ);
    onPlayHappyAni();
}

void Nuba::onPlayHappyAni() {
    const std::string dance = format("aniHappy%d", QoUtils::randomInt(2) + 1);
    // A dance under way is left to finish instead of starting over; the voice below is still dealt
    // with.
    if (!skeleton_->getPlayingAnimationName().starts_with("aniHappy")) playFromSetupPose(dance);
    if (idleMode_) playChangeVoice();
}

void Nuba::playChangeVoice() {
    if (!Common::sound.isPlaying(kChangeVoice)) Common::sound.play(kChangeVoice);
    // Stops the chatter even if the change voice was playing already, so that the two do not talk
    // over each other.
    Common::sound.stop(kChatterVoice);
}

void Nuba::onPlayIdleAni() {
    // Lets a dance or an idle round play to its end; most ticks of the timer stop here.
    if (!skeleton_->isSkeletonAniCompleted()) return;
    if (idleMode_) chatterIfDue();
    playFromSetupPose("aniIdle");
}

void Nuba::stopSchduleAniIdle() {
    unschedule(kIdleTimer);
}

void Nuba::playFromSetupPose(const std::string& animation) {
    // Bones that the new animation does not move would otherwise keep the pose in which the last
    // one left them.
    skeleton_->setBonesToSetupPose();
    skeleton_->playAnimation(animation);
}

void Nuba::showShadow() {
    skeleton_->clearSlotTexture(kShadowSlot);
    skeleton_->setSlotTexture(kShadowSlot, "game/skeleton/npc/dy.png");
    // A fade begun by hideShadow may still be running and would pull the opacity down again, so it
    // is stopped before the shadow is made opaque.
    skeleton_->stopSlotFadeTo(kShadowSlot);
    skeleton_->setSlotOpacity(kShadowSlot, kOpaque);
}

void Nuba::hideShadow(bool fade) {
    if (fade) {
        skeleton_->slotFadeOut(kShadowSlot, kShadowFadeSeconds);
    } else {
        skeleton_->clearSlotTexture(kShadowSlot);
    }
}

ThoughtBubble* Nuba::getThoughtBubble() const {
    return thoughtBubble_;
}

void Nuba::loadThoughtBubble() {
    thoughtBubble_ = ThoughtBubble::create();
    thoughtBubble_->setIgnoreAnchorPointForPosition(false);
    thoughtBubble_->setAnchorPoint({0, 0});
    // The layout marks the place, but the bubble is a child of this node, so the position is
    // converted to this node's space.
    thoughtBubble_->setPosition(layout_->getSubLayer("nubaBubbleRight")->getPositionInNode(this));
    addChild(thoughtBubble_);
    thoughtBubble_->setToughtContent(gameManager().getNubaThoughtFilename());
    // Filled but hidden: showing it is left to whoever gets it from getThoughtBubble.
    thoughtBubble_->setVisible(false);
}

}
