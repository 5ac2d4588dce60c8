// The sprinkling step. A shaker taken from the shelf tilts over the dessert and throws grains for as long as the
// finger moves; those that land on the food stay there and go into the record. Only the Next button ends it.
#pragma once

#include <array>
#include <deque>

#include "app/core/MiniGameInfo.h"
#include "app/core/StepBase.h"
#include "app/steps/kit/MotionSound.h"
#include "app/steps/kit/Props.h"
#include "app/steps/kit/RepeatingHint.h"
#include "app/steps/kit/Shelf.h"

namespace pellora {

class QoSprite;

class P904 : public StepBase {
public:
    static constexpr std::size_t kMaxGrains = 300;

    /// Of the move by which the bottle just taken catches up with the finger.
    static constexpr int kCatchUpTag = 700;

    static P904* create(QoLayerJson* layout, DessertBase* dessert) { return make<P904>(layout, dessert); }
    P904(QoLayerJson* layout, DessertBase* dessert, int catchUpTag = kCatchUpTag);

    GameNumber getGameNumber() const override { return GameNumber::Powder; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

protected:
    static constexpr float kHeldGrowth = 1.1f;

    virtual bool onPowderTouchAble(QoSprite* bottle, QoTouchEvent& event);
    virtual bool onPowderWillMoveTo(QoSprite* bottle, QoTouchEvent& event);
    virtual void onPowderTouchEnd(QoSprite* bottle, QoTouchEvent& event);
    /// One attempt to throw a grain from the bottle in hand, which is a copy of the one on the shelf.
    virtual void PlayPowderAnim(QoSprite* held);
    /// The bottle stands on the shelf again, and the next may be taken.
    virtual void onBottleBack(QoSprite* bottle);

    /// False when the touch is refused; otherwise no other bottle can be taken until `onBottleBack`.
    bool claimBottle(QoSprite* bottle, const QoTouchEvent& event);
    /// Puts a copy of it in the player's hand.
    void takeBottleOut(QoSprite* bottle, const QoTouchEvent& event);
    void showBottleHintSoon();
    void showBottleHint() { hint_.start(); }
    void stopBottleHint() { hint_.stop(); }

    // All in world space. A `jumpHeight` of 0 is a straight flight.
    static Vec2 getOpening(QoSprite* held);
    Rect getMaskRect() const;
    void throwGrain(QoSprite* held, Vec2 target, float jumpHeight);

    Shelf shelf_;

private:
    void init();
    void initPowderWithGameInfo();
    void shelfIn();
    /// The bottle numbers that have landed a grain on the dessert in this step, ascending.
    IdList getUsedBottles() const;
    void setShadowVisible(const QoSprite* bottle, bool visible);
    void setTilted(QoSprite* held, bool tilted);
    static void playSwingAnim(QoSprite* held);
    void landGrain(QoSprite* grain);
    void savePowderAndBottleInfo(const QoSprite* grain);
    void savePowderList(QoSprite* grain);

    const int catchUpTag_;
    RepeatingHint hint_;
    MotionSound pouringSound_;
    bool bottlesTouchable_ = false;
    bool tilted_ = false;
    /// Oldest first.
    std::deque<WeakPtr<QoSprite>> placedGrains_;
    /// Of grains landed in this step, faded ones too, by bottle number from 1.
    std::array<int, props::kFlavourCount> bottleUseCounts_{};
};

}
