/*
 * Drives touches, key releases and custom events through the engine and checks who hears them and
 * in which order. Handlers append to heard_, so one string records the whole course of a test. A
 * listener hears only while its object is held, and one bound to a node also needs that node in
 * the scene.
 */
#include "tests/support/EngineTest.h"

namespace pellora {
namespace {

class InputTest : public EngineTest {
protected:
    /// Notes its name for each phase that it hears: "a+" began, "a~" moved, "a-" ended, "ax" cancelled.
    InputListener listen(Node& node, const std::string& name, bool takes, int priority = 0) {
        const auto note = [this, name](const char* phase) {
            return [=, this](const Touch&) { heard_ += name + phase; };
        };
        // The return value decides whether the listener holds the touch: one that refuses hears no
        // later phase, so a tap leaves only its +.
        const auto began = [=](const Touch& touch) {
            note("+")(touch);
            return takes;
        };
        return InputListener::forTouch(node, {began, note("~"), note("-"), note("x")}, priority);
    }

    std::string heard_;
};

TEST_F(InputTest, TouchesGoByNegativePriorityThenReverseDrawingOrder) {
    Node* parent = add(make<Node>());
    Node* under = make<Node>();
    Node* over = make<Node>();
    parent->addChild(over, 0);
    parent->addChild(under, -1);
    Node* top = add(make<Node>());
    top->setVisible(false);
    const RefPtr<Node> outside = make<Node>();

    // under has drawing order -1, is drawn before its parent and so hears after it. Being
    // invisible keeps top from nothing, but outside has no place in the scene and stays silent.
    const InputListener listeners[] = {listen(*top, "last", false, 1),    listen(*parent, "parent", false),
                                       listen(*under, "under", false),    listen(*top, "top", false),
                                       listen(*over, "over", false),      listen(*outside, "outside", false),
                                       listen(*under, "first", false, -1)};
    tap({1, 1});
    EXPECT_EQ(heard_, "first+top+over+parent+under+last+");
}

TEST_F(InputTest, AnUnswallowedTouchHasSeveralHoldersAndReachesMultiTouchListeners) {
    const InputListener below = listen(*add(make<Node>()), "c", true);
    InputListener middle = listen(*add(make<Node>()), "b", true);
    InputListener top = listen(*add(make<Node>()), "a", true);
    const auto all = InputListener::forMultiTouch(*add(make<Node>()), {.began = [&](const auto&) { heard_ += "m"; }});
    top.setSwallowsTouches(false);

    press({1, 1});
    moveFinger({2, 2});
    lift({2, 2});
    // a passes the touch on, b holds and swallows it, so neither c nor the multi-touch listener
    // hears it.
    EXPECT_EQ(std::exchange(heard_, ""), "a+b+a~b~a-b-");

    top = {};
    middle = {};
    scene().getChildren().front()->removeFromParent();
    tap({1, 1});
    EXPECT_EQ(heard_, "m");
}

TEST_F(InputTest, IdsAreReusedAndLostFocusCancelsEveryTouch) {
    const InputListener listener = listen(scene(), "a", true);
    press({1, 1}, 700);
    press({2, 2}, 900);
    lift({1, 1}, 700);
    press({3, 3}, 800);
    const auto touches = Input::instance().getActiveTouches();
    ASSERT_EQ(touches.size(), 2u);
    // Finger 700 had id 0 and freed it on lifting, so 800 takes 0 while 900 keeps 1; the list
    // stays in order of beginning.
    EXPECT_EQ(touches[0].id, 1);
    EXPECT_EQ(touches[1].id, 0);

    heard_.clear();
    Input::instance().cancelAllTouches();
    lift({2, 2}, 900);
    EXPECT_EQ(heard_, "axax");
}

TEST_F(InputTest, AHandlerMayDropItsOwnListenerAndTheNextOne) {
    InputListener next = InputListener::forKeyRelease(*add(make<Node>()), [&](KeyCode) { heard_ += "next"; });
    InputListener own;
    // The handler still reads name after dropping its own listener, so the closure must live until
    // the call returns. Forty characters exceed the usual small-string buffer, so the text lies on
    // the heap.
    own = InputListener::forKeyRelease(*add(make<Node>()), [&, name = std::string(40, 'o')](KeyCode) {
        own = {};
        next = {};
        heard_ += name;
    });
    releaseKey(KeyCode::Back);
    EXPECT_EQ(heard_, std::string(40, 'o'));
}

TEST_F(InputTest, CustomEventsNestAndNeverReachADroppedListener) {
    Subscription once;
    once = Subscription("ping", [&](const CustomEvent& event) {
        heard_ += "once" + std::to_string(event.userData);
        once = {};
        postEvent("ping", 1);
    });
    scene().listen("ping", [&](const CustomEvent& event) { heard_ += " node" + std::to_string(event.userData); });
    postEvent("ping", 0);
    // once is gone before it posts again, so the nested event 1 goes to the node alone, and only
    // then does event 0 reach it.
    EXPECT_EQ(heard_, "once0 node1 node0");
}

}
}
