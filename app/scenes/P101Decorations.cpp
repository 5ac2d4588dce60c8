// The hall's decorations, and the boards on which they are bought and chosen. A part ("desk2") shows one numbered item
// of its category ("desk"), which is saved under the part's name.
#include <algorithm>

#include "ZuFramework/services/Templates.h"
#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/NubaUtils.h"
#include "app/characters/TalkNode.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/scenes/P101.h"
#include "app/scenes/Shop.h"
#include "engine/actions/Actions.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

// Shows the saved item of each part of the hall and runs the board on which items are bought and
// chosen. showDecoLayer() opens a board for a hammer and fills its tiles; a tap on a tile buys the
// item if it is locked, then saves and shows it for each part that the board leads. board_ holds
// the open board, and touches count only once its in clip has set ready. hideDecoLayer() empties
// board_ at once, though the layout stays on screen until its out clip ends. Choices are kept in
// Settings, while hearts and unlocked items belong to the game manager.
constexpr char kHighBoardLayout[] = "game/json/p101_maindeco02.json";
constexpr char kMiddleBoardLayout[] = "game/json/p101_maindeco03.json";
constexpr int kItemCount = 6;
constexpr int kBoardZOrder = 999;
constexpr float kHammerFadeSeconds = 0.3f;
constexpr float kScrollHintSeconds = 1;
constexpr float kPressedScale = 1.05f;
constexpr Color kTooDear{127, 127, 127};

struct Part {
    std::string name;
    std::string category;
    /// The part whose board chooses this one's item.
    std::string leader;
};

// A board can dress several parts: the one for "desk2" also sets "chair2", and the one for "groud"
// sets the fence and the mat. No name may be the beginning of another, since findPart() takes the
// first row that fits.
const Part kParts[] = {
    {"groud", "groud", "groud"},
    {"fence", "fence", "groud"},
    {"sunshade1", "sunshade", "sunshade1"},
    {"sunshade2", "sunshade", "sunshade2"},
    {"chair1", "chair", "desk1"},
    {"chair2", "chair", "desk2"},
    {"desk1", "desk", "desk1"},
    {"desk2", "desk", "desk2"},
    {"mat", "mat", "groud"},
    {"sign", "sign", "sign"},
};

/// Each house has its own hammer for the one sign: "hammer_sign1" and so on.
const Part& findPart(const Node& hammer) {
    // "hammer_desk2" gives "desk2", and "hammer_sign1" gives "sign1", which begins with "sign".
    // Each hammer's name must lead to a row of the table.
    const std::string name = hammer.getName().substr(hammer.getName().find('_') + 1);
    return *std::ranges::find_if(kParts, [&](const Part& part) { return name.starts_with(part.name); });
}

int getSavedItem(const std::string& part) {
    // A part that was never changed shows item 1.
    return Settings::instance().getInt(part, 1);
}

// Prices go by category, with keys such as "desk:3", so both desks share one price for an item.
int getPrice(const std::string& category, int item) {
    // A price that could not be read must not make a decoration free.
    return requireRow<LevelTemplate>(format("%s:%d", category.c_str(), item)).value;
}

std::string getItemFile(const char* folder, const std::string& category, int item) {
    return format("%s/%s/%s%d.png", folder, category.c_str(), category.c_str(), item);
}

QoSprite* getTile(const QoLayerJson& board, int item) {
    return board.getSubSprite(format("smallboard_%d", item));
}

void setTilePressed(const Node* tile, bool pressed) {
    for (const char* name : {"deco", "priceboard"}) tile->requireChild(name)->setScale(pressed ? kPressedScale : 1);
}

/// The tile that a touch on it, on its price or on its hint mask stands for. Its tag is its item.
const Node* getTileOf(const Node* node) {
    const std::string& name = node->getName();
    return name == "priceboard" || name == "hintmask" ? node->getParent() : node;
}

}

void P101::restoreDecorations() {
    for (const Part& part : kParts) showSavedDeco(part.name, part.category);
}

