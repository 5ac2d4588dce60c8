// The walk over an older layout file's tree, and the keys of its nodes.
#include "ZuFramework/toolkit/QoLayerJson1x.h"

#include <array>

#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoLayoutReading.h"
#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "engine/core/Files.h"
#include "engine/core/StrictJson.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

using Kind = JsonNodeType;

// Maps the file's class names to node kinds. Here `ImageView` makes a sprite, not the kind of the
// same name. A class that is not listed becomes `Unknown`, for which no node is made, and its
// children are skipped with it.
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
    return {layout::number(options["width"]), layout::number(options["height"])};
}

// A missing `ignoreSize` counts as true, so the size in the file is used only where the file says
// false outright.
bool hasOwnSize(const Json& options) {
    return !layout::flag(options["ignoreSize"], true);
}

// The prefix picks one of several colours in the same options: "color" reads `colorR`, `colorG`
// and `colorB`, while "textColor" reads `textColorR` and so on.
Color readColor(const Json& options, const std::string& prefix) {
    return {layout::readChannel(options[prefix + 'R']), layout::readChannel(options[prefix + 'G']),
            layout::readChannel(options[prefix + 'B'])};
}

template <class Alignment>
Alignment readAlignment(const Json& item) {
    // Clamped before the cast, so that a stray number cannot make a value outside 0 to 2: 7
    // becomes 2, and -1 becomes 0.
    return static_cast<Alignment>(std::clamp(layout::whole(item, static_cast<int>(Alignment::Center)), 0, 2));
}

void readLookAndSize(const Json& options, Node& node) {
    node.setColor(readColor(options, "color"));
    node.setOpacity(layout::readChannel(options["opacity"]));
    if (hasOwnSize(options)) node.setContentSize(readSize(options));
}

void readLayerOptions(const Json& options, QoLayer& layer) {
    // Must come before the clip, whose rectangle is taken from this size.
    layer.setContentSize(readSize(options));
    if (layout::flag(options["clipAble"])) layer.setClipArea(layer.getSelfRectInNode(), false);
}

void readScrollOptions(const Json& options, Kind kind, QoScrollLayer& scroll) {
    scroll.setContentSize(readSize(options));
    // Only a mark: the layer works out its window when it builds its content.
    if (layout::flag(options["editorClipAble"])) scroll.setClipArea({}, false);
    scroll.setPaged(kind == Kind::PageView);
}

void readLabelOptions(const Json& options, Label& label) {
    const Size area{layout::number(options["areaWidth"]), layout::number(options["areaHeight"])};
    // Both sides must be given: an area of 200 by 0 leaves the label without fixed dimensions.
    if (area.width != 0 && area.height != 0) label.setDimensions(area);
    label.setTextColor(readColor(options, "color"));
    label.setOpacity(layout::readChannel(options["opacity"]));
    label.setFontSize(layout::fontSize(options["fontSize"], kDefaultFontSize));
    label.setFontFile(layout::text(options["fontName"]));
    label.setAlignment(readAlignment<TextHAlignment>(options["hAlignment"]),
                       readAlignment<TextVAlignment>(options["vAlignment"]));
    label.setString(layout::text(options["text"]));
}

void readBitmapLabelOptions(const Json& options, Label& label) {
    label.setBitmapFont(QoLayerJson1x::getJsonOptionsPath(options, "fileNameData"));
    label.setString(layout::text(options["text"]));
    // A bitmap label takes its colour as a node, through `setColor`, where the other label kind
    // sets a text colour.
    readLookAndSize(options, label);
}

// Runs last for each kind, after the options of its own. The position set here is still the one in
// the file; for a child, `readJsonNode` shifts it once the parent is known.
void readCommonOptions(const Json& options, Node& node) {
    node.setLocalZOrder(layout::whole(options["ZOrder"]));
    node.setPosition({layout::number(options["x"]), layout::number(options["y"])});
    // Scale falls back to 1 and the anchor to the centre, so a node that leaves them out is
    // neither shrunk to nothing nor hung by its corner.
    node.setScaleXY({layout::number(options["scaleX"], 1), layout::number(options["scaleY"], 1)});
    node.setAnchorPoint({layout::number(options["anchorPointX"], kAnchorCenter.x),
                         layout::number(options["anchorPointY"], kAnchorCenter.y)});
    node.setRotation(layout::number(options["rotation"]));
    node.setTag(layout::whole(options["tag"]));
    node.setVisible(layout::flag(options["visible"], true));
    // The touch rectangle lies about the anchor, so it waits for that.
    if (auto* skeleton = dynamic_cast<QoSkeletonAnimation*>(&node); skeleton && hasOwnSize(options)) {
        skeleton->setTouchAbleSize(readSize(options));
    }
    // Has to follow all the setters above, since it records the values they leave.
    if (QoBase* base = QoBase::convertToQoBase(&node)) base->saveCurrentProperties();
}

}

