// The walk over an older layout file's tree, and the keys of its nodes.
#include "ZuFramework/toolkit/QoLayerJson1x.h"

#include <array>

#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoLayoutReading.h"
#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "engine/core/Files.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

using Kind = JsonNodeType;

constexpr auto kKinds = std::to_array<layout::Named<Kind>>({
    {"ImageView", Kind::Sprite},
    {"Panel", Kind::Layer},
    {"Button", Kind::Button},
    {"Label", Kind::Label},
    {"ZuKobrelView", Kind::Skeleton},
    {"LabelBMFont", Kind::BitmapLabel},
    {"ScrollView", Kind::ScrollView},
    {"ListView", Kind::ListView},
    {"PageView", Kind::PageView},
});

constexpr float kDefaultFontSize = 20;
constexpr int kVerticalDirection = 1;

Size readSize(const Json& options) {
    return {options["width"].asFloat(), options["height"].asFloat()};
}

bool hasOwnSize(const Json& options) {
    return !options["ignoreSize"].asBool(true);
}

Color readColor(const Json& options, const std::string& prefix) {
    return {layout::readChannel(options[prefix + 'R']), layout::readChannel(options[prefix + 'G']),
            layout::readChannel(options[prefix + 'B'])};
}

template <class Alignment>
Alignment readAlignment(const Json& item) {
    return static_cast<Alignment>(std::clamp(item.asInt(static_cast<int>(Alignment::Center)), 0, 2));
}

void readLookAndSize(const Json& options, Node& node) {
    node.setColor(readColor(options, "color"));
    node.setOpacity(layout::readChannel(options["opacity"]));
    if (hasOwnSize(options)) node.setContentSize(readSize(options));
}

void readLayerOptions(const Json& options, QoLayer& layer) {
    layer.setContentSize(readSize(options));
    if (options["clipAble"].asBool()) layer.setClipArea(layer.getSelfRectInNode(), false);
}

void readScrollOptions(const Json& options, Kind kind, QoScrollLayer& scroll) {
    scroll.setContentSize(readSize(options));
    // Only a mark: the layer works out its window when it builds its content.
    if (options["editorClipAble"].asBool()) scroll.setClipArea({}, false);
    scroll.setPaged(kind == Kind::PageView);
}

void readLabelOptions(const Json& options, Label& label) {
    const Size area{options["areaWidth"].asFloat(), options["areaHeight"].asFloat()};
    if (area.width != 0 && area.height != 0) label.setDimensions(area);
    label.setTextColor(readColor(options, "color"));
    label.setOpacity(layout::readChannel(options["opacity"]));
    label.setFontSize(options["fontSize"].asFloat(kDefaultFontSize));
    label.setFontFile(options["fontName"].asString());
    label.setAlignment(readAlignment<TextHAlignment>(options["hAlignment"]),
                       readAlignment<TextVAlignment>(options["vAlignment"]));
    label.setString(options["text"].asString());
}

void readBitmapLabelOptions(const Json& options, Label& label) {
    label.setBitmapFont(QoLayerJson1x::getJsonOptionsPath(options, "fileNameData"));
    label.setString(options["text"].asString());
    readLookAndSize(options, label);
}

void readCommonOptions(const Json& options, Node& node) {
    node.setLocalZOrder(options["ZOrder"].asInt());
    node.setPosition({options["x"].asFloat(), options["y"].asFloat()});
    node.setScaleXY({options["scaleX"].asFloat(1), options["scaleY"].asFloat(1)});
    node.setAnchorPoint(
        {options["anchorPointX"].asFloat(kAnchorCenter.x), options["anchorPointY"].asFloat(kAnchorCenter.y)});
    node.setRotation(options["rotation"].asFloat());
    node.setTag(options["tag"].asInt());
    node.setVisible(options["visible"].asBool(true));
    // The touch rectangle lies about the anchor, so it waits for that.
    if (auto* skeleton = dynamic_cast<QoSkeletonAnimation*>(&node); skeleton && hasOwnSize(options)) {
        skeleton->setTouchAbleSize(readSize(options));
    }
    if (QoBase* base = QoBase::convertToQoBase(&node)) base->saveCurrentProperties();
}

}

QoLayerJson1x* QoLayerJson1x::create(const std::string& file) {
    auto* layout = make<QoLayerJson1x>();
    return layout->initFromJsonFile(file) ? layout : nullptr;
}

bool QoLayerJson1x::initFromJson(const Json& document, const std::string& file) {
    QoLayerJson::initFromJson(document, file);
    const Json& root = document["widgetTree"];
    if (!root.isObject()) return refuse(file);

    const std::vector<SpriteSheet> sheets = listSpriteSheets(document, file);
    usesSpriteFrames_ = !sheets.empty();
    for (const SpriteSheet& sheet : sheets) {
        SpriteFrameCache::instance().addSpriteFramesWithFile(sheet.listFile, sheet.imageFile);
    }
    readJsonNode(root, this);
    readAllJsonAnimation(document["animation"]);
    return true;
}

