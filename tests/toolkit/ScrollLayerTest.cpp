/*
 * Scrolls horizontal rows and a vertical shelf by simulated fingers and direct calls, then checks
 * positions, pages and items. Scrolling moves the layer itself while its window stays where it was
 * set up, so a row runs from 0 down to negative x and a shelf from its starting y upwards. Rows
 * are built from ready items, shelves from child nodes already in the layer. Most checks wait
 * first, because glides, page turns and removals take time.
 */
#include <gmock/gmock.h>

#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/toolkit/QoTrackBar.h"
#include "tests/support/EngineTest.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;

constexpr Rect kWindow{0, 100, 300, 100};
constexpr Vec2 kInWindow{150, 150};
constexpr float kClose = 0.01f;

QoSprite* makeBox(Vec2 position) {
    QoSprite* box = QoSprite::create();
    box->setContentSize({80, 80});
    box->setPosition(position);
    return box;
}

QoScrollItem* makeItem(float width = 100) {
    return QoScrollItem::create(makeBox({0, 150}), width, 100);
}

class ScrollLayerTest : public EngineTest {
protected:
    // Items of 100, three to a page.
    QoScrollLayer* addRow(int count, const QoScrollLayer::ItemOptions& options = {}) {
        QoScrollLayer::Items items;
        for (int i = 0; i < count; ++i) items.emplace_back(makeItem());
        QoScrollLayer* row = add(QoHScrollLayer::create());
        row->initWithItems(items, kWindow, options);
        row->setOnScrollStoped([this](QoScrollLayer*) { ++stops_; });
        return row;
    }
    // As a layout has it: a window of 100 by 300 at (500, 200), over eight boxes from the top down.
    QoScrollLayer* addShelf() {
        QoScrollLayer* shelf = QoVScrollLayer::create();
        shelf->setContentSize({100, 300});
        shelf->setPosition({500, 200});
        // Added from the bottom up, so item order has to come from the positions: the box at 250
        // is added last and still becomes item 0.
        for (int i = 7; i >= 0; --i) shelf->addChild(makeBox({50, 250 - 100 * i}));
        shelf->initWithSubNodes(true);
        return add(shelf);
    }
    static void drag(Vec2 from, Vec2 way, int frames) {
        press(from);
        // The whole way is covered in one move. The finger then rests, so the frame count alone
        // sets how fast the drag seems.
        moveFinger(from + way);
        step(frames - 2);
        lift(from + way);
    }
    static Node* nodeOf(QoScrollLayer* layer, int index) { return layer->getItem(index)->getContentNode(); }

    int stops_ = 0;
};

TEST_F(ScrollLayerTest, AShelfFindsItsItemsAndItsRange) {
    QoScrollLayer* shelf = addShelf();
    ASSERT_EQ(shelf->getItemCount(), 8);
    EXPECT_EQ(shelf->getChildByTag(0)->getPositionY(), 250);
    EXPECT_EQ(shelf->getItem(0)->getHeight(), 100);
    // Slots run down from the window's top at 300, and the last ends at its box's lower edge,
    // -490, which leaves it 90 instead of 100.
    EXPECT_EQ(shelf->getItem(7)->getHeight(), 90);
    EXPECT_EQ(shelf->getPosition(), Vec2(500, 200));
    // The slots add up to 790, which is 490 more than the window. The range is therefore 200 - 120
    // = 80 to 200 + 490 + 5 = 695.
    shelf->setScrollFirstLastSpace(120, 5);
    EXPECT_EQ(shelf->getMinPosition(), 80);
    EXPECT_EQ(shelf->getMaxPosition(), 695);
    shelf->showPage(1, true, false);
    EXPECT_EQ(shelf->getPosition(), Vec2(500, 500));
    EXPECT_TRUE(shelf->wouldAcceptTouchAt({550, 210}));
    EXPECT_FALSE(shelf->wouldAcceptTouchAt({550, 510})) << "the window stays put";
}

TEST_F(ScrollLayerTest, AFlickOnAShelfGlidesOnByItsSpeed) {
    struct Case {
        float distance;
        int frames;
        float end;
    };
    // Forty points in 5 frames glide 80 further, in 8 frames 40 further, and in 15 not at all.
    // Thirty points are too short a way to glide even in 5 frames. The last case would run past
    // the end and stops at 690.
    const Case cases[] = {{40, 5, 320}, {40, 8, 280}, {40, 15, 240}, {40, 30, 240}, {30, 5, 230}, {200, 3, 690}};
    QoScrollLayer* shelf = addShelf();
    // This box lies right under the press at (550, 250), so the drag must work even when it starts
    // on something clickable.
    shelf->getItem(2)->getContentBase()->setClickAble(true);
    for (const Case& test : cases) {
        shelf->setPositionY(200);
        drag({550, 250}, {10, test.distance}, test.frames);
        wait(0.5f);
        EXPECT_NEAR(shelf->getPositionY(), test.end, kClose) << test.distance << " in " << test.frames;
        EXPECT_EQ(shelf->getPositionX(), 500);
    }
}

