// Cutting out the donut. The cutter is dragged onto the rolled dough and stamps a hole into it; the rest of the dough
// then fades away round the raw donut.
#pragma once

#include "app/steps/DonutStep.h"

namespace pellora {

class P924 : public DonutStep {
public:
    static P924* create(QoLayerJson* layout, DessertBase* dessert) { return make<P924>(layout, dessert); }
    P924(QoLayerJson* layout, DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::DonutShape; }
    void onEnterTransitionDidFinish() override;

private:
    void moldIn();
    static bool onMoldTouchAble(QoSprite* cutter, QoTouchEvent& event);
    static bool onMoldWillMoveTo(QoSprite* cutter, QoTouchEvent& event);
    void onMoldTouchEnd(QoSprite* cutter, QoTouchEvent& event);
    void cut();
    /// Replaces the dough by a picture of it with the shape taken out, and answers that.
    Node* renderPaste();

    RefPtr<QoSprite> dough_;
    RefPtr<QoSprite> cutter_;
};

}
