// The keys of the newer layout format: those of every node, and those of each kind.
#include <cmath>

#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoLayerJson2x.h"
#include "ZuFramework/toolkit/QoLayoutReading.h"
#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"

namespace pellora {
namespace {

using Reader = QoLayerJson2x;

// Carries the keys of one object over to its node, with a reader for each kind and a general one
// for the keys that nodes share. The kind's reader runs first and may answer another node or null;
// the general reader then works on that answer, and relies on the content size being set by then.
// The readers build on each other: button on image view, image view on sprite, and the scroll
// kinds on layer. A key taken through layout::required must be present, while the others have a
// default.
constexpr int kDefaultFontSize = 14;
constexpr int kDefaultShadowOffset = 2;
// Two skews closer than this, in degrees, are a plain rotation.
constexpr float kSkewTolerance = 0.25f;

Vec2 readRotation(const Json& object) {
    const Json& skewX = object["RotationSkewX"];
    const Json& skewY = object["RotationSkewY"];
    // Without either skew key the single Rotation turns both axes alike, and it is 0 when absent
    // too.
    if (!skewX && !skewY) return Vec2(Reader::parseJsonNumber(object["Rotation"]));

    const float x = Reader::parseJsonNumber(skewX);
    const float y = Reader::parseJsonNumber(skewY);
    // Skews of 30 and 30.1 differ by less than the tolerance, so both axes get 30 and the node
    // turns without shear. Skews of 30 and 50 are kept as they are.
    return {x, std::abs(x - y) < kSkewTolerance ? x : y};
}

Rect readCapInsets(const Json& object) {
    return {layout::number(object["Scale9OriginX"]), layout::number(object["Scale9OriginY"]),
            layout::number(object["Scale9Width"]), layout::number(object["Scale9Height"])};
}

// A fill's colours and alpha are written with it, so each is required once the fill is chosen.
Node* makeColorBackdrop(const Json& object, Size size) {
    enum Fill { kSingleColor = 1, kGradient = 2 };
    const int fill = layout::whole(object["ComboBoxIndex"]);
    // Any other index means no colour backdrop, and the colour keys are then not asked for.
    if (fill != kSingleColor && fill != kGradient) return nullptr;

    const std::uint8_t alpha = layout::readChannel(layout::required(object, "BackColorAlpha"));
    const auto readColor = [&](const char* key) { return Reader::parseJsonColor(layout::required(object, key)); };
    const auto readEnd = [&](const char* key) {
        const Color color = readColor(key);
        return Rgba{color.r, color.g, color.b, alpha};
    };
    switch (fill) {
        case kSingleColor: return make<ColorLayer>(readColor("SingleColor"), alpha, size);
        case kGradient: {
            // The direction is stored under the keys ScaleX and ScaleY, which is why the scale
            // parser reads it.
            const Vec2 direction = Reader::parseJsonScale(layout::required(object, "ColorVector"));
            auto* gradient = make<GradientLayer>(readEnd("FirstColor"), readEnd("EndColor"), direction);
            gradient->setContentSize(size);
            return gradient;
        }
        default: return nullptr;
    }
}

Node* makePictureBackdrop(const Json& object, Size size) {
    const std::string file = Reader::parseJsonFilePath(object["FileData"]);
    if (file.empty()) return nullptr;
    // Without nine-slice scaling the picture keeps its own size and the layer's size is not used.
    // The caller then centres it.
    if (!layout::flag(object["Scale9Enable"])) return Sprite::create(file);

    Scale9Sprite* picture = Scale9Sprite::create(file);
    picture->setContentSize(size);
    picture->setCapInsets(readCapInsets(object));
    return picture;
}

void readButtonPictures(const Json& object, QoButton& button) {
    const std::string normal = Reader::parseJsonFilePath(object["NormalFileData"]);
    const std::string disabled = Reader::parseJsonFilePath(object["DisabledFileData"]);
    const std::string pressed = Reader::parseJsonFilePath(object["PressedFileData"]);
    // Only the normal picture is loaded into the button here. The disabled and pressed ones are
    // handed over as file names.
    if (!normal.empty()) {
        button.initWithFile(normal);
        button.setNormalFileName(normal);
    }
    if (!disabled.empty()) button.setDisabledFileName(disabled);
    if (!pressed.empty()) {
        button.setSelectedFileName(pressed);
        // The click movement is turned off only when there is a normal path and the pressed
        // picture is a different one. A button with the same picture for both keeps the movement.
        if (object["NormalFileData"]["Path"] && normal != pressed) button.noClickMoveEffect();
    }
}

void readButtonTitle(const Json& object, QoButton& button) {
    const std::string text = layout::text(object["ButtonText"]);
    const std::string font = Reader::parseJsonFilePath(object["FontResource"]);
    const Color color = Reader::parseJsonColor(object["TextColor"]);
    const float size = layout::fontSize(object["FontSize"], kDefaultFontSize);
    if (font.empty()) {
        button.setTitle(text);
        button.setTitleFontSize(size);
        button.setTitleColor(color);
    } else {
        button.setTitle(text, font, size, color);
    }
}

}

void QoLayerJson2x::readJsonNodeOptionsGeneral(const Json& object, Node* node, JsonNodeType kind) {
    // Every node has its place written: one that lost it would sit, in silence, at the corner of its parent.
    const Vec2 anchor = parseJsonAnchorPoint(layout::required(object, "AnchorPoint"));
    node->setTag(layout::whole(object["Tag"], kNoTag));
    node->setAnchorPoint(anchor);
    // A layer with the anchor 0, 0 lands in the same place whether or not its anchor counts, so
    // its setting is left alone. With any other anchor it has to count: a layer of 100 by 40
    // anchored at 0.5, 0.5 would otherwise sit 50 and 20 units off.
    if (kind == JsonNodeType::Layer && anchor != Vec2(0)) node->setIgnoreAnchorPointForPosition(false);
    node->setPosition(parseJsonPosition(layout::required(object, "Position")));
    node->setScaleXY(parseJsonScale(object["Scale"]));
    node->setRotationXY(readRotation(object));
    // The label reader has already used CColor as the text colour, so it is not set on the node as
    // well.
    if (kind != JsonNodeType::Label) node->setColor(parseJsonColor(object["CColor"]));
    node->setVisible(layout::flag(object["VisibleForFrame"], true));
    node->setOpacity(layout::readChannel(object["Alpha"]));

    const int actionTag = layout::whole(object["ActionTag"]);
    QoBase* base = QoBase::convertToQoBase(node);
    // A node that is no QoBase has no field for the action tag, so the tag goes into its user
    // data, and the touch keys below do not apply to it.
    if (!base) {
        node->setUserData(actionTag);
        return;
    }
    base->setAnimationActionTag(actionTag);
    base->setUserString(layout::text(object["UserData"]));
    // Only the presence of the callback name counts here; its text is not read. The touch area is
    // taken from the content size, so the kind's reader must have set that size before.
    if (object["CallBackName"]) {
        base->setTouchSwallowsTouches(true);
        base->setClickAble(true);
        base->noClickMoveEffect();
        base->setCustomizeTouchRect(Rect::of({0, 0}, node->getContentSize()), true);
    }
}

Node* QoLayerJson2x::readJsonNodeOptionsLayer(const Json& object, Node* node) {
    // The cast is to a reference, so a node that is no QoLayer throws here instead of being passed
    // over. The scroll kinds come through here as well.
    auto& layer = dynamic_cast<QoLayer&>(*node);
    const Size size = parseJsonSize(layout::required(object, "Size")).value_or(Size{});
    layer.setContentSize(size);
    if (layout::flag(object["ClipAble"])) layer.setClipArea(Rect::of({0, 0}, size), false);

    // Either backdrop may be null, and both may be present. The colour is added before the
    // picture, at the same order 0, so the picture follows it.
    for (Node* backdrop : {makeColorBackdrop(object, size), makePictureBackdrop(object, size)}) {
        if (!backdrop) continue;
        // The centre anchor has no effect on the place while a node ignores its anchor, so this is
        // switched off first. In a layer of 200 by 100 the backdrop's middle then stands at 100,
        // 50, also when a plain picture has another size than the layer.
        backdrop->setIgnoreAnchorPointForPosition(false);
        backdrop->setAnchorPoint(kAnchorCenter);
        backdrop->setPosition(size.center());
        // The backdrop goes into the protected node, apart from the children that the tree walk
        // adds to the layer itself.
        layer.getProtectedNode()->addChild(backdrop, 0, kBackdropTag);
    }
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsSprite(const Json& object, Node* node) {
    // Null drops the sprite together with its children.
    if (layout::flag(object["EditorOnly"])) return nullptr;
    // A bare node takes the place of the one passed in: it still gets its name, place and
    // children, but no picture is loaded. Callers must therefore go on with the answer, not with
    // their own pointer.
    if (layout::flag(object["LayoutOnly"])) return make<Node>();

    auto& sprite = dynamic_cast<QoSprite&>(*node);
    // A sprite with no picture has an empty path: a missing one is a key lost.
    const std::string file = parseJsonFilePath(layout::required(object, "FileData"));
    // A picture that cannot be read is logged; the node keeps its place and size, so that it still takes touches.
    const std::optional<Size> size = parseJsonSize(object["Size"]);
    if (!file.empty() && !sprite.initWithFile(file) && size) sprite.setContentSize(*size);
    sprite.setFlippedX(layout::flag(object["FlipX"]));
    sprite.setFlippedY(layout::flag(object["FlipY"]));
    sprite.setBlendFunc(parseJsonBlendFunc(object["BlendFunc"]));
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsImageView(const Json& object, Node* node) {
    node = readJsonNodeOptionsSprite(object, node);
    // The sprite reader may have answered null or a bare node. The pointer cast gives null for
    // both, and they are passed on unchanged, where a reference cast would throw for the bare
    // node.
    if (auto* view = dynamic_cast<QoSpriteImageView*>(node)) {
        // Here the written size is set even when the picture was loaded, while the sprite reader
        // uses it only for a picture that failed.
        if (const std::optional<Size> size = parseJsonSize(object["Size"])) view->setContentSize(*size);
        if (layout::flag(object["Scale9Enable"])) {
            view->setCapInsets(readCapInsets(object));
            view->setScale9Enabled(true);
        }
    }
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsButton(const Json& object, Node* node) {
    node = readJsonNodeOptionsImageView(object, node);
    if (auto* button = dynamic_cast<QoButton*>(node)) {
        readButtonPictures(object, *button);
        readButtonTitle(object, *button);
        // Set last, when the button already has its title and the name of its disabled picture.
        button->setEnabled(layout::flag(object["DisplayState"], true), true);
    }
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsLabel(const Json& object, Node* node) {
    auto& label = dynamic_cast<Label&>(*node);
    const std::optional<Size> size = parseJsonSize(object["Size"]);
    // The size counts only together with IsCustomSize. Otherwise the label gets no dimensions from
    // the file.
    if (size && layout::flag(object["IsCustomSize"])) label.setDimensions(*size);
    label.setAlignment(parseJsonTextHAlignment(object), parseJsonTextVAlignment(object));
    label.setFontSize(layout::fontSize(layout::required(object, "FontSize"), kDefaultFontSize));
    if (const std::string font = parseJsonFilePath(object["FontResource"]); !font.empty()) {
        label.setFontFile(font);
        // The outline keys are read only for a label with a font file; without one they have no
        // effect.
        if (layout::flag(object["OutlineEnabled"])) {
            label.enableOutline(parseJsonColor(object["OutlineColor"]), layout::whole(object["OutlineSize"], 1));
        }
    }
    if (layout::flag(object["ShadowEnabled"])) {
        // Without offsets in the file the shadow is moved by 2 and -2.
        const Vec2 offset(layout::whole(object["ShadowOffsetX"], kDefaultShadowOffset),
                          layout::whole(object["ShadowOffsetY"], -kDefaultShadowOffset));
        label.enableShadow(parseJsonColor(object["ShadowColor"]), offset);
    }
    label.setTextColor(parseJsonColor(object["CColor"]));
    label.setString(layout::text(layout::required(object, "LabelText")));
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsBMFont(const Json& object, Node* node) {
    auto& label = dynamic_cast<Label&>(*node);
    label.setBitmapFont(parseJsonFilePath(layout::required(object, "LabelBMFontFile_CNB")));
    label.setString(layout::text(layout::required(object, "LabelText")));
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsKobrel(const Json& object, const std::string& key) {
    if (layout::flag(object["EditorOnly"])) return nullptr;
    if (layout::flag(object["LayoutOnly"])) return make<Node>();

    const std::string file = parseJsonFilePath(layout::required(object, "JsonFile"));
    Node* node = createJsonNodeByType(key, JsonNodeType::Skeleton, file, atlasFileOf(file));
    // The animation's name must be present even when AutoPlay is off. In that case the skeleton is
    // started with an empty name instead.
    const std::string named = layout::text(layout::required(object, "Animation"));
    const std::string animation = layout::flag(object["AutoPlay"], true) ? named : "";
    layout::startSkeleton(node, layout::text(object["Skin"]), animation, layout::flag(object["Loop"], true));
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsScrollLayer(const Json& object, const std::string& key, JsonNodeType kind) {
    const Json& direction =
        layout::required(object, kind == JsonNodeType::ScrollView ? "ScrollDirectionType" : "DirectionType");
    // The node is made only here because its direction is given at creation. Any direction other
    // than Vertical sets the flag.
    Node* node = createJsonNodeByType(key, kind, {}, {}, layout::text(direction) != "Vertical");
    auto& scroll = dynamic_cast<QoScrollLayer&>(*readJsonNodeOptionsLayer(object, node));
    // The layer reader puts the backdrops into the protected node, so the lock has to come after
    // it, and is skipped when there is no such node.
    if (scroll.hasProtectedNode()) scroll.lockLayerJsonBackground();
    scroll.setPaged(kind == JsonNodeType::PageView);
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsParticle(const Json& object, const std::string& key) {
    Node* node = createJsonNodeByType(key, JsonNodeType::Particle, parseJsonFilePath(object["FileData"]));
    // When no particle system could be made, null is passed on, and the object is dropped with its
    // children.
    if (auto* particles = dynamic_cast<ParticleSystem*>(node)) {
        particles->setBlendFunc(parseJsonBlendFunc(object["BlendFunc"]));
    }
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsTMXTiledMap(const Json& object, const std::string& key) {
    return createJsonNodeByType(key, JsonNodeType::TileMap, parseJsonFilePath(object["FileData"]));
}

Node* QoLayerJson2x::readJsonNodeOptionsLayerJson(const Json& object, Node* node) {
    if (const std::string file = parseJsonFilePath(layout::required(object, "FileData")); !file.empty()) {
        // The nested file sets up this node first, with its own root's name, place and size. The
        // outer object's name and general keys are written over these afterwards, while the size
        // stays that of the nested file. The result is not looked at, so a refused file leaves its
        // node in the tree; a file that nests itself is made known to the outer reading by the
        // OpenFile marks.
        dynamic_cast<QoLayerJson&>(*node).initFromJsonFile(file);
    }
    return node;
}

}
