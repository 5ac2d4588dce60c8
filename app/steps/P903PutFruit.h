// The fruit topping step: pieces are dragged out of the fridge's bowls, as many as the player likes, and stay where
// they are let go on the ice cream or its jam. Only Next ends it.
#pragma once

#include <optional>

#include "app/core/StepBase.h"
#include "app/steps/kit/EmptyStepHooks.h"
#include "app/steps/kit/Fridge.h"

namespace pellora {

class HyHintNode;

class P903 : public StepBase, private EmptyStepHooks {
public:
    /// What `playAnimate` does with a bowl; other values do nothing.
    enum ActionType { PickUp = props::kPickUp, GoBack = props::kGoBack };

    static P903* createNode(DessertBase* dessert) { return make<P903>(dessert); }
    explicit P903(DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::FruitTopping; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    void init();
    void initHyData();
    void initData();
    void initDessert();
    void initEvent();
    /// 1 is the fridge coming in; there are no others.
    void loadStep(int step);
    /// Tips are never switched on here: the repeating "fruitHint" is the only hint.
    void gameTips() {}

    bool onTouchBowlBegan(QoSprite* bowl, QoTouchEvent& event);
    bool onTouchBowlMoved(QoSprite* bowl, QoTouchEvent& event);
    void onTouchBowlEnded(QoSprite* bowl, QoTouchEvent& event);
    void playAnimate(QoSprite* bowl, ActionType type, const QoTouchEvent& event, const Callback& end = {});
    bool isOverDessert(const QoSprite* bowl) const;
    void keepPiece(QoSprite* bowl);

    std::optional<Fridge> fridge_;
    RefPtr<HyHintNode> hint_;
    int placedCount_ = 0;
};

}
