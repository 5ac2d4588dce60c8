// The dessert menu, which a tap on a seated customer opens.
#include "ZuFramework/services/ZuButtons.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/HallModel.h"
#include "app/characters/NubaUtils.h"
#include "app/characters/ThoughtBubble.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/scenes/P101.h"
#include "app/scenes/Shop.h"
#include "engine/core/Text.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

constexpr float kWishIconScale = 1.3f;
constexpr float kBubbleScale = 0.5f;
constexpr int kBubbleZOrder = 999;
// Named because closeMenu has to stop the very sound that showMenu starts.
constexpr char kQuestionVoice[] = "P101:vo_08";

}

void P101::initMenu() {
    menu_ = &requireCentredLayout(kMenuLayout);
    addChild(menu_, kDialogZOrder);

    const auto onClick = std::bind_front(&P101::onMenuClick, this);
    menu_->setSubNodeOnClick("close", onClick)->nodeInstance()->setTag(kBackButtonTag);
    menu_->setSubNodeOnClick("exit", onClick);
    // A tap on "mask" closes the menu. One on "menuboard" reaches onMenuClick but matches no
    // branch there, so the menu stays open.
    for (const char* name : {"mask", "menuboard"}) menu_->setSubNodeOnClick(name, onClick)->noClickMoveEffect();
    for (const GameNumber dessert : kDesserts) {
        // The same word names the button in the layout, its text in the messages and the branch in
        // onMenuClick, so all three must agree.
        const std::string word = dessertWord(dessert);
        const Node* button = menu_->setSubNodeOnClick(word, onClick)->nodeInstance();
        button->requireChild<Label>("name")->setString(Common::getMessage("menu:" + word));
    }

    menuBubble_ = ThoughtBubble::create(kWishIconScale);
    menuBubble_->getSkeleton()->setEnabled(false, true);
    menuBubble_->setScale(kBubbleScale);
    menu_->getSubLayer("bubbleLayer")->addChild(menuBubble_, kBubbleZOrder);

    listen(kModelClickEvent, [this](const CustomEvent& event) {
        // The customer's name travels as a number in userData. It must be stored before showMenu,
        // because pointOutWish looks up the wish by it.
        orderCustomer_ = static_cast<ModelName>(event.userData);
        showMenu();
    });
}

void P101::showMenu() {
    if (menuState_ != MenuState::Closed) return;
    // The menu counts as open from the first frame, so taps work during "menuIn". closeMenu can
    // therefore run before pointOutWish has made a hint.
    menuState_ = MenuState::Open;
    Common::sound.play("P101:sfx_03");
    Common::sound.play(kQuestionVoice);
    menu_->playFramesThen("menuIn", [this] { pointOutWish(); });
}

// The customer must still be known to the game manager, since the result of the lookup is used
// unchecked. The game number picks the bubble's place: 3 would give "bubble3".
void P101::pointOutWish() {
    const ModelInfo& wish = *gameManager().getModelInfoByName(orderCustomer_);
    menuHint_ = NubaUtils::playParticle(menu_->getSubNode(dessertWord(wish.gameNumber)), "particles/menuhint.plist");
    menuBubble_->setPosition(menu_->getSubNode(format("bubble%d", toInt(wish.gameNumber)))->getPosition());
    menuBubble_->setToughtContent(Common::getRecipeIcon(wish.gameNumber, wish.recipeNo));
    menuBubble_->show();
    Common::sound.play("Common:16");
}

// The state stays Closing until "menuOut" has ended, and showMenu does nothing in the meantime.
// Running animations are stopped first because "menuIn" may still be playing.
void P101::closeMenu() {
    menuState_ = MenuState::Closing;
    menuBubble_->hide();
    if (menuHint_) menuHint_->stopSystem();
    // The hint is forgotten once stopped, so the next closing cannot touch an old one.
    menuHint_ = nullptr;
    menu_->stopAllAnimation();
    menu_->playFramesThen("menuOut", [this] { menuState_ = MenuState::Closed; });
    Common::sound.play("P101:sfx_10");
    Common::sound.stop(kQuestionVoice);
}

void P101::onMenuClick(Node* node, QoTouchEvent& /*event*/) {
    // The state is tested first, so taps on a closing menu do not use up the canClick allowance.
    if (menuState_ != MenuState::Open || !QoUtils::canClick("menu", 500)) return;
    const std::string& name = node->getName();
    // Only "exit" sends the customer away; "close" and "mask" leave the customer waiting with the
    // same wish.
    if (name == "exit") postEvent(kModelLeaveEvent, static_cast<std::intptr_t>(orderCustomer_));
    if (name == "exit" || name == "close" || name == "mask") return closeMenu();

    for (const GameNumber dessert : kDesserts) {
        if (name != dessertWord(dessert)) continue;
        Common::sound.play("Common:button");
        const ModelInfo& wish = *gameManager().getModelInfoByName(orderCustomer_);
        // The choice and the wish go along separately. If the customer wants recipe 2 of one
        // dessert and the player taps another, the tapped one is started and the wish is still
        // recorded.
        startDessert({dessert, wish.gameNumber, wish.recipeNo, orderCustomer_});
    }
}

}
