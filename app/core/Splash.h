// The first scene. It shows nothing itself: while the platform shows its launch picture, it builds the home scene.
#pragma once

#include <cstdint>

#include "engine/scene/Scene.h"

namespace pellora {

class Splash : public Layer {
public:
    static Scene* createScene();
    Splash();

    void onEnterTransitionDidFinish() override;

private:
    void onCreateNextScene();
    void onGotoNextScene();

    std::int64_t creationTime_;
    RefPtr<Scene> nextScene_;
};

}
