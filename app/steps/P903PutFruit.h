// The fruit topping step: pieces are dragged out of the fridge's bowls, as many as the player likes, and stay where
// they are let go on the ice cream or its jam. Only Next ends it.
#pragma once

#include <optional>

#include "app/core/StepBase.h"
#include "app/steps/kit/Fridge.h"

namespace pellora {

class HyHintNode;

class P903 : public StepBase {
public:
    /// What `playAnimate` does with a bowl; other values do nothing.
    enum ActionType { PickUp = 0, GoBack = 1 };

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
    void initKeyBoard() {}
    void onFinishedGame() {}
    void setGameStep(int step) { gameStep_ = step; }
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
    int gameStep_ = 0;
    int placedCount_ = 0;
};

}
