/*
 * Dresses a step's layout in the shape and flavour on the record, and plays its exit. Both numbers
 * are read once, in the constructor, and go straight into the picture names. The white flash hides
 * the layout and stops the step's sounds, and stepFinishEnd waits for the time that
 * playWhiteSplash returned.
 */
#include "app/steps/DonutStep.h"

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/GameManager.h"
#include "app/desserts/DessertBase.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr Vec2 kOffScreen{-1000, 0};

// The dough is rolled before its shape is chosen.
int chosenOrFirst(int choice) {
    return choice == kNotChosen ? 1 : choice;
}

}

DonutStep::DonutStep(QoLayerJson* layout, DessertBase* dessert)
    : StepBase(dessert, layout),
      shape_(chosenOrFirst(miniGame().p901GoodsID)),
      batter_(chosenOrFirst(miniGame().p908BottleID)) {
    dessert->setPosition(kOffScreen);
}

void DonutStep::initWithGameInfo() {
    for (const int state : {1, 2}) {
        sceneLayout_->getSubSprite(format("paste%d", state))
            ->loadSpriteTexture(format("game/step_rollingpin/paste/paste%d_%d.png", batter_, state));
    }
    sceneLayout_->getSubSprite("mold")->loadSpriteTexture(format("game/step_rollingpin/cup/mold%d.png", shape_));
}

QoSprite* DonutStep::showRawDonut() {
    QoSprite* raw = sceneLayout_->getSubSprite("donutshape");
    // Shape first, flavour second: shape 3 in batter 2 is donutshape3_2.png, while the paste
    // pictures begin with the flavour.
    raw->loadSpriteTexture(format("game/step_rollingpin/donutshape/donutshape%d_%d.png", shape_, batter_));
    return raw;
}

void DonutStep::stepFinishStart(const Callback& done) {
    const float seconds = playWhiteSplash([this, done] {
        sceneLayout_->setVisible(false);
        stopOwnSounds();
        done();
    });
    after(seconds, [this] { stepFinishEnd(); });
}

}
