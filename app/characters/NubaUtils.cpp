/*
 * Moves nodes between parents, starts one-shot effects, dresses skeleton slots, tests touches,
 * folds angles and fades music. The position helpers build on one another: getPositionWorld lifts
 * a node's position out of its parent, getPositionInNode brings it into another node's space, and
 * layerChange and getPositionFromNode use that result. What outlasts a call is kept in the node
 * tree, in the skeleton's slots or, for umengCount, in Settings.
 */
#include "app/characters/NubaUtils.h"

#include <cmath>

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/ParticleEffectEx.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"

namespace pellora {
namespace {

constexpr int kOnTop = 9999;

// The bounds ascend and the first one that holds wins, so each entry covers what lies above the
// one before: 7 passes 2 and 6 and stops at 9, "gametime_7to9". 25 runs off the table.
const char* namePlayCount(int plays) {
    constexpr std::pair<int, const char*> kUpTo[] = {{2, "gametime_lessthan3"}, {6, "gametime_3to6"},
                                                     {9, "gametime_7to9"},      {14, "gametime_10to14"},
                                                     {19, "gametime_15to19"},   {24, "gametime_20to24"}};
    for (const auto& [most, name] : kUpTo) {
        if (plays <= most) return name;
    }
    return "gametime_morethan24";
}

}

void NubaUtils::layerChange(Node* node, Node* newParent, int zOrder) {
    // Worked out before the removal, because getPositionWorld goes through the old parent; a node
    // without one would have its local position taken for a world position.
    const Vec2 position = getPositionInNode(node, newParent);
    node->removeFromParent(false);
    node->setPosition(position);
    newParent->addChild(node, zOrder);
}

// Size, colour and opacity remain the target's own. The position is copied as plain numbers, so it
// means the same place only if both parents share a coordinate space.
void NubaUtils::copyBaseProperty(const Node* source, Node* target) {
    target->setAnchorPoint(source->getAnchorPoint());
    target->setScaleXY(source->getScaleXY());
    target->setRotationXY(source->getRotationXY());
    target->setPosition(source->getPosition());
    target->setVisible(source->isVisible());
    target->setLocalZOrder(source->getLocalZOrder());
}

// The offset is in the parent's space, so the node's own scale and rotation do not affect it.
ParticleSystem* NubaUtils::playParticle(const Node* node, const std::string& file, Vec2 offset) {
    return playParticleInNode(node->getParent(), file, node->getPosition() + offset);
}

ParticleSystem* NubaUtils::playParticleInNode(Node* node, const std::string& file, Vec2 position) {
    // Made before the node is looked at, so the effect's sound plays even when there is nothing to
    // hang it on.
    ParticleSystem* effect = ParticleEffectEx::create(file);
    effect->setPosition(position);
    effect->setAutoRemoveOnFinish(true);
    if (node) node->addChild(effect, kOnTop);
    return effect;
}

void NubaUtils::createLayerColor(Node* parent, const Rect& rect, int tag, float rotation) {
    constexpr Color kMarkColors[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    constexpr std::uint8_t kMarkOpacity = 50;
    Node* mark = parent->getChildByTag(tag);
    if (!mark) {
        // The colour is drawn only when the mark is made, so a mark that is moved again and again
        // keeps its colour.
        mark = make<ColorLayer>(kMarkColors[QoUtils::randomInt(std::size(kMarkColors))], kMarkOpacity);
        parent->addChild(mark, kOnTop, tag);
    }
    mark->setContentSize(rect.size());
    mark->setPosition(rect.origin());
    mark->setRotation(rotation);
}

void NubaUtils::dressSlot(QoSkeletonAnimation& skeleton, const std::string& slot, const std::string& picture) {
    const Slot* found = skeleton.findSlot(slot);
    // The attachment of the setup pose decides how the slot is dressed, whatever it shows now. A
    // slot that is unknown or has no such attachment is left untouched.
    const Attachment* setup = found ? skeleton.getSkeleton().findSetupAttachment(*found) : nullptr;
    if (!setup) return;

    const bool exists = !picture.empty() && Files::instance().exists(picture);
    // A region's picture is replaced under the slot's name, any other kind's under the
    // attachment's name as well. Either way the old picture goes first, so a missing file cannot
    // leave the previous item showing.
    if (setup->type == Attachment::Type::Region) {
        skeleton.clearSlotTexture(slot);
        if (exists) skeleton.setSlotTexture(slot, picture);
    } else {
        skeleton.setSlotAttachmentTexture(slot, found->data->attachment, nullptr);
        if (exists) skeleton.setSlotAttachmentTexture(slot, found->data->attachment, picture);
    }
}

bool NubaUtils::isClickInSkeleton(QoSkeletonAnimation* skeleton, const std::string& slot, const QoTouchEvent& event) {
    const Slot* found = skeleton->findSlot(slot);
    return found && found->polygonContains(skeleton->convertToNodeSpace(event.touch.location));
}

bool NubaUtils::isClickSpriteHaveColor(Node* node, Vec2 worldPoint) {
    // The cast gives null for a null node and for any other kind of node, and both count as a
    // miss.
    const auto* sprite = dynamic_cast<QoSprite*>(node);
    return sprite && sprite->showsColourAt(worldPoint);
}

bool NubaUtils::isClickSpriteHaveColor(Node* node, const QoTouchEvent& event) {
    return isClickSpriteHaveColor(node, event.touch.location);
}

Rect NubaUtils::getPaintedRect(const QoSprite& sprite) {
    const Rect whole = Rect::of({}, sprite.getContentSize());
    Texture* texture = sprite.getTexture();
    // The texture measures itself as a whole, so its painted part fits the sprite only when both
    // have the same size.
    if (!texture || texture->getContentSize() != sprite.getContentSize()) return whole;
    return texture->getPaintedRect().value_or(whole);
}

Vec2 NubaUtils::getPositionWorld(const Node* node) {
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// The node must already have a parent, whose space the answer is in; the other may have none.
Vec2 NubaUtils::getPositionFromNode(const Node* node, const Node* other) {
    return getPositionInNode(other, node->getParent());
}

Vec2 NubaUtils::getPositionInNode(const Node* node, const Node* target) {
    return target->convertToNodeSpace(getPositionWorld(node));
}

float NubaUtils::getRealDegree(float degrees) {
    // fmod keeps the sign, hence the added turn and the second fmod: -90 gives 270, while 450
    // gives 90, then 450 and again 90.
    return std::fmod(std::fmod(degrees, 360.f) + 360, 360.f);
}

float NubaUtils::getRealDegree180(float degrees) {
    const float turn = std::fmod(degrees, 360.f);
    // 270 becomes -90 and -200 becomes 160. Exactly 180 and -180 both stay as they are.
    return std::abs(turn) > 180 ? turn - std::copysign(360.f, turn) : turn;
}

void NubaUtils::fadeInBgMusic(float duration) {
    // The id is asked for at each call, so the fade goes to whatever is the background music at
    // that moment.
    QoUtils::setEffectVolumeFadeTo(QoUtils::getBackgroundMusicId(), duration, 1);
}

void NubaUtils::fadeOutBgMusic(float duration, bool stopAtEnd) {
    QoUtils::setEffectVolumeFadeTo(QoUtils::getBackgroundMusicId(), duration, 0, 0, stopAtEnd);
}

void NubaUtils::umengCount() {
    constexpr char kCountKey[] = "lastSendUmengGameCount";
    constexpr char kTimeKey[] = "lastSendUmengTime";
    constexpr double kTwoDays = 2 * 24 * 60 * 60 * 1000.0;

    Settings& settings = Settings::instance();
    const auto now = static_cast<double>(QoUtils::millisecond());
    // A time of 0 means that none was stored yet; the two days then start with this play.
    if (settings.getDouble(kTimeKey) == 0) settings.setDouble(kTimeKey, now);

    int plays = settings.getInt(kCountKey);
    if (now - settings.getDouble(kTimeKey) >= kTwoDays) {
        // The report covers the plays before this one, and the exchange resets the count. With 7
        // stored and two days gone, "gametime_7to9" is sent and 1 is stored below.
        QoUtils::umengEvent0(namePlayCount(std::exchange(plays, 0)));
        settings.setDouble(kTimeKey, now);
    }
    settings.setInt(kCountKey, plays + 1);
}

}
