// The hall's popup menu, and the info dialog that it leads to.
#include <algorithm>

#include "ZuFramework/services/ConfigLanguageSetting.h"
#include "ZuFramework/services/ZuModalDialog.h"
#include "ZuFramework/services/ZuPopupMenu.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Common.h"
#include "app/core/Links.h"
#include "app/core/Loading.h"
#include "app/core/PBase.h"
#include "app/core/debug/TestGameMenu.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

// Builds the hall's menu and sends each tap to what it stands for: a photo, the info dialog, other
// games or the home scene. Buttons are told apart by tag, and the handler is virtual, so a scene
// can answer them differently. The info dialog takes its entries from a layout and gives each a
// plain function to call. Which buttons and entries are offered depends on the store and the
// channel.
constexpr int kCameraTag = 109;
constexpr int kRateTag = 111;
constexpr int kMoreGamesTag = 125;

constexpr int kMenuZOrder = 1000;
constexpr int kMainButtonZOrder = 100;
constexpr float kMenuInset = 60;

void dress(QoButton* button) {
    button->setClickAniType(QoButton::ClickAniType::Squash)->noClickMoveEffect();
}

void contactUs() {
    // The platform supplies the end of the address string, which is joined to the store's
    // constant.
    QoUtils::callaction_void(BridgeAction::SendMail, Common::getStoreConstant("EMAIL_FEEDBACK") +
                                                         QoUtils::callaction_retstr(BridgeAction::FeedbackMailSuffix));
}

void likeUs() {
    const bool chinese = ConfigLanguageSetting::instance()->getCurLanguage() == Language::Chinese;
    QoUtils::openURL(chinese ? links::kSocialPageChinese : links::kSocialPage, false);
}

void rateUs() {
    const bool vivo = Common::isChannelOneOf({"VIVO"});
    QoUtils::promptForRating("", "", vivo ? links::kVivoStorePage : Common::getStoreConstant("THIS_APP_STORE_URL"),
                             false);
}

void addInfoEntry(QoLayerJson& layout, const std::string& name, bool offered, void (*act)()) {
    Node* entry = layout.getSubNode(name);
    // An entry that is not offered is hidden but still set up, so the layout must contain every
    // name asked for.
    entry->setVisible(offered);
    layout.setSubNodeOnClick(name, [act](Node*, QoTouchEvent&) {
        Common::sound.play("Common:button");
        act();
    });

    auto* label = entry->requireChild<Label>("text");
    label->setString(Common::getMessage("info:" + name));
    if (const Node* limit = layout.findSubNode("text_limited")) {
        // Room for the text over its real size, on each axis. A limit of 200 by 40 and a label of
        // 250 by 32 give 0.8 and 1.25.
        const Vec2 fit = limit->getContentSize().toVec2() / label->getContentSize().toVec2();
        // The smallest wins, so the example shrinks a label of scale 1 to 0.8. A label is never
        // enlarged beyond the scale in its layout.
        label->setScale(std::min({label->getScale(), fit.x, fit.y}));
    }
}

}

bool PBase::canBeRated() {
    // One match in either list is enough to refuse. This governs the menu's button; the dialog
    // makes its own choice of entries.
    return !Common::isStoreOneOf({"Huawei_InTouch", "China_Telecom", "review", "M4399"}) &&
           !Common::isChannelOneOf({"OPPO", "XIAOMI"});
}

void PBase::initPopupMenu() {
    // A second call keeps the menu that is there.
    if (popupMenu_) return;
    popupMenu_ = ZuPopupMenu::create([this](Node* button, QoTouchEvent*) { onPopupMenuClick(button); });
    popupMenu_->setAutoCloseMenu(true);
    // Counted from the visible area, so on a wide screen the button stays clear of the side bar.
    dress(popupMenu_->setMainButton("button/menu.png", visibleOrigin_.x + kMenuInset, visibleRect_.top() - kMenuInset,
                                    kMainButtonTag, 1, {}, {}, kMainButtonZOrder));
    dress(popupMenu_->addHorizontalButton("button/home.png", kHomeButtonTag));
    dress(popupMenu_->addVerticalButton("button/music_on.png", kMusicButtonTag));
    dress(popupMenu_->addVerticalButton("button/camera.png", kCameraTag));
    if (canBeRated()) dress(popupMenu_->addVerticalButton("button/rate.png", kRateTag));
    if (QoUtils::isMoreGameEnabled()) dress(popupMenu_->addFixedVerticalButton("button/moregame.png", kMoreGamesTag));
    popupMenu_->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    popupMenu_->saveCurrentPosition();
    // On the top layer, which makes way for a banner at the top.
    topUiLayer_->addChild(popupMenu_, kMenuZOrder);
}

void PBase::onPopupMenuClick(Node* node) {
    switch (node->getTag()) {
        case kCameraTag:
            // Keeps a quick second tap from taking another photo while the first is being made.
            if (QoUtils::canClick("camera", 2000)) showSnapshot();
            break;
        case kRateTag: showInfoDialog(); break;
        case kMoreGamesTag:
            // A debug build opens the test menu in place of the games dialog.
            if (DEBUG_APP) return TestGameMenu::show();
            QoUtils::showMoreGameDialog(Common::getStoreConstant("THIS_APP_ID"), links::kMoreGames);
            break;
        case kMainButtonTag: Common::sound.play("Common:button"); break;
        // Both tags lead home. Unlike onBackClick, this does not reset the record.
        case kBackButtonTag:
        case kHomeButtonTag:
            Common::sound.play("Common:button");
            Loading::gotoScene(GameNumber::Home);
            break;
        // The music button has no case here, so its tap ends without effect in this handler.
        default: break;
    }
}

void PBase::showInfoDialog() {
    Common::sound.play("Common:popup");
    QoLayerJson* layout = createCentredLayout("game/json/infoDialog.json");
    // A layout that fails to load means no dialog, and the scene goes on.
    if (!layout) return;
    addInfoEntry(*layout, "contact_us", true, contactUs);
    addInfoEntry(*layout, "like_us", !Common::isChannelOneOf({"VIVO", "HUAWEI_GAME", "XYX233"}), likeUs);
    addInfoEntry(*layout, "rate_us", !Common::isChannelOneOf({"VIVO"}), rateUs);

    // Created before the close handler, which captures it.
    ZuModalDialog* dialog = ZuModalDialog::create(layout, true);
    layout->getSubNode("close")->setTag(kBackButtonTag);
    layout->setSubNodeOnClick("close", [dialog](Node*, QoTouchEvent&) {
        Common::sound.play("Common:close");
        dialog->close();
    });
    // The dialog joins the running scene before its entrance is played.
    Director::instance().getRunningScene()->addChild(dialog);
    dialog->show(ZuModalDialogAnimationType::Bounce);
}

}
