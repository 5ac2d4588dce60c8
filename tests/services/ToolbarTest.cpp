/*
 * Tests the toolbar and the unfolding menu through taps and releases of the Back and Menu keys.
 * Clicks arrive in one list of tags, to which other callbacks add numbers of their own, so one
 * comparison checks both what was called and in which order. Time matters throughout: a key press
 * that repeats too soon is dropped, and a menu needs a moment to fold.
 */
#include "ZuFramework/services/ZuPopupMenu.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Clock.h"
#include "tests/services/ServicesTest.h"

namespace pellora {
namespace {

using Tags = std::vector<int>;

class ToolbarTest : public ServicesTest {
protected:
    static constexpr int kFixedTag = 7;

    ToolbarTest() {
        for (const char* file : {"b.png", "b_opened.png", "on.png", "button/music_def_off.png"}) {
            writePicture(file, 90, 40);
        }
    }

    ButtonCallback noteClick() {
        return [this](Node* button, QoTouchEvent*) { clicks_.push_back(button->getTag()); };
    }

    /// Buttons are 100 apart sideways and 50 vertically. The vertical row has a tag without a button.
    ZuPopupMenu* addMenu(Vec2 at) {
        ZuPopupMenu* menu = ZuPopupMenu::create(noteClick());
        menu->setMainButton("b.png", at.x, at.y, kMainButtonTag, 1, "", "", 100);
        menu->addHorizontalButton("b.png", kHomeButtonTag);
        menu->addVerticalButton("b.png", 1);
        menu->addFixedVerticalButton("b.png", kFixedTag);
        // The tags give the order of the column. Tag 99 has no button and takes no place, so the
        // fixed button unfolds to the second step, not the third.
        menu->setVerticalButtonTags({1, 99, kFixedTag});
        return add(menu);
    }

