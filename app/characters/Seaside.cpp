/*
 * Keeps a bird and a boat moving through a layout in endless rounds. Each round draws its path or
 * route and its timings at random, plays as actions, and ends by having an action call the same
 * function again. Those callbacks hold the layout by reference, so it must outlive them.
 * bringSeasideToLife starts both loops, and playBirdFlyAni can also fly another node along a path.
 */
#include "app/characters/Seaside.h"

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr int kPathSpacing = 10;
constexpr int kPathSamples = 8;
constexpr int kBoats = 2;
constexpr int kRoutes = 2;

float drawWhole(int low, int high) {
    return static_cast<float>(Random::shared().between(low, high));
}

void faceRight(Node& node, bool right) {
    // The unflipped picture faces left. Taking the absolute value first makes repeated calls
    // harmless: 0.5 and -0.5 both give -0.5 for right.
    node.setScaleX(std::abs(node.getScaleX()) * (right ? -1.f : 1.f));
}

void playBirdFly(QoLayerJson& layout) {
    const auto paths = QoUtils::readBezierPonitsFromPlist("game/p101_main/birdfly.plist", kPathSpacing, kPathSamples);
    // Leaving here or at the missing skeleton schedules no further round, so the bird's loop ends.
    if (paths.empty()) return;
    const auto& path = Random::shared().pick(paths);
    auto* skeleton = layout.findSubNode<QoSkeletonAnimation>("bird");
    if (!skeleton) return;
    Node& bird = *skeleton;
    faceRight(bird, true);
    // Puts the bird on the path's start, so playBirdFlyAni finds a shift of zero and follows the
    // path exactly.
    if (!path.empty()) bird.setPosition(path.front());

    const float flight = playBirdFlyAni(bird, path, drawWhole(600, 700));
    Common::sound.play("P101:sfx_04");
    // The flight's length is added so that the pause of 20 to 25 seconds counts from its end, not
    // its start.
    layout.runActionDelay(flight + Random::shared().between(20.f, 25.f), [&layout] { playBirdFly(layout); });
}

QoSprite* createBoat(const QoLayerJson& layout, int number) {
    QoSprite* boat = QoSprite::create(format("game/p101_main/bg/boat%02d.png", number));
    QoSkeletonAnimation* wave = QoSkeletonAnimation::createWithFile("game/skeleton/p101_main/wave1");
    // Without its wave the boat still sails.
    if (!wave) return boat;
    boat->addChild(wave);
    wave->playAnimation("aniIdle", true);
    // The layout's "wave1" or "wave2" must exist; its position is now read in the boat's space,
    // the wave's new parent.
    NubaUtils::copyBaseProperty(layout.getSubNode(format("wave%d", number)), wave);
    return boat;
}

void playBoatAni(QoLayerJson& layout) {
    const int number = Random::shared().between(1, kBoats);
    const int route = Random::shared().between(1, kRoutes);
    const float speed = drawWhole(10, 20);
    const float pause = drawWhole(5, 10);

    const Node* start = layout.getSubSprite(format("boatstart%d", route));
    // The boat moves in the start marker's parent, so both markers of a route must exist and share
    // that parent.
    const Vec2 end = layout.getSubSprite(format("boatend%d", route))->getPosition();
    QoSprite* boat = createBoat(layout, number);
    start->getParent()->addChild(boat, start->getLocalZOrder(), "boat");
    boat->setScaleXY(start->getScaleXY());
    boat->setPosition(start->getPosition());

    // Speed is in units per second: 600 units at 15 take 40 seconds, and the horn sounds after 20.
    const float crossing = glm::distance(start->getPosition(), end) / speed;
    // The horn waits on the boat, so that it is not heard in whatever scene comes next.
    boat->runActionDelay(crossing / 2, [] { Common::sound.play("Common:19"); });
    // The arrived boat waits out the pause, launches its successor and only then removes itself;
    // removed earlier, it would take the rest of the sequence with it.
    boat->runAction(act::sequence(
        {act::moveTo(crossing, end), act::after(pause, [&layout] { playBoatAni(layout); }), act::removeSelf()}));
}

}

// Call it once per layout, as each call starts another pair of loops.
void bringSeasideToLife(QoLayerJson& layout) {
    playBirdFly(layout);
    playBoatAni(layout);
}

float playBirdFlyAni(Node& node, const std::vector<Vec2>& path, float speed) {
    if (path.size() < 2) return 0;
    // Carries the path over to where the node stands: from (110, 50), a path that starts at (100,
    // 50) is flown 10 further right.
    const Vec2 shift = node.getPosition() - path.front();
    std::vector<Action*> steps;
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const bool right = path[i].x >= path[i - 1].x;
        const float seconds = glm::distance(path[i - 1], path[i]) / speed;
        // Turns the bird before each stretch; a vertical one counts as rightward.
        steps.push_back(act::callWithNode([right](Node& bird) { faceRight(bird, right); }));
        steps.push_back(act::moveTo(seconds, path[i] + shift));
        total += seconds;
    }
    node.runAction(act::sequence(steps));
    return total;
}

}
