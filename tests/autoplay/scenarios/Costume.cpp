/*
 * Opens the costume screen by tapping Nuba in the hall, changes the outfit by drag, dice and tap,
 * and takes a photo. The choices are read back through Nuba::getItemSelect, while the hall is
 * checked on the skeleton itself, once on the way back and once after a restart. Both hall checks
 * need the dungarees and the wings, so these must be the last things put on.
 */
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "app/characters/Nuba.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

/// Quicker taps than this are ignored.
constexpr float kPause = 0.7f;
/// Only these two have pictures for the slots "bag" and "item02".
constexpr int kDungarees = 6;
constexpr int kWings = 8;

/// The one that is showing: a hidden talk has its own.
QoSkeletonAnimation* findNuba(Player& player) {
    const auto found = Player::lookFor([](Node& node) { return dynamic_cast<Nuba*>(&node) != nullptr; });
    for (Node* nuba : found) {
        // The search let only Nuba nodes through, so a static_cast is enough here.
        QoSkeletonAnimation* skeleton = static_cast<Nuba*>(nuba)->getNubaSk();
        if (Player::sees(skeleton)) return skeleton;
    }
    // Nothing is returned after this, so the function relies on fail not coming back.
    player.fail("Nuba is nowhere to be seen");
}

// The numbers follow the order of kItemTypes, so two outfits can be compared as whole vectors.
std::vector<int> getOutfit() {
    std::vector<int> numbers;
    for (const char* type : Nuba::kItemTypes) numbers.push_back(Nuba::getItemSelect(type));
    return numbers;
}

void tapAndWatch(Player& player, const Thing& thing) {
    player.tap(thing);
    player.wait(kPause);
}

void expectOutfitInHall(Player& player) {
    QoSkeletonAnimation* nuba = findNuba(player);
    // A slot belongs to the skeleton whatever is worn; only its attachment tells whether something
    // hangs in it.
    player.expect(nuba->findSlot("bag")->attachment && nuba->findSlot("item02")->attachment,
                  "Nuba to wear the satchel and the wings in the hall");
    player.shot("dressed");
}

void play(Player& player) {
    enterHall(player);
    player.tapAt(player.centreOf(findNuba(player)));
    player.waitForScene(GameNumber::Costume);

    tapAndWatch(player, "btnCloth");
    player.drag("item06", findNuba(player));
    player.expect(Nuba::getItemSelect("cloth") == kDungarees, "the dragged clothes to be worn");
    // Taken between the drag and the dice, so a change in a single type is enough to pass.
    const std::vector<int> chosen = getOutfit();
    tapAndWatch(player, "random");
    player.expect(getOutfit() != chosen, "the dice to change the outfit");

    // The dice may have replaced the dungarees, so they are put on again.
    tapAndWatch(player, "item06");
    tapAndWatch(player, "btnItem");
    // The dice may have picked the wings already, and then they are left as they are.
    if (Nuba::getItemSelect("item") != kWings) tapAndWatch(player, "item08");
    tapAndWatch(player, "close");
    player.tap("camera");
    savePhoto(player);

    player.tap("back");
    player.waitForScene(GameNumber::Hall);
    expectOutfitInHall(player);

    player.restart();
    startFromTitle(player);
    expectOutfitInHall(player);
}

const Scenario scenario("costume",
                        "dresses Nuba by drag, tap and dice, takes a photo, and finds the outfit in the hall", play);

}
}
