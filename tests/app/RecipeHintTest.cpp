/*
 * Checks the recipe hint board from the question before the first module to the stamp after each
 * one. A test describes the wanted step with Step, open() builds a scene around it, and choose()
 * replaces the player's choices and has the board check them. readPictures, readBoard and finish
 * then turn what is on screen into short texts that tables of cases can compare. Most helpers work
 * on the one record behind miniGame(), which open() resets first.
 */
#include <gmock/gmock.h>

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/desserts/RecipeHint.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/View.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

using enum GameNumber;
using ::testing::ElementsAre;

// The time the tests give the panel to slide in or out before they look at it or tap again.
constexpr float kSlideSeconds = 0.6f;

/// A recipe's step: what it wants, in the table's notation, and its board.
struct Step {
    GameNumber module;
    // Commas separate items of one step, semicolons separate steps, and a bar sets off the pieces:
    // "1;10;2|3,4" is three steps, with pieces 3 and 4.
    std::string data;
    // Names the board's layout; left empty, open() enters no recipe step at all.
    std::string board;
    /// Few boards care which dessert they are for.
    GameNumber dessert = ShavedIce;
};

class RecipeHintTest : public GameTest {
protected:
    /// A scene with nothing but the board, over a floor that counts the taps that reach it.
    void open(const Step& step) {
        Node& scene = startEmptyScene();
        // Cleared first, because tests open many boards in a row and choices of an earlier case
        // would otherwise count in the next.
        MiniGameInfo& record = miniGame() = {};
        record.gameNumber = record.wantGameNumber = step.dessert;
        record.wantRecipeNo = 1;
        record.currentModule = step.module;
        if (!step.board.empty()) want(step);

        // Added before the hint and so lying beneath it: a tap is counted here only if the hint
        // lets it through.
        QoLayer* floor = QoLayer::create();
        floor->setContentSize(View::instance().getWinSize());
        floor->addChild(make<ColorLayer>(Color{255, 236, 214}, kOpaque, floor->getContentSize()));
        floor->noClickMoveEffect()->setOnClick([this](Node*, QoTouchEvent&) { ++floorTaps_; });
        scene.addChild(floor);
        scene.addChild(hint_ = RecipeHint::create());
        player_.wait(kSlideSeconds);
    }

    static void want(const Step& step) {
        RecipeSteps& steps = miniGame().recipeInfo;
        steps[step.module] = {step.module, step.data, false, step.board};
        // Cut fruit are also bought in an earlier module, so both steps of the recipe name the
        // same ones.
        if (step.module == CutFruit) steps[ChooseFruit] = {ChooseFruit, step.data, false, step.board};
    }

    /// Makes the record hold `data`, in the table's notation, as the module's step would, and has it checked.
    void choose(const std::string& data) {
        MiniGameInfo& record = miniGame();
        // The move is parsed into a fresh record that replaces the old one, so each move must list
        // everything chosen so far: "1", then "1,2". Dropping an item from the list takes it back.
        // Dessert, module and recipe are carried over below, as the board needs them for its
        // check.
        MiniGameInfo chosen = GameManager::getRecipeInfo({{record.currentModule, {None, data, false, ""}}});
        // Marks the bottle as not chosen yet, so an empty move differs from picking one.
        if (record.currentModule == Stir && data.empty()) chosen.p908BottleID = kNotChosen;
        // Milk and ice count as poured in each record, so a move need not mention them and "" can
        // already complete a board's first step.
        chosen.p910MilkID = chosen.p911IcePoured = 1;
        chosen.gameNumber = record.gameNumber;
        chosen.currentModule = record.currentModule;
        chosen.recipeInfo = record.recipeInfo;
        record = chosen;
        hint_->checkCurrentStep();
    }