TEST_F(ScrollLayerTest, AFlickBeyondTheEndOvershootsUnlessLimited) {
    QoScrollLayer* row = addRow(9);
    for (const bool limited : {false, true}) {
        row->setLimitScroll(limited);
        row->setPositionX(-100);
        // Unlimited, the row goes 150 on from -100 to 50 and then springs back to 0. Limited, its
        // target is 0 and after 0.1 seconds it is halfway there.
        row->updateScrollPosition(400, 150);
        wait(0.1f);
        EXPECT_NEAR(row->getPositionX(), limited ? -50 : 50, kClose);
        wait(0.3f);
        EXPECT_NEAR(row->getPositionX(), 0, kClose);
    }
    // The overshoot and its spring back count as one stop, not two.
    EXPECT_EQ(stops_, 2);
    press(kInWindow);
    moveFinger(kInWindow + Vec2{80, 0});
    EXPECT_EQ(row->getPositionX(), 0);
}

TEST_F(ScrollLayerTest, BeyondTheEndItStretchesAndSpringsBack) {
    QoScrollLayer* row = addRow(9);
    press(kInWindow);
    moveFinger(kInWindow + Vec2{50, 0});
    moveFinger(kInWindow + Vec2{60, 0});
    // The first move starts inside the range and counts in full. The next starts beyond the end
    // and counts half: 50 + 10 / 2 = 55.
    EXPECT_EQ(row->getPositionX(), 55);
    // Resting the finger lets its speed die away, so the release shows the spring back and no
    // flick.
    wait(0.5f);
    lift(kInWindow + Vec2{60, 0});
    wait(0.2f);
    EXPECT_NEAR(row->getPositionX(), 0, kClose);
    EXPECT_EQ(stops_, 1);
}

TEST_F(ScrollLayerTest, APausedLayerStaysStillUntilAMomentAfterResuming) {
    QoScrollLayer* row = addRow(9);
    press(kInWindow);
    row->pauseScroll();
    moveFinger(kInWindow - Vec2{80, 0});
    lift(kInWindow - Vec2{80, 0});
    row->resumeScroll();
    // Pausing again has to cancel the resume still pending, or the layer would come alive during
    // the wait.
    row->pauseScroll();
    wait(0.5f);
    EXPECT_EQ(row->getPositionX(), 0);

    row->resumeScroll();
    wait(0.05f);
    EXPECT_TRUE(row->isScrollPaused());
    wait(0.05f);
    drag(kInWindow, {-80, -30}, 30);
    EXPECT_EQ(row->getPosition(), Vec2(-80, 0));
}

TEST_F(ScrollLayerTest, PagesTurnBeyondAHundredPointsAndAreReported) {
    QoScrollLayer* row = addRow(9);
    auto* bar = add(make<QoTrackBar>());
    std::vector<std::pair<int, int>> changes;
    row->setPaged(true);
    row->setPageChangedTrackbar(bar);
    row->setOnPageChange([&](Node*, int page, int previous) { changes.emplace_back(previous, page); });
    // A drag of exactly 100 falls back to its page. The second -140 starts on the last of three
    // pages and stays there. Neither is reported as a change.
    for (const auto& [distance, end] : {std::pair{-100, 0}, {-101, -300}, {-140, -600}, {-140, -600}, {101, -300}}) {
        drag(kInWindow, {distance, 0}, 30);
        wait(0.4f);
        EXPECT_NEAR(row->getPositionX(), end, kClose);
    }
    EXPECT_THAT(changes, ElementsAre(std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 1}));
    EXPECT_EQ(bar->getSelectedIndex(), 1);

    row->setIsPageScrollAni(false);
    // Beyond either end the page wraps to the opposite end, not by remainder: with three pages, 5
    // gives page 0 and not 2.
    row->showPage(-1);
    EXPECT_EQ(row->getCurrentPage(), 2);
    row->showPage(5);
    EXPECT_EQ(row->getCurrentPage(), 0);
}

