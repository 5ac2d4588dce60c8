/*
 * Rewards the player with hearts that fly to a goal, trailing particles, and with a burst of stars
 * on a counter. A heart is first placed with `addHeart` and then sent off with `flyHeart`, which
 * runs the whole flight as one action sequence on the heart and removes it at the end. Callers
 * follow it through the two callbacks, at take-off and on arrival.
 */
#include "app/characters/HeartFlight.h"

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"

namespace pellora {
namespace {

constexpr int kHeartZOrder = 999;
constexpr float kFirstHeartDelay = 0.5f;
constexpr float kHeartInterval = 0.1f;
constexpr float kFlightSeconds = 1;
constexpr float kLowestJump = 50;
constexpr float kHighestJump = 100;

}

QoSprite* addHeart(Node& parent, Vec2 position) {
    QoSprite* heart = QoSprite::create("game/ui/heart_Get.png");
    heart->setPosition(position);
    parent.addChild(heart, kHeartZOrder);
    return heart;
}

// `place` staggers hearts sent off together: the first, at 0, leaves after 0.5 seconds, the one at
// 3 after 0.8.
void flyHeart(Node& heart, int place, Vec2 goal, std::function<void()> arrived, std::function<void()> tookOff) {
    // The trail is held weakly, as it may be gone before the delayed steps use it. It stays hidden
    // until take-off.
    const WeakPtr<ParticleSystem> trail = NubaUtils::playParticleInNode(&heart, "particles/ballfire.plist");
    trail->setVisible(false);

    const auto takeOff = [trail, tookOff = std::move(tookOff)] {
        if (trail) trail->setVisible(true);
        if (tookOff) tookOff();
    };
    const auto land = [trail] {
        Common::sound.play("Common:heartfly");
        if (trail) trail->stopSystem();
    };
    const float height = Random::shared().between(kLowestJump, kHighestJump);
    // The heart removes itself last, so it still exists while `arrived` runs.
    heart.runAction(act::sequence({act::after(kFirstHeartDelay + kHeartInterval * static_cast<float>(place), takeOff),
                                   act::jumpTo(kFlightSeconds, goal, height), act::call(land),
                                   act::call(std::move(arrived)), act::removeSelf()}));
}

void sparkleOnCounter(Node& counter) {
    NubaUtils::playParticleInNode(&counter, "particles/star2.plist", counter.getContentSize().center());
}

}