    /// The steps that are ticked, then "grey" if the board is.
    std::string readBoard() {
        std::string marks = Player::sees("correct") ? "icon " : "";
        for (const char* step : {"normalstep", "step1", "step2", "step3", "step4", "step5"}) {
            // A board with fewer steps lacks some of these nodes; the cast then gives null and the
            // step is passed over.
            const auto* tick = dynamic_cast<QoSprite*>(Thing(format("%s/nextarrow", step)).find());
            if (tick && tick->isSelected()) marks += format("%s ", step);
        }
        if (player_.look("hintboard").getColor() != kWhite) marks += "grey ";
        // Cuts the last space. With no marks at all, size() - 1 wraps round to the largest value,
        // and substr on the empty text still answers "".
        return marks.substr(0, marks.size() - 1);
    }

    /// Ends the module, and answers the stamp that the board showed before it let the scene go on.
    std::string finish() {
        std::string stamp;
        // finished_ keeps growing over the cases of a test, so only a rise above this value shows
        // that the present module has ended.
        const int before = finished_;
        hint_->finishCurrentStep([this] { ++finished_; });
        player_.waitUntil("the verdict", [&] {
            for (const char* each : {"glad", "sorry", "unsure"}) {
                // The first stamp to reach full size is kept. One that is still growing is left
                // for a later look, and if none appears before the callback, the answer is "".
                if (!stamp.empty() || !Player::sees(each) || player_.look(each).getScale() < 1) continue;
                stamp = each;
                player_.shot(stamp);
            }
            return finished_ > before;
        });
        return stamp;
    }

    /// The base names of the step icons and items that show, row by row.
    static std::string readPictures() {
        std::string names;
        for (Node* node : Player::lookFor([](Node& each) { return Player::sees(&each); })) {
            const auto* sprite = dynamic_cast<QoSprite*>(node);
            if (!sprite) continue;
            const std::string& file = sprite->getSpriteFileName();
            // Keeps only pictures from the two icon folders, which leaves out the board, its ticks
            // and its buttons. ".../itemicon/fruit2_3.png" becomes "fruit2_3".
            if (file.find("/itemicon/") == file.npos && file.find("/stepicon/") == file.npos) continue;
            const std::size_t start = file.rfind('/') + 1;
            names += (names.empty() ? "" : " ") + file.substr(start, file.rfind('.') - start);
        }
        return names;
    }

    void tapFloor() { player_.tapAt(View::instance().getWinSize().center() + Vec2{400, -250}); }

    // Holds the board alongside the scene, until the next open() puts another in its place.
    RefPtr<RecipeHint> hint_;
    int floorTaps_ = 0;
    int finished_ = 0;
};

