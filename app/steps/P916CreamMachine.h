// The cream step: the cupcake is carried into the machine, and one of six buttons, each showing it with another cream,
// tops it behind the shutter.
#pragma once

#include "app/core/StepBase.h"

namespace pellora {

class CupCakeLayer;

class P916 : public StepBase {
public:
    static P916* createNode(DessertBase* dessert) { return make<P916>(dessert); }
    static void asyncLoadSceneResource();
    /// The dessert is a cupcake.
    explicit P916(DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::CreamMachine; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    void initCupcake();
    void initButtons();
    bool takeCupcake(const QoTouchEvent& event);
    void sendCupcakeHome();
    void putCupcakeIn();
    void offerCreams();
    void pipeCream(int cream);
    void handCupcakeBack();
    /// It takes no touches from now on.
    void flyCupcakeTo(const Node* place, float scale, Callback done);

    CupCakeLayer* cupcake_;
    std::vector<QoSprite*> buttons_;
};

}
