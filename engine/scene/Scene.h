// The root of a node tree. The director runs one at a time.
#pragma once

#include "engine/scene/Layer.h"

namespace pellora {

class Scene : public Layer {
public:
    static Scene* holding(Node* content) {
        auto* scene = make<Scene>();
        scene->addChild(content);
        return scene;
    }
};

}
