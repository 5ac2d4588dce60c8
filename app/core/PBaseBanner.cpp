// An invisible strip follows the platform's ad banner, and the UI makes room for it.
#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Common.h"
#include "app/core/PBase.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ColorLayer.h"

namespace pellora {
namespace {

// Makes the UI give way to a banner that the platform draws by itself. A repeating action compares
// the banner's real state with adBannerShown_ and, on a change, slides an invisible strip and the
// UI layers on the banner's side. Targets are counted from saved positions, so repeated shifts
// never add up.
constexpr int kStripZOrder = 8000;
constexpr int kRefreshTag = 2547;
// Differs from kRefreshTag because the strip runs both actions: stopping a slide must not stop the
// polling.
constexpr int kSlideTag = 2548;
constexpr float kRefreshSeconds = 0.2f;
constexpr float kParkingGap = 5;
constexpr float kUiGap = 10;

void slide(Node& node, Vec2 to, float duration) {
    node.stopActionByTag(kSlideTag);
    if (duration > 0) {
        node.runAction(act::moveTo(duration, to), kSlideTag);
    } else {
        // A duration of 0 takes effect at once, as a photo needs.
        node.setPosition(to);
    }
}

}

void PBase::initAdsBanner() {
    if (adBannerStrip_) return;
    const float height = Common::getAdsSize().height;
    adBannerStrip_ = make<ColorLayer>(kBlack, 0, Size{winSize_.width, height});
    adBannerStrip_->setIgnoreAnchorPointForPosition(false);
    adBannerStrip_->setAnchorPoint({0, 1});
    // The anchor is the top left corner. With a visible top of 600 and a height of 100, y is 705
    // and the lower edge rests 5 above the view.
    adBannerStrip_->setPosition({0, visibleRect_.top() + height + kParkingGap});
    addChild(adBannerStrip_, kStripZOrder);

    refreshAdBanner(0);
    adBannerStrip_->runAction(act::forever(act::after(kRefreshSeconds, [this] { refreshAdBanner(kRefreshSeconds); })),
                              kRefreshTag);
}

void PBase::showGameAds() {
    // Without a strip nothing would make room, so no ad is asked for.
    if (adBannerStrip_) Common::showAds(true);
}

void PBase::refreshAdBanner(float duration) {
    // Past this line the state has certainly changed, so flipping the flag is enough.
    if (!adBannerStrip_ || QoUtils::isAdsReallyVisible() == adBannerShown_) return;
    adBannerShown_ = !adBannerShown_;

    const bool atTop = Common::isBannerAtTop();
    const float height = adBannerStrip_->getContentSize().height;
    const Vec2 shown{0, atTop ? visibleRect_.top() : visibleRect_.y + height};
    const Vec2 parked{0, atTop ? visibleRect_.top() + height + kParkingGap : visibleRect_.y - kParkingGap};
    // The banner may have changed sides since the strip was parked, so it starts from the edge in
    // use now.
    if (adBannerShown_) adBannerStrip_->setPosition(parked);
    slide(*adBannerStrip_, adBannerShown_ ? shown : parked, duration);

    // A strip 100 high moves the layers by 110; a hidden banner gives 0, which takes them home.
    const Vec2 room{0, adBannerShown_ ? height + kUiGap : 0};
    if (atTop) {
        for (QoLayer* layer : {topUiLayer_, buttonLayer_}) slide(*layer, layer->getSavedPosition() - room, duration);
    } else {
        slide(*bottomUiLayer_, bottomUiLayer_->getSavedPosition() + room, duration);
    }
}

}
