#include "app/steps/kit/RepeatingHint.h"

#include "app/core/Stage.h"

namespace pellora {
namespace {

constexpr float kInterval = 5;
constexpr int kRepeatTag = 801;
constexpr int kReplayTag = 802;

}

void RepeatingHint::start() {
    QoLayerJson* layout = stage_->getSceneLayout();
    if (layout->getActionByTag(kRepeatTag)) return;
    layout->runActionRepeatForever(kInterval, stage_->whileOnStage([this] { play(); }))->setTag(kRepeatTag);
}

void RepeatingHint::startNow() {
    start();
    play();
}

void RepeatingHint::stop() {
    QoLayerJson* layout = stage_->getSceneLayout();
    layout->stopActionByTag(kRepeatTag);
    layout->rewindAndStopByTag(kReplayTag);
}

void RepeatingHint::play() {
    if (QoActionTimeline* replay = stage_->playFramesThen(clip_)) replay->setTag(kReplayTag);
}

}
