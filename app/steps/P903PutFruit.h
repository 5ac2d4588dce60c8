// The fruit topping step: pieces are dragged out of the fridge's bowls, as many as the player likes, and stay where
// they are let go on the ice cream or its jam. Only Next ends it.
#pragma once

#include <optional>

#include "app/core/StepBase.h"
#include "app/steps/kit/Fridge.h"

namespace pellora {

class P903 : public StepBase {
public:
    static P903* createNode(DessertBase* dessert) { return make<P903>(dessert); }
    explicit P903(DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::FruitTopping; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    void takePiece(QoSprite* bowl);
    void dropPiece(QoSprite* bowl);
    bool isOverDessert(const QoSprite* bowl) const;
    void keepPiece(QoSprite* bowl);

    std::optional<Fridge> fridge_;
    bool anyPiecePlaced_ = false;
};

}
