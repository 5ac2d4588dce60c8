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

    // ---- Feeding. The dessert hangs below the finger by the place where it is bitten; while the mouth is there, the
    // customer bites or sips.
    bool onDessertTouchAble(Node* node, QoTouchEvent& event);
    bool onDessertWillMoveTo(Node* node, QoTouchEvent& event);
    void onDessertTouchEnd(Node* node, QoTouchEvent& event);
    bool onJuiceTouchAble(Node* node, QoTouchEvent& event);
    bool onJuiceWillMoveTo(Node* node, QoTouchEvent& event);
    void onJuiceTouchEnd(Node* node, QoTouchEvent& event);
    bool pickUp(Vec2 finger);
    /// Ends the touch when nothing is left to give, and else places the dessert and `offer`s it.
    void carry(QoTouchEvent& event, void (P909::*offer)());
    bool isByTheHintsEnd(Vec2 finger) const;
    /// Where the finger feeds her from: the hint's end for a finger that rests by it, and else the finger itself.
    Vec2 getFeedingPoint(Vec2 finger) const;
    /// Moves the dessert there in a moment, or at once when it is nearly there, and then `offer`s it, if given.
    void glideTo(Vec2 place, void (P909::*offer)());
    void offerBite();
    void bite();
    /// After a bite, brings what is left up to where the finger holds it.
    void bringUpWhatIsLeft();
    /// Hangs the dessert by where what is left of it is bitten now, and lays the bite zone there.
    void hangByWhatIsLeft();
    void offerSip();
    /// Takes the empty glass from the finger.
    void checkCanDrink(float dt);
    /// What ends a sip, whether the finger lifts or the glass is empty.
    void putDownGlass();
    void putBack();
    Vec2 getCarryingPosition(Vec2 finger) const;
    Vec2 getMouthInWorld() const;
    /// Where the mouth is as the customer sits still, in the customer's space.
    Vec2 getMouthAtRest() const;
    bool checkIsInMouth() const;
    void onCustomerAnimationComplete();
    void moveEye();
    void playHandTip(float delay);
    void stopHandTip();

    // ---- Celebration and reward
    void showEffect();
    void npcDance();
    void onNextButtonClick(Node* node, QoTouchEvent& event) override;
    /// A tap on the screen, or on the Next button, ends the celebration.
    void onScreenClick(Node* node, QoTouchEvent& event);
    /// Answers the seconds that it lasts.
    float cheer();
    void playHeartAni();
    void onHeartArrived(bool last);

    RefPtr<DessertBase> dessertLayer_;
    RefPtr<Node> dessertPosNode_;
    RefPtr<Nuba> nuba_;
    RefPtr<ModelBase> customer_;
    std::vector<Eye> eyes_;
    RefPtr<QoSprite> handTip_;
    RefPtr<QoLayerJson> effectLayout_;
    RefPtr<QoSprite> heartCounter_;
    RefPtr<Label> heartLabel_;

    bool isDrink_ = false;
    bool onTable_ = false;
    bool isEating_ = false;
    bool celebrating_ = false;
    Vec2 touchInCustomer_{0, 0};
    /// The hint's end, where the mouth is as she sits still, in the customer's space.
    Vec2 mouthAtRest_{0, 0};
    /// Where the dessert in hand is held, from its foot, in the space of its place on the table.
    Vec2 grip_{0, 0};
    int heartsShown_ = 0;
};

}
