// Photos of the scene: for the photo dialog, and for the recipe result screen.
#include "ZuFramework/services/ZuPopupMenu.h"
#include "ZuFramework/services/ZuSnapshotLayerJson.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Common.h"
#include "app/core/PBase.h"
#include "app/core/PhotoSharing.h"
#include "app/desserts/RecipeHint.h"
#include "engine/render/TextureCache.h"

namespace pellora {
namespace {

// Takes photos by hiding the UI, adding overlays, capturing the screen and removing the overlays
// again. For the photo dialog the UI stays hidden until the dialog is closed; for the recipe
// result it returns straight after the capture. The before and after hooks are virtual, so a scene
// can tidy away things of its own.
constexpr int kOverlayZOrder = 9000;
constexpr float kIconMargin = 20;

QoSprite* addOverlay(Node& parent, const std::string& file, Vec2 anchor, Vec2 position) {
    QoSprite* sprite = QoSprite::create(file);
    // A missing picture becomes an empty sprite, so the callers can place and remove it without a
    // test.
    if (!sprite) sprite = QoSprite::create();
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent.addChild(sprite, kOverlayZOrder);
    return sprite;
}

void setAllVisible(std::initializer_list<Node*> nodes, bool visible) {
    for (Node* node : nodes) {
        // Scenes lack some of these nodes, such as the menu outside the hall.
        if (node) node->setVisible(visible);
    }
}

}

void PBase::showSnapshot(const std::string& frameFile) {
    onSnapshotBefore();
    Common::sound.play("Common:camera");

    QoSprite* frame = frameFile.empty() ? nullptr : addOverlay(*this, frameFile, {0, 0}, visibleOrigin_);
    // One factor for both axes: a frame 480 wide in a view of 960 is doubled.
    if (frame) frame->setScale(visibleSize_.width / frame->getContentSize().width);
    const Vec2 corner{visibleOrigin_.x + visibleSize_.width - kIconMargin, visibleOrigin_.y + kIconMargin};
    QoSprite* icon = addOverlay(*this, "appIcon.png", {1, 0}, corner);

    // Captured while the overlays are in place, so they show in the photo though they are removed
    // below.
    auto* dialog = ZuSnapshotLayerJson::snapShow("game/json/snapshot.json", QoUtils::captureScreen(this, true));
    if (dialog) {
        dialog->setOnButtonClick(guarded(this, [this](Node* button, QoTouchEvent*) { onSnapshotClick(button); }));
        for (const auto& [label, message] : kPhotoCaptions)
            dialog->setButtonLabelString(label, Common::getMessage(message));
    }

    icon->removeFromParent();
    if (frame) {
        frame->removeFromParent();
        // The frame is needed for the photo alone, so its texture does not stay in the cache.
        TextureCache::instance().removeTextureForKey(frameFile);
    }
    // Runs while the dialog is still open; the UI returns in onSnapshotClosed.
    onSnapshotAfter();
    // Without its layout there is no photo to show, and the scene goes on as if it had been closed.
    if (!dialog) onSnapshotClosed();
}

void PBase::onSnapshotClick(Node* node) {
    // Every button but "close" is taken for a way of sharing, known by its name, and leaves the UI
    // hidden.
    if (node->getName() != "close") return sharePhotoByButton(node->getName());
    Common::sound.play("Common:close");
    onSnapshotClosed();
}

void PBase::setChromeVisible(bool visible) {
    setAllVisible({popupMenu_, adBannerStrip_, buttonLayer_}, visible);
    visible ? showGameAds() : QoUtils::hideAds();
}

void PBase::onSnapshotBefore() {
    setChromeVisible(false);
    // If the banner is gone by now, the layers jump home at once; a slide would be caught halfway
    // in the photo.
    refreshAdBanner(0);
}

void PBase::onSnapshotClosed() {
    setChromeVisible(true);
    Common::showChartBoost(QoChartboostLocation::PhotoClosed, true, false);
}

void PBase::screenSnapShot() {
    Common::sound.play("Common:camera");
    onScreenSnapShotBefore();
    QoSprite* icon = addOverlay(*sceneLayout_, "appIcon.png", {0.5f, 0}, {0, visibleOrigin_.y + kIconMargin});
    // The icon is anchored at its middle: in a layout 960 wide, an icon of 80 is centred at 560.
    icon->setPositionX(sceneLayout_->getContentSize().width / 2 + icon->getContentSize().width);
    QoUtils::captureScreen(this, true);
    icon->removeFromParent();
    onScreenSnapShotAfter();
}

void PBase::setRecipePhotoClutterVisible(bool visible) {
    setAllVisible({backButton_, topUiLayer_, recipeHint_}, visible);
    // Faded, not hidden, because visibility tells isUsable whether the button has been shown.
    // Setting it visible afterwards would bring up a Next button that no step had asked for.
    if (nextButton_) nextButton_->setOpacity(visible ? kOpaque : 0);
    setChromeVisible(visible);
}

void PBase::onScreenSnapShotBefore() {
    setRecipePhotoClutterVisible(false);
}

void PBase::onScreenSnapShotAfter() {
    setRecipePhotoClutterVisible(true);
}

}
