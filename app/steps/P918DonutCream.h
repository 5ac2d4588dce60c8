// Icing the donut. A cream bag is pulled out of the shelf to the left, and paints its cream wherever its nozzle
// passes. The Next button comes with the first stroke, and ends the step; the painting is saved for later screens.
#pragma once

#include "app/steps/CreamPainting.h"
#include "app/steps/DonutStep.h"
#include "app/steps/kit/Shelf.h"

namespace pellora {

class P918 : public DonutStep {
public:
    static P918* create(QoLayerJson* layout, DessertBase* dessert) { return make<P918>(layout, dessert); }
    P918(QoLayerJson* layout, DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::DonutCream; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    std::string getCreamPicture() const;

    bool onCreamTouchAble(QoSprite* bag, QoTouchEvent& event);
    bool onCreamWillMoveTo(QoSprite* bag, QoTouchEvent& event);
    void onCreamTouchEnd(QoSprite* bag, QoTouchEvent& event);
    void takeBagOut(QoSprite* bag, QoTouchEvent& event);
    void paintWith(QoSprite* held, const QoTouchEvent& event);
    void addUsedCreamNo(int cream);

    int cream_ = 1;
    Shelf shelf_;
    CreamPainting painting_;
    bool bagsTouchable_ = false;
    /// By the bag in hand, since it was taken.
    bool hasPainted_ = false;
};

}
