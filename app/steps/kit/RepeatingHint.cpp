/*
 * Keeps the repeat and the running replay apart by tag on the stage's layout, so stop can end both
 * without holding pointers to them.
 */
#include "app/steps/kit/RepeatingHint.h"

#include "app/core/Stage.h"

namespace pellora {
namespace {

constexpr float kInterval = 5;

}

void RepeatingHint::start() {
    QoLayerJson* layout = stage_->getSceneLayout();
    // The tagged action itself is the record that the hint is on, so a second start cannot stack
    // another repeat.
    if (layout->getActionByTag(repeatTag_)) return;
    layout->runActionRepeatForever(kInterval, stage_->whileOnStage([this] { play(); }))->setTag(repeatTag_);
}

void RepeatingHint::startNow() {
    start();
    play();
}

void RepeatingHint::stop() {
    QoLayerJson* layout = stage_->getSceneLayout();
    layout->stopActionByTag(repeatTag_);
    layout->rewindAndStopByTag(replayTag_);
}

void RepeatingHint::play() {
    // No replay may come back, and then there is nothing to tag.
    if (QoActionTimeline* replay = stage_->playFramesThen(clip_)) replay->setTag(replayTag_);
}

}
