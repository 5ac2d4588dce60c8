/*
 * Holds the table of what can be tried on each stage. A move names a prop and a gesture; the
 * gesture runs after the finger has taken the prop, and the caller lifts the finger afterwards.
 * The small functions here build gestures as lambdas that look up their targets when they run, not
 * when the table is made. Their slides mostly go through reach, which keeps the finger within the
 * play area.
 */
#include "tests/autoplay/monkey/Moves.h"

#include <map>

#include "tests/autoplay/modules/Eat.h"

namespace pellora {
namespace {

using Gesture = Move::Gesture;

// An upper bound for the draw. A number that has no node on screen merely makes that try fail.
constexpr int kFlavours = 8;
// An empty function: the finger goes down and up again with nothing in between.
const Gesture kTap;

void reach(const Grip& grip, Vec2 point) {
    grip.player.slideTo(heldInside(point, Player::getPlayArea()), grip.speed);
}

// A node's position is given in its parent's space, hence the conversion through the parent.
Vec2 getPropPosition(const Grip& grip) {
    return grip.prop.getParent()->convertToWorldSpace(grip.prop.getPosition());
}

Gesture dragTo(const char* target) {
    return [target](const Grip& grip) { reach(grip, grip.player.centreOf(target)); };
}

/// Until the prop's own position is over the target.
Gesture dragOnto(const char* target) {
    return [target](const Grip& grip) {
        // Moves the finger by the gap between prop and target, not to the target itself. With the
        // finger at (100, 100), the prop at (90, 130) and the target at (300, 200), the finger
        // goes to (310, 170). The second pass makes up for whatever gap the first has left.
        for (int correction = 0; correction < 2; ++correction)
            reach(grip, grip.player.getFinger() + grip.player.centreOf(target) - getPropPosition(grip));
    };
}

/// From one random point of the area to the next.
Gesture rubOver(const char* area, int strokes) {
    return [=](const Grip& grip) {
        for (int stroke = 0; stroke < strokes; ++stroke) reach(grip, grip.dice.pointIn(grip.player.boundsOf(area)));
    };
}

Gesture pull(Vec2 way) {
    return [way](const Grip& grip) { reach(grip, grip.player.getFinger() + way); };
}

/// From a shelf that scrolls.
Gesture pullOutAndRubOver(const char* area) {
    return [area](const Grip& grip) {
        // The sideways pull comes first, to take the item out of the shelf before the rubbing
        // starts.
        pull({-120, 0})(grip);
        rubOver(area, 6)(grip);
    };
}

/// About the prop's position, from straight above it. Half of the turns stop short.
Gesture turn(float degrees) {
    return [degrees](const Grip& grip) {
        const Vec2 pivot = getPropPosition(grip);
        grip.player.slideTo(pivot + Vec2{5, 70}, 100 * Player::kFingerSpeed);
        // The draw runs from 0 to 2 and is capped at 1, so its upper half gives the full turn. For
        // 60 degrees a draw of 0.5 turns 30, and 1.4 turns 60.
        grip.player.circle(pivot, degrees * std::min(grip.dice.between(0.f, 2.f), 1.f));
    };
}

Gesture hold(float seconds) {
    return [seconds](const Grip& grip) { grip.player.wait(seconds); };
}

// Two slides, to the left of the board and then across it to the right, each at its own random
// height, so the cuts come out slanted.
void slice(const Grip& grip) {
    const Vec2 board = grip.player.centreOf("cutboard");
    for (const float side : {-400.f, 400.f}) reach(grip, board + Vec2{side, grip.dice.between(0.f, 300.f)});
}

/// With the top of the dessert at the mouth.
void feed(const Grip& grip) {
    grip.player.wait(0.2f);
    const Vec2 atMouth = lookWhereTheTopMeetsTheMouth(grip.player);
    // The remainder switches between 12 and 0, so the dessert moves to and fro at the mouth for 1
    // to 30 nudges.
    for (int nudge = grip.dice.between(1, 30); nudge > 0; --nudge) {
        reach(grip, atMouth + Vec2{nudge % 2 * 12, 0});
        grip.player.wait(0.2f);
    }
}

std::map<GameNumber, std::vector<Move>> listMoves() {
    using enum GameNumber;
    // Kept apart because both juicer stages use the same list.
    const std::vector<Move> juicing = {{"bowl%d", dragTo("machineCollideLayer"), 3},
                                       {"bowl%d", dragTo("cupCollideLayer"), 3},
                                       {"juicerbutton"},
                                       {"milk", dragTo("cupCollideLayer")},
                                       {"cola", dragTo("cupCollideLayer")}};
    return {
        {Home, {{"start"}}},
        {RecipeBook, {{"mark%d", kTap, 6}, {"frameLayer%d", kTap, 5}, {"frameLayer%d/make", kTap, 5}, {"back"}}},
        {Costume, {{"btnHat"}, {"btnCloth"}, {"item%02d", kTap, 9}, {"random"}, {"camera"}, {"back"}}},
        {ChooseCup, {{"item%d", kTap, 6}}},
        {IceCreamMachine,
         {{"milk", dragOnto("collider")}, {"bowl%02d", dragOnto("collider"), kFlavours}, {"icemachS", turn(60)}}},
        {Jam, {{"bowl%02d", dragOnto("collider"), kFlavours}, {"jammachine/button"}}},
        {FruitTopping, {{"bowl%02d", dragOnto("ball01"), kFlavours}}},
        {Powder, {{"bottle%d", rubOver("powderHit", 4), kFlavours}}},
        {Decoration, {{"shelfB/deco%d", kTap, 12}}},
        {IceCrusher,
         {{"icecup", dragTo("collider")}, {"bottle%d", dragTo("collider"), kFlavours}, {"crusher_circle", turn(1100)}}},
        {ChooseFruit, {{"fridge/fruit%d", kTap, kFlavours}}},
        {CutFruit, {{kScene, slice}}},
        {Juicer, juicing},
        {PopJuicer, juicing},
        {Freeze, {{"cupA", dragTo("fridge01")}}},
        {Stir,
         {{"sugar", dragTo("collider")},
          {"egg", dragTo("collider")},
          {"milk", dragTo("collider")},
          {"flour", dragTo("collider")},
          {"bottle%d", dragTo("collider"), kFlavours},
          {"blender_button", hold(3)}}},
        {LiquidCake, {{"bowl", pull({0, -120})}}},
        {Oven, {{"power"}}},
        {CreamMachine, {{kDessert, dragOnto("cakemachine03")}, {"creambutton%02d/button", kTap, 6}}},
        {RollingPin, {{"caiban", rubOver("paste2", 12)}}},
        {DonutShape, {{"mold", dragTo("paste2")}}},
        {Fry,
         {{"oilbottle", dragTo("collider")},
          {"cooker_button"},
          {"donutshape", dragTo("collider")},
          {"slice", rubOver("collider", 8)}}},
        {DonutCream, {{"item%d", pullOutAndRubOver("disk"), kFlavours}}},
        {DonutPowder, {{"bottle%d", pullOutAndRubOver("powderHit"), kFlavours}}},
        {Eat, {{kDessert, feed}, {"next"}}},
    };
}

}

// The table is built at the first call. A stage without an entry gets an empty list, which callers
// must expect. References handed out earlier stay valid, as a map does not move its elements when
// it grows.
const std::vector<Move>& getMoves(GameNumber stage) {
    static auto moves = listMoves();
    return moves[stage];
}

}
