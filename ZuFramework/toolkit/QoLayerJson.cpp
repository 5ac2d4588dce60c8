// Making layouts and their nodes, and what the two readers' playback has in common.
#include "ZuFramework/toolkit/QoLayerJson.h"

#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoLayerJson1x.h"
#include "ZuFramework/toolkit/QoLayerJson2x.h"
#include "ZuFramework/toolkit/QoLayoutReading.h"
#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "engine/core/AskedNames.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/StrictJson.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

Node* createSkeletonNode(const std::string& skeletonFile, const std::string& atlasFile) {
    QoSkeletonAnimation* skeleton = QoSkeletonAnimation::createWithFile(skeletonFile, atlasFile, 1);
    if (skeleton) {
        skeleton->setSkeletonDataFile(skeletonFile);
        skeleton->setAtlasFile(atlasFile);
    }
    return skeleton;
}

// With no timeline `done` is dropped uncalled, so nothing that must happen in any case may rest on
// it alone.
QoActionTimeline* endingWith(QoActionTimeline* timeline, std::function<void()> done) {
    if (timeline) timeline->setLastFrameCallback(std::move(done));
    return timeline;
}

}

QoLayerJson* QoLayerJson::create(const std::string& file) {
    const Json document = readJsonFromFile(file);
    // An absent document has no `widgetTree` and so falls to the newer reader, whose reading then
    // fails. The cast gives both branches one type, as neither reader's pointer converts to the
    // other's.
    QoLayerJson* layout = isJson1x(document) ? static_cast<QoLayerJson*>(make<QoLayerJson1x>()) : make<QoLayerJson2x>();
    return (layout->complete_ = layout->initFromJson(document, file)) ? layout : nullptr;
}

// In a window of 1000 by 600 the layout's middle lands on 500, 300. The anchor must count for
// positioning, or that point would not be the layout's middle.
void QoLayerJson::centreInWindow() {
    setAnchorPoint(kAnchorCenter);
    setIgnoreAnchorPointForPosition(false);
    setPosition(View::instance().getWinSize().center());
}

bool QoLayerJson::initFromJson(const Json& document, const std::string& file) {
    jsonFileName_ = file;
    // Readers call this base version before they build, so reading a second file into the same
    // layout does not add to the first one's nodes and names.
    clearTree();
    return bool(document);
}

void QoLayerJson::clearTree() {
    removeAllChildren();
    subNodes_.clear();
    unmadeSkeletons_.clear();
}

// The call is virtual and the reader is already fixed by the object's class: unlike `create`, this
// does not look at the format, so an older layout refuses a file without `widgetTree`.
bool QoLayerJson::initFromJsonFile(const std::string& file) {
    return complete_ = initFromJson(readJsonFromFile(file), file);
}

std::string QoLayerJson::getUnmadeSkeletonFiles(std::string_view key) const {
    const auto unmade = unmadeSkeletons_.find(key);
    return unmade == unmadeSkeletons_.end() ? "" : unmade->second;
}

Node* QoLayerJson::createJsonNodeByType(const std::string& key, JsonNodeType kind, const std::string& file,
                                        const std::string& file2, bool flag) {
    switch (kind) {
        case JsonNodeType::Layer: return QoLayer::create();
        case JsonNodeType::Sprite: return QoSprite::create();
        case JsonNodeType::Button: return QoButton::create();
        case JsonNodeType::Label:
        // Both label kinds are one class; the font that the options set later tells them apart.
        case JsonNodeType::BitmapLabel: return make<Label>();
        case JsonNodeType::Skeleton: {
            Node* skeleton = createSkeletonNode(file, file2);
            // Kept by node name, so a second failure under the same name replaces the first. The
            // text for `a.json` and `a.atlas` is "a.json or a.atlas".
            if (!skeleton) unmadeSkeletons_.insert_or_assign(key, file + " or " + file2);
            return skeleton;
        }
        case JsonNodeType::ScrollView:
        case JsonNodeType::ListView:
        case JsonNodeType::PageView:
            return flag ? static_cast<Node*>(QoHScrollLayer::create()) : QoVScrollLayer::create();
        // The kinds without a case, such as particles and nested layouts, are left to a reader
        // that overrides this method.
        default: return nullptr;
    }
}

