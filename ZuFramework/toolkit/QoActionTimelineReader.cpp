// Reads the "Animation" and "AnimationList" of a layout file.
#include <algorithm>
#include <array>

#include "ZuFramework/toolkit/QoActionTimeline.h"
#include "ZuFramework/toolkit/QoInnerActionFrame.h"
#include "ZuFramework/toolkit/QoLayerJson2x.h"
#include "ZuFramework/toolkit/QoLayoutReading.h"
#include "engine/timeline/Track.h"

namespace pellora {
namespace {

using Key = QoActionTimeline::Key;
using KeyReader = Key (*)(const Json&);

constexpr auto kKeyReaders = std::to_array<layout::Named<KeyReader>>({
    {"VisibleForFrame", &QoActionTimeline::readVisibleFrame},
    {"Position", &QoActionTimeline::readPositionFrame},
    {"Scale", &QoActionTimeline::readScaleFrame},
    {"RotationSkew", &QoActionTimeline::readRotationSkewFrame},
    {"CColor", &QoActionTimeline::readColorFrame},
    {"FrameEvent", &QoActionTimeline::readEventFrame},
    {"FileData", &QoActionTimeline::readTextureFrame},
    {"Alpha", &QoActionTimeline::readAlphaFrame},
    {"AnchorPoint", &QoActionTimeline::readAnchorPointFrame},
    {"ZOrder", &QoActionTimeline::readZOrderFrame},
    {"ActionValue", &QoActionTimeline::readInnerActionFrame},
});

constexpr auto kInnerActionTypes = std::to_array<layout::Named<QoInnerActionFrame::Type>>({
    {"LoopAction", QoInnerActionFrame::Type::Loop},
    {"NoLoopAction", QoInnerActionFrame::Type::Once},
});

}

QoActionTimeline* QoActionTimeline::createActionTimeline(const Json& content) {
    const Json& animation = layout::group(content["Animation"]);
    const int frameCount = layout::whole(animation["Duration"]);
    if (frameCount < 1) return nullptr;

    const float speed = layout::number(animation["Speed"], 1);
    auto* timeline = make<QoActionTimeline>(frameCount, speed > 0 ? speed : 1);
    for (const Json& clip : layout::list(content["AnimationList"])) {
        timeline->addClip(
            {layout::text(clip["Name"]), layout::whole(clip["StartIndex"]), layout::whole(clip["EndIndex"])});
    }
    for (const Json& track : layout::list(animation["Timelines"])) timeline->addTrack(readTimeline(track));
    return timeline;
}

Track QoActionTimeline::readTimeline(const Json& object) {
    Track track(layout::whole(object["ActionTag"]));
    const KeyReader readKey = layout::lookUp(kKeyReaders, object["Property"], KeyReader{});
    if (!readKey) return track;

    for (const Json& frame : layout::list(object["Frames"])) {
        Key key = readKey(layout::group(frame));
        key->frameIndex = layout::whole(frame["FrameIndex"]);
        key->tweened = layout::flag(frame["Tween"], true);
        readFrameEasingData(*key, frame);
        track.addKey(std::move(key));
    }
    return track;
}

void QoActionTimeline::readFrameEasingData(Keyframe& key, const Json& frame) {
    const Json& easing = layout::group(frame["EasingData"]);
    if (!easing) return;
    key.tween.type = layout::whole(easing["Type"], Tween::kLinear);
    for (const Json& point : layout::list(frame["Points"])) {
        key.tween.points.emplace_back(layout::number(layout::group(point)["X"]), layout::number(point["Y"]));
    }
}

Key QoActionTimeline::readVisibleFrame(const Json& frame) {
    return std::make_unique<VisibleFrame>(layout::flag(frame["Value"], true));
}

Key QoActionTimeline::readPositionFrame(const Json& frame) {
    return std::make_unique<PositionFrame>(QoLayerJson2x::parseJsonPosition(frame));
}

Key QoActionTimeline::readScaleFrame(const Json& frame) {
    return std::make_unique<ScaleFrame>(QoLayerJson2x::parseJsonPosition(frame));
}

Key QoActionTimeline::readRotationSkewFrame(const Json& frame) {
    return std::make_unique<RotationSkewFrame>(QoLayerJson2x::parseJsonPosition(frame));
}

Key QoActionTimeline::readAnchorPointFrame(const Json& frame) {
    return std::make_unique<AnchorPointFrame>(QoLayerJson2x::parseJsonPosition(frame));
}

Key QoActionTimeline::readColorFrame(const Json& frame) {
    return std::make_unique<ColorFrame>(QoLayerJson2x::parseJsonColor(frame["Color"]));
}

Key QoActionTimeline::readAlphaFrame(const Json& frame) {
    return std::make_unique<AlphaFrame>(layout::readChannel(frame["Value"]));
}

Key QoActionTimeline::readZOrderFrame(const Json& frame) {
    return std::make_unique<ZOrderFrame>(layout::whole(frame["Value"]));
}

Key QoActionTimeline::readEventFrame(const Json& frame) {
    return std::make_unique<EventFrame>(layout::text(frame["Value"]));
}

Key QoActionTimeline::readTextureFrame(const Json& frame) {
    const Json& file = layout::group(frame["TextureFile"]);
    return std::make_unique<TextureFrame>(
        layout::text(file[layout::text(file["Type"]) == "Normal" ? "Path" : "Plist"]));
}

Key QoActionTimeline::readInnerActionFrame(const Json& frame) {
    auto key = std::make_unique<QoInnerActionFrame>();
    key->type = layout::lookUp(kInnerActionTypes, frame["InnerActionType"], QoInnerActionFrame::Type::SingleFrame);
    key->singleFrameIndex = layout::whole(frame["SingleFrameIndex"]);
    key->clipName = layout::text(frame["CurrentAniamtionName"], QoInnerActionFrame::kAllClips);
    return key;
}

}
