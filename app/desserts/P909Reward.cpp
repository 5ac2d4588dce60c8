// The dessert is gone: the customer dances until a tap, and then gives hearts.
#include <functional>

#include "ZuFramework/services/InteractiveAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/HeartFlight.h"
#include "app/characters/ModelBase.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Loading.h"
#include "app/desserts/P909.h"
#include "engine/actions/Actions.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

constexpr char kPartyMusic[] = "BGM:bgm5";
// Carried by both waits in `npcDance`, so one stop by this tag ends the dance in whichever phase
// it is.
constexpr int kDanceTag = 777;
constexpr int kDanceCount = 6;
constexpr int kMostRounds = 3;

// The best case that fits is paid, not a sum: a perfect recipe is worth 5, not 5 on top of 3 or 2.
constexpr int kHeartsForPerfectRecipe = 5;
constexpr int kHeartsForRecipe = 3;
constexpr int kHeartsForWantedDessert = 2;
constexpr int kHeartsForAnyDessert = 1;

constexpr float kCounterFadeSeconds = 0.3f;
constexpr float kFarewellSeconds = 1;

/// Answers the new count.
int countUp(const std::string& key) {
    const int count = Settings::instance().getInt(key) + 1;
    Settings::instance().setInt(key, count);
    return count;
}

// Each call counts one more finished dessert, but the day is counted only once, by a flag whose
// key holds the date. Three desserts on one day send three "gameTime" events and one "gameDay".
void reportDessertEaten() {
    QoUtils::umengEvent1("gameTime", format("time_%d", countUp("finishGameTimeCount")));

    const std::string today = QoUtils::getSystemYMD() + "Passed";
    if (Settings::instance().getBool(today)) return;
    Settings::instance().setBool(today, true);
    QoUtils::umengEvent1("gameDay", format("day_%d", countUp("dayCount")));
}

}

// A finished recipe decides first, whatever dessert was wanted. `isPerfect` matters only then;
// without a recipe the choice is between 2 and 1. The answer is never 0, and `playHeartAni` needs
// that: the last heart's arrival is what leads to the hall.
int P909::countHearts(const MiniGameInfo& record) {
    if (record.finishRecipeNo != GameManager::kNoRecipe)
        return record.isPerfect ? kHeartsForPerfectRecipe : kHeartsForRecipe;
    return record.gameNumber == record.wantGameNumber ? kHeartsForWantedDessert : kHeartsForAnyDessert;
}

void P909::showEffect() {
    // Raised before the Next button shows, because `onScreenClick` ignores a tap without it.
    celebrating_ = true;
    Common::sound.stop("P101:sfx_05");
    customer_->say(isDrink_ ? "happy" : "full");
    effectLayout_->playFramesThen("EffectIn", [this] {
        effectLayout_->loopFrames("EffectIdle");
        // The screen takes taps only once "EffectIn" has played to its end, whereas the Next
        // button is shown at once.
        sceneLayout_->setOnClick(std::bind_front(&P909::onScreenClick, this));
        sceneLayout_->noClickMoveEffect();
        sceneLayout_->setEnabled(true, true);
    });
    if (hasSoundKey(kPartyMusic)) Common::sound.playBackgroundMusic(kPartyMusic);
    npcDance();
    showNextButton();
}

// Timers drive the dance, since `onCustomerAnimationComplete` has no case for these animations.
// Getting up and one to three queued rounds are summed: 1 s up and two rounds of 2 s make a wait
// of 5 s. Then she sits down by the same getting up played backwards, and a new dance is drawn,
// until the tag is stopped.
void P909::npcDance() {
    const int dance = Random::shared().between(1, kDanceCount);
    const std::string getUp = format("aniGet%02d", dance);
    float seconds = customer_->playAnimation(getUp)->getDuration();
    for (int rounds = Random::shared().between(1, kMostRounds); rounds > 0; --rounds)
        seconds += customer_->addAnimation(format("aniDance%02d", dance))->getDuration();

    const auto sitDown = [this, getUp] {
        const float sitting = customer_->playAnimationReverse(getUp)->getDuration();
        runAction(act::after(sitting, [this] { npcDance(); }), kDanceTag);
    };
    runAction(act::after(seconds, sitDown), kDanceTag);
}

void P909::onNextButtonClick(Node* node, QoTouchEvent& event) {
    onScreenClick(node, event);
}

void P909::onScreenClick(Node* node, QoTouchEvent& /*event*/) {
    // Screen and button both lead here; the first tap takes the flag down, so a second one cannot
    // give the hearts twice.
    if (!std::exchange(celebrating_, false)) return;
    Common::sound.play(node == sceneLayout_ ? "Common:01" : "Common:button1");
    hideNextButton();
    effectLayout_->playAnimationFramesOnly("EffectOut", true)->setLastFrameCallback([this] { playHeartAni(); });
    sceneLayout_->setEnabled(false, true);
    // A wait left running would break into the cheer with sitting down or a new dance.
    stopAllActionsByTag(kDanceTag);
    cheer();
}

float P909::cheer() {
    return customer_->playAnimation("aniHappy")->getDuration();
}

void P909::playHeartAni() {
    InteractiveAnimation::show(heartCounter_, ZuAniTypeShow::FadeIn, 0, 1, kCounterFadeSeconds);
    ModelInfo& order = *gameManager().getModelInfoByName(miniGame().modelName);
    if (order.name != ModelName::Nobody) order.state = ModelInfo::State::Served;

    const int hearts = countHearts(miniGame());
    reportDessertEaten();
    // The whole reward is booked before a heart takes off; the flight only moves the number on the
    // counter.
    gameManager().addHeartNum(hearts);
    const Vec2 start = NubaUtils::getPositionInNode(sceneLayout_->getSubNode("flynode"), sceneLayout_);
    const Vec2 goal = NubaUtils::getPositionInNode(heartCounter_, sceneLayout_);
    for (int place = 0; place < hearts; ++place) {
        // Each heart is heard as it leaves: played together, the copies added up far past full scale.
        flyHeart(
            *addHeart(*sceneLayout_, start), place, goal, [this, last = place == hearts - 1] { onHeartArrived(last); },
            [] { Common::sound.play("Common:fly"); });
    }
}

// Counts up the label by one for each heart, never above `kMaxHearts`. The last heart also starts
// a second cheer, and the hall follows a second after its end: a cheer of 2 s gives a wait of 3 s.
void P909::onHeartArrived(bool last) {
    sparkleOnCounter(*heartCounter_);
    heartsShown_ = std::min(heartsShown_ + 1, GameManager::kMaxHearts);
    heartLabel_->setString(std::to_string(heartsShown_));
    if (!last) return;

    NubaUtils::playParticle(sceneLayout_, "particles/finish.plist");
    after(cheer() + kFarewellSeconds, [] { Loading::gotoScene(GameNumber::Hall, miniGame().gameNumber); });
}

}
