// Rolling out the donut's dough. The pin runs along the line from where the finger came down to the middle of the
// board, and every few points of rolling, either way, flatten the dough by one frame of its clip.
#pragma once

#include "app/steps/DonutStep.h"

namespace pellora {

class P917 : public DonutStep {
public:
    static P917* create(QoLayerJson* layout, DessertBase* dessert) { return make<P917>(layout, dessert); }
    P917(QoLayerJson* layout, DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::RollingPin; }
    void onEnterTransitionDidFinish() override;

private:
    /// One touch on the board. The lengths are those rolled when the dough, or the pin's picture, last changed.
    struct Roll {
        Vec2 start{0, 0};
        Vec2 direction{0, 0};
        float lengthAtFlattening = 0;
        float lengthAtTurn = 0;
    };

    void boardIn();
    void playRollingHint();
    void stopRollingHint();

    bool onPasteTouchAble(QoSprite* board, QoTouchEvent& event);
    bool onPasteWillMoveTo(QoSprite* board, QoTouchEvent& event);
    void onPasteTouchEnd(QoSprite* board, QoTouchEvent& event);
    float getAngleToBoard(Vec2 world) const;
    bool isOnDough(Vec2 world) const;
    void flattenDough();
    void turnPin();
    void onDoughFlat();

    RefPtr<QoSprite> board_;
    RefPtr<QoSprite> pin_;
    /// Kept paused.
    RefPtr<QoActionTimeline> flattening_;
    Roll roll_;
    int pinPicture_ = 1;
};

}
