// The cream step: the cupcake is carried into the machine, and one of six buttons, each showing it with another cream,
// tops it behind the shutter.
#pragma once

#include "app/core/StepBase.h"

namespace pellora {

class CupCakeLayer;

class P916 : public StepBase {
public:
    /// How `playAnimate` moves the cupcake.
    enum class ActionType {
        /// Back to its saved place, at its saved scale, ready to be taken again.
        Home = 1,
        /// Under the machine's nozzle; it stays disabled.
        IntoMachine,
        /// Anywhere else; it stays disabled.
        ToTarget,
    };

    static P916* createNode(DessertBase* dessert) { return make<P916>(dessert); }
    static void asyncLoadSceneResource();
    /// The dessert is a cupcake.
    explicit P916(DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::CreamMachine; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    void initDessert();
    void initPhotoList();
    void initEvent();

    /// 1 the machine and the cupcake come in, 2 the creams are offered, 3 the cupcake is handed back.
    void loadStep(int step);
    void bringInCupcake();
    void offerCreams();
    void handCupcakeBack();
    /// `target` is in the node's parent's space; `zOrder` is above the cupcake's resting place.
    void playAnimate(Node* node, ActionType type, const QoTouchEvent* event, Vec2 target, float scale, int zOrder,
                     Callback done);

    bool onTouchDessertBegan(Node* node, QoTouchEvent& event);
    bool onTouchDessertMoved(Node* node, QoTouchEvent& event);
    void onTouchDessertEnded(Node* node, QoTouchEvent& event);
    void onButtonClick(Node* button, QoTouchEvent& event);

    RefPtr<CupCakeLayer> cupcake_;
    std::vector<RefPtr<QoSprite>> buttons_;
};

}
