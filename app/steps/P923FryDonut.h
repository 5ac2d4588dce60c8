// Frying the donut: oil into the pan, the cooker on, the raw donut in, five seconds of pushing it about with the
// spatula while it browns, and the cooker off again. Only the thing whose turn it is takes touches.
#pragma once

#include <memory>

#include "app/steps/DonutStep.h"

namespace pellora {

class FryingPan;
class GLESDebugDraw;
class ParticleSystem;

class P923 : public DonutStep {
public:
    static P923* create(QoLayerJson* layout, DessertBase* dessert) { return make<P923>(layout, dessert); }
    P923(QoLayerJson* layout, DessertBase* dessert);
    ~P923() override;

    GameNumber getGameNumber() const override { return GameNumber::Fry; }
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    void initWithGameInfo() override;
    bool isOverPan(const QoSprite* prop) const;

    void oilIn();
    bool onOilTouchAble(QoSprite* bottle, QoTouchEvent& event);
    /// The bottle and the raw donut go with the finger.
    static bool onOilWillMoveTo(QoSprite* bottle, QoTouchEvent& event);
    void onOilTouchEnd(QoSprite* bottle, QoTouchEvent& event);
    void pouroil();

    /// While it is offered, the finger points at it.
    void setCookButtonOffered(bool offered);
    void playFingerTip();
    void stopFingerTip();
    void onCookBtnClick();
    void heatOil();
    void serveOntoDish();

    void dishIn();
    static bool onDonutTouchAble(QoSprite* raw, QoTouchEvent& event);
    static bool onDonutWillMoveTo(QoSprite* raw, QoTouchEvent& event);
    void onDonutTouchEnd(QoSprite* raw, QoTouchEvent& event);

    void sliceIn();
    void initBox2d();
    bool onSliceTouchAble(QoSprite* spatula, QoTouchEvent& event);
    bool onSliceWillMoveTo(QoSprite* spatula, QoTouchEvent& event);
    void onSliceTouchEnd(QoSprite* spatula, QoTouchEvent& event);
    void onBrowned();

    RefPtr<QoSprite> bottle_;
    RefPtr<QoSprite> raw_;
    /// Lies over the raw donut, and fades in as that browns.
    RefPtr<QoSprite> fried_;
    RefPtr<QoSprite> spatula_;
    RefPtr<QoButton> cookButton_;
    WeakPtr<ParticleSystem> mist_;

    std::unique_ptr<GLESDebugDraw> debugDraw_;
    std::unique_ptr<FryingPan> pan_;
    bool frying_ = false;
    float friedSeconds_ = 0;
};

}
