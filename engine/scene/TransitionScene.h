// A scene change that is yet to be made: the scene that comes in, and the colour and time it fades through.
// The director carries it out, so the change keeps every rule of a fade.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Scene.h"

namespace pellora {

class TransitionScene : public Object {
public:
    static TransitionScene* create(float seconds, Scene* scene, Color color = kBlack) {
        auto* transition = make<TransitionScene>();
        transition->seconds_ = seconds;
        transition->inScene_ = scene;
        transition->color_ = color;
        return transition;
    }

    Scene* getInScene() const { return inScene_; }
    float getDuration() const { return seconds_; }
    Color getColor() const { return color_; }

private:
    float seconds_ = 0;
    RefPtr<Scene> inScene_;
    Color color_ = kBlack;
};

}
