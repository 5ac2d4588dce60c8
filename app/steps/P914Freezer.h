// The freezer: the filled mould gets its stick, the player carries it into the fridge, and it comes out as an ice pop.
// The step ends by itself.
#pragma once

#include "app/core/StepBase.h"

namespace pellora {

class ProgressNode;
class QoSprite;

class P914 : public StepBase {
public:
    static P914* create(QoLayerJson* layout, DessertBase* dessert) { return make<P914>(layout, dessert); }
    P914(QoLayerJson* layout, DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::Freeze; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    void initProgressBar();
    void moveMouldTo(const char* place, Callback done);
    void playDoor(const char* animation, Callback done);

    void fridgeIn();
    void offerMould();
    void playHandTip();
    void stopHandTip();

    bool onCupTouchAble(QoSprite* cup, const QoTouchEvent& event);
    void onCupTouchEnd(QoSprite* cup);

    void closeFridge();
    void ice();
    void openFridge();
    void unmould();

    RefPtr<ProgressNode> thermometer_;
    RefPtr<QoSprite> hand_;
    bool mouldReady_ = false;
};

}
