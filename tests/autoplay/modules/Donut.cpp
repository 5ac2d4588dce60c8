// The plays of the donut's five steps.
#include "tests/autoplay/modules/Donut.h"

#include <algorithm>
#include <cmath>

#include "app/characters/NubaUtils.h"
#include "app/core/GameManager.h"
#include "engine/core/Text.h"
#include "tests/autoplay/modules/Toppings.h"

namespace pellora {

void startFrying(Player& player) {
    player.drag("oilbottle", "collider");
    player.wait(1.5f);
    player.shot("oil");
    player.tap("cooker_button");
    player.drag("donutshape", "collider");
    player.waitUntilTouchable("slice");
}

// The position is checked before the count, so a thing that comes into range with the eighth
// stroke is still accepted. A thing at y 40 is stroked up from 315 to 495. The finger is still
// down on return, and the caller has to lift it.
void pullFromShelf(Player& player, const std::string& name) {
    constexpr float kHighest = 540, kLowest = 90, kStroke = 180, kSlowly = 300, kPull = 120;
    constexpr int kMostStrokes = 8;
    player.wait(2);
    for (int strokes = 0;; ++strokes) {
        const Vec2 place = player.centreOf(name);
        if (place.y >= kLowest && place.y <= kHighest) break;
        player.expect(strokes < kMostStrokes, name + " to scroll into view");
        const Vec2 start{place.x, (kHighest + kLowest) / 2};
        player.swipe(start, start + Vec2{0, place.y < kLowest ? kStroke : -kStroke}, kSlowly);
        player.wait(1.5f);
    }
    player.grab(name);
    player.slideTo(player.getFinger() - Vec2{kPull, 0});
}

// Zero degrees gives (0, 105), straight up, and 90 gives (105, 0), to the right. The offset is
// added in the donut's own space and then converted, so the point follows the donut's place, scale
// and rotation on screen.
Vec2 findOnDonut(float degrees) {
    constexpr float kRadius = 105;
    const float angle = toRadians(degrees);
    const Node* donut = lookAtDessertPart("dount");
    return donut->convertToWorldSpace(donut->getAnchorPointInPoints() +
                                      Vec2{std::sin(angle), std::cos(angle)} * kRadius);
}

void paintCream(Player& player, int cream, float from, float degrees) {
    constexpr int kLegs = 18;
    pullFromShelf(player, format("item%d", cream));
    player.wait(0.3f);
    // The nozzle isn't under the finger. Their distance is measured while the pen is held, and
    // added to each point so that the nozzle, not the finger, runs along the ring.
    const Vec2 nozzleToFinger = player.getFinger() - player.centreOf("penNode");
    // Eighteen legs need nineteen points, both ends included. For a full ring each leg spans 20
    // degrees, and its straight line stays within 2 points of the circle.
    for (int leg = 0; leg <= kLegs; ++leg) player.slideTo(findOnDonut(from + degrees * leg / kLegs) + nozzleToFinger);
    player.shot("icing");
    player.lift();
}

namespace {

const ModulePlay rolling(GameNumber::RollingPin, [](Player& player, const Plan&) {
    constexpr Vec2 kReach{0, 130};
    constexpr int kMostRolls = 12;
    player.waitUntilSeen("pinarrow");
    player.shot("dough");
    const Vec2 middle = player.centreOf("caiban");
    player.grabAt("caiban", [&] { return middle - kReach; });
    // The dough counts as flat once "caiban" can't be touched any more. Each roll goes from below
    // the middle to above it and back, and the middle is measured once, before the first.
    for (int rolls = 0; Player::canTouch("caiban"); ++rolls) {
        player.expect(rolls < kMostRolls, "the dough to be flat");
        player.slideTo(middle + kReach);
        player.slideTo(middle - kReach);
        if (rolls == 1) player.shot("rolling");
    }
    player.lift();
});

const ModulePlay cutting(GameNumber::DonutShape, [](Player& player, const Plan&) {
    player.drag("mold", "paste2");
    player.wait(1.2f);
    player.shot("cut");
});

const ModulePlay frying(GameNumber::Fry, [](Player& player, const Plan&) {
    constexpr int kMostStirs = 12;
    startFrying(player);
    const Vec2 pan = player.centreOf("collider");
    player.grab("slice");
    // Measured after the grab, as the finger holds the spatula away from its position. Adding it
    // to a point over the pan brings the spatula itself there.
    const Vec2 bladeToFinger = player.getFinger() - NubaUtils::getPositionWorld(&player.look("slice"));
    player.slideTo(pan + bladeToFinger + Vec2{0, -110});
    // The appearance of "finger" ends the stirring. It is looked for before each full turn, and
    // twelve turns without it fail the play.
    for (int stirs = 0; !Player::sees("finger"); ++stirs) {
        player.expect(stirs < kMostStirs, "the donut to be brown");
        player.circle(pan + bladeToFinger, 360);
        if (stirs == 2) player.shot("frying");
    }
    player.lift();
    player.tap("cooker_button");
    player.wait(2.1f);
    player.shot("fried");
});

// The creams share the ring between them.
const ModulePlay icing(GameNumber::DonutCream, [](Player& player, const Plan& plan) {
    // Without planned creams, cream 1 paints the whole ring.
    const IdList creams = plan.p918CreamList.empty() ? IdList{1} : plan.p918CreamList;
    const float share = 360.f / static_cast<float>(creams.size());
    float from = 90;
    // Two creams get 180 degrees each: the first runs from 90 to 270, the second from 270 to 450,
    // which closes the ring. The exchange hands over the old start while moving it on.
    for (const int cream : creams) paintCream(player, cream, std::exchange(from, from + share), share);
    player.tap("next");
});

const ModulePlay sprinkling(GameNumber::DonutPowder, [](Player& player, const Plan& plan) {
    constexpr Vec2 kFingerFromGrains{82, 82};
    player.waitUntilSeen("next");
    for (const int bottle : plan.p904UsedBottles) {
        pullFromShelf(player, format("bottle%d", bottle));
        player.slideTo(findOnDonut(90) + kFingerFromGrains);
        // Two turns round the donut's middle, starting at its right. The same offset is added to
        // start and centre, so the grains circle the donut while the finger circles a point up and
        // right of it.
        player.circle(NubaUtils::getPositionWorld(lookAtDessertPart("dount")) + kFingerFromGrains, 720, 600);
        player.shot("sprinkling");
        player.lift();
        player.wait(1);
        player.expect(std::ranges::count(miniGame().p904UsedBottles, bottle) == 1, "the shaker to count as used");
    }
    player.tap("next");
});

}
}
