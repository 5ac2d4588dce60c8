/*
 * Brings touches and the back key together in onMenuButtonClick, which works the music button and
 * then calls the one callback. The method is virtual, so a derived toolbar can act on a click from
 * either source; a key press comes with a null event. The times of the last accepted keys are
 * shared by all toolbars.
 */
#include "ZuFramework/services/ZuToolbar.h"

#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/utils/QoUtils.h"

namespace pellora {
namespace {

constexpr std::int64_t kKeyRepeatMilliseconds = 800;
constexpr char kDefaultMusicOnImage[] = "button/music_def_on.png";
constexpr char kDefaultMusicOffImage[] = "button/music_def_off.png";

// Every toolbar hears every key, so this also keeps a second toolbar from acting on the same press.
bool acceptPress(std::int64_t& lastAccepted) {
    const std::int64_t now = QoUtils::millisecond();
    // After a press accepted at 10000, one at 10800 is refused and one at 10801 accepted. A
    // refused press leaves the time alone, so repeats do not prolong the wait.
    if (now - lastAccepted <= kKeyRepeatMilliseconds) return false;
    lastAccepted = now;
    return true;
}

}

ZuToolbar* ZuToolbar::createBackKey(Callback onBackKey) {
    ZuToolbar* toolbar = create({});
    toolbar->setOnBackKey(std::move(onBackKey));
    return toolbar;
}

ZuToolbar::ZuToolbar(ButtonCallback onClick)
    : onClick_(std::move(onClick)),
      keyListener_(InputListener::forKeyRelease(*this, [this](KeyCode key) { onKeyReleased(key); })) {}

QoButton* ZuToolbar::addButton(const std::string& file, float x, float y, int tag, float scale,
                               const std::string& suffix, const std::string& fileName, int zOrder, int touchPriority) {
    QoButton* button = QoButton::create(file);
    button->setPosition({x, y});
    button->setScale(scale);
    button->setSelectedSpriteSuffix(suffix, fileName);
    button->setTouchSwallowsTouches(true);
    button->setTouchPriority(touchPriority);
    button->setOnClick(guarded(this, [this](Node* node, QoTouchEvent& event) { onMenuButtonClick(node, &event); }));
    addChild(button, zOrder, tag);
    return button;
}

QoButton* ZuToolbar::getButtonByTag(int tag) const {
    // Null both for an unknown tag and for a child that is not a QoButton.
    return dynamic_cast<QoButton*>(getChildByTag(tag));
}

void ZuToolbar::onMenuButtonClick(Node* button, QoTouchEvent* event) {
    if (button->getTag() == kMusicButtonTag) {
        // The music's state decides for both, so the sound effects follow it even if they differed
        // before.
        const bool mute = !QoUtils::getIsBGMusicMute();
        QoUtils::setIsBGMusicMute(mute);
        QoUtils::setIsEffectMute(mute);
        musicButtonStatus();
    }
    // Comes last, so that the callback already finds the new mute state.
    if (onClick_) onClick_(button, event);
}

void ZuToolbar::setMusicButtonFile(std::string onImage, std::string offImage) {
    musicOnImage_ = std::move(onImage);
    musicOffImage_ = std::move(offImage);
}

void ZuToolbar::musicButtonStatus() {
    QoButton* button = getButtonByTag(kMusicButtonTag);
    if (!button) return;
    const bool muted = QoUtils::getIsBGMusicMute();
    std::string image = muted ? musicOffImage_ : musicOnImage_;
    if (image.empty()) image = muted ? kDefaultMusicOffImage : kDefaultMusicOnImage;
    button->loadSpriteTexture(image);
}

void ZuToolbar::onEnter() {
    QoLayer::onEnter();
    // The music may have been muted elsewhere while this toolbar was off the scene.
    musicButtonStatus();
}

void ZuToolbar::onKeyReleased(KeyCode key) {
    if (!QoUtils::isVisibleInParent(this)) return;
    if (key == KeyCode::Back) {
        handleBackKey();
    } else if (key == KeyCode::Menu && acceptPress(s_keyMenuClickedTime)) {
        QoUtils::callaction_void(BridgeAction::Quit);
    }
}

QoButton* ZuToolbar::findBackButton() const {
    // The order is the priority: a back button wins over home, and home over close.
    for (const int tag : {kBackButtonTag, kHomeButtonTag, kCloseButtonTag}) {
        if (QoButton* button = getButtonByTag(tag)) return button;
    }
    return nullptr;
}

void ZuToolbar::handleBackKey() {
    QoButton* button = findBackButton();
    // acceptPress has to be the last test, because it records the press. A toolbar with nothing to
    // do thus leaves it to another.
    if (!s_backKeyEnabled || (!button && !onBackKey_) || !acceptPress(s_keyBackClickedTime)) return;
    if (button && button->isEnabled() && (invisibleBackKey_ || QoUtils::isVisibleInParent(button))) {
        onMenuButtonClick(button, nullptr);
    }
    // Calls a copy, so the callback may replace itself while it runs.
    if (const Callback callback = onBackKey_) callback();
}

}
