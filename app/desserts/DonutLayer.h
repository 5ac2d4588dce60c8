// The donut: fried in the chosen shape and flavour, with the cream that the player painted on it and its grains.
// It is served in a paper.
#pragma once

#include "app/desserts/DessertBase.h"

namespace pellora {

class DonutLayer : public DessertBase {
public:
    /// In the writable folder. Every cream step writes it anew.
    static constexpr char kCreamFile[] = "p918cream.png";

    static DonutLayer* create(int shape);

    void initEat() override;

private:
    void initWithGameInfo(int shape);
    void restoreCream();
};

}