void P101::showSavedDeco(const std::string& part, const std::string& category) {
    const int item = getSavedItem(part);
    // The sign is no picture in the layout but a skeleton inside the current house. It is put into
    // that house's own holder, so a different house needs it shown again.
    if (category != "sign") {
        return sceneLayout_->getSubSprite(part)->loadSpriteTexture(getItemFile("game/p101_main", category, item));
    }
    auto* sign = QoSkeletonAnimation::createWithFile(format("game/skeleton/p101_main/sign/sign%d", item));
    Node* holder = getHouse()->requireChild("sign");
    // The old sign goes before the new one is checked, so a skeleton that fails to load leaves the
    // holder empty.
    holder->removeAllChildren();
    if (!sign) return;
    holder->addChild(sign);
    sign->playAnimation("aniIdle", true);
}

bool P101::changeDeco(const std::string& part, const std::string& category, int item) {
    if (item == getSavedItem(part)) return false;
    Settings::instance().setInt(part, item);
    showSavedDeco(part, category);
    return true;
}

void P101::showDecoLayer(QoSprite* hammer) {
    // board_ is overwritten further down, so a board that is still open has to be sent away first.
    hideDecoLayer();
    hammer->stopAllActions();
    // The last step restores the opacity while the hammer is hidden; otherwise it would be
    // transparent when made visible again.
    hammer->runAction(act::sequence({act::fadeOut(kHammerFadeSeconds), act::hide(), act::fadeIn(0)}));

    const Part& part = findPart(*hammer);
    const bool isHigh = part.category == "sign" || part.category == "sunshade";
    // "sunshade1" gets the middle layout, "sunshade2" and the sign the high one, and the rest the
    // low one.
    QoLayerJson* layout = &requireLayout(part.name == "sunshade1" ? kMiddleBoardLayout
                                         : isHigh                 ? kHighBoardLayout
                                                                  : kLowBoardLayout);
    sceneLayout_->addChild(layout, kBoardZOrder);
    layout->setPosition(hammer->getPositionInNode(sceneLayout_));
    board_ = DecoBoard{layout, hammer, part.name, part.category};

    // The layout has room for one item more than is on offer.
    QoScrollLayer* row = layout->getSubScrollLayer("decolayer");
    // Counted from zero, index 6 is the seventh item.
    row->removeItem(kItemCount);
    row->refreshScrollContent();
    row->stopAllActions();
    // The row waits at one end while the board comes in, then slides to the other once the clip
    // has ended.
    if (scrollHint_) row->setPositionX(row->getMinPosition());

    layout->playFramesThen("boardIn", [this, row] {
        board_->ready = true;
        if (!std::exchange(scrollHint_, false)) return;
        row->runAction(act::moveTo(kScrollHintSeconds, {row->getMaxPosition(), row->getPositionY()}),
                       QoScrollLayer::kScrollActionTag);
    });
    Common::sound.play("P101:sfx_06");

    for (int item = 1; item <= kItemCount; ++item) initDecoItem(item);
    showCurrentDeco();
    refreshDecoLayer();
    buildMask_->setVisible(true);
    talk_->updateTipsNode(layout->getSubSprite("hintmask"));
}

void P101::hideDecoLayer() {
    if (!board_) return;
    // Plain pointers are taken before board_ is emptied, because the callback runs when it may be
    // empty or hold another board.
    QoLayerJson* layout = board_->layout;
    QoSprite* hammer = board_->hammer;
    // An in clip that is still running must not reach its callback, which uses board_.
    layout->stopAllAnimation();
    layout->setEnabled(false, true);
    layout->playFramesThen("boardOut", [this, layout, hammer] {
        layout->removeFromParent();
        // The hammer stays hidden if build mode has ended, or if its own board has been opened
        // again in the meantime.
        if (!buildMode_ || (board_ && board_->hammer == hammer)) return;
        hammer->stopAllActions();
        hammer->setOpacity(kOpaque);
        hammer->setVisible(true);
    });
    board_.reset();
    buildMask_->setVisible(false);
}

void P101::initDecoItem(int item) {
    QoSprite* tile = getTile(*board_->layout, item);
    tile->setTag(item);
    // Not each tile has a hint mask; the loop below skips the null.
    auto* hintMask = dynamic_cast<QoSprite*>(tile->getChildByName("hintmask"));
    if (hintMask) hintMask->setInvisibleTouchAble(true);

    for (QoSprite* handle : {tile, tile->requireChild<QoSprite>("priceboard"), hintMask}) {
        if (!handle) continue;
        handle->setOnTouchAble(std::bind_front(&P101::onDecoBoardTouchable, this));
        handle->setOnTouchEnded(&P101::onDecoBoardTouchEnd);
        handle->setOnClick(std::bind_front(&P101::onDecoBoardClick, this));
        handle->noClickMoveEffect();
        // The row beneath must get the touch too, or it could not be dragged from here.
        handle->setTouchSwallowsTouches(false);
    }
}