TEST_F(RecipeHintTest, EachModulesBoardPicturesWhatTheRecipeWants) {
    // Items appear in the order of the data: "2,8,4" gives powder 2, 8, 4. Each semicolon brings
    // another step icon, and the pieces after a bar come first on the board. Empty data for Jam
    // shows the skip icon, and Decoration has a different step icon for each of the three desserts
    // tried.
    const std::pair<Step, const char*> cases[] = {
        {{ChooseCup, "4", "1"}, "cup2_4"},
        {{Jam, "3", "3"}, "stepicon26 fruit2_3"},
        {{Jam, "", "2"}, "stepicon_skip"},
        {{FruitTopping, "5,1", "3"}, "stepicon11 fruit2_5 fruit2_1"},
        {{DonutPowder, "2,8,4", "3"}, "stepicon6 powder2 powder8 powder4"},
        {{Decoration, "1,9,17", "3", IceCream}, "stepicon24 deco1 deco9 deco17"},
        {{Decoration, "15", "3"}, "stepicon13 deco15"},
        {{Decoration, "6,11", "3", Juice}, "stepicon5 deco6 deco11"},
        {{ChooseFruit, "6,7,8", "3"}, "stepicon15 fruit1_6 fruit1_7 fruit1_8"},
        {{CutFruit, "6,7", "3"}, "stepicon2 fruit2_6 fruit2_7"},
        {{Stir, "2", "steps2"}, "stepicon27 stir stepicon28 colorpour2"},
        {{IceCreamMachine, "1;2,3;4;5,6,7", "steps5"},
         "stepicon30 fruit2_10 stepicon30 fruit2_1 stepicon30 fruit2_2 fruit2_3 stepicon30 fruit2_4 "
         "stepicon30 fruit2_5 fruit2_6 fruit2_7"},
        {{IceCrusher, "1;8;1", "steps4"}, "stepicon9 ice stepicon17 fruit2_1 stepicon17 fruit2_8 stepicon17 fruit2_1"},
        {{PopJuicer, "9;1;1|", "steps3"}, "stepicon14 fruit2_9 stepicon3 fruit2_1 stepicon3 fruit2_1"},
        {{Juicer, "10;1,2;3|2,2", "pieces"},
         "stepicon4 fruit2_2 fruit2_2 stepicon14 fruit2_10 stepicon3 fruit2_1 fruit2_2 stepicon3 fruit2_3"},
        {{CreamMachine, "6", "3"}, "stepicon18 cream06"},
        {{DonutCream, "1,3", "3"}, "stepicon20 creambag1 creambag3"},
        {{Freeze, "", "1"}, "stepicon16"},
        {{Oven, "", "1"}, "stepicon23"},
        {{LiquidCake, "", "1"}, "stepicon33"},
        {{RollingPin, "", "1"}, "stepicon29"},
        {{DonutShape, "", "1"}, "stepicon34"},
        {{Fry, "", "1"}, "stepicon22"},
    };
    for (const auto& [step, pictures] : cases) {
        open(step);
        // The first module opens with the question whether to follow; the board is read only after
        // it is accepted.
        if (hint_->isFirstStep()) player_.tap("ok");
        player_.wait(kSlideSeconds);
        player_.shot("board");
        EXPECT_EQ(readPictures(), pictures);
    }
}

