// A picture in a cloud that pops open, sways and closes again: what somebody would like to have.
// Its origin is the tip of the cloud's tail. It starts closed.
#pragma once

#include <string>

#include "ZuFramework/toolkit/QoLayer.h"

namespace pellora {

class QoSkeletonAnimation;
class QoSprite;

class ThoughtBubble : public QoLayer {
public:
    enum class Direction { Mirrored, Drawn };

    /// Throws `BrokenInstall` when the skeleton cannot be loaded.
    static ThoughtBubble* create(float iconScale = 1);
    ThoughtBubble(QoSkeletonAnimation* skeleton, float iconScale);

    void setToughtContent(const std::string& picture);
    void scaleThoughtThing(float scale);
    QoSkeletonAnimation* getSkeleton() const;

    void show();
    /// Open at once.
    void showDirect();
    void hide();

    /// For when the bubble has opened.
    void setShowCallback(Callback callback) { showCallback_ = std::move(callback); }
    /// For a tap on the cloud.
    void setOnPromptTouchAble(TouchCallback callback) { promptCallback_ = std::move(callback); }

    /// Swaps the animation for its twin of that side, in mid-flight.
    void changeBubbleDirection(Direction direction);
    /// Mirrors all but the picture.
    void changeLayerDirection(Direction direction);

private:
    enum class Phase { Opening, Open, Closing, Closed };

    Phase getPhase() const;
    void play(Phase phase);
    void reveal(Phase phase);
    /// Only inside the cloud's click box, and only one tap in half a second.
    bool onThoughtTouchable(Node* node, QoTouchEvent& event);
    void onThoughtClick(Node* node, QoTouchEvent& event);
    void onSkeletonCompleted();

    Direction bubbleDirection_ = Direction::Drawn;
    RefPtr<QoLayer> inner_;
    RefPtr<QoSkeletonAnimation> skeleton_;
    RefPtr<QoSprite> icon_;
    Callback showCallback_;
    TouchCallback promptCallback_;
};

}