void P101::showCurrentDeco() {
    for (int item = 1; item <= kItemCount; ++item) {
        const bool chosen = item == getSavedItem(board_->part);
        getTile(*board_->layout, item)
            ->loadSpriteTexture(chosen ? "game/p101_main/ui/smallboard2.png" : "game/p101_main/ui/smallboard.png");
    }
}

// Runs again after a purchase, since the hearts spent can turn the other prices grey.
void P101::refreshDecoLayer() {
    for (int item = 1; item <= kItemCount; ++item) {
        const Node* tile = getTile(*board_->layout, item);
        const int price = getPrice(board_->category, item);
        const bool forSale = !gameManager().isDecoUnlock(board_->category, item);
        tile->requireChild<QoSprite>("deco")->loadSpriteTexture(
            getItemFile("game/p101_main/icon", board_->category, item));
        tile->requireChild("priceboard")->setVisible(forSale);
        auto* label = tile->requireChild<Label>("price");
        label->setVisible(forSale);
        label->setString(std::to_string(price));
        label->setTextColor(gameManager().getHeartNum() < price ? kTooDear : kWhite);
    }
}

// A board on its way out is still on screen; its tiles are not those of the board that is open.
bool P101::isBoardReadyFor(const Node* tile) const {
    // Tiles of two boards can carry the same tag, so the tag finds the tile on the open board and
    // the pointers are compared.
    return board_ && board_->ready && getTile(*board_->layout, tile->getTag()) == tile;
}

bool P101::onDecoBoardTouchable(Node* node, QoTouchEvent& event) {
    const Node* tile = getTileOf(node);
    // A tile scrolled out of the row's window still exists, so the touch must also lie inside the
    // row.
    const bool taken =
        isBoardReadyFor(tile) && board_->layout->getSubScrollLayer("decolayer")->containsTouchLocation(event.touch);
    if (taken) setTilePressed(tile, true);
    return taken;
}

void P101::onDecoBoardTouchEnd(Node* node, QoTouchEvent& /*event*/) {
    // There is no check for an open board here: a tile pressed just before its board closed must
    // shrink back as well.
    setTilePressed(getTileOf(node), false);
}

void P101::onDecoBoardClick(Node* node, QoTouchEvent& /*event*/) {
    const Node* tile = getTileOf(node);
    // Asked again because the board may have closed between the touch and the click.
    if (!isBoardReadyFor(tile)) return;
    const int item = tile->getTag();
    if (!gameManager().isDecoUnlock(board_->category, item) && !buyDeco(item)) return;
    // Item 3 on the "desk2" board saves 3 under "chair2" and "desk2". The sound and the particles
    // come with the leading part alone, so they play once, and not at all if that part already had
    // the item.
    for (const Part& part : kParts) {
        if (part.leader != board_->part) continue;
        const bool changed = changeDeco(part.name, part.category, item);
        if (!changed || part.name != board_->part) continue;
        Common::sound.play("P101:sfx_07");
        NubaUtils::playParticle(board_->hammer, "particles/p101change.plist");
    }
    showCurrentDeco();
}

bool P101::buyDeco(int item) {
    const int left = gameManager().getHeartNum() - getPrice(board_->category, item);
    // Spending the last heart is allowed: 50 hearts at a price of 50 leave 0 and the purchase goes
    // through.
    if (left < 0) {
        showNeedHearts(*this, winSize_.center());
        return false;
    }
    gameManager().setHeartNum(left);
    gameManager().unlockDeco(board_->category, item);
    // Both the payment and the unlocking must be done by now, as the tiles and the hall's UI are
    // redrawn from them.
    refreshDecoLayer();
    refreshUI();
    // Not in the row, which would clip it.
    const Vec2 place = getTile(*board_->layout, item)->getPositionInNode(board_->layout);
    NubaUtils::playParticleInNode(board_->layout, "particles/p101purchase.plist", place);
    return true;
}

}