TEST_F(RecipeHintTest, ChoicesAreMarkedAtOnceAndDecideTheVerdict) {
    struct Case {
        Step step;
        /// What the record holds after each of the player's moves.
        std::vector<std::string> moves;
        // What readBoard answers after the last move; moves before it leave no mark of their own.
        const char* marks;
        const char* stamp;
    };
    // Only the latest cup counts: 1, 3, 2 ends well, while 2 followed by 5 does not.
    const Step cup{ChooseCup, "2", "1"};
    const Step noJam{Jam, "", "2"};
    // Order and repeats do not matter, so "2,2,1" fulfils "1,2". A fruit too many greys the board,
    // yet a miss here earns only "unsure".
    const Step fruit{FruitTopping, "1,2", "3"};
    // Entries of -1 are not counted as decorations, so "1,9,-1" matches "9,1".
    const Step deco{Decoration, "9,1", "3"};
    const Step noPowder{Powder, "", "2"};
    // Buying more than needed is fine: "1,5,2" is still ticked. Giving back a wanted fruit greys
    // the board.
    const Step shopping{ChooseFruit, "1,2", "3"};
    // The first step is done by the empty move, and each ball has a step after it. "1;3" leaves
    // the first ball short of fruit 2: its step stays unticked without grey, and the verdict is
    // "sorry" all the same.
    const Step balls{IceCreamMachine, "1,2;3", "steps3"};
    const Step ice{IceCrusher, "1;2;2", "steps4"};
    // Wanting no pieces is a rule too: "1,1|1" adds one and greys the board.
    const Step juice{Juicer, "1,1;10;2|", "steps3"};
    // The pieces have their own mark, "normalstep", and may come in either order or before the
    // rest. With only piece 4 of 3 and 4, all numbered steps are ticked and the verdict is still
    // "sorry".
    const Step chunky{Juicer, "1;10;2|3,4", "pieces"};
    const Case cases[] = {
        {cup, {"1", "3", "2", "2"}, "icon", "glad"},
        {cup, {"2", "5"}, "grey", "sorry"},
        {noJam, {""}, "icon", "glad"},
        {noJam, {"4"}, "grey", "sorry"},
        {{Jam, "4", "3"}, {"3", "4"}, "step1", "glad"},
        {{Jam, "4", "3"}, {""}, "grey", "sorry"},
        {{CreamMachine, "4", "3"}, {"4"}, "step1", "glad"},
        {fruit, {"2"}, "", "unsure"},
        {fruit, {"2", "2,2", "2,2,1"}, "step1", "glad"},
        {fruit, {"1,2", "1,2,3"}, "grey", "unsure"},
        {deco, {"2,-1", "1,-1", "1,9,-1"}, "step1", "glad"},
        {deco, {"1,9", "1,-1"}, "", "unsure"},  // taken off again
        {noPowder, {""}, "icon", "glad"},
        {noPowder, {"3"}, "grey", "unsure"},
        {{DonutCream, "1,3", "3"}, {"3"}, "", "sorry"},
        {shopping, {"1", "1,5", "1,5,2"}, "step1", "glad"},
        {shopping, {"1,2", "1"}, "grey", "sorry"},
        {{CutFruit, "1", "3"}, {""}, "step1", "glad"},
        {{CutFruit, "", "2"}, {}, "", "glad"},
        {{Stir, "5", "steps2"}, {"", "5"}, "step1 step2", "glad"},
        {{Stir, "5", "steps2"}, {"", "6"}, "step1 grey", "sorry"},
        {balls, {"", "2,1,1", "2,1,1;3"}, "step1 step2 step3", "glad"},
        {balls, {"", "4", "4;3"}, "step1 step3 grey", "sorry"},  // a right last ball does not make up for the first
        {balls, {"", "1", "1;3"}, "step1 step3", "sorry"},
        {balls, {"", "1,2", "1,2;3", "1,2;3;3"}, "step1 step2 step3 grey", "sorry"},
        {ice, {"", "2", "2;1", "2;1;2"}, "step1 step2 step3 step4", "glad"},
        {ice, {"", "1", "1;1"}, "step1 step2 grey", "sorry"},
        {juice, {"1,1", "1,1;10", "1,1;10;2"}, "step1 step2 step3", "glad"},
        {juice, {"9", "9;10", "9;10;2"}, "step2 step3 grey", "sorry"},
        {juice, {"1,1|1"}, "grey", "sorry"},
        {chunky, {"1", "1;10", "1;10;2|4"}, "step1 step2 step3", "sorry"},
        {chunky, {"|4,3", "1|4,3", "1;10|4,3", "1;10;2|4,3"}, "normalstep step1 step2 step3", "glad"},
        {{Fry, "", "1"}, {""}, "icon", "glad"},
    };
    for (const Case& each : cases) {
        // Adds the case to any failure message below, as all cases share the same checks.
        SCOPED_TRACE(format("module %d wants '%s', gets %s", toInt(each.step.module), each.step.data.c_str(),
                            ::testing::PrintToString(each.moves).c_str()));
        open(each.step);
        if (hint_->isFirstStep()) player_.tap("ok");
        for (const std::string& move : each.moves) choose(move);
        player_.wait(kSlideSeconds);
        player_.shot("marks");
        EXPECT_EQ(readBoard(), each.marks);
        EXPECT_EQ(finish(), each.stamp);
        // Read after finish(), since the verdict decides it: "sorry" stops following the recipe,
        // "unsure" does not. The std::string makes this a comparison of text rather than of
        // pointers.
        EXPECT_EQ(miniGame().isFollowRecipe, each.stamp != std::string("sorry"));
    }
}

TEST_F(RecipeHintTest, StepsToComeAreDimmed) {
    const auto readOpacities = [this] {
        std::vector<int> opacities;
        for (const char* step : {"step1", "step2", "step3"}) opacities.push_back(player_.look(step).getOpacity());
        return opacities;
    };
    open({IceCreamMachine, "1;2", "steps3"});
    // Nothing has been done yet, so only the first step is at full strength. The empty move then
    // completes that step and brings up the second, leaving the third at 60.
    hint_->checkCurrentStep();
    EXPECT_THAT(readOpacities(), ElementsAre(255, 60, 60));
    choose("");
    EXPECT_THAT(readOpacities(), ElementsAre(255, 255, 60));
}