QoLayerJson1x* QoLayerJson1x::create(const std::string& file) {
    auto* layout = make<QoLayerJson1x>();
    // Takes the older format only: a file without a `widgetTree` object gives null, where the base
    // class's `create` would pick the other reader.
    return layout->initFromJsonFile(file) ? layout : nullptr;
}

bool QoLayerJson1x::initFromJson(const Json& document, const std::string& file) {
    if (!QoLayerJson::initFromJson(document, file)) return false;
    const Json& root = document["widgetTree"];
    if (!root.isObject()) return refuse(file);

    const bool read = readTree(file, [&] {
        // The sheets are listed and registered before the walk, because sprites look up their
        // frames while they are being read.
        const std::vector<SpriteSheet> sheets = listSpriteSheets(document, file);
        // Decides for the whole layout how `readSpriteOptions` takes a picture's path, so it too
        // must be set before the walk.
        usesSpriteFrames_ = !sheets.empty();
        for (const SpriteSheet& sheet : sheets) {
            SpriteFrameCache::instance().addSpriteFramesWithFile(sheet.listFile, sheet.imageFile);
        }
        readJsonNode(root, this);
        // Clips come after the tree, as their parts point at nodes that must exist by then.
        readAllJsonAnimation(layout::group(document["animation"]));
    });
    // A refusal can come with half of the tree attached and named; a failed layout is left empty
    // instead.
    if (!read) clearTree();
    return read;
}

std::vector<QoLayerJson1x::SpriteSheet> QoLayerJson1x::listSpriteSheets(const Json& document, const std::string& file) {
    const Json& lists = layout::list(document["textures"]);
    const Json& images = layout::list(document["texturesPng"]);
    // The two lists are paired by index, so with unequal lengths no pair can be relied on. The
    // layout then counts as having no sheets, and its pictures are loaded as files.
    if (lists.size() != images.size()) return {};

    const auto beside = [&file](const Json& name) {
        auto path = Files::siblingOf(file, layout::text(name));
        // One path outside the folder refuses the whole layout, not just its sheet. The refusal is
        // thrown, so this method has to be called inside `readTree`.
        strict::require(path.has_value(), "textures", "outside the layout's folder");
        return std::move(*path);
    };
    std::vector<SpriteSheet> sheets;
    for (std::size_t i = 0; i < lists.size(); ++i) sheets.push_back({beside(lists.at(i)), beside(images.at(i))});
    return sheets;
}

Kind QoLayerJson1x::getJsonNodeType(const Json& object) {
    return layout::lookUp(kKinds, object["classname"], Kind::Unknown);
}

// The property is a string that itself holds a JSON document, hence the second parse. When it does
// not parse, its fields simply read as absent.
Json QoLayerJson1x::readCustomProperty(const Json& options) {
    return parseJson(layout::text(options["customProperty"]));
}

// Pictures and fonts sit one level down: `{"normalData": {"path": "a.png"}}` with the key
// `normalData` gives `a.png`. Callers take an empty path to mean that none was given.
std::string QoLayerJson1x::getJsonOptionsPath(const Json& options, std::string_view key) {
    return layout::text(layout::group(options[key])["path"]);
}

Node* QoLayerJson1x::createJsonNodeByType(const std::string& key, Kind kind, const std::string& file,
                                          const std::string& file2, bool flag) {
    return cascading(QoLayerJson::createJsonNodeByType(key, kind, file, file2, flag));
}

Node* QoLayerJson1x::createAndReadJsonNode(const Json& object) {
    const Kind kind = getJsonNodeType(layout::group(object));
    const Json& options = layout::group(object["options"]);
    const std::string key = layout::text(options["name"]);
    // Anything but the vertical value makes a row, also a missing direction.
    const bool horizontal = layout::isScrollKind(kind) && layout::whole(options["direction"]) != kVerticalDirection;
    Node* node =
        kind == Kind::Skeleton ? createSkeleton(key, options) : createJsonNodeByType(key, kind, {}, {}, horizontal);
    // The caller skips this object with everything below it and goes on with the next sibling.
    if (!node) return nullptr;

    node->setName(key);
    // Named before its children are read, so a parent comes ahead of its descendants in the list.
    // When two of them share a name, the outer one is found.
    addSubNode(key, node);
    readJsonNode(object, node);
    // The node has its children by now but no parent yet: `readJsonNode` attaches it only after
    // this method returns, so the hook sees the position as the file gives it.
    readJsonNodeCompleted(key, node);
    return node;
}

