/*
 * Plays one save from its start to its end, one round for each recipe, with a restart after every
 * fourth round and after the last. Progress is read before and after each restart, and once more
 * at the end to check the final state.
 */
#include "app/core/GameManager.h"
#include "engine/core/Text.h"
#include "tests/autoplay/Progress.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Serving.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

// With thirty recipes the restarts fall after rounds 4, 8 and so on up to 28, and the one after
// the loop covers the last two rounds.
constexpr int kRoundsInASitting = 4;
constexpr double kHalfADay = 12 * 60 * 60;
constexpr int kFewestDecorations = 12;

void comeBackLater(Player& player) {
    const Progress before = Progress::read();
    player.restart(kHalfADay);
    // Compared before the hall is entered, since play there could change the progress.
    player.expect(Progress::read() == before, "the progress to be kept");
    startFromTitle(player);
}

/// The first star of each recipe is a point for the house, and together they are just enough for the last one.
void play(Player& player) {
    enterHall(player);
    for (int round = 1; round <= Progress::kRecipeCount; ++round) {
        keepShopForARound(player);
        if (round % kRoundsInASitting == 0) comeBackLater(player);
    }
    comeBackLater(player);
    player.shot("the finished shop");

    const Progress end = Progress::read();
    player.expect(end.openRecipes.all(), "every recipe to be open");
    player.expect(end.level == GameManager::kMaxGameLevel && Player::sees(format("house%d", end.level)),
                  "the last house");
    player.expect(end.decorations.count() >= kFewestDecorations, "a well decorated shop");
}

const Scenario scenario("career", "from a fresh install to thirty recipes and the last house, with restarts", play);

}
}
