/*
 * Puts the fridge's own check in front of the step's began handler and passes the moved and ended
 * handlers on unchanged. A touch that gets through silences the hint and sounds before the step
 * sees it.
 */
#include "app/steps/kit/Fridge.h"

#include "app/characters/HyUtils.h"
#include "app/core/Common.h"
#include "app/core/Stage.h"

namespace pellora {

Fridge::Fridge(Stage* stage, const props::Handlers& handlers, int family)
    : bowls_(props::findNumbered(stage->getSceneLayout(), "bowl%02d")), hint_(stage, "fruitHint", family) {
    const auto take = [this, taken = handlers.began](QoSprite* bowl, QoTouchEvent& event) {
        // props::flyHome enables a bowl on arrival, even after setEnabled(false), so the flag has
        // to turn such a touch down.
        if (!enabled_) return false;
        stopBowlHint();
        Common::sound.play("Common:01");
        return taken(bowl, event);
    };
    for (QoSprite* bowl : bowls_)
        props::prepare(bowl, {.began = take, .moved = handlers.moved, .ended = handlers.ended});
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
