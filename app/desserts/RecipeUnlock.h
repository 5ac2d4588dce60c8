// The screen that celebrates a dessert made to a recipe: a photo for a new recipe, a heart for a known one.
#pragma once

#include "ZuFramework/toolkit/QoLayer.h"

namespace pellora {

class RecipeUnlock : public QoLayer {
public:
    static RecipeUnlock* create();
    void setFinishCallback(Callback callback);
};

}
