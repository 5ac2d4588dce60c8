/*
 * Holds what the dessert layers share: the layout, the jam picture, the restoring of powder and
 * decorations, the fruit pieces and the eating. initLayout must run first, because parts are
 * looked up in layout_. makeEdible then moves parts under a clipping node and counts the bites,
 * eat uncovers one bite after another, and findGrip measures what is still drawn.
 */
#include "app/desserts/DessertBase.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <limits>

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/NubaUtils.h"
#include "app/core/GameManager.h"
#include "app/core/Pictures.h"
#include "app/core/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ClippingNode.h"

namespace pellora {
namespace {

// Flavours count from 1, so flavour 1 is the first row; colorOf turns a number outside the table
// into black.
constexpr Color kFlavourColors[] = {
    {253, 57, 83},    // strawberry
    {253, 163, 57},   // orange
    {71, 199, 41},    // kiwi
    {254, 239, 62},   // lemon
    {255, 249, 186},  // banana
    {255, 168, 186},  // peach
    {194, 255, 74},   // green apple
    {153, 109, 255},  // grape
    {73, 23, 15},     // cola
    {242, 250, 255},  // milk
};
constexpr std::size_t kMostFlavoursInAMix = 3;
constexpr float kBiteAlphaThreshold = 0.1f;
constexpr float kOldPieceFade = 0.3f;

glm::vec3 colorOf(int flavour) {
    const Color color = flavour >= 1 && flavour <= std::ssize(kFlavourColors) ? kFlavourColors[flavour - 1] : kBlack;
    return glm::vec3{color.r, color.g, color.b} / 255.f;
}

}

Color DessertBase::getJuiceMixColor(const IdList& flavours) {
    if (flavours.empty()) return kWhite;
    // Each further flavour weighs half and halves what came before: three flavours count 1/4, 1/4
    // and 1/2, so their order matters. Strawberry and lemon give red (253 + 254) / 2 = 253.5, cut
    // to 253.
    glm::vec3 mix = colorOf(flavours.front());
    for (std::size_t i = 1; i < std::min(flavours.size(), kMostFlavoursInAMix); ++i)
        mix = 0.5f * colorOf(flavours[i]) + 0.5f * mix;

    const auto channel = [](float share) { return static_cast<std::uint8_t>(share * 255); };
    return {channel(mix.r), channel(mix.g), channel(mix.b)};
}

std::string DessertBase::getLayoutFile(GameNumber dessert, int layoutNumber) {
    // Shaved ice has unpadded numbers: layout 3 gives "3" there and "03" for the others.
    const int digits = dessert == GameNumber::ShavedIce ? 1 : 2;
    return format("game/json/dessert/%s%0*d.json", dessertWord(dessert), digits, layoutNumber);
}

void DessertBase::initLayout(GameNumber dessert, int layoutNumber) {
    // Steps and the eat scene scale the dessert, which must then keep its foot on the ground.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    layout_ = &requireLayout(getLayoutFile(dessert, layoutNumber));
    addChild(layout_);
}

bool DessertBase::isBeingEaten() {
    return miniGame().currentModule == GameNumber::Eat;
}

void DessertBase::setShadowVisible(bool visible) {
    if (auto* shadow = findPart<QoSprite>("shadow")) shadow->setVisible(visible);
}

ClippingNode* DessertBase::makeEdible(const std::vector<std::string_view>& parts, Node* parent, int zOrder,
                                      PartOrder order) {
    Node* bites = layout_->getSubNode("eatmaskLayer");
    auto* clip = make<ClippingNode>(bites);
    // Inverted, the clip shows its parts everywhere but under the mask, so a bite that eat makes
    // visible becomes a hole.
    clip->setInverted(true);
    clip->setAlphaThreshold(kBiteAlphaThreshold);
    parent->addChild(clip, zOrder);
    // The mask now serves as the clip's stencil and must leave the layout, or the bites would be
    // drawn as pictures too.
    bites->removeFromParent();
    // One child of the mask is one bite, so this count ends the meal. A later call overwrites it,
    // while eatClipNode_ keeps the first clip.
    eatLimit_ = static_cast<int>(bites->getChildrenCount());
    if (!eatClipNode_) eatClipNode_ = clip;

    // AsListed gives the parts order 0, so they are stacked as the list has them; AsInLayout keeps
    // the order they had.
    for (const std::string_view name : parts) {
        if (Node* part = findPart(name))
            NubaUtils::layerChange(part, clip, order == PartOrder::AsInLayout ? part->getLocalZOrder() : 0);
    }
    return clip;
}

void DessertBase::eat() {
    if (eatCount_ >= eatLimit_) return;
    // Bites count from eatmask1. One without a picture is still counted, so that canEat comes to
    // an end.
    if (Node* bite = findPart(format("eatmask%d", ++eatCount_))) bite->setVisible(true);
}

// A juice is sipped from the end of its straw, which its decorations may overtop.
std::optional<Rect> DessertBase::findWhatIsLeft() const {
    std::optional<Rect> seen;
    uniteWhatIsSeen(*layout_, findBiteLine(), false, seen);
    if (const std::optional<Vec2> end = findStrawEnd(); seen && end) seen->height = end->y - seen->y;
    return seen;
}

std::optional<Vec2> DessertBase::findStrawEnd() const {
    const Node* straw = findPart("straw");
    const Node* end = findPart("strawEnd");
    if (!straw || !straw->isVisible() || !end) return std::nullopt;
    return layout_->convertToNodeSpace(end->convertToWorldSpace({0, 0}));
}

Vec2 DessertBase::findGrip() const {
    if (const std::optional<Vec2> end = findStrawEnd()) return *end;
    const std::optional<Rect> left = findWhatIsLeft();
    return left ? Vec2{left->center().x, left->top()} : Vec2{0, 0};
}

void DessertBase::fitBiteZone(Vec2 grip, Vec2 finger, float beside) {
    auto* zone = layout_->getSubLayer("eatHitLayer");
    if (!zone) return;
    // Either point may be the higher one. With grip (100, 200), finger (140, 260) and beside 30
    // the zone runs from (70, 170) to (170, 290).
    const Rect reach = Rect::between(glm::min(grip, finger), glm::max(grip, finger));
    const Rect inLayout = Rect::between(reach.origin() - beside, Vec2{reach.right(), reach.top()} + beside);
    const Rect area =
        zone->getParent()->getWorldToNodeTransform().apply(layout_->getNodeToWorldTransform().apply(inLayout));
    zone->setContentSize(area.size());
    // A node that ignores its anchor is placed by its lower left corner; otherwise the anchor's
    // share of the size is added, so that the corner still lands on the area's origin.
    const Vec2 anchor = zone->isIgnoreAnchorPointForPosition() ? Vec2{0, 0} : zone->getAnchorPoint();
    zone->setPosition(area.origin() + anchor * Vec2{area.width, area.height});
}

// The bites are drawn in the space of the clipping node that they cut. A bite takes everything above the line where it
// is placed; its teeth reach further down, but between two of them what is left stands up to that line, well above the
// lower edge of its picture.
float DessertBase::findBiteLine() const {
    float line = std::numeric_limits<float>::infinity();
    if (!eatClipNode_) return line;
    const Affine biteToLayout = layout_->getWorldToNodeTransform() * eatClipNode_->getNodeToWorldTransform();
    for (int number = 1; number <= eatCount_; ++number) {
        if (const auto* bite = findPart<QoSprite>(format("eatmask%d", number)))
            line = std::min(line, biteToLayout.apply(bite->convertToWorldSpace(bite->getAnchorPointInPoints())).y);
    }
    return line;
}

void DessertBase::uniteWhatIsSeen(const Node& node, float biteLine, bool bitten, std::optional<Rect>& seen) const {
    for (const auto& child : node.getChildren()) {
        const std::string& name = child->getName();
        if (!child->isVisible() || name == "shadow" || name == "eatmaskLayer") continue;
        // Being under a clipping node is passed down to the children, so the bite line cuts whole
        // branches, but parts outside the clip keep their full height.
        const bool cut = bitten || dynamic_cast<const ClippingNode*>(child.get());
        const auto* sprite = dynamic_cast<const QoSprite*>(child.get());
        if (sprite && !sprite->getSpriteFileName().empty()) {
            // A picture that shares its canvas with others may have wide empty margins.
            Rect picture = (layout_->getWorldToNodeTransform() * sprite->getNodeToWorldTransform())
                               .apply(NubaUtils::getPaintedRect(*sprite));
            // A picture from 100 to 180 under a line at 150 keeps height 50; under a line at 90 it
            // gets -10 and is left out as eaten.
            if (cut) picture.height = std::min(picture.top(), biteLine) - picture.y;
            if (picture.height > 0) seen = seen ? seen->united(picture) : picture;
        }
        uniteWhatIsSeen(*child, biteLine, cut, seen);
    }
}

void DessertBase::loadJamPicture(int jamId) {
    constexpr int kJamTypeCount = 4;
    auto* jam = dynamic_cast<QoSprite*>(getMakeJam());
    if (!jam) return;
    // Types 1 to 4 give A to D, any other type gives A. For jam 3 and type 2 the last two
    // characters of "1A.png" become "3B", so the jam number must be a single digit.
    const int letter = jamType_ >= 1 && jamType_ <= kJamTypeCount ? 'A' + jamType_ - 1 : 'A';
    std::string file = jam->getSpriteFileName();
    jam->loadSpriteTexture(file.replace(file.rfind(".png") - 2, 2, format("%d%c", jamId, letter)));
}

void DessertBase::restorePowder() {
    for (const sP904Info& info : miniGame().p904PowderInfo) {
        QoSprite* grain = QoSprite::create(info.fileName);
        grain->setPosition({info.x, info.y});
        grain->setScale(info.scale);
        grain->setRotation(info.rotation);
        layout_->getSubNode("powderLayer")->addChild(grain);
    }
}

void DessertBase::restoreDecorations() {
    int slotNumber = 0;
    for (const int decoration : miniGame().p905DecoIDs) {
        // The slot number rises for an empty choice too, so decorations keep their slots: 5,
        // kNotChosen, 7 fills deco1 and deco3.
        auto* slot = findPart<QoSprite>(format("deco%d", ++slotNumber));
        if (!slot || decoration == kNotChosen) continue;
        slot->loadSpriteTexture(pictures::decoration(decoration));
        slot->setVisible(true);
    }
}

void DessertBase::saveJamID(int jamId) {
    gameManager().setMiniP902JamID(jamId);
}

void DessertBase::addFruitBlockToDssert(Node* piece) {
    fruitNodes_.emplace_back(piece);
    if (fruitNodes_.size() <= kMaxFruitPieces) return;
    // The weak pointer is null when the piece is already gone; its entry is dropped all the same.
    if (Node* oldest = fruitNodes_.front()) oldest->runAction(act::fadeAway(kOldPieceFade));
    fruitNodes_.pop_front();
}

void DessertBase::addFruitBlockInfo(P903Info info) {
    // Has the same limit as the nodes, so that both lists stay in step when a piece and its info
    // are added together.
    fruitInfos_.push_back(info);
    if (fruitInfos_.size() > kMaxFruitPieces) fruitInfos_.pop_front();
}

void DessertBase::saveFruitBlockInfo() const {
    gameManager().setMiniP903FruitInfo({fruitInfos_.begin(), fruitInfos_.end()});
}

}
