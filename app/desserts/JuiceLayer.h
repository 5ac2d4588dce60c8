// The glass of juice, with its decorations. It is drunk rather than bitten: the surface sinks until the glass is empty.
#pragma once

#include "app/desserts/LiquidDessert.h"

namespace pellora {

class JuiceLayer : public LiquidDessert {
public:
    static JuiceLayer* create(int cupNumber);

    bool canEat() override;
    /// Drinks on until the glass is empty, or until `stopEat`.
    void eat() override;
    /// What would be too little for another sip goes down with this one.
    void stopEat() override;

    void onEnterTransitionDidFinish() override;

private:
    void initWithGameInfo();
    void drinkAni(float dt);
};

}
