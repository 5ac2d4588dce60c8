#include "app/steps/kit/Fridge.h"

#include "app/characters/HyUtils.h"
#include "app/core/Common.h"
#include "app/core/Stage.h"

namespace pellora {

Fridge::Fridge(Stage* stage, BowlCallback taken, BowlCallback dropped)
    : bowls_(props::findNumbered(stage->getSceneLayout(), "bowl%02d")), hint_(stage, "fruitHint") {
    const auto take = [this, taken = std::move(taken)](QoSprite* bowl, QoTouchEvent& event) {
        if (!enabled_) return false;
        stopBowlHint();
        taken(bowl);
        props::lift(bowl, event);
        Common::sound.play("Common:01");
        return true;
    };
    const auto drop = [dropped = std::move(dropped)](QoSprite* bowl, QoTouchEvent&) { dropped(bowl); };
    for (QoSprite* bowl : bowls_) props::prepare(bowl, {.began = take, .ended = drop});
}

void Fridge::open() {
    setEnabled(true);
    hint_.startNow();
}

void Fridge::setEnabled(bool enabled) {
    enabled_ = enabled;
    HyUtils::setEventEnable(bowls_, enabled);
}

}
