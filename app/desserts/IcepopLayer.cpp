/*
 * Shows the ice pop in one of two states chosen by the record's `p914Frozen`: a mould with moving
 * liquid, or a still pop on its stand. `create` builds the liquid, fetches the sprites and then
 * restores the saved state, in that order, because each step uses what the one before it set. In
 * play, the stick, freezing, turning, mould removal and stand are separate calls, and only
 * `showStick` reports how long it takes. Eating splits the picture into two clip nodes around the
 * stick.
 */
#include "app/desserts/IcepopLayer.h"

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"

namespace pellora {
namespace {

constexpr int kMouldCount = 6;
constexpr float kMoveSeconds = 0.5f;
constexpr Vec2 kStickDrop{0, 400};
/// In the space of the turned-over mould, where down is the screen's up.
constexpr Vec2 kMouldSlide{0, -500};

}

IcepopLayer* IcepopLayer::create(int mouldNumber) {
    auto* pop = make<IcepopLayer>();
    pop->setUpLiquid(GameNumber::IcePop, mouldNumber, "waveMaskLayer");
    const QoLayerJson& layout = *pop->layout_;
    pop->stickSprite_ = layout.getSubSprite("stick");
    pop->iceSprite_ = layout.getSubSprite("ice");
    pop->cupASprite_ = layout.getSubSprite("cupA");
    pop->cupBSprite_ = layout.getSubSprite("cupB");
    pop->baseASprite_ = layout.getSubSprite("baseA");
    pop->baseBSprite_ = layout.getSubSprite("baseB");
    // Must be set before `initWithGameInfo`, which may call `showJam`, where this number picks the
    // jam picture.
    pop->jamType_ = mouldNumber;
    pop->initWithGameInfo();
    return pop;
}

void IcepopLayer::initWithGameInfo() {
    const MiniGameInfo& record = miniGame();
    restoreLiquid();

    // Stick, ice and stand appear together or not at all, and the mould is their opposite, so a
    // restored pop skips the steps between.
    setSpritesVisible({iceSprite_, stickSprite_, baseASprite_, baseBSprite_}, record.p914Frozen);
    setSpritesVisible({cupASprite_, cupBSprite_}, !record.p914Frozen);
    if (record.p914Frozen) {
        frozenIcepop();  // also stills the wave, which would otherwise roll on in the ice
        // Puts the holder straight into the pose that `takeoffCup` would otherwise animate it to.
        Node* holder = layout_->getSubNode("p004a");
        const Node* turnedOver = layout_->getSubNode("p004b");
        holder->setPosition(turnedOver->getPosition());
        holder->setRotation(turnedOver->getRotation());
    } else {
        playFruitchipAni();
    }

    setPartsVisible({"jamLayer"}, false);
    if (record.p902JamID != kNotChosen) showJam(record.p902JamID);
    restorePowder();
    if (isBeingEaten()) initEat();
    showShadow();
}

void IcepopLayer::setPartsVisible(std::initializer_list<std::string_view> names, bool visible) {
    for (const std::string_view name : names) {
        if (Node* part = findPart(name)) part->setVisible(visible);
    }
}

void IcepopLayer::setSpritesVisible(std::initializer_list<QoSprite*> parts, bool visible) {
    for (QoSprite* part : parts) part->setVisible(visible);
}

void IcepopLayer::stopFruitchipAni() {
    // The drift moves each chip by relative steps, so stopping it midway leaves the chip off its
    // place. Going back to the saved position keeps such offsets from adding up.
    for (QoSprite* chip : getChips()) {
        chip->stopAllActions();
        chip->restoreSavedPosition();
    }
}

Node* IcepopLayer::getMakeJam() {
    return layout_->getSubSprite("jam");
}

void IcepopLayer::showJam(int jamId) {
    DessertBase::showJam(jamId);
    // Moulds 1 to 6 give the letters A to F, and any other number gives A. Jam 2 in mould 3
    // therefore loads "jam2C.png".
    const char letter = jamType_ >= 1 && jamType_ <= kMouldCount ? static_cast<char>('A' + jamType_ - 1) : 'A';
    layout_->getSubSprite("jam")->loadSpriteTexture(format("game/step_jammachine/p004/jam%d%c.png", jamId, letter));
    setPartsVisible({"jamLayer"}, true);
}

void IcepopLayer::showShadow() {
    hideShadow();
    // Hiding both first leaves at most one shadow on. The choice comes from the record, so
    // `p914Frozen` must be set before `showIcePopBase` for the stand's shadow to appear.
    setPartsVisible({miniGame().p914Frozen ? "shadow_turn" : "shadow"}, true);
}

void IcepopLayer::hideShadow() {
    setPartsVisible({"shadow", "shadow_turn"}, false);
}

float IcepopLayer::showStick() {
    QoSprite* stick = stickSprite_;
    // Starts 400 units above the stick's current place and ends at its saved one, fading in on the
    // way.
    stick->setPosition(stick->getPosition() + kStickDrop);
    stick->setOpacity(0);
    stick->setVisible(true);
    stick->runAction(act::spawn({act::fadeIn(kMoveSeconds), act::moveTo(kMoveSeconds, stick->getSavedPosition())}));
    return kMoveSeconds;
}

void IcepopLayer::frozenIcepop() {
    iceSprite_->setVisible(true);
    stopFruitchipAni();
    hideWaveAni();
}

void IcepopLayer::takeoffCup() {
    const Node* turnedOver = layout_->getSubNode("p004b");
    // The mould slides only after the turn has ended, since `kMouldSlide` is meant for the
    // turned-over holder.
    layout_->getSubNode("p004a")->runAction(
        act::sequence({act::spawn({act::moveTo(kMoveSeconds, turnedOver->getPosition()),
                                   act::rotateTo(kMoveSeconds, turnedOver->getRotation())}),
                       act::call([this] { slideMouldOff(); })}));
}

void IcepopLayer::slideMouldOff() {
    Common::sound.play("P004:sfx_05");
    for (QoSprite* half : {cupASprite_.get(), cupBSprite_.get()}) {
        half->runAction(act::sequence(
            {act::spawn({act::moveBy(kMoveSeconds, kMouldSlide), act::fadeOut(kMoveSeconds)}), act::hide()}));
    }
}

void IcepopLayer::showIcePopBase() {
    setSpritesVisible({baseASprite_, baseBSprite_}, true);
    showShadow();
}

void IcepopLayer::initEat() {
    // One step below the stick, so that bites here leave the stick standing in front.
    Node* behindStick = makeEdible({"ice", "fruit"}, stickSprite_->getParent(), stickSprite_->getLocalZOrder() - 1,
                                   PartOrder::AsInLayout);
    frontEatClipNode_ = makeEdible({"jamLayer", "powderLayer"}, stickSprite_->getParent(),
                                   frontTexture_->getLocalZOrder() + 1, PartOrder::AsInLayout);

    // The render textures are not parts of the layout, so they are moved in by hand, keeping their
    // z-orders. `LiquidDessert` goes on drawing into them wherever they hang.
    const auto moveInto = [](Node* clip, Node* part) { NubaUtils::layerChange(part, clip, part->getLocalZOrder()); };
    moveInto(behindStick, backTexture_);
    moveInto(behindStick, chipTexture_);
    moveInto(frontEatClipNode_, frontTexture_);
}

}