// Null passes through, so a factory's result can be wrapped without a check.
Node* QoLayerJson::cascading(Node* node) {
    if (node) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    return node;
}

void QoLayerJson::requireClip(std::string_view name, bool found) const {
    requireName(found, {jsonFileName_, "clip", name});
}

// Answers false so that a caller can log and fail in one return. The file `a.json` with the reason
// "bad key" is logged as "a.json (bad key)".
bool QoLayerJson::refuse(const std::string& file, std::string_view reason) {
    logMissing("layout", reason.empty() ? file : file + " (" + std::string(reason) + ")");
    return false;
}

// Only a `strict::Refusal` becomes false; other exceptions go on to the caller. Whatever `read`
// had built by then remains, so a caller that makes nodes must clear them itself.
bool QoLayerJson::readTree(const std::string& file, const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const strict::Refusal& refusal) {
        return refuse(file, refusal.what());
    }
}

// A reader that lacks this way of playing keeps the default: null, with `started` never called.
QoActionTimeline* QoLayerJson::playAnimationOnly(std::string_view, bool, bool, Node*, const TimelineCallback&) {
    return nullptr;
}

QoActionTimeline* QoLayerJson::playAnimationFramesOnly(std::string_view, bool, bool, Node*, const TimelineCallback&) {
    return nullptr;
}

QoActionTimeline* QoLayerJson::playAnimationRelative(Node*, std::string_view, bool, bool, const TimelineCallback&) {
    return nullptr;
}

QoActionTimeline* QoLayerJson::playOnlyThen(std::string_view name, std::function<void()> done) {
    return endingWith(playAnimationOnly(name), std::move(done));
}

QoActionTimeline* QoLayerJson::playFramesThen(std::string_view name, std::function<void()> done) {
    return endingWith(playAnimationFramesOnly(name), std::move(done));
}

void QoLayerJson::rewindAndStopByTag(int tag) {
    // Looks only at actions on the layout itself, so a clip that runs on another target is not
    // found. The cast passes over an action that has the tag but is no timeline.
    if (auto* timeline = dynamic_cast<Timeline*>(getActionByTag(tag))) timeline->rewindAndStop();
}

std::string QoLayerJson::readJsonFileData(const std::string& file) {
    return Files::instance().read(file).value_or("");
}

Json QoLayerJson::readJsonFromFile(const std::string& file) {
    std::string fault;
    Json document = parseJson(readJsonFileData(file), &fault);
    // The fault is only logged here; the caller learns of it from the absent document.
    if (!document) refuse(file, fault);
    return document;
}

const Json* QoLayerJson::Json_getItemAt(const Json& object, int index) {
    const Json& item = object.at(index);
    // Callers test a pointer, so the absent value becomes null. The pointer owns nothing: the
    // document must outlive it.
    return item ? &item : nullptr;
}

bool QoLayerJson::Json_getBool(const Json& object, std::string_view key, bool fallback) {
    return layout::flag(object[key], fallback);
}

void QoLayerJson::scanForPreload(const std::string& file, PreloadJsonResourceInfo& result) {
    const Json document = readJsonFromFile(file);
    // A refusal halfway leaves in `result` what was added before it. Only the older reader gets
    // the file name, since its sprite sheets are named relative to the layout's folder.
    readTree(file, [&] {
        if (isJson1x(document)) {
            QoLayerJson1x::parseJsonPreloadRoot(result, document, file);
        } else {
            QoLayerJson2x::parseJsonPreloadRoot(result, document);
        }
    });
}

}
