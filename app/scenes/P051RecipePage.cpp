// A recipe's own page: reading it, buying it, and setting out to make it.
#include "ZuFramework/services/ZuButtons.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/scenes/P051.h"
#include "app/scenes/Shop.h"
#include "engine/core/Text.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

// Puts a board for one recipe above the book, sells the recipe for hearts while it is closed, and
// starts the dessert. showRecipeDetail() creates detailBoard_, fillDetailBoard() fills it on
// opening and after a purchase, and onRecipeCloseClick() lets it go when its out clip has ended.
// tab_ and selectedRecipe_ together name the recipe that the methods act on, so they must be set
// before any of them runs. The "make" button of a frame skips the board and goes straight to
// makeSelectedRecipe().
constexpr int kBoardZOrder = 1003;
constexpr Color kTooDear{127, 127, 127};

}

void P051::onFrameClick(int recipe) {
    // detailBoard_ stays set until "boardOut" has ended, so a frame tapped while the board is
    // leaving is ignored too.
    if (detailBoard_) return;
    Common::sound.play("Common:01");
    showRecipeDetail(tab_, recipe);
}

void P051::onMakeClick(int recipe) {
    selectedRecipe_ = recipe;
    makeSelectedRecipe();
    // Afterwards, since the loading screen begins by stopping every sound.
    Common::sound.play("P051:sfx_05");
}

// The dessert passed in has to be tab_: it picks the layout file, while the name, the purchase and
// the start all read tab_.
void P051::showRecipeDetail(GameNumber dessert, int recipe) {
    selectedRecipe_ = recipe;
    QoUtils::hideAds();
    // The page is where a recipe is bought and played.
    detailBoard_ = &requireCentredLayout(format("game/json/dessert_recipe/%s%d.json", dessertWord(dessert), recipe));

    detailBoard_->getSubNode("close")->setTag(kCloseButtonTag);
    detailBoard_->setSubNodeOnClick("close", [this](Node*, QoTouchEvent&) { onRecipeCloseClick(); });
    detailBoard_->setSubNodeOnClick("play", [this](Node*, QoTouchEvent&) { onRecipePlayClick(); });
    detailBoard_->setSubNodeOnClick("priceBoard", [this](Node*, QoTouchEvent&) { onPriceBtnClick(); });
    detailBoard_->getSubLabel("title")->setString(Common::getMessage("recipe:title"));
    fillDetailBoard();
    addChild(detailBoard_, kBoardZOrder);

    Common::sound.play("P051:sfx_04");
    detailBoard_->playFramesThen("boardIn", [this] { detailBoard_->loopFrames("boardIdle"); });
}

void P051::fillDetailBoard() {
    const bool open = gameManager().isUnlockRecipe(tab_, selectedRecipe_);
    const int hearts = gameManager().getHeartNum();
    // Dessert 7 with recipe 3 would read the message "recipe:703". A closed recipe keeps its name
    // back and shows its icon in black.
    const std::string name = open ? Common::getMessage(format("recipe:%d%02d", toInt(tab_), selectedRecipe_)) : "???";
    detailBoard_->getSubLabel("recipeName")->setString(name);
    detailBoard_->getSubSprite("icon")->setColor(open ? kWhite : kBlack);
    detailBoard_->getSubSprite("heart")->requireChild<Label>("num")->setString(std::to_string(hearts));

    QoSprite* priceBoard = detailBoard_->getSubSprite("priceBoard");
    auto* price = priceBoard->requireChild<Label>("num");
    priceBoard->setVisible(!open);
    price->setString(std::to_string(getPrice()));
    // Exactly enough hearts will do: 50 hearts against a price of 50 stays white, 49 turns grey. A
    // grey price can still be tapped and leads to showNeedHearts().
    price->setColor(hearts >= getPrice() ? kWhite : kTooDear);
}

// The price hangs on the recipe number alone, so recipe 3 reads "recipeUnlock:3" for each dessert.
int P051::getPrice() const {
    return requireRow<LevelTemplate>(format("recipeUnlock:%d", selectedRecipe_)).value;
}

void P051::onRecipeCloseClick() {
    Common::sound.play("P051:sfx_04");
    // No button may start a second close, a purchase or a dessert while the board is on its way
    // out.
    for (const char* button : {"close", "play", "priceBoard"}) detailBoard_->getSubBase(button)->setEnabled(false);
    detailBoard_->stopAllAnimation();
    detailBoard_->playFramesThen("boardOut", [this] {
        // The member is emptied first, while the returned reference keeps the board alive until it
        // has left its parent.
        std::exchange(detailBoard_, nullptr)->removeFromParent();
        Common::showAds();
    });
}

void P051::onPriceBtnClick() {
    if (!QoUtils::canClick("price", 500)) return;
    GameManager& game = gameManager();
    if (game.getHeartNum() < getPrice()) {
        return showNeedHearts(*this, NubaUtils::getPositionInNode(detailBoard_->getSubNode("priceBoard"), this));
    }
    Common::sound.play("P051:sfx_07");
    game.unlockNewRecipe(tab_, selectedRecipe_, true);
    game.setHeartNum(game.getHeartNum() - getPrice());
    // Reads both the lock and the heart count, so it has to follow the two changes above.
    fillDetailBoard();
    NubaUtils::playParticle(detailBoard_->getSubNode("play"), "particles/correct5.plist");
    // The frames behind the board still show the recipe as closed; they are refilled without the
    // intro.
    showRecipe(tab_, false);
}

// On a closed recipe this button buys. The dessert is not started by the same tap: it takes
// another one once the recipe is open.
void P051::onRecipePlayClick() {
    gameManager().isUnlockRecipe(tab_, selectedRecipe_) ? makeSelectedRecipe() : onPriceBtnClick();
}

void P051::makeSelectedRecipe() {
    startDessert({.dessert = tab_, .wantedDessert = tab_, .wantedRecipe = selectedRecipe_});
}

}