    Tags clicks_;
};

TEST_F(ToolbarTest, TheMusicButtonMutesEverythingAndShowsIt) {
    ZuToolbar* toolbar = ZuToolbar::create(noteClick());
    QoButton* button = toolbar->addButton("b.png", 100, 100, kMusicButtonTag);
    toolbar->setMusicButtonFile("on.png", "");
    add(toolbar);
    EXPECT_EQ(button->getSpriteFileName(), "on.png");

    tap({100, 100});
    EXPECT_TRUE(QoUtils::getIsBGMusicMute() && QoUtils::getIsEffectMute());
    EXPECT_EQ(button->getSpriteFileName(), "button/music_def_off.png");
    tap({100, 100});
    EXPECT_FALSE(QoUtils::getIsBGMusicMute() || QoUtils::getIsEffectMute());
    EXPECT_EQ(clicks_, (Tags{kMusicButtonTag, kMusicButtonTag}));
}

TEST_F(ToolbarTest, TheBackKeyPressesTheBestButtonIfItCanAndAlwaysCallsBack) {
    ZuToolbar* toolbar = add(ZuToolbar::create(noteClick()));
    toolbar->setOnBackKey([this] { clicks_.push_back(0); });
    const auto pressBack = [this] {
        // A full second keeps this press from being dropped as a repeat.
        wait(1);
        releaseKey(KeyCode::Back);
        return std::exchange(clicks_, {});
    };
    // Each button added outranks those before it: back over home over close. The 0 from the key's
    // own callback follows the button's tag.
    for (const int tag : {kCloseButtonTag, kHomeButtonTag, kBackButtonTag}) {
        toolbar->addButton("b.png", 0, 0, tag);
        EXPECT_EQ(pressBack(), (Tags{tag, 0}));
    }

    QoButton* back = toolbar->getButtonByTag(kBackButtonTag);
    back->setVisible(false);
    // A hidden back button is not replaced by the home button, which is still there. Only the
    // callback runs.
    EXPECT_EQ(pressBack(), Tags{0});
    toolbar->setInvisibleBackKey(true);
    EXPECT_EQ(pressBack(), (Tags{kBackButtonTag, 0}));
    back->setEnabled(false);
    EXPECT_EQ(pressBack(), Tags{0});
    ZuToolbar::setBackKeyEnabled(false);
    EXPECT_EQ(pressBack(), Tags{});
}

TEST_F(ToolbarTest, OnePressGoesToTheTopmostToolbarThatCanUseItAndRepeatsAreDropped) {
    // The toolbar at 3 is hidden and the one at 4 has no callback, so 2 is the topmost that can
    // answer.
    for (const int z : {1, 2, 3})
        add(ZuToolbar::createBackKey([this, z] { clicks_.push_back(z); }), z)->setVisible(z < 3);
    add(ZuToolbar::create({}), 4);

    // The second press comes 0.77 s after the first and is dropped. The third, 0.80 s after the
    // first, counts, so a dropped press does not restart the waiting time.
    for (const auto& [seconds, presses] : {std::pair{0.0, 1u}, {0.77, 1u}, {0.03, 2u}}) {
        Clock::advance(seconds);
        Input::instance().releaseKey(KeyCode::Menu);
        releaseKey(KeyCode::Back);
        EXPECT_EQ(clicks_, Tags(presses, 2));
        EXPECT_EQ(bridge_.getArguments(BridgeAction::Quit).size(), presses);
    }
}

TEST_F(ToolbarTest, TheMenuUnfoldsTowardsTheMiddleAndFoldsBackBarItsFixedButton) {
    // From 100, 100 the home button unfolds to 200, 100, and the fixed one moves from 100, 150 to
    // 100, 200. Near the opposite corner the steps are negative.
    for (const auto& [at, step] : {std::pair<Vec2, Vec2>{{100, 100}, {100, 50}}, {{1200, 700}, {-100, -50}}}) {
        ZuPopupMenu* menu = addMenu(at);
        QoButton* home = menu->getButtonByTag(kHomeButtonTag);
        QoButton* fixed = menu->getButtonByTag(kFixedTag);
        QoButton* main = menu->getButtonByTag(kMainButtonTag);
        const auto expectAt = [&](Node* button, Vec2 steps) {
            EXPECT_LT(glm::distance(button->getPosition(), at + step * steps), 0.01f) << button->getTag();
        };
        EXPECT_FALSE(home->isVisible());
        EXPECT_EQ(fixed->getLocalZOrder(), 97);
        expectAt(fixed, {0, 1});

        tap(at);
        wait(0.3f);
        EXPECT_TRUE(home->isVisible());
        EXPECT_EQ(main->getSpriteFileName(), "b_opened.png");
        expectAt(home, {1, 0});
        expectAt(fixed, {0, 2});

        tap(at);
        wait(0.3f);
        EXPECT_FALSE(home->isVisible());
        EXPECT_TRUE(fixed->isVisible());
        EXPECT_EQ(main->getSpriteFileName(), "b.png");
        expectAt(home, {0, 0});
        expectAt(fixed, {0, 1});
    }
}

TEST_F(ToolbarTest, AutoCloseLetsTheTouchThroughAndTheBackKeyFindsTheFoldedHomeButton) {
    add(makeSquare(50, {600, 400}))->setOnClick([this](Node*, QoTouchEvent&) { clicks_.push_back(0); });
    ZuPopupMenu* menu = addMenu({100, 100});
    menu->openMenu(false);
    tap({600, 400});
    EXPECT_TRUE(menu->isOpened());

    menu->setAutoCloseMenu(true);
    tap({600, 400});
    EXPECT_FALSE(menu->isOpened());
    wait(0.3f);
    releaseKey(KeyCode::Back);
    // The first tap leaves the menu open and reaches the square. With auto close on, the second is
    // reported as the main button and then still reaches the square.
    EXPECT_EQ(clicks_, (Tags{0, kMainButtonTag, 0, kHomeButtonTag}));
}

TEST_F(ToolbarTest, AnItemOfAnOpenMenuIsRemovedAfterTheMenuHasFolded) {
    ZuPopupMenu* menu = addMenu({100, 100});
    menu->removeItem(kHomeButtonTag);
    EXPECT_EQ(menu->getButtonByTag(kHomeButtonTag), nullptr);
    EXPECT_EQ(menu->getHorizontalButtonCount(), 0);

    menu->toggleMenu(false);
    menu->removeItem(1);
    EXPECT_FALSE(menu->isOpened());
    // An open menu folds first, so the button is still there after 0.4 s and gone by 0.6 s.
    wait(0.4f);
    EXPECT_NE(menu->getButtonByTag(1), nullptr);
    wait(0.2f);
    EXPECT_EQ(menu->getButtonByTag(1), nullptr);
}

}
}
