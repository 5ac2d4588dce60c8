/*
 * Puts nodes, scenes, the director and the view through their public calls, mostly by letting
 * frames run, and checks what comes out. Some tests read a diary that scenes write as they enter
 * and exit; others count callbacks or compare converted points. The fixture resets the shared
 * director after each test, while the view tests need no director and open a View of their own.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "tests/support/EngineTest.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;

/// Writes its life into a shared diary.
class Diarist : public Scene {
public:
    Diarist(std::string name, std::vector<std::string>& diary) : diary_(diary) { setName(std::move(name)); }

    void onEnter() override {
        // Noted before the base class passes the call on to the children, so a parent's line
        // precedes its child's.
        note("enters");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("is in");
        Scene::onEnterTransitionDidFinish();
    }
    void onExit() override {
        note("exits");
        Scene::onExit();
    }

private:
    void note(const char* what) { diary_.push_back(getName() + " " + what); }

    std::vector<std::string>& diary_;
};

class NodeTest : public EngineTest {
protected:
    // This body runs before diary_ is destroyed, so a Diarist that exits during the reset still
    // has a diary to write in.
    ~NodeTest() override { Director::instance().reset(); }
    Diarist* diarist(const char* name) { return make<Diarist>(name, diary_); }

    std::vector<std::string> diary_;
};

TEST_F(NodeTest, TransformsTurnClockwiseAboutTheAnchorAndLayersScaleAboutTheirCentre) {
    Node* node = add(make<Node>());
    node->setContentSize({100, 50});
    node->setAnchorPoint(kAnchorCenter);
    node->setPosition({300, 200});
    node->setScale(2);
    node->setRotation(90);
    // The point lies 50 right of the anchor; doubled that is 100, and a quarter turn clockwise
    // points it down, to (300, 200 - 100).
    const Vec2 rightEdge = node->convertToWorldSpace({100, 25});
    EXPECT_LT(glm::distance(rightEdge, {300, 100}), 0.01f);
    EXPECT_LT(glm::distance(node->convertToNodeSpace(rightEdge), {100, 25}), 0.01f);

    node->setScale(0);
    // A scale of 0 has no inverse, yet the conversion must give a point outside the node, or a
    // node shrunk to nothing would count as hit.
    EXPECT_FALSE(Rect::of({}, node->getContentSize()).contains(node->convertToNodeSpace({300, 200})));

    Layer* layer = add(make<Layer>());
    layer->setScale(0.5f);
    EXPECT_EQ(layer->convertToWorldSpace(kDesignSize.center()), kDesignSize.center());
}

TEST_F(NodeTest, ChildrenStandByZThenByArrival) {
    for (const auto& [name, z] : {std::pair{"a", 5}, {"b", -1}, {"c", 5}, {"d", 0}})
        scene().addChild(make<Node>(), z, name);
    // Adding a child again counts as a new arrival: a keeps its 5 but now follows c, giving b, d,
    // c, a.
    scene().addChild(scene().getChildByName("a"));
    // A changed z counts as an arrival too, so b comes after d, which already stood at 0.
    scene().getChildByName("b")->setLocalZOrder(0);

    std::string order;
    for (Node* child : scene().getChildren()) order += child->getName();
    EXPECT_EQ(order, "dbca");
}

TEST_F(NodeTest, OpacityReachesChildrenOnlyThroughACascadingParent) {
    Node* parent = add(make<Node>());
    Node* child = make<Node>();
    child->setOpacity(128);
    parent->setOpacity(128);
    parent->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(true);
    // 128 * 128 / 255 is 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    child->removeFromParent();
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, ARemovedNodeLivesToTheEndOfTheFrameAndItsCallbacksNoLonger) {
    const WeakPtr<Node> node = add(make<Node>());
    int calls = 0;
    const auto callback = guarded(node, [&] { return ++calls; });
    node->listen("ping", [&](const CustomEvent&) { ++calls; });
    node->scheduleOnce("late", 0.1f, [&] { ++calls; });

    node->removeFromParent(false);
    postEvent("ping");
    // The guard asks whether the node is alive, not whether it has a parent, so this still runs
    // although the listener is already silent.
    EXPECT_EQ(callback(), 1);
    step();
    EXPECT_EQ(node.get(), nullptr);
    EXPECT_EQ(callback(), 0);
    wait(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(NodeTest, EnteringHasTwoPassesAndRepeatsAtEveryReparenting) {
    Node* parent = diarist("parent");
    Node* child = diarist("child");
    parent->addChild(child);
    add(parent);
    EXPECT_THAT(std::exchange(diary_, {}), ElementsAre("parent enters", "child enters", "parent is in", "child is in"));
    add(child);
    EXPECT_THAT(diary_, ElementsAre("child exits", "child enters", "child is in"));
}

TEST_F(NodeTest, AFadeEndsTheOldSceneFirstBlocksInputAndSurvivesASecondChange) {
    Director& director = Director::instance();
    director.replaceScene(diarist("a"));
    step();
    diary_.clear();

    Scene* next = diarist("b");
    int keys = 0;
    const auto listener = InputListener::forKeyRelease(*next, [&](KeyCode) { ++keys; });
    director.fadeToScene(next, 0.8f, kWhite);
    EXPECT_TRUE(diary_.empty());
    wait(0.4f);
    releaseKey(KeyCode::Back);
    EXPECT_EQ(keys, 0);

    director.fadeToScene(diarist("c"), 0.8f, kWhite);
    // The second fade cuts the first short: the 0.4 s left of it plus 0.8 s would outlast this
    // wait.
    wait(1);
    EXPECT_THAT(diary_, ElementsAre("b enters", "a exits", "b is in", "c enters", "b exits", "c is in"));
    EXPECT_FALSE(director.isChangingScene());
}

TEST_F(NodeTest, LogicRunsSixtyTimesASecondOnAnyDisplayAndDoesNotRaceAfterAStall) {
    Director& director = Director::instance();
    const auto framesDuring = [&](int refreshes, double seconds) {
        const auto before = director.getFrameCount();
        for (int i = 0; i < refreshes; ++i) {
            Clock::advance(seconds / refreshes);
            director.runDueFrames();
        }
        return static_cast<double>(director.getFrameCount() - before);
    };
    // One refresh after 5 s runs one frame, not 300: the lost time is dropped.
    EXPECT_EQ(framesDuring(1, 5), 1);
    // At 30 Hz a refresh runs about two frames, at 144 Hz more than half of them run none.
    for (const int hertz : {30, 60, 75, 144}) EXPECT_NEAR(framesDuring(hertz, 1), 60, 1) << hertz;
}

TEST_F(NodeTest, PostedWorkRunsWhileTheLoopIsStopped) {
    Director& director = Director::instance();
    bool timerRan = false;
    scene().scheduleOnce("timer", 0, [&] { timerRan = true; });
    director.stopLoop();
    step(5);
    EXPECT_FALSE(timerRan);
    director.post([&] { director.startLoop(); });
    // A single frame does both: the posted work starts the loop in time for the timer.
    step();
    EXPECT_TRUE(timerRan);
}

TEST(ViewTest, PoliciesShapeTheVisibleAreaAndAResizeKeepsIt) {
    View view;
    view.open({1024, 768});
    view.setDesignResolution({1363, 768}, ResolutionPolicy::NoBorder);
    // The scale is the larger of 1024 / 1363 and 768 / 768, so 1; the 339 units too many are cut
    // evenly, 169.5 a side.
    EXPECT_EQ(view.getVisibleRect(), (Rect{169.5f, 0, 1024, 768}));
    view.resize({1024, 384});
    // The same 1024 x 768 units at half size leave (1024 - 512) / 2 = 256 on each side.
    EXPECT_EQ(view.getViewport(), (Rect{256, 0, 512, 384}));
    EXPECT_EQ(view.convertFromWindow({256, 0}), (Vec2{169.5f, 768}));

    view.open({2400, 1080});
    view.setDesignResolution({1363, 768}, ResolutionPolicy::FixedHeight);
    // 2400 / (1080 / 768) is 1706.67, rounded up.
    EXPECT_EQ(view.getWinSize(), (Size{1707, 768}));
    EXPECT_FLOAT_EQ(view.getScale(), 1080.f / 768) << "the rounded-up width must not shrink the picture";
    EXPECT_FLOAT_EQ(view.getPictureRect().width * view.getScale(), 2400);
}

TEST(ViewTest, PoliciesFitThePictureInTheMiddleOfTheFrame) {
    View view;
    view.open({1024, 1024}, {1024, 768});
    view.setDesignResolution({1363, 768}, ResolutionPolicy::NoBorder);
    EXPECT_EQ(view.getVisibleRect(), (Rect{169.5f, 0, 1024, 768}));
    EXPECT_EQ(view.getViewport(), (Rect{0, 128, 1024, 768}));
    EXPECT_EQ(view.convertFromWindow({0, 128}), (Vec2{169.5f, 768}));

    view.open({3000, 1000}, {2400, 1000});
    view.setDesignResolution({1363, 768}, ResolutionPolicy::FixedHeight);
    // The width follows the picture's 2400, not the window's 3000: 2400 * 768 / 1000 is 1843.2,
    // rounded up.
    EXPECT_EQ(view.getWinSize(), (Size{1844, 768}));
}

}
}
