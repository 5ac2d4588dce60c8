/*
 * Plays the decorating screen from its lesson to two restarts. The steps share one save and depend
 * on their order: the lesson pays for a table, the shopping trip sets its own hearts and relies on
 * that table being owned, and the first restart looks for the pictures the shopping left behind.
 * The last step switches the lesson's flags on again, restarts once more and leaves the lesson
 * halfway.
 */
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/TalkNode.h"
#include "app/core/GameManager.h"
#include "app/scenes/P101.h"
#include "engine/core/Settings.h"
#include "tests/autoplay/Cooking.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Shopping.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

void expectShown(Player& player, const char* part, const std::string& picture) {
    // Only the end of the path is compared, so the folder does not matter. Pictures are named
    // after the kind and the item: the part "desk1" with item 2 shows "desk2.png". The cast is to
    // a reference, so a part that is no QoSprite throws.
    player.expect(dynamic_cast<QoSprite&>(player.look(part)).getSpriteFileName().ends_with(picture + ".png"),
                  std::string(part) + " to show " + picture);
}

void learnToBuild(Player& player) {
    // Read before the lesson starts, because the table is paid for during it.
    const int hearts = gameManager().getHeartNum();
    player.tap("change");
    tapSpotlight(player);
    tapSpotlight(player);
    hearTalkOut(player);
    player.expect(gameManager().getHeartNum() == hearts - getDecoPrice("desk", 2), "the table to be paid for once");
    // One purchase changes the second table and its chair together, while the first table stays on
    // item 1.
    expectShown(player, "desk2", "desk2");
    expectShown(player, "chair2", "chair2");
    expectShown(player, "desk1", "desk1");

    player.tap("back");
    player.expect(Player::lookFor<TalkNode>()->isVisible(), "a word of praise");
    hearTalkOut(player);
    player.expect(!Player::sees("hammer_desk2") && Player::sees("nuba/nuba"), "the hall to be itself again");
}

void shop(Player& player) {
    // One heart short, so that the refusal and the purchase both lie right at the price. With a
    // price of 50, 49 hearts are refused, one more makes 50, and exactly 0 are left.
    gameManager().setHeartNum(getDecoPrice("groud", 6) - 1);
    player.tap("ui/heart");
    openDecoBoard(player, "groud");
    player.expect(!Thing("smallboard_7").find(), "six items");
    chooseDeco(player, 6);
    player.shot("too few hearts");
    player.expect(Player::sees("needheart") && !gameManager().isDecoUnlock("groud", 6), "a refusal");
    player.waitUntilGone("needheart");

    // The refusal leaves the board open, so the same item can be tapped again at once.
    gameManager().addHeartNum(1);
    player.tap("smallboard_6");
    player.expect(gameManager().getHeartNum() == 0, "the last heart to be spent");
    closeDecoBoard(player);

    // No hearts are left here, so item 2 has to come from the lesson's purchase, which counts for
    // both tables.
    openDecoBoard(player, "desk1");
    chooseDeco(player, 2);
    expectShown(player, "desk1", "desk2");
    closeDecoBoard(player);

    gameManager().setHeartNum(GameManager::kMaxHearts);
    for (const auto& [part, item] : {std::pair{"sunshade1", 5}, {"sunshade2", 3}, {"sign1", 4}}) {
        openDecoBoard(player, part);
        chooseDeco(player, item);
        closeDecoBoard(player);
        player.waitUntilTouchable(std::string("hammer_") + part);
    }
    player.pressBackKey();
    player.waitUntilSeen("nuba/nuba");
}

void findItAllAgain(Player& player) {
    player.restart();
    startFromTitle(player);
    // The fence and the mat were never chosen: they come with item 6 of "groud", as "chair1" comes
    // with item 2 of "desk1".
    for (const auto& [part, picture] : {std::pair{"groud", "groud6"},
                                        {"fence", "fence6"},
                                        {"mat", "mat6"},
                                        {"chair1", "chair2"},
                                        {"sunshade1", "sunshade5"},
                                        {"sunshade2", "sunshade3"}}) {
        expectShown(player, part, picture);
    }
    player.expect(Settings::instance().getInt("sign") == 4, "the sign to be kept");
    waitForCustomer(player);
    player.wait(6);
    player.shot("decorated");
}

void backOutOfTheLesson(Player& player) {
    // With both flags on the lesson is due again, although the save has already been through it.
    for (const char* key : {P101::kFirstBuildKey, P101::kFirstBuildDoneKey}) Settings::instance().setBool(key, true);
    player.restart();
    startFromTitle(player);
    player.tap("change");
    hearTalkOut(player);
    // Pressed after the first talk, while the lesson still waits for the spotlight taps that
    // learnToBuild makes.
    player.pressBackKey();
    hearTalkOut(player);
    player.expect(!Player::lookFor<TalkNode>()->isVisible(), "the talk to end");
    // A menu that opens shows that the hall takes touches again.
    openMenu(player, waitForCustomer(player).name);
}

void play(Player& player) {
    // While this flag is on, the hall hides the "change" button that the lesson starts from.
    Settings::instance().setBool(P101::kFirstDessertKey, false);
    enterHall(player);
    learnToBuild(player);
    shop(player);
    findItAllAgain(player);
    backOutOfTheLesson(player);
}

const Scenario scenario("build", "the lesson in decorating, buying, too few hearts, and a restart", play);

}
}
