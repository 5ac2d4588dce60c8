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

    bool onCupTouchAble(QoSprite* cup, QoTouchEvent& event);
    /// The mould hangs below the finger; the sprite itself stays where it is in the mould.
    bool onCupWillMoveTo(QoSprite* cup, QoTouchEvent& event);
    void onCupTouchEnd(QoSprite* cup, QoTouchEvent& event);

    void closeFridge();
    void ice();
    void openFridge();
    void unmould();
    void stepFinish();

    RefPtr<ProgressNode> thermometer_;
    RefPtr<QoSprite> hand_;
    bool mouldReady_ = false;
    /// Off for good once the mould is in the fridge.
    bool hintOn_ = true;
};

}
