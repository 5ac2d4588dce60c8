// The fridge from which fruit is taken: the layout's bowls "bowl01" to "bowl08", each tagged with its fruit, and the
// clip "fruitHint", which shows what to do with them until one is touched.
#pragma once

#include "app/steps/kit/Props.h"
#include "app/steps/kit/RepeatingHint.h"

namespace pellora {

class Fridge {
public:
    /// `handlers.began` comes once the fridge has let the bowl go, while it is still at home; it lifts the bowl.
    /// The hint's actions are tagged for `family` (see `RepeatingHint`).
    Fridge(Stage* stage, const props::Handlers& handlers, int family);

    /// Enables the bowls and shows the hint at once.
    void open();
    void setEnabled(bool enabled);
    void showBowlHint() { hint_.start(); }
    void stopBowlHint() { hint_.stop(); }

private:
    std::vector<RefPtr<QoSprite>> bowls_;
    RepeatingHint hint_;
    /// A bowl that is flying home enables itself, whatever has happened meanwhile.
    bool enabled_ = false;
};

}
