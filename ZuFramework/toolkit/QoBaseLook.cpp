// How the mix-in's node looks: pressed, selected, disabled and gray, and what of that reaches its children.
#include "ZuFramework/toolkit/QoBase.h"
#include "ZuFramework/toolkit/QoSpriteShader.h"

namespace pellora {
namespace {

constexpr std::uint8_t kStandardEffectOpacity = 180;

void setGrayProgram(Node& node, bool gray) {
    node.setProgramState(gray ? make<ProgramState>(QoSpriteShaderGray::getShader()) : nullptr);
}

}

void QoBase::setEffect(bool on) {
    if (const PictureSwap picture = selectedPicture_; !picture.suffix.empty()) {
        if (on) {
            loadSpriteTextureAddSuffix(picture.suffix, picture.fileName, picture.async);
        } else {
            loadSpriteTextureRemoveSuffix(picture.suffix, picture.async);
        }
    }
    if (effect_.effectColorEnabled) setColorAndChildren(on ? effect_.effectColor : kWhite);
    if (effect_.effectOpacityEnabled) setOpacityAndChildren(on ? effect_.effectOpacity : kOpaque);
}

QoBase* QoBase::noClickMoveEffect() {
    effect_ = {.clickEffect = false,
               .moveEffect = false,
               .effectOpacityEnabled = false,
               .effectColorEnabled = false,
               .effectOpacity = kOpaque,
               .effectColor = kWhite};
    return this;
}

QoBase* QoBase::defaultClickMoveEffect() {
    effect_ = {.effectOpacity = kStandardEffectOpacity};
    return this;
}

void QoBase::setIsSelected(bool selected) {
    selected_ = selected;
    setEffect(selected);
    doEventSelected(node_, selected);
}

void QoBase::setSelectedSpriteSuffix(std::string suffix, std::optional<std::string> fileName, bool async) {
    selectedPicture_ = {std::move(suffix), fileName.value_or(selectedPicture_.fileName), async};
}

void QoBase::setSelectedFileName(std::string fileName) {
    setSelectedSpriteSuffix(kWholeFileSuffix, std::move(fileName));
}

void QoBase::setDisabledSpriteSuffix(std::string suffix, std::optional<std::string> fileName) {
    disabledPicture_ = {std::move(suffix), fileName.value_or(disabledPicture_.fileName)};
}

void QoBase::setDisabledFileName(std::string fileName) {
    setDisabledSpriteSuffix(kWholeFileSuffix, std::move(fileName));
}

void QoBase::setEnabled(bool enabled, bool children) {
    enabled_ = enabled;
    if (!children) return;
    for (QoBase* child : getQoChildren()) child->setEnabled(enabled, true);
}

void QoBase::setGrayEnabled(bool gray, bool children) {
    if (std::exchange(grayEnabled_, gray) != gray) setGrayProgram(*node_, gray);
    if (!children) return;
    for (Node* child : node_->getChildren()) {
        if (QoBase* base = convertToQoBase(child)) {
            base->setGrayEnabled(gray, true);
        } else if (dynamic_cast<Sprite*>(child)) {
            setGrayProgram(*child, gray);
        }
    }
}

void QoBase::setOpacityAndChildren(std::uint8_t opacity) {
    node_->setOpacity(opacity);
    if (node_->isCascadeOpacityEnabled()) return;
    for (Node* child : node_->getChildren()) {
        QoBase* base = convertToQoBase(child);
        base ? base->setOpacityAndChildren(opacity) : child->setOpacity(opacity);
    }
}

void QoBase::setColorAndChildren(Color color) {
    node_->setColor(color);
    if (node_->isCascadeColorEnabled()) return;
    for (Node* child : node_->getChildren()) {
        QoBase* base = convertToQoBase(child);
        base ? base->setColorAndChildren(color) : child->setColor(color);
    }
}

}
