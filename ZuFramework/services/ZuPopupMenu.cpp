/*
 * Keeps the tags of two rows of buttons and moves those buttons between the main button and places
 * spread out from it. A touch comes in through onMenuButtonClick, which toggles the menu for the
 * main button and then hands the click to the toolbar. The openMenu and closeMenu that take flags
 * change opened_ and call the overloads that lay out one row each, and refreshMainItem then picks
 * the picture. The main button is the origin of every layout, so nothing moves without it.
 */
#include "ZuFramework/services/ZuPopupMenu.h"

#include <algorithm>

#include "ZuFramework/toolkit/QoButton.h"
#include "engine/actions/Actions.h"
#include "engine/scene/View.h"

namespace pellora {
namespace {

// Marks the sliding of a row, so that a new slide can stop the one before it and leave other
// actions alone.
constexpr int kRowMoveTag = 9681;
constexpr float kRowMoveSeconds = 0.2f;
// Longer than kRowMoveSeconds, so the closing slide of 0.2 seconds is over before the button goes.
constexpr float kRemovalDelay = 0.5f;

}

ZuPopupMenu::ZuPopupMenu(ButtonCallback onClick) : ZuToolbar(std::move(onClick)) {
    // A back button in a closed row is hidden, and the back key must still be able to press it.
    setInvisibleBackKey(true);
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(false);
    setCustomizeTouchRect(Rect::of({}, View::instance().getWinSize()), false);
    setOnTouchAble([this](Node*, QoTouchEvent&) {
        // Does nothing while the menu is closed, since closeMenu returns early then.
        if (autoClose_) closeMenu(true, false);
        return false;
    });
}

QoButton* ZuPopupMenu::setMainButton(const std::string& file, float x, float y, int tag, float scale,
                                     const std::string& suffix, const std::string& fileName, int zOrder,
                                     int touchPriority) {
    mainTag_ = tag;
    QoButton* button = addButton(file, x, y, tag, scale, suffix, fileName, zOrder, touchPriority);
    // getSteps builds the spacing of both rows on this size.
    mainSize_ = button->getContentScaleSize();
    return button;
}

void ZuPopupMenu::setMainButtonTag(int tag) {
    mainTag_ = tag;
    placeRowsClosed();
}

QoButton* ZuPopupMenu::addHorizontalButton(const std::string& file, int tag, float scale, const std::string& suffix,
                                           const std::string& fileName, int touchPriority) {
    horizontal_.push_back(tag);
    // The origin is only a first position: placeRowsClosed moves the button to its place when the
    // menu enters the scene.
    return addButton(file, 0, 0, tag, scale, suffix, fileName, 0, touchPriority);
}

QoButton* ZuPopupMenu::addVerticalButton(const std::string& file, int tag, float scale, const std::string& suffix,
                                         const std::string& fileName, int touchPriority) {
    vertical_.push_back(tag);
    return addButton(file, 0, 0, tag, scale, suffix, fileName, 0, touchPriority);
}

QoButton* ZuPopupMenu::addFixedHorizontalButton(const std::string& file, int tag, float scale,
                                                const std::string& suffix, const std::string& fileName,
                                                int touchPriority) {
    // A fixed button is in two lists: this one gives its place while closed, the row's own list
    // its place while open.
    fixedHorizontal_.push_back(tag);
    return addHorizontalButton(file, tag, scale, suffix, fileName, touchPriority);
}

QoButton* ZuPopupMenu::addFixedVerticalButton(const std::string& file, int tag, float scale, const std::string& suffix,
                                              const std::string& fileName, int touchPriority) {
    fixedVertical_.push_back(tag);
    return addVerticalButton(file, tag, scale, suffix, fileName, touchPriority);
}

void ZuPopupMenu::setHorizontalButtonTags(Tags tags) {
    horizontal_ = std::move(tags);
    // Passes the member and not a copy, because closeMenu tells the rows apart by address.
    closeMenu(horizontal_, true);
}

void ZuPopupMenu::setVerticalButtonTags(Tags tags) {
    vertical_ = std::move(tags);
    closeMenu(vertical_, true);
}

void ZuPopupMenu::removeItem(int tag) {
    QoButton* button = getButtonByTag(tag);
    if (!button) return;
    if (opened_) {
        // The tag is still listed at this point, so the button slides in with its row before it is
        // removed.
        closeMenu(true, false);
        button->runActionDelayRemoveSelf(kRemovalDelay);
    } else {
        button->removeFromParent();
    }
    // A fixed button is in its row's list and in the fixed one, so all four are searched.
    for (Tags* tags : {&horizontal_, &vertical_, &fixedHorizontal_, &fixedVertical_}) {
        if (const int index = getTagIndex(*tags, tag); index >= 0) tags->erase(tags->begin() + index);
    }
}

void ZuPopupMenu::openMenu(bool reportClick) {
    const QoButton* main = getMainButton();
    if (opened_ || !main) return;
    // Set before the callback runs, so that isOpened already answers true there and a nested
    // openMenu returns at once.
    opened_ = true;
    const Vec2 steps = getSteps(*main);
    // Calls a copy, so the callback may replace itself through setOpenMenuCallBack while it runs.
    if (const Callback callback = onOpen_) callback();
    openMenu(horizontal_, {steps.x, 0}, false);
    openMenu(vertical_, {0, steps.y}, false);
    refreshMainItem();
    if (reportClick) reportMainClick();
}

void ZuPopupMenu::closeMenu(bool reportClick, bool immediately) {
    // An immediate close goes on even when the menu is closed, which puts the rows back in place
    // and runs the close callback too.
    if (!opened_ && !immediately) return;
    opened_ = false;
    closeMenu(horizontal_, immediately);
    closeMenu(vertical_, immediately);
    if (const Callback callback = onClose_) callback();
    refreshMainItem();
    if (reportClick) reportMainClick();
}

void ZuPopupMenu::toggleMenu(bool reportClick) {
    if (opened_) {
        closeMenu(reportClick, false);
    } else {
        openMenu(reportClick);
    }
}

void ZuPopupMenu::openMenu(const Tags& tags, Vec2 step, bool immediately) {
    const QoButton* main = getMainButton();
    if (!main) return;
    Vec2 place = main->getPosition();
    for (const int tag : tags) {
        QoButton* button = getButtonByTag(tag);
        if (!button) continue;
        // Advances only for buttons that exist, so a missing one leaves no gap. With the main
        // button at x 100 and a step of 90, the row stands at 190, 280 and so on.
        place += step;
        // A closing slide still under way would otherwise end by hiding the button that is being
        // opened.
        button->stopActionByTag(kRowMoveTag);
        if (immediately) {
            button->setVisible(true);
            button->setPosition(place);
        } else {
            Action* move = act::ease(act::moveTo(kRowMoveSeconds, place), easing::kBackOut);
            button->runAction(act::sequence({act::show(), move}), kRowMoveTag);
        }
    }
}

void ZuPopupMenu::closeMenu(const Tags& tags, bool immediately) {
    const QoButton* main = getMainButton();
    if (!main) return;
    // Anything but horizontal_ itself counts as the vertical row, even an equal list.
    const bool horizontal = &tags == &horizontal_;
    const Vec2 step = getSteps(*main) * (horizontal ? Vec2{1, 0} : Vec2{0, 1});
    int zOrder = main->getLocalZOrder();
    for (const int tag : tags) {
        // Each button lies one level below the one before it, and the first just below the main
        // button.
        --zOrder;
        QoButton* button = getButtonByTag(tag);
        if (!button) continue;
        // An unlisted tag gives -1 + 1 = 0 steps, which is the main button's own place, where it
        // hides. The first fixed button is one step away, the second two.
        const int stepsAway = getTagIndex(horizontal ? fixedHorizontal_ : fixedVertical_, tag) + 1;
        const bool hides = stepsAway == 0;
        const Vec2 place = main->getPosition() + step * static_cast<float>(stepsAway);
        button->stopActionByTag(kRowMoveTag);
        if (immediately) {
            if (hides) button->setVisible(false);
            button->setPosition(place);
            button->setLocalZOrder(zOrder);
        } else {
            Action* move = act::moveTo(kRowMoveSeconds, place);
            // Hiding comes after the move, so that the button is seen sliding in.
            button->runAction(act::sequence({move, hides ? act::hide() : nullptr}), kRowMoveTag);
        }
    }
}

void ZuPopupMenu::refreshMainItem() {
    QoButton* main = getMainButton();
    if (!main) return;
    if (opened_) {
        main->loadSpriteTextureAddSuffix("_", "opened", false);
    } else {
        main->loadSpriteTextureRemoveSuffix("_", false);
    }
}

int ZuPopupMenu::getTagIndex(const Tags& tags, int tag) {
    const auto found = std::ranges::find(tags, tag);
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

void ZuPopupMenu::onMenuButtonClick(Node* button, QoTouchEvent* event) {
    // Toggles without a report, since the next call already reports this click. The listener then
    // finds the menu in its new state.
    if (button->getTag() == mainTag_) toggleMenu(false);
    ZuToolbar::onMenuButtonClick(button, event);
}

void ZuPopupMenu::onEnter() {
    ZuToolbar::onEnter();
    // The direction of the rows depends on the main button's position in the world, so they are
    // placed anew on entering.
    placeRowsClosed();
}

Vec2 ZuPopupMenu::getSteps(const QoButton& main) const {
    const Vec2 place = main.getPositionWorld();
    const Vec2 middle = View::instance().getWinSize().center();
    // A main button exactly in the middle counts as left of it, or below. With a size of 80, a
    // space of 10 and x 900 in a window 1000 wide, the horizontal step is -90.
    const Vec2 towardsMiddle{place.x > middle.x ? -1 : 1, place.y > middle.y ? -1 : 1};
    return (mainSize_.toVec2() + static_cast<float>(buttonSpace_)) * towardsMiddle;
}

void ZuPopupMenu::placeRowsClosed() {
    closeMenu(horizontal_, true);
    closeMenu(vertical_, true);
}

void ZuPopupMenu::reportMainClick() {
    // Calls the base version directly, because the override here would toggle the menu again. The
    // null event tells that no touch lies behind the click.
    if (QoButton* main = getMainButton()) ZuToolbar::onMenuButtonClick(main, nullptr);
}

}
