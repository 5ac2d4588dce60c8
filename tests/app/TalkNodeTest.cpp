/*
 * Leads TalkNode through its talks by tapping, and checks the typing of lines, the character's
 * animations, the gift of hearts and the spotlight on a target. The fixture puts a backdrop and
 * one TalkNode on an empty scene. Tests add clickable targets beneath it, begin a talk with show
 * and tap it onwards. Clicks that get through are counted in a target's tag, ended talks in
 * closings_.
 */
#include "app/characters/TalkNode.h"

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/Nuba.h"
#include "app/characters/RichTextExtend.h"
#include "app/core/Common.h"
#include "engine/render/Image.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

using enum TalkNode::TalkType;

class TalkNodeTest : public GameTest {
protected:
    // The scene has to exist before the window is measured; members are initialised in the order
    // of their declaration, so keep scene_ ahead of middle_.
    TalkNodeTest() : scene_(startEmptyScene()), middle_(View::instance().getWinSize().center()) {
        scene_.addChild(QoSprite::create("game/p031_costume/room.png"), 0, "backdrop");
        scene_.getChildByName("backdrop")->setPosition(middle_);
        talk_ = TalkNode::create();
        // Order 10 puts the talk above the targets, which are added without an order of their own.
        scene_.addChild(talk_, 10);
    }

    /// Counts its clicks in its tag.
    QoSprite* addTarget(Vec2 offset) {
        QoSprite* target = QoSprite::create("button/back.png");
        target->setPosition(middle_ + offset);
        target->setTag(0);
        target->setOnClick([](Node* node, QoTouchEvent&) { node->setTag(node->getTag() + 1); });
        scene_.addChild(target);
        return target;
    }
    void show(TalkNode::TalkType type, Node* target = nullptr) {
        talk_->show(
            type, target, [this] { ++closings_; }, 1);
    }
    void tap() { player_.tapAt(middle_); }
    // Waits for the wait sign and for the speech at full size. A tap before that would finish the
    // typing or fall into the stretching of the board instead of going on.
    void tapFinishedLine() {
        player_.waitUntil("a finished line",
                          [this] { return Player::sees("wait") && player_.look("speech").getScale() == 1; });
        player_.shot("line");
        tap();
    }
    static bool isTyping() { return Player::lookFor<RichTextExtend>()->isPrint(); }
    static std::string getAnimation() { return Player::lookFor<Nuba>()->getNubaSk()->getPlayingAnimationName(); }
    void waitForAnimation(const std::string& name) {
        player_.waitUntil(name, [&] { return getAnimation() == name; });
        player_.shot(name);
    }
    // Takes the offset from the middle of the screen in pixels. Image rows count downwards while
    // the scene counts upwards, so y is subtracted. Green alone serves as the brightness.
    int brightnessAt(Vec2 offset) {
        const Image* screen = player_.drawScreen();
        return screen
            ->getPixel(screen->getWidth() / 2 + static_cast<int>(offset.x),
                       screen->getHeight() / 2 - static_cast<int>(offset.y))
            .g;
    }

    Node& scene_;
    Vec2 middle_;
    RefPtr<TalkNode> talk_;
    int closings_ = 0;
};

TEST_F(TalkNodeTest, ATapFinishesTheTypingAndTheNextGoesOn) {
    const QoSprite* beneath = addTarget({0, 0});
    show(FirstFollowMenu);
    player_.waitUntil("typing", isTyping);
    tap();
    EXPECT_FALSE(isTyping());
    EXPECT_TRUE(Player::sees("wait"));

    tap();
    // Must be swallowed: it may neither skip the second line nor finish its typing.
    tap();  // while the board stretches
    player_.waitUntil("the second line", isTyping);
    tapFinishedLine();
    // The last tap only starts the farewell; the callback comes once the talk is gone.
    EXPECT_EQ(closings_, 0);
    player_.waitUntilGone("talk");
    EXPECT_EQ(closings_, 1);
    // The target lies right under the taps, so a count of zero shows that the talk let none of
    // them through.
    EXPECT_EQ(beneath->getTag(), 0);
}

TEST_F(TalkNodeTest, AGroupWithoutLinesShowsNothing) {
    talk_->show(OpenGame, nullptr, {}, 99);
    EXPECT_FALSE(talk_->isVisible());
}

TEST_F(TalkNodeTest, TheApplauseLastsUntilATap) {
    show(FirstInGame);
    tapFinishedLine();
    tapFinishedLine();
    waitForAnimation("aniClapstart");
    // A tap during the opening of the applause does not cut it short; the idle clapping still
    // follows.
    tap();
    waitForAnimation("aniClapidle");
    player_.wait(3);
    EXPECT_EQ(getAnimation(), "aniClapidle");

    tap();
    EXPECT_EQ(getAnimation(), "aniClapend");
    tapFinishedLine();
    player_.waitUntilGone("talk");
    EXPECT_EQ(closings_, 1);
}

