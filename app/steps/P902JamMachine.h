// The jam step: one bowl of fruit goes into the machine's glass, and its button turns the fruit into jam on the
// dessert. Next, pressed before the button, leaves the dessert without jam.
#pragma once

#include <optional>

#include "app/core/StepBase.h"
#include "app/steps/kit/EmptyStepHooks.h"
#include "app/steps/kit/Fridge.h"

namespace pellora {

class HyHintNode;

class P902 : public StepBase, private EmptyStepHooks {
public:
    /// What `playAnimate` does with a bowl.
    enum ActionType { PickUp = props::kPickUp, GoBack = props::kGoBack, DropIntoMachine = 3 };

    static P902* createNode(DessertBase* dessert) { return make<P902>(dessert); }
    explicit P902(DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::Jam; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    void init();
    void initHyData();
    void initData();
    void initDessert();
    void initEvent();
    /// 1 machine and fridge in, 2 the button, 3 done.
    void loadStep(int step);
    void gameTips();

    bool onTouchBowlBegan(QoSprite* bowl, QoTouchEvent& event);
    bool onTouchBowlMoved(QoSprite* bowl, QoTouchEvent& event);
    void onTouchBowlEnded(QoSprite* bowl, QoTouchEvent& event);
    /// `target` and `angle` are those of a drop, in the bowl's parent's space.
    void playAnimate(QoSprite* bowl, ActionType type, const QoTouchEvent& event, Vec2 target = {}, float angle = 0,
                     const Callback& end = {});
    void dropFruitAni(QoSprite* bowl);
    void onButtonClick();
    void makeJam();
    void emptyGlass();

    std::optional<Fridge> fridge_;
    RefPtr<HyHintNode> hint_;
    RefPtr<Node> machine_;
    RefPtr<QoSprite> button_;
    RefPtr<Node> glass_;
    int jam_ = 0;
};

}
