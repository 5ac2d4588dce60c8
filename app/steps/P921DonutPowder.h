// The donut's sprinkling step. Its shelf scrolls, so a shaker comes out only when it is pulled to the left, and its
// grains fall straight onto the spot under the opening.
#pragma once

#include "app/steps/P904Powder.h"

namespace pellora {

class P921 : public P904 {
public:
    static constexpr int kCatchUpTag = 701;

    static P921* create(QoLayerJson* layout, DessertBase* dessert) { return make<P921>(layout, dessert); }
    P921(QoLayerJson* layout, DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::DonutPowder; }

private:
    bool onPowderTouchAble(QoSprite* bottle, QoTouchEvent& event) override;
    bool onPowderWillMoveTo(QoSprite* bottle, QoTouchEvent& event) override;
    void onPowderTouchEnd(QoSprite* bottle, QoTouchEvent& event) override;
    void PlayPowderAnim(QoSprite* held) override;
    void onBottleBack(QoSprite* bottle) override;
};

}
