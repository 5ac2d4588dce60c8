/*
 * Slides the shelf in and out with layout clips and runs its goods past once after it has come in.
 * The clip's end triggers the run-through, and a stage timer then reports that the goods have
 * settled.
 */
#include "app/steps/kit/Shelf.h"

#include "app/core/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

constexpr float kRunThroughSeconds = 1;

}

Shelf::Shelf(Stage* stage, std::string_view scrollName)
    : stage_(stage), scroll_(stage->getSceneLayout()->getSubScrollLayer(scrollName)) {
    scroll_->setTouchSwallowsTouches(false);
}

void Shelf::comeIn(std::string_view clip, Callback arrived, Callback settled) {
    // Set before the clip starts, so the shelf comes in at one end of its range and the
    // run-through can cover all of it.
    scroll_->setPositionY(scroll_->getMaxPosition());
    slide(clip, [this, arrived = std::move(arrived), settled = std::move(settled)] {
        if (arrived) arrived();
        scroll_->runAction(act::moveTo(kRunThroughSeconds, {scroll_->getPositionX(), scroll_->getMinPosition()}));
        // Timed apart from the move, which a finger on the shelf may stop.
        stage_->after(kRunThroughSeconds, settled);
    });
}

void Shelf::goOut(std::string_view clip, Callback done) {
    slide(clip, std::move(done));
}

// With a visible origin of (60, 0) the shelf's frames shift by (-60, 0).
void Shelf::slide(std::string_view clip, Callback done) {
    // A narrow screen cuts off the layout's edges, so the shelf comes further in.
    stage_->playFramesThen(clip, std::move(done))
        ->setPositionFrameOffset("shelf", -View::instance().getVisibleOrigin());
}

bool Shelf::isTouchOn(const QoBase* item, const QoTouchEvent& event) const {
    // An item scrolled out of view still has its rectangle in the world, so the finger must be
    // within the scroll layer too.
    return scroll_->containsTouchLocation(event.touch) && item->getContentRectInWorld().contains(event.touch.location);
}

void Shelf::resumeAndSettle() {
    scroll_->resumeScroll();
    scroll_->updateScrollPosition();
}

}
