// An arrow that shows itself only to give a hint: it bounces, pulses, slides or turns three times, and hides again.
// Its place of rest is its saved properties.
#pragma once

#include "ZuFramework/toolkit/QoSprite.h"

namespace pellora {

class TipArrowSprite : public QoSprite {
public:
    enum class Tip { Bounce, Pulse, Slide, Turn45, Turn270, Turn90 };

    /// Both give null when the picture cannot be loaded.
    static TipArrowSprite* create(const std::string& picture, Vec2 position, float rotation, float scale);
    /// Takes over the sprite's picture and properties, and removes it. The caller adds the arrow.
    static TipArrowSprite* create(QoSprite* sprite);

    /// When set, a hint ignores its first delay.
    bool getFirstTimeNotWait() const { return firstTimeNotWait_; }
    void setFirstTimeNotWait(bool on) { firstTimeNotWait_ = on; }

    // Each sets the value, and makes it the resting one.
    void updateRotation(float degrees);
    void updatePosition(Vec2 position);
    void updateScale(float scale);

    /// Only a pulse runs `ended`.
    void playTipAni(Tip tip, bool forever, float firstDelay, float interval, Action* ended = nullptr);
    void playTipAniRapeat(Tip tip, float firstDelay);
    void playTipAniRapeatNotDelay(Tip tip, float firstDelay, Action* ended = nullptr);
    void stopTipAni();
    /// Also while it waits to begin.
    bool isPlayTipAni() const;

    void onEnter() override;

private:
    void returnToRest();
    void vanish();
    Vec2 getPointing() const;
    Action* makeTip(Tip tip, Action* ended);
    Action* makeTurn(float degrees, float seconds, float fade, float shown) const;

    bool firstTimeNotWait_ = false;
};

}
