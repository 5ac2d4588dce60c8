// Small actions for the game's sequences. Those that set mix-in state do nothing on a node without the mix-in.
#pragma once

#include "engine/actions/Action.h"

namespace pellora {

// Shows the node that it is given, whichever node runs it.
struct QoActionShow {
    static Action* create(Node* node);
};

// Hides the node that it is given, whichever node runs it.
struct QoActionHide {
    static Action* create(Node* node);
};

struct QoActionSetZOrder {
    static Action* create(int zOrder);
};

struct QoActionSetEnabled {
    static Action* create(bool enabled, bool children = false);
};

struct QoActionSetUserTag {
    static Action* create(float tag);
};

struct QoActionStopEffect {
    static Action* create(int soundId);
};

// Waits from `min` up to `max` seconds, drawn anew at every start.
class QoActionDelayTimeRandom : public TimedAction {
public:
    static QoActionDelayTimeRandom* create(float min, float max);
    QoActionDelayTimeRandom(float min, float max);

    void begin(Node& node) override;

private:
    void drawDuration();

    float min_;
    float max_;
};

}
