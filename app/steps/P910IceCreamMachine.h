// The ice-cream machine: first the milk goes in; then, ball by ball until the cup is full, up to three bowls of fruit
// go into its glasses, and a pull on its crank turns them into a ball.
#pragma once

#include <optional>

#include "app/core/MiniGameInfo.h"
#include "app/core/StepBase.h"
#include "app/steps/kit/Fridge.h"

namespace pellora {

class HyHintNode;
class IcecreamLayer;

class P910 : public StepBase {
public:
    static constexpr char kLayoutFile[] = "game/json/step_p910_icecreammachine.json";

    /// The dessert is an `IcecreamLayer`.
    static P910* createNode(DessertBase* dessert) { return make<P910>(dessert); }
    static void asyncLoadSceneResource();
    explicit P910(DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::IceCreamMachine; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    void initDessert();
    void initEvent();
    IcecreamLayer* getIcecream() const;
    bool isOverMachine(const QoSprite* prop) const;
    void gameTips();

    void bringInMilk();
    bool takeMilk(QoSprite* milk, QoTouchEvent& event);
    void dropMilk(QoSprite* milk, QoTouchEvent& event);
    void milkWaterAni();

    void bringInFridge();
    void takeBowl(QoSprite* bowl);
    void dropBowl(QoSprite* bowl);
    void onFruitPoured();

    bool takeCrank(QoSprite* crank, QoTouchEvent& event);
    bool turnCrank(QoSprite* crank, QoTouchEvent& event);
    void releaseCrank(QoSprite* crank, QoTouchEvent& event);
    void completeTurn();
    float getCrankSwingSeconds() const;

    void makeIceCream();
    void emptyGlasses();
    void dispenseBall(Node* ball, Callback comesOut);
    void onBallLanded();

    std::optional<Fridge> fridge_;
    RefPtr<HyHintNode> hint_;
    RefPtr<QoSprite> milk_;
    RefPtr<QoSprite> crank_;
    /// The part of the machine behind its front.
    RefPtr<Node> inside_;
    /// Those in the glasses, from the first glass on.
    IdList fruits_;
};

}