void QoLayerJson1x::readJsonNode(const Json& object, Node* node) {
    // The root is the layout itself, whatever the file calls it.
    const Kind kind = node == this ? Kind::Layer : getJsonNodeType(object);
    // The node's own options go first: its size and anchor are needed below to place the children.
    readJsonNodeOptions(layout::group(object["options"]), node, kind);
    for (const Json& childObject : layout::list(object["children"])) {
        Node* child = createAndReadJsonNode(childObject);
        if (!child) continue;
        node->addChild(child);
        // The file measures a child from its parent's anchor point, the scene from the parent's
        // corner. In a parent of 200 by 100 anchored at its centre, the anchor lies at 100, 50, so
        // a child at -20, 10 moves to 80, 60.
        child->setPosition(child->getPosition() + node->getAnchorPointInPoints());
        // `readCommonOptions` saved the position before this shift, so it is saved again.
        if (QoBase* base = QoBase::convertToQoBase(child)) base->saveCurrentPosition();
        // Waits until the child's own children have been read and the child stands in its final
        // place.
        layout::buildScrollContent(child);
    }
    // Fitting a list needs all its items, so it follows the loop.
    if (kind == Kind::ListView) layout::fitListView(node);
}

// Kind and class must agree, as the reference casts throw on a mismatch. An override of
// `createJsonNodeByType` therefore has to return the class that is cast to here, or one derived
// from it.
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
        // A skeleton ends up here: its files, skin and animation were dealt with when it was made,
        // and only the common options remain.
        default: break;
    }
    readCommonOptions(options, *node);
}

Node* QoLayerJson1x::createSkeleton(const std::string& key, const Json& options) {
    const Json custom = readCustomProperty(options);
    // Both files must be named before a skeleton is tried. A node dropped here leaves no entry for
    // `getUnmadeSkeletonFiles`, unlike one whose files fail to load.
    if (!custom["JsonFile"] || !custom["AtlasFile"]) return nullptr;

    Node* node =
        createJsonNodeByType(key, Kind::Skeleton, layout::text(custom["JsonFile"]), layout::text(custom["AtlasFile"]));
    layout::startSkeleton(node, layout::text(custom["Skin"]), layout::text(custom["Animation"]),
                          layout::flag(custom["AniLoop"]));
    return node;
}

void QoLayerJson1x::readButtonOptions(const Json& options, QoButton& button) const {
    // A button keeps the first size that it is given, so its own goes before its picture's.
    if (hasOwnSize(options)) button.setContentSize(readSize(options));
    button.setNormalFileName(getJsonOptionsPath(options, "normalData"));
    readSpriteOptions(options, "normalData", button);
    // The pressed and disabled pictures are optional. A button without a pressed one keeps its
    // move effect on a click.
    if (const std::string pressed = getJsonOptionsPath(options, "pressedData"); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        button.noClickMoveEffect();
    }
    if (const std::string disabled = getJsonOptionsPath(options, "disabledData"); !disabled.empty()) {
        button.setDisabledFileName(disabled);
    }
    // A title needs both its text and its font. Its colour comes from the `textColor` keys, as the
    // `color` keys tint the picture.
    if (options["text"] && options["fontName"]) {
        button.setTitle(layout::text(options["text"]), layout::text(options["fontName"]),
                        layout::fontSize(options["fontSize"], kDefaultFontSize), readColor(options, "textColor"));
    }
}

void QoLayerJson1x::readSpriteOptions(const Json& options, std::string_view pictureKey, QoSprite& sprite) const {
    // Without a path the sprite keeps no picture from the file, yet its flips, colour, opacity and
    // size are still read.
    if (const std::string picture = getJsonOptionsPath(options, pictureKey); !picture.empty()) {
        usesSpriteFrames_ ? sprite.initWithSpriteFrameName(picture) : sprite.initWithFile(picture);
    }
    sprite.setFlippedX(layout::flag(options["flipX"]));
    sprite.setFlippedY(layout::flag(options["flipY"]));
    // Follows the picture, so that on a plain sprite the size given in the file replaces the
    // picture's.
    readLookAndSize(options, sprite);
}

}
