// The base of the mini-games that a dessert scene hosts one after another. A step never calls its scene: it drives the
// Next button by events and reports its end by a callback. The scene then locks it and has it play its outro.
#pragma once

#include "app/core/Stage.h"

namespace pellora {

class DessertBase;

class StepBase : public Stage {
public:
    /// The outro. It ends by calling `leave(done)`.
    virtual void stepFinishStart(const Callback& /*done*/) {}
    virtual void stepFinishEnd() { removeFromParent(); }

    virtual void setFinishedCallback(Callback callback) { finishedCallback_ = std::move(callback); }
    virtual void onFinishedCallback();

    /// Takes every prop out of the player's hand, for good: the record must not change after its verdict.
    void lockInput();
    bool isInputLocked() const { return inputLocked_; }

    static void showNextBtn();
    /// Also for the retry button.
    static void setNextBtnCanTouch(bool touchable);
    void setRecipe(RecipeHint* board);

    /// Whether the dessert leaves the screen together with this step.
    void setDessertOutScreen(bool leaves) { dessertOutScreen_ = leaves; }
    bool isDessertOutScreen() const { return dessertOutScreen_; }
    void setCupStartMoveDelayTime(float seconds) { cupStartMoveDelayTime_ = seconds; }

    /// Brings the dessert to the origin of `target`, at scale 1; answers the seconds until it stands there.
    virtual float moveCupToNextStep(DessertBase* dessert, Node* target, bool animate);
    /// Calls `done` while the screen is white; answers the length of the whole flash.
    float playWhiteSplash(Callback done);

    void onEnterTransitionDidFinish() override;
    void onExit() override;

protected:
    /// Without a `layout` the step builds its own, by `initSceneJson`.
    explicit StepBase(DessertBase* dessert, QoLayerJson* layout = nullptr);

    /// Hands over to the next module and removes the step.
    void leave(const Callback& done);

    RefPtr<DessertBase> dessert_;

private:
    Callback finishedCallback_;
    float cupStartMoveDelayTime_ = 0;
    bool dessertOutScreen_ = true;
    bool inputLocked_ = false;
};

}
