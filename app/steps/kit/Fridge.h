// The fridge from which fruit is taken: the layout's bowls "bowl01" to "bowl08", each tagged with its fruit, and the
// clip "fruitHint", which shows what to do with them until one is touched.
#pragma once

#include "app/steps/kit/Props.h"
#include "app/steps/kit/RepeatingHint.h"

namespace pellora {

class Fridge {
public:
    using BowlCallback = std::function<void(QoSprite* bowl)>;

    /// `taken` comes while the bowl is still at home, just before it is lifted.
    Fridge(Stage* stage, BowlCallback taken, BowlCallback dropped);

    /// Enables the bowls and shows the hint at once.
    void open();
    void setEnabled(bool enabled);
    void showBowlHint() { hint_.start(); }
    void stopBowlHint() { hint_.stop(); }

private:
    std::vector<QoSprite*> bowls_;
    RepeatingHint hint_;
    /// A bowl that is flying home enables itself, whatever has happened meanwhile.
    bool enabled_ = false;
};

}
