// The eat scene, the last module of every dessert. Nuba serves it, the player feeds it to the customer bite by bite or
// sip by sip, the customer dances for joy, and hearts fly into the counter before the game goes back to the hall.
#pragma once

#include <vector>

#include "app/core/PBase.h"

namespace pellora {

class DessertBase;
class Label;
class ModelBase;
class Nuba;
struct Bone;
struct MiniGameInfo;

class P909 : public PBase {
public:
    static Node* createSceneNode(GameNumber param) { return build<P909>(param); }
    static void asyncLoadSceneResource();
    GameNumber getGameNumber() const override { return GameNumber::Eat; }

    /// What the customer gives for that dessert.
    static int countHearts(const MiniGameInfo& record);

    void onEnterTransitionDidFinish() override;

private:
    struct Eye {
        Bone* bone;
        Vec2 rest;
    };

    // ---- Setting the table
    void init() override;
    void initFurniture();
    void initDessert();
    void initNuba();
    void initNpc();
    void initEffect();
    void initHeart();

    // ---- Serving
    void showNuba();
    void serve();
    void onServed();
    void dismissNuba();
    void walkNubaTo(Vec2 place, Callback arrived);

    // ---- Feeding
    bool pickUp(Vec2 finger);
    void carry(QoTouchEvent& event);
    /// Each answers false when nothing is left to give.
    bool offerBite();
    bool offerSip();
    void checkCanDrink();
    void putBack();
    Vec2 getCarryingPosition(Vec2 finger) const;
    Vec2 getMouthInWorld() const;
    bool checkIsInMouth() const;
    void onCustomerAnimationComplete();
    void moveEye();
    void playHandTip(float delay);
    void stopHandTip();

    // ---- Celebration and reward
    void showEffect();
    void npcDance();
    void onNextButtonClick(Node* node, QoTouchEvent& event) override;
    void endCelebration(const std::string& sound);
    /// Answers the seconds that it lasts.
    float cheer();
    void playHeartAni();
    void onHeartArrived(bool last);

    RefPtr<DessertBase> dessert_;
    RefPtr<Node> dessertPlace_;
    RefPtr<Nuba> nuba_;
    RefPtr<ModelBase> customer_;
    std::vector<Eye> eyes_;
    RefPtr<QoSprite> handTip_;
    RefPtr<QoLayerJson> effect_;
    RefPtr<QoSprite> heartCounter_;
    RefPtr<Label> heartLabel_;

    bool isDrink_ = false;
    bool onTable_ = false;
    bool held_ = false;
    bool celebrating_ = false;
    Vec2 touchInCustomer_{0, 0};
    int heartsShown_ = 0;
};

}