std::vector<QoLayerJson1x::SpriteSheet> QoLayerJson1x::listSpriteSheets(const Json& document, const std::string& file) {
    const Json& lists = document["textures"];
    const Json& images = document["texturesPng"];
    if (lists.size() != images.size()) return {};

    std::vector<SpriteSheet> sheets;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        sheets.push_back(
            {Files::siblingOf(file, lists.at(i).asString()), Files::siblingOf(file, images.at(i).asString())});
    }
    return sheets;
}

Kind QoLayerJson1x::getJsonNodeType(const Json& object) {
    return layout::lookUp(kKinds, object["classname"], Kind::Unknown);
}

std::string QoLayerJson1x::getJsonOptionsPath(const Json& options, std::string_view key) {
    return options[key]["path"].asString();
}

Node* QoLayerJson1x::createJsonNodeByType(const std::string& key, Kind kind, const std::string& file,
                                          const std::string& file2, bool flag) {
    return cascading(QoLayerJson::createJsonNodeByType(key, kind, file, file2, flag));
}

Node* QoLayerJson1x::createAndReadJsonNode(const Json& object) {
    const Kind kind = getJsonNodeType(object);
    const Json& options = object["options"];
    const std::string key = options["name"].asString();
    const bool horizontal = layout::isScrollKind(kind) && options["direction"].asInt() != kVerticalDirection;
    Node* node =
        kind == Kind::Skeleton ? createSkeleton(key, options) : createJsonNodeByType(key, kind, {}, {}, horizontal);
    if (!node) return nullptr;

    node->setName(key);
    addSubNode(key, node);
    readJsonNode(object, node);
    readJsonNodeCompleted(key, node);
    return node;
}

void QoLayerJson1x::readJsonNode(const Json& object, Node* node) {
    // The root is the layout itself, whatever the file calls it.
    const Kind kind = node == this ? Kind::Layer : getJsonNodeType(object);
    readJsonNodeOptions(object["options"], node, kind);
    for (const Json& childObject : object["children"]) {
        Node* child = createAndReadJsonNode(childObject);
        if (!child) continue;
        node->addChild(child);
        child->setPosition(child->getPosition() + node->getAnchorPointInPoints());
        if (QoBase* base = QoBase::convertToQoBase(child)) base->saveCurrentPosition();
        layout::buildScrollContent(child);
    }
    if (kind == Kind::ListView) layout::fitListView(node);
}

void QoLayerJson1x::readJsonNodeOptions(const Json& options, Node* node, Kind kind) {
    switch (kind) {
        case Kind::Layer: readLayerOptions(options, dynamic_cast<QoLayer&>(*node)); break;
        case Kind::Sprite: readSpriteOptions(options, "fileNameData", dynamic_cast<QoSprite&>(*node)); break;
        case Kind::Button: readButtonOptions(options, dynamic_cast<QoButton&>(*node)); break;
        case Kind::Label: readLabelOptions(options, dynamic_cast<Label&>(*node)); break;
        case Kind::BitmapLabel: readBitmapLabelOptions(options, dynamic_cast<Label&>(*node)); break;
        case Kind::ScrollView:
        case Kind::ListView:
        case Kind::PageView: readScrollOptions(options, kind, dynamic_cast<QoScrollLayer&>(*node)); break;
        default: break;
    }
    readCommonOptions(options, *node);
}

Node* QoLayerJson1x::createSkeleton(const std::string& key, const Json& options) {
    const Json custom = readCustomProperty(options);
    if (!custom["JsonFile"] || !custom["AtlasFile"]) return nullptr;

    Node* node =
        createJsonNodeByType(key, Kind::Skeleton, custom["JsonFile"].asString(), custom["AtlasFile"].asString());
    layout::startSkeleton(node, custom["Skin"].asString(), custom["Animation"].asString(), custom["AniLoop"].asBool());
    return node;
}

void QoLayerJson1x::readButtonOptions(const Json& options, QoButton& button) const {
    // A button keeps the first size that it is given, so its own goes before its picture's.
    if (hasOwnSize(options)) button.setContentSize(readSize(options));
    button.setNormalFileName(getJsonOptionsPath(options, "normalData"));
    readSpriteOptions(options, "normalData", button);
    if (const std::string pressed = getJsonOptionsPath(options, "pressedData"); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        button.noClickMoveEffect();
    }
    if (const std::string disabled = getJsonOptionsPath(options, "disabledData"); !disabled.empty()) {
        button.setDisabledFileName(disabled);
    }
    if (options["text"] && options["fontName"]) {
        button.setTitle(options["text"].asString(), options["fontName"].asString(),
                        options["fontSize"].asFloat(kDefaultFontSize), readColor(options, "textColor"));
    }
}

void QoLayerJson1x::readSpriteOptions(const Json& options, std::string_view pictureKey, QoSprite& sprite) const {
    if (const std::string picture = getJsonOptionsPath(options, pictureKey); !picture.empty()) {
        usesSpriteFrames_ ? sprite.initWithSpriteFrameName(picture) : sprite.initWithFile(picture);
    }
    sprite.setFlippedX(options["flipX"].asBool());
    sprite.setFlippedY(options["flipY"].asBool());
    readLookAndSize(options, sprite);
}

}
