/*
 * Walks through what the hall offers on one save: the first talk, customers and their menu, a
 * photo, the daily gift, each new house and a plain greeting. Most visits go through
 * comeInToATalk, which starts on the title, so whoever calls it must first restart or go back
 * there. Hearts and level hearts carry over from step to step, and the last restart checks that
 * they are kept.
 */
#include <algorithm>

#include "app/characters/TalkNode.h"
#include "app/core/GameManager.h"
#include "app/scenes/P101.h"
#include "engine/core/Settings.h"
#include "engine/text/Label.h"
#include "tests/autoplay/Cooking.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

constexpr double kDay = 24 * 60 * 60;

// The label names both the expectation and the screenshot. The talk is heard out at the end, which
// leaves the hall free for the next step.
void comeInToATalk(Player& player, const std::string& label) {
    player.waitForScene(GameNumber::Home);
    player.tap("start");
    player.waitForScene(GameNumber::Hall);
    player.expect(Player::lookFor<TalkNode>()->isVisible(), label);
    player.wait(3);
    player.shot(label);
    hearTalkOut(player);
}

void expectHeartsShown(Player& player) {
    const auto& label = dynamic_cast<Label&>(player.look("heart/num"));
    player.expect(label.getString() == std::to_string(gameManager().getHeartNum()), "the counter to show the hearts");
}

void meetCustomers(Player& player) {
    player.waitUntil("two seated customers", [] {
        // The projection picks each customer's state, so this counts those who are ready to order.
        return std::ranges::count(gameManager().getModels(), ModelInfo::State::Ordering, &ModelInfo::state) == 2;
    });
    player.wait(1.5f);
    player.shot("customers");

    const ModelName first = waitForCustomer(player).name;
    openMenu(player, first);
    player.wait(1);
    player.shot("menu");
    // Closing the board keeps the customer, so the same one can be asked again; "exit" below sends
    // the customer away.
    player.tap("board/close");
    player.waitUntilGone("menuboard");

    openMenu(player, first);
    player.tap("exit");
    // Leaving shows in the entry's name no longer matching, not in a null pointer.
    player.waitUntil("the customer to leave", [&] { return gameManager().getModelInfoByName(first)->name != first; });
    player.waitUntil("another customer", [] { return gameManager().getModels().size() == 2; });
}

void takePhoto(Player& player) {
    player.tap(findButton("menu"));
    player.tap(findButton("camera"));
    savePhoto(player);
}

void receiveGift(Player& player) {
    const int before = gameManager().getHeartNum();
    player.restart(kDay);
    comeInToATalk(player, "the daily gift");
    // The count before was taken ahead of the restart, so the difference is the gift alone: 40
    // hearts before and 46 now make a gift of 6.
    const int gift = gameManager().getHeartNum() - before;
    player.expect(gift >= 5 && gift <= 8, "a gift of 5 to 8 hearts");
    expectHeartsShown(player);
}

/// A greeting would take the place of the talk about the new house, so each of these visits is a later one.
void growHouse(Player& player, int level) {
    // The back key leads from the hall to the title, where comeInToATalk begins.
    player.pressBackKey();
    // Exactly what the next level needs, so the next visit raises the level by one and no further.
    gameManager().setLevelHeart(gameManager().getNeedLevelHeart());
    comeInToATalk(player, "the news of a new house");
    player.waitUntilSeen("house" + std::to_string(level) + "/nuba/nuba");
    // The first picture catches the house on its way up, the second comes 2.5 seconds after it was
    // first seen.
    player.wait(0.2f);
    player.shot("house rising");
    player.wait(2.3f);
    player.shot("house");
    player.expect(gameManager().getGameLevel() == level, "the level to rise by one");
    // The old house is still looked up as a node, so the check is on its visibility.
    player.expect(!player.look("house" + std::to_string(level - 1)).isVisible(), "the old house to be gone");
}

void play(Player& player) {
    player.launch();
    comeInToATalk(player, "the first talk");
    player.expect(!Player::sees("change") && !Player::sees("menuProgressback") && !Player::canTouch("ui/heart"),
                  "nothing but customers before the first dessert");
    meetCustomers(player);
    player.tap("rovev");
    takePhoto(player);
    receiveGift(player);
    // Not earlier, because the check after the first talk needs the flag still on.
    Settings::instance().setBool(P101::kFirstDessertKey, false);
    // A fresh save is at level 1, so the first house to grow is the second.
    for (int level = 2; level <= GameManager::kMaxGameLevel; ++level) growHouse(player, level);

    const int hearts = gameManager().getHeartNum();
    // No day passes this time, so a greeting comes instead of a gift and the hearts must be
    // unchanged.
    player.restart();
    comeInToATalk(player, "a greeting");
    player.expect(Player::sees("house5") && gameManager().getHeartNum() == hearts, "the progress to be kept");
    expectHeartsShown(player);
    takeOrder(player, GameNumber::IcePop);
}

const Scenario scenario("hall", "customers, the menu, a photo, the daily gift, and the house through its levels", play);

}
}