TEST_F(ScrollLayerTest, PagesWithoutAnItemOfTheirOwnAreHarmless) {
    QoScrollLayer* row = addRow(0);
    row->setPaged(true);
    row->showPage(3, true, false);
    EXPECT_EQ(row->getCurrentPage(), 0);
    EXPECT_EQ(row->getPositionX(), 0);
    EXPECT_EQ(row->getCurrentPageFirstItem(), nullptr);

    // A small overhang gets no page of its own: 612 points make two pages of 300, while 618 make
    // three.
    row->initWithItems({makeItem(512), makeItem(100)}, kWindow, {});
    EXPECT_EQ(row->getPageCount(), 2);
    row->initWithItems({makeItem(518), makeItem(100)}, kWindow, {});
    EXPECT_EQ(row->getPageCount(), 3);
    // Page 2 begins at 600, where no item starts. The item covering that point, from 518 to 618,
    // counts as its first, and the row moves to that item's edge.
    row->showPage(2, true, false);
    EXPECT_EQ(row->getCurrentPageFirstItem(), row->getItem(1));
    EXPECT_EQ(row->getPositionX(), -518);
}

TEST_F(ScrollLayerTest, LazyLoadingShowsAPageAndItsNeighbours) {
    QoScrollLayer* row = addRow(15, {.lazyLoad = true});
    const auto shown = [&] {
        std::string marks;
        for (int i = 0; i < row->getItemCount(); ++i) marks += nodeOf(row, i)->isVisible() ? '#' : '.';
        return marks;
    };
    row->showPage(0);
    EXPECT_EQ(shown(), "######.........");
    // Page 2 holds items 6 to 8, and its neighbours add 3 to 5 and 9 to 11.
    row->showPage(2);
    EXPECT_EQ(shown(), "...#########...");
    row->showPageAndHideOther(4);
    EXPECT_EQ(shown(), "............###");
}

TEST_F(ScrollLayerTest, ItemsAreClickedInTheirSlotsInsideTheWindowOnly) {
    QoScrollLayer* row = addRow(9, {.clickAble = true, .itemTouchRect = true, .gap = 20});
    std::vector<int> clicked;
    row->setOnItemClick([&](Node* node, QoTouchEvent&) { clicked.push_back(row->getItemIndex(node)); });
    // With the gap, slots begin every 120 points. The taps hit a corner of slot 0 outside its box,
    // the gap, a corner of slot 1, and slot 2 where it sticks out of the window.
    for (const Vec2& at : {Vec2{95, 195}, Vec2{110, 150}, Vec2{125, 105}, Vec2{320, 150}}) tap(at);
    drag(kInWindow, {-40, 0}, 30);
    EXPECT_THAT(clicked, ElementsAre(0, 1));
    EXPECT_EQ(row->getPositionX(), -40);
}

TEST_F(ScrollLayerTest, RemovingAndInsertingShiftAndRenumberTheRest) {
    QoScrollLayer* row = addRow(4);
    const auto expectInSlots = [&](int count) {
        ASSERT_EQ(row->getItemCount(), count);
        ASSERT_EQ(row->getChildrenCount(), count);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(nodeOf(row, i)->getTag(), i);
            EXPECT_NEAR(row->getItem(i)->getContentBase()->getSavedPosition().x, 50 + 100 * i, kClose);
        }
    };
    int done = 0;
    row->showLast();
    EXPECT_EQ(row->getPositionX(), -100);
    row->removeItem(nodeOf(row, 1), 0.2f, true, [&](QoScrollLayer*) { ++done; });
    // This item was never in the row, so removing it must change nothing.
    row->removeItem(makeItem());
    wait(0.5f);
    expectInSlots(3);
    EXPECT_NEAR(row->getPositionX(), 0, kClose);

    // The result is the centre of the new slot, 100 + 50. The item joins the children once both
    // times, 0.3 seconds together, have passed: not yet at 0.25, but by 0.35.
    EXPECT_EQ(row->insertItem(
                  1, makeItem(), 0.2f, [&](QoScrollLayer*) { ++done; }, 0.1f),
              Vec2(150, 150));
    wait(0.25f);
    EXPECT_EQ(row->getChildrenCount(), 3);
    wait(0.1f);
    expectInSlots(4);
    EXPECT_EQ(done, 2);
}

TEST_F(ScrollLayerTest, ALockedBackdropStaysInTheWindow) {
    QoScrollLayer* shelf = addShelf();
    Node* backdrop = make<Node>();
    shelf->getProtectedNode()->addChild(backdrop, 0, QoLayer::kBackdropTag);
    shelf->lockLayerJsonBackground();
    shelf->setPositionY(430);
    step();
    // The window's centre is (500 + 50, 200 + 150). The backdrop has to move against the layer's
    // 230 points to stay there.
    EXPECT_EQ(shelf->convertToWorldSpace(backdrop->getPosition()), Vec2(550, 350));
}

}
}