TEST_F(RecipeHintTest, ATouchTradesThePanelForItsButtonAndDoesNothingElse) {
    open({Jam, "4", "3"});
    player_.pushHintAway();
    player_.wait(kSlideSeconds);
    player_.shot("button");
    EXPECT_FALSE(Player::sees("hintboard"));
    // The touch that sent the panel away was used up by the hint; the next one, with only the
    // button left, gets through.
    EXPECT_EQ(floorTaps_, 0);
    tapFloor();
    EXPECT_EQ(floorTaps_, 1);

    player_.tap("recipebutton");
    player_.wait(kSlideSeconds);
    EXPECT_TRUE(Player::sees("hintboard"));
    EXPECT_FALSE(Player::sees("recipebutton"));

    // The module ends while the panel is still on its way out.
    player_.pushHintAway();
    choose("4");
    EXPECT_EQ(finish(), "glad");
    // The count stays at the 1 from before: once the module has ended, taps no longer reach the
    // floor.
    tapFloor();
    EXPECT_EQ(floorTaps_, 1);
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(Player::sees("hintboard") || Player::sees("recipebutton"));
}

TEST_F(RecipeHintTest, AStrictMissEndsTheHintsAndAWarningDoesNot) {
    // Both steps are finished with nothing chosen. Missing the topping is a warning, so the powder
    // board still appears and gives its own verdict. Missing the jam is strict: the next module
    // shows no board and ends without a stamp.
    for (const GameNumber missed : {FruitTopping, Jam}) {
        open({missed, "4", "3"});
        want({Powder, "2", "3"});
        finish();
        miniGame().currentModule = Powder;
        // Has the same hint take up the module just written to the record, instead of creating a
        // new one.
        hint_->reload();
        player_.wait(kSlideSeconds);
        EXPECT_EQ(Player::sees("free"), missed == FruitTopping);
        EXPECT_EQ(finish(), missed == FruitTopping ? "unsure" : "");
    }
}

TEST_F(RecipeHintTest, TheFirstModuleAsksOnceWhetherToFollow) {
    for (const bool follow : {true, false}) {
        open({ChooseCup, "2", "1"});
        floorTaps_ = 0;
        int answers = 0;
        hint_->setOnDialogClose([&] { ++answers; });
        player_.shot("question");
        tapFloor();
        EXPECT_EQ(floorTaps_, 0);
        // Looked up once, because the button may be gone by the second press. That press must not
        // count as another answer.
        const Vec2 button = player_.centreOf(follow ? "ok" : "cancel");
        for (int taps = 0; taps < 2; ++taps) {
            player_.press(button);
            player_.lift();
        }
        player_.wait(kSlideSeconds);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(miniGame().isFollowRecipe, follow);
        EXPECT_EQ(Player::sees("hintboard"), follow);
        EXPECT_FALSE(Player::sees("book"));
        // Counted afresh, so that only the tap made after the dialog has closed is judged.
        floorTaps_ = 0;
        tapFloor();
        EXPECT_EQ(floorTaps_, 1);
    }
}

TEST_F(RecipeHintTest, WithoutARecipeTheBoardOnlyCountsTheDessert) {
    open({Stir, "", "", Donut});
    hint_->showHintAgain();
    tapFloor();
    // The callback has to run within this call, as no frame passes before the check; there is no
    // verdict to wait for.
    hint_->finishCurrentStep([this] { ++finished_; });
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(floorTaps_, 1);
    EXPECT_FALSE(miniGame().isFollowRecipe);
    open({ChooseCup, "", "", Donut});
    // Two boards were opened but one dessert is counted, so opening a later module such as Stir
    // must not add to it.
    EXPECT_EQ(Settings::instance().getInt("gameInCount"), 1);
}

}
}
