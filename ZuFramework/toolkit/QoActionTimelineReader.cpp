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

// Bounded, so that the distance between two frames always fits an int.
int readFrameIndex(const Json& index) {
    constexpr int kLimit = 1 << 24;
    return std::clamp(index.asInt(), -kLimit, kLimit);
}

}

QoActionTimeline* QoActionTimeline::createActionTimeline(const Json& content) {
    const Json& animation = content["Animation"];
    const int frameCount = readFrameIndex(animation["Duration"]);
    if (frameCount < 1) return nullptr;

    const float speed = animation["Speed"].asFloat(1);
    auto* timeline = make<QoActionTimeline>(frameCount, speed > 0 ? speed : 1);
    for (const Json& clip : content["AnimationList"]) {
        timeline->addClip(
            {clip["Name"].asString(), readFrameIndex(clip["StartIndex"]), readFrameIndex(clip["EndIndex"])});
    }
    for (const Json& track : animation["Timelines"]) timeline->addTrack(readTimeline(track));
    return timeline;
}

Track QoActionTimeline::readTimeline(const Json& object) {
    Track track(object["ActionTag"].asInt());
    const KeyReader readKey = layout::lookUp(kKeyReaders, object["Property"], KeyReader{});
    if (!readKey) return track;

    for (const Json& frame : object["Frames"]) {
        Key key = readKey(frame);
        key->frameIndex = readFrameIndex(frame["FrameIndex"]);
        key->tweened = frame["Tween"].asBool(true);
        readFrameEasingData(*key, frame);
        track.addKey(std::move(key));
    }
    return track;
}

void QoActionTimeline::readFrameEasingData(Keyframe& key, const Json& frame) {
    const Json& easing = frame["EasingData"];
    if (!easing) return;
    key.tween.type = easing["Type"].asInt(Tween::kLinear);
    for (const Json& point : frame["Points"]) key.tween.points.emplace_back(point["X"].asFloat(), point["Y"].asFloat());
}

Key QoActionTimeline::readVisibleFrame(const Json& frame) {
    return std::make_unique<VisibleFrame>(frame["Value"].asBool(true));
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
    return std::make_unique<ZOrderFrame>(frame["Value"].asInt());
}

Key QoActionTimeline::readEventFrame(const Json& frame) {
    return std::make_unique<EventFrame>(frame["Value"].asString());
}

Key QoActionTimeline::readTextureFrame(const Json& frame) {
    const Json& file = frame["TextureFile"];
    return std::make_unique<TextureFrame>(file[file["Type"].asString() == "Normal" ? "Path" : "Plist"].asString());
}

Key QoActionTimeline::readInnerActionFrame(const Json& frame) {
    auto key = std::make_unique<QoInnerActionFrame>();
    key->type = layout::lookUp(kInnerActionTypes, frame["InnerActionType"], QoInnerActionFrame::Type::SingleFrame);
    key->singleFrameIndex = frame["SingleFrameIndex"].asInt();
    key->clipName = frame["CurrentAniamtionName"].asString(QoInnerActionFrame::kAllClips);
    return key;
}

}
