// The juicer: the player fills the cup with three layers, each of juiced fruit, of milk or of cola, and may drop three
// pieces of fruit into it. One prop is under way at a time. Only the Next button ends the step.
#pragma once

#include <deque>
#include <vector>

#include "app/core/MiniGameInfo.h"
#include "app/core/StepBase.h"

namespace pellora {

class QoSkeletonAnimation;
class QoSprite;

class P912 : public StepBase {
public:
    static constexpr int kCola = 9;
    static constexpr int kMilk = 10;

    /// The bubbles that point out where the prop in hand may go.
    enum BubbleType { Fruit = 0, Cup = 1, Juicer = 2 };

    static P912* create(QoLayerJson* layout, DessertBase* dessert) { return make<P912>(layout, dessert); }
    P912(QoLayerJson* layout, DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::Juicer; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    void init();
    void initFruit();
    void initBottle(const char* name, int flavour);
    void machineIn();
    void putCupBackBehindMachine();
    void returnCupBack();

    void closeGate();
    /// Whatever was under way is over: the next prop may be taken.
    void openGate();
    void pickUp(QoSprite* prop, const QoTouchEvent& event);
    bool isOver(const QoSprite* prop, const char* zone) const;
    void tiltAt(QoSprite* prop, const std::string& marker, Callback done);
    Node* getPart(std::string_view name) const { return sceneLayout_->getSubNode(name); }

    bool onBowlTouchAble(QoSprite* bowl, const QoTouchEvent& event);
    bool onBowlWillMoveTo(QoSprite* bowl, const QoTouchEvent& event);
    void onBowlTouchEnd(QoSprite* bowl);
    void emptyIntoCup(QoSprite* bowl);
    void emptyIntoMachine(QoSprite* bowl);
    void putBowlDown(QoSprite* bowl);
    bool canDropToMachine() const;
    /// Answers the seconds until the last piece is in.
    float dropFruitToMachine(QoSprite* piece);
    void openCover();
    void closeCover();

    bool onBottleTouchAble(QoSprite* bottle, const QoTouchEvent& event);
    bool onBottleWillMoveTo(QoSprite* bottle, const QoTouchEvent& event);
    void onBottleTouchEnd(QoSprite* bottle);
    void pour(QoSprite* bottle);
    void putBottleDown(QoSprite* bottle);

    bool hasJuiceToMake() const;
    /// Juices at touch-down, so that a press which slides on the button still counts.
    bool onJuiceBtnTouchAble();
    void onJuiceBtnClick();
    void pourJuice();

    void playHintTipAni();
    void playOneHintTipAni();
    void stopHintTipAni();
    void playJuiceBtnTipAni();
    void stopJuiceBtnTipAni();
    void showTipBubble(BubbleType type);
    void stopTipBubble(BubbleType type);
    void stopAllBubbleTip();
    /// Null for a value that names no bubble.
    Node* getBubble(BubbleType type) const;
    /// Once the cup can take no more juice.
    void checkShowNextButton();

    /// The props that the idle hint pulses, the next one first.
    std::deque<RefPtr<QoSprite>> hintList_;
    IdList juicerContents_;
    /// Their pieces, which lie in the jar until they are blended.
    std::vector<RefPtr<QoSprite>> piecesInJar_;
    RefPtr<QoSkeletonAnimation> finger_;
    /// While it stands in the step's layout.
    RefPtr<QoSprite> cupBack_;
    RefPtr<QoActionTimeline> pouring_;
    bool gateOpen_ = false;
    bool coverOpen_ = false;
};

/// The same game, for the ice pop's mould.
class P913 : public P912 {
public:
    using P912::P912;
    static P913* create(QoLayerJson* layout, DessertBase* dessert) { return make<P913>(layout, dessert); }

    GameNumber getGameNumber() const override { return GameNumber::PopJuicer; }
};

}
