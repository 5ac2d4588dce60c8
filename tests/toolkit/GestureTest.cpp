// The mix-in's gestures, driven by touches through the input queue.
#include <gmock/gmock.h>

#include "ZuFramework/toolkit/QoLayer.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/BridgeCodes.h"
#include "engine/core/Clock.h"
#include "tests/support/EngineTest.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Vec2 kHere{200, 200};
constexpr Vec2 kThere{600, 200};

class GestureTest : public EngineTest {
protected:
    // 100 by 100, centred on the point.
    QoSprite* addProp(Vec2 at = kHere) {
        QoSprite* prop = add(QoSprite::create());
        prop->setContentSize({100, 100});
        prop->setPosition(at);
        return prop;
    }
    QoBase::TouchCallback note(const std::string& what) {
        return [this, what](Node*, QoTouchEvent&) { notes_.push_back(what); };
    }
    QoSprite* addClickable(const std::string& name, Vec2 at = kHere) {
        QoSprite* prop = addProp(at);
        prop->setOnClick(note(name));
        return prop;
    }
    QoSprite* addDraggable() {
        QoSprite* prop = addProp();
        prop->setOnMoveEnded(note("move ended"));
        prop->setOnTouchEnded(note("ended"));
        return prop;
    }
    std::vector<std::string> takeNotes() { return std::exchange(notes_, {}); }

    std::vector<std::string> notes_;
};

// The limit holds for each axis by itself: 14.9 both ways is 21 points in a straight line and
// still a click. At 15 the click is lost for good, even when the finger comes back.
TEST_F(GestureTest, ClickEndsAtFifteenPointsAndThePressedLookWithIt) {
    QoSprite* prop = addClickable("click");
    prop->setOnTouchEnded(note("ended"));

    press(kHere);
    moveFinger(kHere + Vec2{14.9f, -14.9f});
    EXPECT_EQ(prop->getOpacity(), 200);
    EXPECT_EQ(prop->getColor(), kGray);
    lift(kHere);
    EXPECT_THAT(takeNotes(), ElementsAre("click", "ended"));
    EXPECT_EQ(prop->getOpacity(), kOpaque);

    press(kHere);
    moveFinger(kHere + Vec2{0, 15});
    EXPECT_EQ(prop->getColor(), kWhite);
    moveFinger(kHere);
    lift(kHere);
    EXPECT_THAT(takeNotes(), ElementsAre("ended"));
    EXPECT_EQ(prop->getPosition(), kHere);
}

TEST_F(GestureTest, DoubleClickNeedsItsCallbackAndAShortGap) {
    // Press and lift share one frozen moment and one frame, so the gap between taps is exact.
    const auto tapAfter = [](int milliseconds) {
        Clock::freeze(Clock::wallMilliseconds() + milliseconds);
        Input::instance().press(0, kHere);
        Input::instance().lift(0, kHere);
        Director::instance().runFrame(false);
    };
    QoSprite* prop = addClickable("click");
    tapAfter(0);
    tapAfter(100);
    prop->setOnDoubleClick(note("double"));
    // The first two taps are 100 apart and still plain clicks, for there is no double callback
    // yet. Then 251 is too long, 250 counts, and a double click can itself be the first half of
    // the next.
    for (const int gap : {251, 250, 250, 251}) tapAfter(gap);
    EXPECT_THAT(notes_, ElementsAre("click", "click", "click", "double", "double", "click"));
}

