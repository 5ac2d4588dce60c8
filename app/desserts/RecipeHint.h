// The board through which a followed recipe reaches the player: it asks whether to follow, shows what each module
// wants, checks every choice, and gives its verdict before the scene goes on. Without a recipe it stays out of sight.
#pragma once

#include "ZuFramework/toolkit/QoLayer.h"
#include "app/core/IdLists.h"

namespace pellora {

class QoActionTimeline;
class QoLayerJson;
class StepBoard;

class RecipeHint : public QoLayer, public IdLists {
public:
    static RecipeHint* create();
    RecipeHint();
    ~RecipeHint() override;

    /// Rebuilds the board for the record's current module.
    void reload();
    void checkCurrentStep();
    /// Shows the verdict, if there is one to give, and then calls `done`.
    void finishCurrentStep(const Callback& done);
    void showHintAgain();
    /// Whether the current module opens its dessert.
    bool isFirstStep() const;
    /// For when the question whether to follow the recipe has been answered.
    void setOnDialogClose(Callback callback) { onDialogClose_ = std::move(callback); }

    /// While the panel is in, the next touch does nothing but push it away.
    bool isHintIn() const { return isHintIn_ && !isFinishing_; }

    /// The sparkle that marks a step done, started again where there is one already. Null nodes are skipped.
    static void playParticleInNode(Node* node);
    /// Its sparks fade out by themselves.
    static void stopParticleInNode(Node* node);

    void onEnterTransitionDidFinish() override;

private:
    // ---- The follow board, the hint panel and the recipe button: RecipeHint.cpp
    void initSceneJson(const std::string& file);
    void initTouches();
    bool onScreenTouchAble(Node* node, QoTouchEvent& event);
    /// The board never moves.
    bool onScreenWillMoveTo(Node* /*node*/, QoTouchEvent& /*event*/) { return false; }
    void onScreenTouchEnd(Node* /*node*/, QoTouchEvent& /*event*/) {}
    void onOkClick();
    void onCancelClick();
    void onRecipeClick();
    QoActionTimeline* playBusy(std::string_view clip, Callback done = {});
    void boardIn();
    void boardOut();
    void hintIn();
    void hintOut();
    void buttonIn();
    void buttonOut();
    void buttonShake();
    void playVerdict(const Callback& done);

    // ---- What each module's step board shows: RecipeHintBoards.cpp
    void initRecipeGameInfo();
    void initWithGameInfo();
    void fillStepBoard();
    void fillSkipBoard();
    bool isSkipBoard() const { return stepInfo_.recipeModule == "2"; }
    bool isListBoard() const { return stepInfo_.recipeModule == "3"; }

    // ---- Comparing choices with the recipe: RecipeHintCheck.cpp
    void checkCup(int previous, int chosen);
    void checkSingleChoice(int chosen, int wanted);
    void checkList(const IdList& previous, const IdList& chosen, const IdList& wanted);
    void checkFruitChoice(const IdList& previous, const IdList& chosen);
    void checkFruitCutting();
    void checkFlavour(int bottle);
    void checkBalls(const MiniGameInfo& live);
    void checkShavedIce(const MiniGameInfo& live);
    void checkJuice(const MiniGameInfo& live);
    /// Right, with that step ticked; or wrong, with its tick taken away.
    void judge(const std::string& step, bool right);
    void playRightAni();
    /// A right verdict leaves nothing running.
    void stopRightAni() {}
    void playWrongAni();
    void stopWrongAni();
    /// Dims the step rows after `stepIndex_`.
    void setStepLayerOpacity();

    RefPtr<QoLayerJson> mainLayout_;
    RefPtr<StepBoard> stepBoardLayout_;
    RefPtr<Node> stepBoardHolder_;
    Callback onDialogClose_;

    MiniGameInfo targetInfo_;
    /// The player's choices as of the last check.
    MiniGameInfo lastInfo_;
    RecipeInfo stepInfo_;
    GameNumber boardModule_ = GameNumber::None;
    /// The step row being worked on; those after it are dimmed. -1 before the board is filled.
    int stepIndex_ = -1;

    /// A recipe is followed in this module.
    bool isActive_ = true;
    bool isEntered_ = false;
    bool isRight_ = false;
    /// A miss ends the following. From the first topping on it is only a warning.
    bool isStrict_ = true;
    bool isHintIn_ = false;
    bool isButtonOut_ = true;
    bool isFinishing_ = false;
    /// Nothing is sliding, so the buttons may be used.
    bool isReady_ = true;
    bool isBoardIdle_ = true;
};

}
