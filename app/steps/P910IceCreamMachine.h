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

    /// What `playAnimate` does with the milk or a bowl.
    enum ActionType { PickUp = props::kPickUp, GoBack = props::kGoBack, PourMilk = 2, PourFruit = 3 };

    /// The dessert is an `IcecreamLayer`.
    static P910* createNode(DessertBase* dessert) { return make<P910>(dessert); }
    static void asyncLoadSceneResource();
    explicit P910(DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::IceCreamMachine; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    void init();
    void initHyData();
    void initData();
    void initDessert();
    void initEvent();
    /// 1 machine and milk in, 2 fridge in, 3 a ball is made, 4 it has landed.
    void loadStep(int step);
    IcecreamLayer* getIcecream() const;
    bool isOverMachine(const QoSprite* prop) const;
    void gameTips();
    /// `target` and `angle` are those of a pour, in the prop's parent's space.
    void playAnimate(QoSprite* prop, ActionType type, const QoTouchEvent& event, Vec2 target = {}, float angle = 0,
                     const Callback& end = {});

    bool onTouchMilkBegan(QoSprite* milk, QoTouchEvent& event);
    bool onTouchMilkMoved(QoSprite* milk, QoTouchEvent& event);
    void onTouchMilkEnded(QoSprite* milk, QoTouchEvent& event);
    void milkWaterAni();

    bool onTouchBowlBegan(QoSprite* bowl, QoTouchEvent& event);
    bool onTouchBowlMoved(QoSprite* bowl, QoTouchEvent& event);
    void onTouchBowlEnded(QoSprite* bowl, QoTouchEvent& event);
    void dropFruitAni(QoSprite* bowl);
    void onFruitPoured();

    bool onTouchIcemachBegan(QoSprite* crank, QoTouchEvent& event);
    bool onTouchIcemachMoved(QoSprite* crank, QoTouchEvent& event);
    void onTouchIcemachEnded(QoSprite* crank, QoTouchEvent& event);
    void completeTurn();
    float getCrankSwingSeconds() const;

    void makeIceCream();
    void emptyGlasses();
    void dispenseBall(Node* ball, Callback comesOut);
    void onBallLanded();

    std::optional<Fridge> fridge_;
    RefPtr<HyHintNode> hint_;
    RefPtr<Node> machine_;
    RefPtr<QoSprite> milk_;
    RefPtr<QoSprite> crank_;
    /// The part of the machine behind its front.
    RefPtr<Node> inside_;
    /// Those in the glasses, from the first glass on.
    IdList fruits_;
};

}