TEST_F(GestureTest, LookingAgreesWithTouching) {
    struct Case {
        const char* name;
        std::function<void(QoSprite&)> prepare;
        bool accepts;
    };
    const Case cases[] = {
        {"plain", [](QoSprite&) {}, true},
        {"no click callback", [](QoSprite& prop) { prop.setOnClick({}); }, false},
        {"disabled", [](QoSprite& prop) { prop.setEnabled(false); }, false},
        {"parent hidden", [](QoSprite& prop) { prop.getParent()->setVisible(false); }, false},
        {"hidden but touchable",
         [](QoSprite& prop) {
             prop.getParent()->setVisible(false);
             prop.setInvisibleTouchAble(true);
         },
         true},
        {"missed",
         [](QoSprite& prop) {
             prop.setPosition(kHere + Vec2{51, 0});
         },
         false},
        {"world rectangle",
         [](QoSprite& prop) {
             prop.setCustomizeTouchRect({190, 190, 20, 20}, false);
         },
         true},
        {"node rectangle",
         [](QoSprite& prop) {
             // In the prop's own coordinates, which true selects, kHere is 50, 50.
             prop.setCustomizeTouchRect({190, 190, 20, 20}, true);
         },
         false},
        {"hole alone",
         [](QoSprite& prop) {
             // The hole holds 50, 50 but has no effect without a touch rectangle to cut it from.
             prop.setCustomizeHollowTouchRect({40, 40, 20, 20});
         },
         true},
        {"hole",
         [](QoSprite& prop) {
             prop.setCustomizeTouchRect({0, 0, 100, 100}, true);
             prop.setCustomizeHollowTouchRect({40, 40, 20, 20});
         },
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Node* parent = add(make<Node>());
        QoSprite* prop = addClickable("click");
        parent->addChild(prop);
        test.prepare(*prop);
        EXPECT_EQ(prop->wouldAcceptTouchAt(kHere), test.accepts);
        press(kHere);
        EXPECT_EQ(prop->isTouching(), test.accepts);
        lift(kHere);
        parent->removeFromParent();
    }
}

TEST_F(GestureTest, StackedNodesShareATouchOnlyWhenItIsPassedOn) {
    addClickable("below");
    QoSprite* top = addClickable("top");
    tap(kHere);
    EXPECT_THAT(takeNotes(), ElementsAre("top"));

    top->setTouchSwallowsTouches(false);
    tap(kHere);
    EXPECT_THAT(takeNotes(), ElementsAre("top", "below"));

    top->setTouchSwallowsTouches(true);
    // Refusing in this callback lets the touch through although swallowing is on, and leaves no
    // pressed look.
    top->setOnTouchAble([](Node*, QoTouchEvent&) { return false; });
    tap(kHere);
    EXPECT_THAT(takeNotes(), ElementsAre("below"));
    EXPECT_EQ(top->getOpacity(), kOpaque);
}

TEST_F(GestureTest, PriorityCountsOnlyWhenSetBeforeListening) {
    QoSprite* early = addProp();
    early->setTouchPriority(-1);
    early->setOnClick(note("early"));
    // Too late: the click callback has already made the prop listen in scene order, so its -2 does
    // not put it ahead of -1.
    addClickable("late")->setTouchPriority(-2);
    tap(kHere);
    // A listener that began with a priority does follow a change: 1 comes after scene order, so
    // "late" gets this tap.
    early->setTouchPriority(1);
    tap(kHere);
    EXPECT_THAT(notes_, ElementsAre("early", "late"));
}

TEST_F(GestureTest, ASecondFingerIsRefusedUnlessTheNodeIsExempt) {
    addClickable("first");
    QoSprite* other = addClickable("second", kThere);
    const auto tapBoth = [] {
        // The second finger lands while the first is held and is lifted first, so an accepted
        // "second" is noted before "first".
        press(kHere, 0);
        press(kThere, 1);
        lift(kThere, 1);
        lift(kHere, 0);
    };
    tapBoth();
    EXPECT_THAT(takeNotes(), ElementsAre("first"));
    other->setTouchOneNodeOnce(false);
    tapBoth();
    EXPECT_THAT(takeNotes(), ElementsAre("second", "first"));
}

TEST_F(GestureTest, DragFollowsInTheParentsSpaceWithinItsLimits) {
    struct Case {
        bool horizontal, vertical;
        Rect limit;
        Vec2 end;
    };
    // The finger moves 80, 60 in the world, which is 40, 30 in a parent of scale 2. An empty
    // rectangle sets no limit; one of width 0 still does, and pins x to 90.
    const Case cases[] = {
        {true, true, {}, {140, 130}},
        {true, false, {}, {140, 100}},
        {false, true, {}, {100, 130}},
        {false, false, {}, {100, 100}},
        {true, true, {0, 0, 120, 500}, {120, 130}},
        {true, true, {90, 0, 0, 110}, {90, 110}},
    };
    Node* parent = add(make<Node>());
    parent->setScale(2);
    QoSprite* prop = addDraggable();
    parent->addChild(prop);
    prop->setOnMoving(note("moving"));
    for (const Case& test : cases) {
        prop->setPosition({100, 100});
        prop->setHorizontalMove(test.horizontal);
        prop->setVerticalMove(test.vertical);
        prop->setMoveAbleRect(test.limit);
        press(kHere);
        moveFinger(kHere + Vec2{80, 60});
        lift(kHere + Vec2{80, 60});
        EXPECT_EQ(prop->getPosition(), test.end);
        EXPECT_THAT(takeNotes(), ElementsAre("moving", "move ended", "ended"));
    }
}

TEST_F(GestureTest, ARefusedStepIsLostInARelativeDragAndMadeUpInAnAbsoluteOne) {
    for (const bool relative : {true, false}) {
        QoSprite* prop = addProp();
        prop->setRelativeMove(relative);
        // The callback can rewrite the target, here y, and its answer decides the step: 30 is
        // refused, 40 accepted.
        prop->setOnWillMoveTo([](Node*, QoTouchEvent& event) {
            event.y = 300;
            return event.worldOffsetX > 30;
        });
        press(kHere);
        moveFinger(kHere + Vec2{30, 0});
        EXPECT_EQ(prop->getPosition(), kHere);
        moveFinger(kHere + Vec2{40, 0});
        lift(kHere + Vec2{40, 0});
        // Relative adds only the last step of 10 to 200; absolute takes the whole 40.
        EXPECT_EQ(prop->getPosition(), Vec2(relative ? 210 : 240, 300));
        prop->removeFromParent();
    }
}

TEST_F(GestureTest, MoveEndedFollowsEveryTouchButAClick) {
    QoSprite* prop = addDraggable();
    tap(kHere);
    EXPECT_THAT(takeNotes(), ElementsAre("move ended", "ended"));
    prop->setOnClick(note("click"));
    tap(kHere);
    EXPECT_THAT(takeNotes(), ElementsAre("click", "ended"));
    press(kHere);
    // Disabling a held node costs it both the click and "move ended"; only "ended" is left.
    prop->setEnabled(false);
    lift(kHere);
    EXPECT_THAT(takeNotes(), ElementsAre("ended"));
}

TEST_F(GestureTest, TheEventTellsTheWayOfTheFinger) {
    std::optional<QoTouchEvent> last;
    addProp()->setOnMoving([&](Node*, QoTouchEvent& event) { last.emplace(event); });
    press(kHere);
    // The finger turns at 100, but a step of 10 is too short to count; the next one of 30 does,
    // and is measured from where it began, so the turn is 55 - 90 = -35. Five moves of a sixtieth
    // of a second make 83 milliseconds.
    for (const float x : {50.f, 100.f, 90.f, 60.f, 55.f}) moveFinger(kHere + Vec2{x, 5});
    EXPECT_EQ(last->worldOffsetX, 55);
    EXPECT_EQ(last->maxWorldOffsetX, 100);
    EXPECT_EQ(last->moveOffsetX, -5);
    EXPECT_EQ(last->turnOffsetX, -35) << "the short step back to 90 is no turn";
    EXPECT_NEAR(last->elapsed, 83, 1);
}

TEST(DragOutTest, NeedsDistanceAlongLittleAcrossAndASlope) {
    struct Case {
        Vec2 offset, maxOffset;
        std::string directions;
    };
    // Along, 11 passes and 10 does not; across, the farthest point reached counts rather than the
    // last, with 49 passing and 50 not. For the slope, 40 across to 16 along is too steep and 40
    // to 17 is not, so a diagonal can go two ways at once.
    const Case cases[] = {
        {{-11, 0}, {11, 0}, "L"},  {{-10, 0}, {10, 0}, ""},     {{30, 5}, {30, 49}, "R"}, {{30, 5}, {30, 50}, ""},
        {{16, 40}, {16, 40}, "U"}, {{17, -40}, {17, 40}, "RD"}, {{0, -11}, {50, 11}, ""},
    };
    const Touch touch;
    for (const auto& [offset, maxOffset, directions] : cases) {
        const QoTouchEvent event{0, 0, 0, 0, offset.x, offset.y, maxOffset.x, maxOffset.y,
                                 0, 0, 0, 0, 0,        touch,    nullptr};
        std::string found;
        if (event.isDragOutLeft(20, 50, 10)) found += 'L';
        if (event.isDragOutRight(20, 50, 10)) found += 'R';
        if (event.isDragOutUp(20, 50, 10)) found += 'U';
        if (event.isDragOutDown(20, 50, 10)) found += 'D';
        EXPECT_EQ(found, directions);
        EXPECT_EQ(event.isDragOut(20, 50, 10), !directions.empty());
    }
}

TEST_F(GestureTest, EndingATouchFromCodeEndsItOnceOnTheNextTick) {
    QoSprite* prop = addDraggable();
    // The end is asked for in the midst of a move, so that step is dropped although the callback
    // agrees to it, and the callbacks wait for the next tick.
    prop->setOnWillMoveTo([](Node*, QoTouchEvent& event) {
        event.base->endThisTouch(event.touch);
        return true;
    });
    press(kHere);
    moveFinger(kThere);
    EXPECT_THAT(notes_, IsEmpty());
    step();
    EXPECT_THAT(takeNotes(), ElementsAre("move ended", "ended"));
    moveFinger(kHere);
    lift(kHere);
    step();
    EXPECT_THAT(notes_, IsEmpty());
    EXPECT_EQ(prop->getPosition(), kHere);
}

TEST_F(GestureTest, APendingEndSparesTheNextTouchAndDiesWithItsNode) {
    QoSprite* prop = addDraggable();
    // Asked for while no touch is held, so the press that follows before the tick must survive.
    prop->endThisTouch({});
    press(kHere);
    step(2);
    EXPECT_TRUE(prop->isTouching());

    prop->endThisTouch({});
    prop->removeFromParent();
    // Deletes the prop now, while its end is still pending; the ticks must not call into it.
    Object::deleteUnheld();
    step(2);
    EXPECT_THAT(notes_, IsEmpty());
}

TEST_F(GestureTest, AnAbandonedFingerIsSilentAndDoesNotSteerTheNextTouch) {
    QoSprite* prop = addDraggable();
    press(kHere, 0);
    prop->cancelThisTouch();
    EXPECT_EQ(prop->getOpacity(), kOpaque);
    moveFinger(kThere, 0);

    press(kHere, 1);
    // The abandoned finger moves and lifts during the new touch, which must follow finger 1 alone.
    moveFinger({900, 500}, 0);
    lift({900, 500}, 0);
    EXPECT_EQ(prop->getPosition(), kHere);
    EXPECT_THAT(notes_, IsEmpty());
    lift(kHere, 1);
    EXPECT_THAT(notes_, ElementsAre("move ended", "ended"));
}

TEST_F(GestureTest, ATouchAbandonedWhileItIsTakenIsStillSwallowed) {
    addClickable("below");
    // Cancels from inside the question whether to take the touch, yet answers true: the touch
    // stays swallowed, so "below" hears nothing.
    addClickable("top")->setOnTouchAble([](Node*, QoTouchEvent& event) {
        event.base->cancelThisTouch(event.touch);
        return true;
    });
    tap(kHere);
    EXPECT_THAT(notes_, IsEmpty());
    // The id must be given back, or it would go on standing for a finger that is gone.
    EXPECT_EQ(QoBase::globalMovingTouchId, QoBase::kNoTouch);
}

TEST_F(GestureTest, ASystemCancelIsReportedAndThenEndsTheTouch) {
    QoSprite* prop = addClickable("click");
    prop->setOnTouchCancelled(note("cancelled"));
    prop->setOnTouchEnded(note("ended"));
    press(kHere);
    Input::instance().cancelAllTouches();
    step();
    // The finger did not move, so the cancelled touch still ends as a click.
    EXPECT_THAT(notes_, ElementsAre("cancelled", "click", "ended"));
}

TEST_F(GestureTest, TheTouchCancelEventEndsEveryHeldTouchWhereItsFingerIs) {
    std::vector<Vec2> ends;
    for (const Vec2& at : {kHere, kThere}) {
        QoSprite* prop = addProp(at);
        prop->setTouchOneNodeOnce(false);
        prop->setOnMoveEnded([&](Node*, QoTouchEvent& event) { ends.push_back(event.touch.location); });
    }
    press(kHere, 0);
    press(kThere, 1);
    postEvent(kTouchCancelEvent);
    step();
    EXPECT_THAT(ends, ElementsAre(kHere, kThere));
    lift(kHere, 0);
    lift(kThere, 1);
    EXPECT_EQ(ends.size(), 2);
}

TEST_F(GestureTest, CallbacksMayRemoveTheirNodeAndThemselves) {
    QoSprite* clicked = addProp();
    // At 40 letters the text does not fit the buffer that common libraries keep inside a string,
    // so reading it after clearCallbacks is a real test that the running callback outlives its
    // removal.
    clicked->setOnClick([this, text = std::string(40, 'x')](Node* node, QoTouchEvent& event) {
        node->removeFromParent();
        event.base->clearCallbacks();
        notes_.push_back(text);
    });
    const WeakPtr<Node> weak = clicked;
    tap(kHere);
    EXPECT_THAT(takeNotes(), ElementsAre(std::string(40, 'x')));
    EXPECT_FALSE(weak);

    // Removing the node in mid drag must free the single-touch slot, or finger 1 would be refused
    // while finger 0 is still down.
    addDraggable()->setOnMoving([](Node* node, QoTouchEvent&) { node->removeFromParent(); });
    addClickable("other", kThere);
    press(kHere, 0);
    moveFinger(kHere + Vec2{30, 0}, 0);
    press(kThere, 1);
    lift(kThere, 1);
    lift(kHere, 0);
    EXPECT_THAT(notes_, ElementsAre("other"));
}

TEST_F(GestureTest, ListeningByHandIgnoresEnteringAndEndsWithTheNode) {
    QoSprite* prop = QoSprite::create();
    prop->setAutoRegisterTouchEventListener(false);
    prop->setCustomizeTouchRect({0, 0, 400, 400}, false);
    prop->setTouchPriority(-1);
    prop->setOnClick(note("click"));
    add(prop);
    tap(kHere);
    EXPECT_THAT(notes_, IsEmpty());

    prop->addTouchEventListener(true, false);
    tap(kHere);
    press(kHere);
    // Removed in mid touch: the later lift reports nothing, and the shared touch id is released.
    prop->removeFromParent();
    step();
    lift(kHere);
    EXPECT_THAT(notes_, ElementsAre("click"));
    EXPECT_EQ(QoBase::globalMovingTouchId, QoBase::kNoTouch);
}

TEST_F(GestureTest, PinchZoomsWithinItsLimitsOncePerTouchAndIsNoClick) {
    QoSprite* prop = addClickable("click");
    prop->setZoomAble(true);
    prop->setScaleXY({-0.6f, 1});
    const float quarter = kDesignSize.width / 4;
    press(kHere, 0);
    press({1000, 200}, 1);
    moveFinger({900, 200}, 1);
    EXPECT_EQ(prop->getScaleXY(), Vec2(-0.6f, 1)) << "the first move only measures";
    // Half a quarter closer multiplies by 0.75: y becomes 0.75, and x would be -0.45 but is held
    // at -0.5.
    moveFinger({900 - quarter / 2, 200}, 1);
    EXPECT_EQ(prop->getScaleXY(), Vec2(-0.5f, 0.75f));
    // Four and a half quarters apart from there multiplies by 1 + 4.5 / 2 = 3.25: x becomes
    // -1.625, and y would be 2.44 but is held at 2.
    moveFinger({900 + 4 * quarter, 200}, 1);
    EXPECT_EQ(prop->getScaleXY(), Vec2(-1.625f, 2));
    lift({900, 200}, 1);

    // A second pinch while finger 0 stays down changes nothing, and lifting that finger is no
    // click though it did not move.
    press({900, 200}, 1);
    for (const float x : {800.f, 400.f}) moveFinger({x, 200}, 1);
    lift({400, 200}, 1);
    lift(kHere, 0);
    EXPECT_EQ(prop->getScaleY(), 2);
    EXPECT_THAT(notes_, IsEmpty());
}

TEST_F(GestureTest, PinchTurnsAboutThePointBetweenTheFingers) {
    QoSprite* prop = addProp();
    prop->setRotateAble(true, true);
    prop->setRotation(5);
    const Vec2 corner = prop->convertToWorldSpace({0, 0});
    const auto atAngle = [](float degrees) {
        return kHere + 60.f * Vec2{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
    };
    press(kHere, 0);
    press(atAngle(0), 1);
    // The position goes to the midpoint, 30 to the right, but the picture must not jump: its
    // corner stays where it was.
    EXPECT_EQ(prop->getPosition(), kHere + Vec2(30, 0));
    EXPECT_LT(glm::distance(prop->convertToWorldSpace({0, 0}), corner), 0.01f);
    for (const float degrees : {350.f, 355.f, 5.f}) moveFinger(atAngle(degrees), 1);
    // The last step, ten degrees from 355 to 5, takes the rotation of 5 to -5, which is read as
    // 355.
    EXPECT_NEAR(prop->getRotation(), 355, 0.01);
}

TEST_F(GestureTest, ALayerIsHitWhereItsFrameworkChildrenAre) {
    QoLayer* layer = add(QoLayer::create());
    layer->setContentSize({100, 100});
    // A plain sprite is no framework child, so the layer's own size still decides.
    layer->addChild(make<Sprite>());
    layer->setClickAble(true);
    EXPECT_TRUE(layer->wouldAcceptTouchAt({50, 50}));
    layer->addChild(addProp(kHere));
    layer->addChild(addProp(kThere));
    // From the left edge at 150 to the right edge at 650; the gap between the props counts as hit
    // too, while the layer's own size no longer does.
    EXPECT_EQ(layer->getContentRectInWorld(), (Rect{150, 150, 500, 100}));
    EXPECT_FALSE(layer->wouldAcceptTouchAt({50, 50}));
    EXPECT_TRUE(layer->wouldAcceptTouchAt({400, 200}));
}

}
}
