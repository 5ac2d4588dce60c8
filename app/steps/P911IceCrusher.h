// The shaved-ice step. The player tips a cup of ice cubes into the crusher, and then, for each of the three portions,
// pours in a syrup and turns the crank three times. It ends by itself when the cup is full.
#pragma once

#include "app/core/StepBase.h"
#include "app/steps/kit/MotionSound.h"
#include "app/steps/kit/RepeatingHint.h"
#include "app/steps/kit/Shelf.h"

namespace pellora {

class IceLayer;
class QoSkeletonAnimation;
class QoSprite;

class P911 : public StepBase {
public:
    // Each with a ".json" and an ".atlas".
    static constexpr char kIceSkeleton[] = "game/skeleton/p002_ice/ice";
    static constexpr char kSyrupSkeleton[] = "game/skeleton/p002_ice/juice";

    /// Null unless the dessert is a shaved ice.
    static P911* create(QoLayerJson* layout, DessertBase* dessert);
    P911(QoLayerJson* layout, IceLayer* ice);

    GameNumber getGameNumber() const override { return GameNumber::IceCrusher; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;
    /// The outro takes the step away itself, before it hands over.
    void stepFinishEnd() override {}

private:
    void init();
    void initTouchEvent();
    void initTipHand();
    void crusherIn();
    void crusherOut();
    void iceIn();
    bool isOverCrusher(const QoTouchEvent& event) const;
    /// Plays the skeleton's pouring animation at the marker.
    QoSkeletonAnimation* playPour(const char* skeletonName, Node* marker, std::function<void(Node*)> done);

    // The cup of ice cubes
    void playTipAnim();
    void stopTipAnim();
    bool onCupTouchAble(QoSprite* cup, QoTouchEvent& event);
    bool onCupWillMoveTo(QoSprite* cup, QoTouchEvent& event);
    void onCupTouchEnd(QoSprite* cup, QoTouchEvent& event);
    void pourIce();
    void savePourIceInfo();

    // The syrups
    void shelfIn();
    void offerSyrups();
    void showJuiceHint() { syrupHint_.start(); }
    void stopJuiceHint() { syrupHint_.stop(); }
    bool onBottleTouchAble(QoSprite* bottle, QoTouchEvent& event);
    bool onBottleWillMoveTo(QoSprite* bottle, QoTouchEvent& event);
    void onBottleTouchEnd(QoSprite* bottle, QoTouchEvent& event);
    void pourSyrup(QoSprite* bottle, QoSprite* copy);
    void returnBottle(QoSprite* bottle, QoSprite* copy, Callback done);
    Node* getShadowOf(const QoSprite* bottle) const;

    // The crank
    bool onMachineTouchAble(QoSprite* crank, QoTouchEvent& event);
    bool onMachineWillMoveTo(QoSprite* crank, QoTouchEvent& event);
    void onMachineTouchEnd(QoSprite* crank, QoTouchEvent& event);
    void crusherShake();
    void makePortion();
    /// The flavours of the layers made so far, into the record.
    void saveIceInfo();
    void playIceFlowOut();
    void showCircleHint();
    void stopCircleHint();

    RefPtr<IceLayer> ice_;
    Shelf shelf_;
    RepeatingHint syrupHint_;
    MotionSound crushingSound_;
    RefPtr<QoSprite> hintHand_;
    bool propsEnabled_ = false;
    bool crankEnabled_ = false;
    /// Of the syrup poured last.
    int flavour_ = 0;
    // Degrees, whichever way they were turned.
    float turnSum_ = 0;
    float shakeSum_ = 0;
    float lastAngle_ = 0;
};

}
