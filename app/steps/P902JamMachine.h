// The jam step: one bowl of fruit goes into the machine's glass, and its button turns the fruit into jam on the
// dessert. Next, pressed before the button, leaves the dessert without jam.
#pragma once

#include <optional>

#include "app/core/StepBase.h"
#include "app/steps/kit/Fridge.h"

namespace pellora {

class HyHintNode;

class P902 : public StepBase {
public:
    static P902* createNode(DessertBase* dessert) { return make<P902>(dessert); }
    explicit P902(DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::Jam; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    void dropBowl(QoSprite* bowl);
    void offerButton();
    void pressButton();
    void makeJam();
    void emptyGlass();

    std::optional<Fridge> fridge_;
    RefPtr<HyHintNode> hint_;
    RefPtr<QoSprite> button_;
    RefPtr<Node> glass_;
    int jam_ = 0;
};

}
