/*
 * When the outer timeline reaches a key, starts a copy of the nested layer's own timeline on that
 * layer, either held at one frame or playing a clip once or in a loop.
 */
#include "ZuFramework/toolkit/QoInnerActionFrame.h"

#include <algorithm>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "engine/core/Log.h"

namespace pellora {
namespace {

Clip chooseClip(const QoInnerActionFrame& key, const QoLayerJson& nested) {
    const Timeline& timeline = *nested.getActionTimeline();
    if (key.clipName == QoInnerActionFrame::kAllClips) return {{}, 0, timeline.getFrameCount()};
    if (key.clipName) {
        if (const Clip* clip = timeline.findClip(*key.clipName)) return *clip;
        logMissing("clip", nested.getJsonFileName() + ":" + *key.clipName);
    }
    // Also the fallback for a clip name that was not found.
    return {{}, key.startFrame, key.endFrame};
}

}

void QoInnerActionFrame::onReached(Timeline& outer, Node* node) const {
    auto* nested = dynamic_cast<QoLayerJson*>(node);
    if (!nested || !nested->getActionTimeline()) return;

    QoActionTimeline* inner = nested->getActionTimeline()->clone();
    inner->startWithTarget(nested);
    if (type == Type::SingleFrame) {
        inner->gotoFrameAndPause(singleFrameIndex);
        return;
    }
    const Clip clip = chooseClip(*this, *nested);
    // Cuts the clip to what is left of the outer timeline: 50 frames started at frame 40 of 60
    // play only 20.
    const int length = std::min(clip.endFrame - clip.startFrame, outer.getFrameCount() - frameIndex);
    inner->gotoFrameAndPlay(clip.startFrame, clip.startFrame + length, type == Type::Loop);
}

}