TEST_F(TalkNodeTest, TheGiftIsPaidAtOnceAndCountedHeartByHeart) {
    QoSprite* counter = addTarget({-400, 300});
    auto* number = make<Label>("", "", 40);
    // The counting label is a child of the counter named num.
    counter->addChild(number, 0, "num");
    gameManager().setHeartNum(20);

    show(EveryDay, counter);
    tapFinishedLine();
    waitForAnimation("aniGiveidle");
    EXPECT_EQ(gameManager().getHeartNum(), 20);
    tap();
    // Read straight after the tap, before a heart has landed: the account already holds the full
    // gift of 5 to 8 on top of 20.
    const int hearts = gameManager().getHeartNum();
    EXPECT_GE(hearts, 25);
    EXPECT_LE(hearts, 28);
    // The label lags behind the account and rises by one with each heart.
    player_.waitUntil("the first heart", [&] { return number->getString() == "21"; });
    player_.shot("flight");

    hearTalkOut(player_);
    EXPECT_EQ(gameManager().getHeartNum(), hearts);
    EXPECT_EQ(number->getString(), std::to_string(hearts));
    EXPECT_EQ(closings_, 1);
}

TEST_F(TalkNodeTest, AGiftWithoutACounterLeavesNoHeartsBehind) {
    const std::size_t children = talk_->getChildrenCount();
    show(EveryDay);
    hearTalkOut(player_);
    // Without a counter to fly to, no heart may remain as a child of the talk.
    EXPECT_EQ(talk_->getChildrenCount(), children);
}

TEST_F(TalkNodeTest, OnlyATapIntoTheSpotlightGoesOnAndReachesTheTarget) {
    constexpr Vec2 kFirst{-300, 100}, kSecond{200, 200};
    QoSprite* first = addTarget(kFirst);
    QoSprite* second = addTarget(kSecond);
    // Moves the spotlight on while the first target is still handling its touch, so one talk leads
    // through both targets.
    first->setOnTouchEnded([&](Node*, QoTouchEvent&) { talk_->updateTipsNode(second); });
    // Measured before the talk darkens the screen, as the value that the spotlight has to
    // preserve.
    const int lit = brightnessAt(kFirst);

    show(FirstInDeco, first);
    hearTalkOut(player_);
    EXPECT_EQ(brightnessAt(kFirst), lit);
    EXPECT_LT(brightnessAt(kSecond), lit / 2);
    player_.tapAt(middle_ + kSecond);
    // The spotlight is still on the first target, so the tap on the second must not arrive.
    EXPECT_EQ(second->getTag(), 0);

    tapSpotlight(player_);
    EXPECT_EQ(first->getTag(), 1);
    tapSpotlight(player_);
    EXPECT_EQ(second->getTag(), 1);
    EXPECT_FALSE(talk_->isVisible());
    // A talk that ends through its spotlight does not call the callback.
    EXPECT_EQ(closings_, 0);
}

TEST_F(TalkNodeTest, ATalkBegunByTheSpotlitNodeIsHeardWhole) {
    QoSprite* door = addTarget({-300, 100});
    // The new talk begins inside the click that ends the old one, so the end of the old one must
    // not hide it.
    door->setOnClick([this](Node*, QoTouchEvent&) { show(OpenGame); });
    show(FirstFinishingGame, door);
    tapSpotlight(player_);
    tapFinishedLine();
    player_.waitUntilGone("talk");
    EXPECT_EQ(closings_, 1);
}

TEST_F(TalkNodeTest, ANewTalkReplacesTheOldOneAtAnyMoment) {
    QoSprite* target = addTarget({-300, 100});
    for (const auto type : {FirstInGame, EveryDay, FirstInDeco}) {
        // Each type is interrupted after 0 to 23 taps, 0.3 s apart, so the new talk breaks in at
        // 24 different moments up to about 7 s.
        for (int taps = 0; taps < 24; ++taps) {
            SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(type) << " after " << taps << " taps");
            talk_->show(type, target, [] {});
            for (int i = 0; i < taps; ++i) {
                tap();
                player_.wait(0.3f);
            }
            // The interrupted talk has an empty callback, so from here on only the new one can
            // count.
            closings_ = 0;
            show(OpenGame);  // one line
            tapFinishedLine();
            player_.wait(1);
            ASSERT_EQ(closings_, 1);
            ASSERT_FALSE(talk_->isVisible());
            // Whatever the old talk was doing, the character has to be back at her origin and the
            // sound stopped.
            ASSERT_EQ(Player::lookFor<Nuba>()->getPosition(), Vec2(0, 0));
            ASSERT_FALSE(Common::sound.isPlaying("Common:18"));
        }
    }
}

}
}
