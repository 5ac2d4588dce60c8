/*
 * Tests the screen shown after a finished dessert, both for a new recipe with its photo and for a
 * known one whose progress climbs. open() prepares the saved state and the record, adds the screen
 * and counts calls of its finish callback in finished_. The tests then tap or simply wait, and
 * compare that count with the hearts and points the game manager holds.
 */
#include "app/desserts/RecipeUnlock.h"

#include <filesystem>

#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Common.h"
#include "engine/core/FileWriter.h"
#include "engine/core/Text.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ProgressNode.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

constexpr GameNumber kDessert = GameNumber::ShavedIce;
constexpr int kRecipe = 2;
/// Longer than either screen takes to leave.
constexpr float kLongEnough = 6;

class RecipeUnlockTest : public GameTest {
protected:
    void open(bool isNew) {
        Node& scene = startEmptyScene();
        scene.addChild(make<ColorLayer>(Color{150, 220, 200}, kOpaque, View::instance().getWinSize()));
        // Taken while the scene holds just the coloured layer, so the picture does not contain the
        // unlock screen itself.
        QoUtils::captureScreen(&scene, true);
        // Unlocks only the first time: later calls in one test must go on from the progress
        // already gained.
        if (!gameManager().isUnlockRecipe(kDessert, kRecipe)) gameManager().unlockNewRecipe(kDessert, kRecipe, !isNew);
        miniGame().gameNumber = kDessert;
        miniGame().finishRecipeNo = kRecipe;
        miniGame().isNewRecipe = isNew;
        RecipeUnlock* screen = RecipeUnlock::create();
        scene.addChild(screen);
        finished_ = 0;
        screen->setFinishCallback([this] { ++finished_; });
    }

    // Presses twice with no wait between, as a double tap needs; two calls of tapAt would leave
    // that to the player's own timing.
    void tapTwice(Vec2 point) {
        for (int taps = 0; taps < 2; ++taps) {
            player_.press(point);
            player_.lift();
        }
    }

    int finished_ = 0;
};

TEST_F(RecipeUnlockTest, ANewRecipeGivesOnePointHoweverOftenItIsClosed) {
    open(true);
    EXPECT_EQ(gameManager().getLevelHeart(), 1) << "saved together with the recipe";
    player_.wait(2);
    player_.shot("photo");
    // The button is pressed twice and the back key follows while the screen is leaving. However
    // many of these arrive, the callback and the point may come only once.
    tapTwice(player_.centreOf("close"));
    player_.wait(0.7f);
    player_.shot("star");
    player_.pressBackKey();
    player_.wait(kLongEnough);
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(gameManager().getLevelHeart(), 1);
    EXPECT_EQ(gameManager().getRecipeHeart(kDessert, kRecipe), 0);
}

TEST_F(RecipeUnlockTest, OnlyADoubleTapBesideTheSettledPhotoClosesIt) {
    open(true);
    const Vec2 beside = View::instance().getWinSize().center() + Vec2{440, -300};
    // Three attempts must fail: a double tap before the photo has settled, one on the photo
    // itself, and a single tap beside it. The long wait then shows that none of them started the
    // closing.
    tapTwice(beside);
    player_.wait(2);
    tapTwice(player_.centreOf("dessertphoto"));
    player_.tapAt(beside);
    player_.wait(kLongEnough);
    EXPECT_EQ(finished_, 0);
    tapTwice(beside);
    player_.wait(kLongEnough);
    EXPECT_EQ(finished_, 1);
}

TEST_F(RecipeUnlockTest, TheAlbumButtonSavesThePhotoAndLeavesTheScreenOpen) {
    open(true);
    player_.waitUntilTouchable("button3");
    player_.wait(2);
    player_.shot("photo and its buttons");
    const std::filesystem::path album = player_.getOptions().dataDir + "/album";
    EXPECT_FALSE(std::filesystem::exists(album));
    player_.tap("button3");
    // The photo is written in the background, so the folder can be checked only after the writer
    // has finished.
    FileWriter::instance().waitUntilIdle();
    player_.wait(1);
    EXPECT_TRUE(std::filesystem::exists(album) && !std::filesystem::is_empty(album));
    player_.wait(kLongEnough);
    EXPECT_EQ(finished_, 0);
}

TEST_F(RecipeUnlockTest, ABoughtRecipeClimbsByAHeartEachTimeAndEachStarGivesAPoint) {
    struct Expected {
        std::string rate;
        float percent;
        int stars;
    };
    startEmptyScene();
    const std::string top = Common::getMessage("unlock:max");
    // The first star takes two hearts and the second three, hence 0/2, 1/2, 0/3, 1/3, 2/3. The
    // sixth play reaches the top, where the text replaces the numbers, and the seventh changes
    // nothing more.
    const Expected plays[] = {{"0/2", 0, 1},         {"1/2", 50, 1}, {"0/3", 0, 2}, {"1/3", 100 / 3.f, 2},
                              {"2/3", 200 / 3.f, 2}, {top, 100, 3},  {top, 100, 3}};
    for (const auto& [rate, percent, stars] : plays) {
        open(false);
        player_.wait(2.4f);
        player_.shot("name board");
        EXPECT_EQ(dynamic_cast<Label&>(player_.look("rate")).getString(), rate);
        EXPECT_NEAR(dynamic_cast<ProgressNode&>(player_.look("progressBar")).getPercentage(), percent, 0.1f);
        // Exactly one of the three star nodes may show: the one for the present level.
        for (int count = 1; count <= 3; ++count) EXPECT_EQ(Player::sees(format("star%d", count)), count == stars);
        player_.waitUntil(
            "the board to leave", [this] { return finished_ > 0; }, kLongEnough);
        // Points equal the stars reached, so plays that only fill the bar must add none.
        EXPECT_EQ(gameManager().getLevelHeart(), stars);
    }
}

TEST_F(RecipeUnlockTest, TheRecipesPointsAreJustEnoughForTheWholeHouse) {
    startEmptyScene();
    GameManager& manager = gameManager();
    // One point per recipe. The level must be below the maximum before each of them and at it
    // after the last, so neither a surplus nor a shortage passes.
    for (int points = 1; points <= std::ssize(kDesserts) * kRecipesPerDessert; ++points) {
        EXPECT_LT(manager.getGameLevel(), GameManager::kMaxGameLevel);
        manager.setLevelHeart(manager.getLevelHeart() + 1);
        manager.gameLevelUp();
        EXPECT_EQ(manager.getGameLevel() > 1, points >= 2);
    }
    EXPECT_EQ(manager.getGameLevel(), GameManager::kMaxGameLevel);
}

}
}
