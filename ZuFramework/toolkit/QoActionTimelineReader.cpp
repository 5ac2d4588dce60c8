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

// Maps a track's "Property" to the function that reads the value of its keys. A new kind of key
// needs a reader and a row here; the fields that all keys share are filled in by `readTimeline`.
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

// Names outside this table fall back to `SingleFrame` in `readInnerActionFrame`.
constexpr auto kInnerActionTypes = std::to_array<layout::Named<QoInnerActionFrame::Type>>({
    {"LoopAction", QoInnerActionFrame::Type::Loop},
    {"NoLoopAction", QoInnerActionFrame::Type::Once},
});

}

// A layout without a timeline has no "Animation"; one with it has every key below written, as each track and clip has.
QoActionTimeline* QoActionTimeline::createActionTimeline(const Json& content) {
    const Json& animation = layout::group(content["Animation"]);
    if (!animation) return nullptr;
    const int frameCount = layout::whole(layout::required(animation, "Duration"));
    // A timeline shorter than one frame counts as none, so callers must expect null even when
    // "Animation" is present.
    if (frameCount < 1) return nullptr;

    const float speed = layout::number(layout::required(animation, "Speed"));
    // A speed of 0 or below is replaced by 1, so the timeline neither stands still nor runs
    // backwards.
    auto* timeline = make<QoActionTimeline>(frameCount, speed > 0 ? speed : 1);
    // The clips are listed beside "Animation" in the content object, not inside it.
    for (const Json& clip : layout::list(layout::required(content, "AnimationList"))) {
        const auto whole = [&](std::string_view key) { return layout::whole(layout::required(clip, key)); };
        // Braces evaluate from left to right, so the clip passes through `layout::group` before
        // the two frame numbers are read from it.
        timeline->addClip(
            {layout::text(layout::required(layout::group(clip), "Name")), whole("StartIndex"), whole("EndIndex")});
    }
    for (const Json& track : layout::list(layout::required(animation, "Timelines"))) {
        timeline->addTrack(readTimeline(track));
    }
    return timeline;
}

Track QoActionTimeline::readTimeline(const Json& object) {
    // The object passes through `layout::group` here, before the reads below use it directly.
    Track track(layout::whole(layout::required(layout::group(object), "ActionTag")));
    const KeyReader readKey = layout::lookUp(kKeyReaders, layout::required(object, "Property"), KeyReader{});
    // A property without a reader gives a track that has its tag but no keys, and its "Frames" are
    // not looked at. The rest of the layout still loads.
    if (!readKey) return track;

    for (const Json& frame : layout::list(layout::required(object, "Frames"))) {
        // The reader sets only the value of the key; index, tweening and easing follow here for
        // every kind. Each reader in the table returns a new key, so the result is used without a
        // null check.
        Key key = readKey(layout::group(frame));
        key->frameIndex = layout::whole(layout::required(frame, "FrameIndex"));
        // A frame that does not say otherwise is tweened.
        key->tweened = layout::flag(frame["Tween"], true);
        readFrameEasingData(*key, frame);
        // The key is moved into the track, so everything that has to be set on it must come before
        // this line.
        track.addKey(std::move(key));
    }
    return track;
}

void QoActionTimeline::readFrameEasingData(Keyframe& key, const Json& frame) {
    const Json& easing = layout::group(frame["EasingData"]);
    // Without easing data the key keeps the tween it was constructed with.
    if (!easing) return;
    key.tween.type = layout::whole(easing["Type"], Tween::kLinear);
    for (const Json& point : layout::list(frame["Points"])) {
        key.tween.points.emplace_back(layout::number(layout::group(point)["X"]), layout::number(point["Y"]));
    }
}

Key QoActionTimeline::readVisibleFrame(const Json& frame) {
    return std::make_unique<VisibleFrame>(layout::flag(layout::required(frame, "Value")));
}

// Position, scale, rotation skew and anchor point are all pairs of numbers and share one parser.
// Only the class of the key tells them apart, and `positionsOf` depends on that class to find the
// position keys.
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

// The colour is an object of its own under "Color", while visibility, alpha, depth order and
// events are read from "Value".
Key QoActionTimeline::readColorFrame(const Json& frame) {
    return std::make_unique<ColorFrame>(QoLayerJson2x::parseJsonColor(layout::required(frame, "Color")));
}

Key QoActionTimeline::readAlphaFrame(const Json& frame) {
    return std::make_unique<AlphaFrame>(layout::readChannel(layout::required(frame, "Value")));
}

Key QoActionTimeline::readZOrderFrame(const Json& frame) {
    return std::make_unique<ZOrderFrame>(layout::whole(layout::required(frame, "Value")));
}

Key QoActionTimeline::readEventFrame(const Json& frame) {
    return std::make_unique<EventFrame>(layout::text(layout::required(frame, "Value")));
}

Key QoActionTimeline::readTextureFrame(const Json& frame) {
    const Json& file = layout::group(layout::required(frame, "TextureFile"));
    const bool normal = layout::text(layout::required(file, "Type")) == "Normal";
    return std::make_unique<TextureFrame>(layout::text(layout::required(file, normal ? "Path" : "Plist")));
}

Key QoActionTimeline::readInnerActionFrame(const Json& frame) {
    auto key = std::make_unique<QoInnerActionFrame>();
    // Neither the type nor the clip name goes through `layout::required`. An entry with neither
    // gives a `SingleFrame` key for all clips.
    key->type = layout::lookUp(kInnerActionTypes, frame["InnerActionType"], QoInnerActionFrame::Type::SingleFrame);
    key->singleFrameIndex = layout::whole(frame["SingleFrameIndex"]);
    // The key must stay spelt exactly like this, as it is matched against the text in the file.
    // Under another spelling the name would not be found, and `kAllClips` would silently take its
    // place.
    key->clipName = layout::text(frame["CurrentAniamtionName"], QoInnerActionFrame::kAllClips);
    return key;
}

}
