// A scene that has the platform play the intro video and then starts an ice cream. Nothing leads to it at present.
#pragma once

#include "engine/scene/Scene.h"

namespace pellora {

class CGMovie : public Layer {
public:
    static Scene* createScene();
    CGMovie();

    void onEnterTransitionDidFinish() override;
    void playCGMovie();
    static void gotoNextScene();
};

}
