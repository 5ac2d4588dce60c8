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

constexpr int kDefaultFontSize = 14;
constexpr int kDefaultShadowOffset = 2;
// Two skews closer than this, in degrees, are a plain rotation.
constexpr float kSkewTolerance = 0.25f;

Vec2 readRotation(const Json& object) {
    const Json& skewX = object["RotationSkewX"];
    const Json& skewY = object["RotationSkewY"];
    if (!skewX && !skewY) return Vec2(Reader::parseJsonNumber(object["Rotation"]));

    const float x = Reader::parseJsonNumber(skewX);
    const float y = Reader::parseJsonNumber(skewY);
    return {x, std::abs(x - y) < kSkewTolerance ? x : y};
}

Rect readCapInsets(const Json& object) {
    return {object["Scale9OriginX"].asFloat(), object["Scale9OriginY"].asFloat(), object["Scale9Width"].asFloat(),
            object["Scale9Height"].asFloat()};
}

Node* makeColorBackdrop(const Json& object, Size size) {
    enum Fill { kSingleColor = 1, kGradient = 2 };
    const std::uint8_t alpha = layout::readChannel(object["BackColorAlpha"]);
    const auto readEnd = [&](const char* key) {
        const Color color = Reader::parseJsonColor(object[key]);
        return Rgba{color.r, color.g, color.b, alpha};
    };
    switch (object["ComboBoxIndex"].asInt()) {
        case kSingleColor: return make<ColorLayer>(Reader::parseJsonColor(object["SingleColor"]), alpha, size);
        case kGradient: {
            const Vec2 direction = Reader::parseJsonScale(object["ColorVector"]);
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
    if (!object["Scale9Enable"].asBool()) return Sprite::create(file);

    Scale9Sprite* picture = Scale9Sprite::create(file);
    picture->setContentSize(size);
    picture->setCapInsets(readCapInsets(object));
    return picture;
}

void readButtonPictures(const Json& object, QoButton& button) {
    const std::string normal = Reader::parseJsonFilePath(object["NormalFileData"]);
    const std::string disabled = Reader::parseJsonFilePath(object["DisabledFileData"]);
    const std::string pressed = Reader::parseJsonFilePath(object["PressedFileData"]);
    if (!normal.empty()) {
        button.initWithFile(normal);
        button.setNormalFileName(normal);
    }
    if (!disabled.empty()) button.setDisabledFileName(disabled);
    if (!pressed.empty()) {
        button.setSelectedFileName(pressed);
        if (object["NormalFileData"]["Path"] && normal != pressed) button.noClickMoveEffect();
    }
}

void readButtonTitle(const Json& object, QoButton& button) {
    const std::string text = object["ButtonText"].asString();
    const std::string font = Reader::parseJsonFilePath(object["FontResource"]);
    const Color color = Reader::parseJsonColor(object["TextColor"]);
    const float size = object["FontSize"].asInt(kDefaultFontSize);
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
    const Vec2 anchor = parseJsonAnchorPoint(object["AnchorPoint"]);
    node->setTag(object["Tag"].asInt(kNoTag));
    node->setAnchorPoint(anchor);
    if (kind == JsonNodeType::Layer && anchor != Vec2(0)) node->setIgnoreAnchorPointForPosition(false);
    node->setPosition(parseJsonPosition(object["Position"]));
    node->setScaleXY(parseJsonScale(object["Scale"]));
    node->setRotationXY(readRotation(object));
    if (kind != JsonNodeType::Label) node->setColor(parseJsonColor(object["CColor"]));
    node->setVisible(object["VisibleForFrame"].asBool(true));
    node->setOpacity(layout::readChannel(object["Alpha"]));

    const int actionTag = object["ActionTag"].asInt();
    QoBase* base = QoBase::convertToQoBase(node);
    if (!base) {
        node->setUserData(actionTag);
        return;
    }
    base->setAnimationActionTag(actionTag);
    base->setUserString(object["UserData"].asString());
    if (object["CallBackName"]) {
        base->setTouchSwallowsTouches(true);
        base->setClickAble(true);
        base->noClickMoveEffect();
        base->setCustomizeTouchRect(Rect::of({0, 0}, node->getContentSize()), true);
    }
}

Node* QoLayerJson2x::readJsonNodeOptionsLayer(const Json& object, Node* node) {
    auto& layer = dynamic_cast<QoLayer&>(*node);
    const std::optional<Size> givenSize = parseJsonSize(object["Size"]);
    const Size size = givenSize.value_or(Size{});
    if (givenSize) layer.setContentSize(size);
    if (object["ClipAble"].asBool()) layer.setClipArea(Rect::of({0, 0}, size), false);

    for (Node* backdrop : {makeColorBackdrop(object, size), makePictureBackdrop(object, size)}) {
        if (!backdrop) continue;
        backdrop->setIgnoreAnchorPointForPosition(false);
        backdrop->setAnchorPoint(kAnchorCenter);
        backdrop->setPosition(size.center());
        layer.getProtectedNode()->addChild(backdrop, 0, kBackdropTag);
    }
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsSprite(const Json& object, Node* node) {
    if (object["EditorOnly"].asBool()) return nullptr;
    if (object["LayoutOnly"].asBool()) return make<Node>();

    auto& sprite = dynamic_cast<QoSprite&>(*node);
    const std::string file = parseJsonFilePath(object["FileData"]);
    // A picture that cannot be read is logged; the node keeps its place and size, so that it still takes touches.
    const std::optional<Size> size = parseJsonSize(object["Size"]);
    if (!file.empty() && !sprite.initWithFile(file) && size) sprite.setContentSize(*size);
    sprite.setFlippedX(object["FlipX"].asBool());
    sprite.setFlippedY(object["FlipY"].asBool());
    sprite.setBlendFunc(parseJsonBlendFunc(object["BlendFunc"]));
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsImageView(const Json& object, Node* node) {
    node = readJsonNodeOptionsSprite(object, node);
    if (auto* view = dynamic_cast<QoSpriteImageView*>(node)) {
        if (const std::optional<Size> size = parseJsonSize(object["Size"])) view->setContentSize(*size);
        if (object["Scale9Enable"].asBool()) {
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
        button->setEnabled(object["DisplayState"].asBool(true), true);
    }
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsLabel(const Json& object, Node* node) {
    auto& label = dynamic_cast<Label&>(*node);
    const std::optional<Size> size = parseJsonSize(object["Size"]);
    if (size && object["IsCustomSize"].asBool()) label.setDimensions(*size);
    label.setAlignment(parseJsonTextHAlignment(object), parseJsonTextVAlignment(object));
    label.setFontSize(object["FontSize"].asInt(kDefaultFontSize));
    if (const std::string font = parseJsonFilePath(object["FontResource"]); !font.empty()) {
        label.setFontFile(font);
        if (object["OutlineEnabled"].asBool()) {
            label.enableOutline(parseJsonColor(object["OutlineColor"]), object["OutlineSize"].asInt(1));
        }
    }
    if (object["ShadowEnabled"].asBool()) {
        const Vec2 offset(object["ShadowOffsetX"].asInt(kDefaultShadowOffset),
                          object["ShadowOffsetY"].asInt(-kDefaultShadowOffset));
        label.enableShadow(parseJsonColor(object["ShadowColor"]), offset);
    }
    label.setTextColor(parseJsonColor(object["CColor"]));
    label.setString(object["LabelText"].asString());
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsBMFont(const Json& object, Node* node) {
    auto& label = dynamic_cast<Label&>(*node);
    label.setBitmapFont(parseJsonFilePath(object["LabelBMFontFile_CNB"]));
    label.setString(object["LabelText"].asString());
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsKobrel(const Json& object, const std::string& key) {
    if (object["EditorOnly"].asBool()) return nullptr;
    if (object["LayoutOnly"].asBool()) return make<Node>();

    const std::string file = parseJsonFilePath(object["JsonFile"]);
    Node* node = createJsonNodeByType(key, JsonNodeType::Skeleton, file, atlasFileOf(file));
    const std::string animation = object["AutoPlay"].asBool(true) ? object["Animation"].asString() : "";
    layout::startSkeleton(node, object["Skin"].asString(), animation, object["Loop"].asBool(true));
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsScrollLayer(const Json& object, const std::string& key, JsonNodeType kind) {
    const Json& direction = object[kind == JsonNodeType::ScrollView ? "ScrollDirectionType" : "DirectionType"];
    Node* node = createJsonNodeByType(key, kind, {}, {}, direction.asString() != "Vertical");
    auto& scroll = dynamic_cast<QoScrollLayer&>(*readJsonNodeOptionsLayer(object, node));
    if (scroll.hasProtectedNode()) scroll.lockLayerJsonBackground();
    scroll.setPaged(kind == JsonNodeType::PageView);
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsParticle(const Json& object, const std::string& key) {
    Node* node = createJsonNodeByType(key, JsonNodeType::Particle, parseJsonFilePath(object["FileData"]));
    if (auto* particles = dynamic_cast<ParticleSystem*>(node)) {
        particles->setBlendFunc(parseJsonBlendFunc(object["BlendFunc"]));
    }
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptionsTMXTiledMap(const Json& object, const std::string& key) {
    return createJsonNodeByType(key, JsonNodeType::TileMap, parseJsonFilePath(object["FileData"]));
}

Node* QoLayerJson2x::readJsonNodeOptionsLayerJson(const Json& object, Node* node) {
    if (const std::string file = parseJsonFilePath(object["FileData"]); !file.empty()) {
        dynamic_cast<QoLayerJson&>(*node).initFromJsonFile(file);
    }
    return node;
}

}
