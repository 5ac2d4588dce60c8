/*
 * Runs the ready-made animations on a sprite and checks how long they take, which callbacks they
 * make and how they leave the sprite. Most tests go through a table of styles, renew the sprite
 * for each row, start the animation and let expectToLast time it. The callbacks add letters to one
 * string, usually s for the start and e for the end, so "se" means that both came once and in that
 * order.
 */
#include "ZuFramework/services/InteractiveAnimation.h"

#include "tests/services/ServicesTest.h"

namespace pellora {
namespace {

using Animation = InteractiveAnimation;

class InteractiveAnimationTest : public ServicesTest {
protected:
    InteractiveAnimationTest() { renew(); }

    // The scale of 2 and the rotation of 10 differ from a new node's, so an animation that ends at
    // plain defaults is noticed. They are set before the save, as entrances return to the saved
    // scale.
    void renew() {
        node_ = add(makeSquare(40, {100, 100}));
        node_->setScale(2);
        node_->setRotation(10);
        node_->saveCurrentProperties();
        calls_.clear();
    }

    Animation::Callback note(char letter) {
        return [this, letter] { calls_ += letter; };
    }

    /// Checks that the animation reports `seconds`, and takes that long from its start call to its end call.
    void expectToLast(float reported, float seconds) {
        // The end call has to fall within 0.04 s of the given time: for 1 s, after 0.96 s and by
        // 1.04 s.
        EXPECT_NEAR(reported, seconds, 1e-4f);
        wait(seconds - 0.04f);
        EXPECT_EQ(calls_, "s");
        wait(0.08f);
        EXPECT_EQ(calls_, "se");
    }

    RefPtr<QoSprite> node_;
    std::string calls_;
};

TEST_F(InteractiveAnimationTest, AReleaseSpringsBackToTheScaleThatThePressFound) {
    node_->setScale(3);
    // A press shrinks to nine tenths, here from 3 to 2.7. The release must return to 3 and not to
    // the saved 2.
    wait(Animation::changeDefault(node_, ZuAniTypeChange::Press) + 0.05f);
    EXPECT_FLOAT_EQ(node_->getScale(), 2.7f);
    wait(Animation::changeDefault(node_, ZuAniTypeChange::Release) + 0.05f);
    EXPECT_FLOAT_EQ(node_->getScale(), 3);
}

TEST_F(InteractiveAnimationTest, AnIdleReplacesTheLastAndStopsAlsoWhileItWaits) {
    Animation::idleWithFunc(node_, ZuAniTypeIdle::Wobble, note('w'));
    Animation::idle(node_, ZuAniTypeIdle::Breathe, 1, 1, note('b'));
    wait(2.5f);
    EXPECT_NEAR(node_->getScale(), 2.1f, 0.01f);
    wait(5);
    // No w, as the second idle replaced the first before its callback came.
    EXPECT_EQ(calls_, "bb");

    Animation::idle(node_, ZuAniTypeIdle::Breathe, 1, 1);
    Animation::stopIdle(node_);
    wait(2);
    EXPECT_EQ(node_->getScale(), 2);
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(InteractiveAnimationTest, EveryEntranceEndsVisibleOpaqueAndAtTheSavedScale) {
    using enum ZuAniTypeShow;
    for (const auto& [style, seconds] : {std::pair{PopIn, 1.6f}, {FadeIn, 1.8f}, {ShrinkIn, 1.4f}}) {
        renew();
        node_->setVisible(false);
        const float reported = Animation::show(node_, style, 1, 2, 0.4f, note('s'), note('e'));
        // An entrance starts from scale 0 or from opacity 0, depending on its style, so the
        // product covers both.
        EXPECT_EQ(node_->getScale() * node_->getOpacity(), 0);
        expectToLast(reported, seconds);
        EXPECT_TRUE(node_->isVisible());
        EXPECT_EQ(node_->getOpacity(), 255);
        EXPECT_FLOAT_EQ(node_->getScale(), 2);
    }
}

TEST_F(InteractiveAnimationTest, EveryExitEndsHiddenAndOnlyCleanUpRemoves) {
    using enum ZuAniTypeHide;
    // Each row gives the style, its seconds, and the scale and opacity it ends with, from a start
    // at 2 and 255. Bump ends just as it began, so that only its visibility tells that it is gone.
    for (const auto& [style, seconds, scale, opacity] : {std::tuple{ShrinkAway, 1.f, 0.f, 255},
                                                         {FadeOut, 1.f, 2.f, 0},
                                                         {GrowAndFade, 1.f, 3.f, 0},
                                                         {Bump, 0.6f, 2.f, 255},
                                                         {BumpAndVanish, 0.6f, 0.f, 255}}) {
        renew();
        const bool cleanUp = style == ShrinkAway;
        expectToLast(Animation::hide(node_, style, 0, 2, Animation::kNoTarget, cleanUp, note('s'), note('e')), seconds);
        EXPECT_FALSE(node_->isVisible());
        EXPECT_NEAR(node_->getScale(), scale, 1e-4f);
        EXPECT_EQ(node_->getOpacity(), opacity);
        EXPECT_EQ(node_->getPosition(), Vec2(100, 100));
        EXPECT_EQ(node_->getParent() == nullptr, cleanUp);
    }
}

TEST_F(InteractiveAnimationTest, EveryTipTakesItsTimeAndIsUndoneWhenStopped) {
    using enum ZuAniTypeTip;
    writePicture("square40_blink.png", 40, 40);
    const auto look = [this] {
        // The file name is included so that a tip which swaps the picture counts as a change too.
        return std::tuple(node_->getScale(), node_->getRotation(), node_->getOpacity(), node_->getSpriteFileName());
    };
    for (const auto& [style, seconds] :
         {std::pair{Pulse, 0.9f}, {BlinkIn, 7.f}, {ImageSwap, 3.f}, {Blink, 7.f}, {Shake, 1.f}, {Sway, 9.f}}) {
        SCOPED_TRACE(static_cast<int>(style));
        renew();
        // BlinkIn starts from a transparent sprite, so the state at rest is taken after this and
        // differs by style.
        node_->setOpacity(style == BlinkIn ? 0 : 255);
        const auto atRest = look();
        Animation::tip(node_, style, 0, 0, false, 0, 1, note('s'), note('e'));
        // The same number twice, so only the callbacks are timed here and not what the tip
        // returned.
        expectToLast(seconds, seconds);

        Animation::tipDelay(node_, style, 1);
        wait(1.8f);
        EXPECT_NE(look(), atRest);
        Animation::stopTip(node_);
        wait(1);
        EXPECT_EQ(look(), atRest);
    }
}

TEST_F(InteractiveAnimationTest, ARepeatingTipRestsBetweenRoundsAndNeverEnds) {
    Animation::tip(node_, ZuAniTypeTip::Pulse, 0, 1, true, 2, 1, note('s'), note('e'));
    wait(5);
    // Pulses of 0.9 s without a rest would start six times in 5 s. No e appears, as the end call
    // does not come between rounds.
    EXPECT_EQ(calls_, "sss");
}

TEST_F(InteractiveAnimationTest, EveryMoveReplacesTheLastAndEndsAtTargetPlusOffset) {
    using enum ZuAniTypeMove;
    writeSounds({"Common:sfx_02"});
    // DropIn and BackOut are given 9 s and still take 1.1 s and 1 s, so their length does not
    // depend on the duration. A duration of 0 leaves the style its own.
    for (const auto& [style, duration, seconds] : {std::tuple{Quick, 0.f, 0.4f},
                                                   {Slow, 0.f, 1.f},
                                                   {Medium, 0.f, 0.6f},
                                                   {Medium, 1.f, 2.f},
                                                   {DropIn, 9.f, 1.1f},
                                                   {BackOut, 9.f, 1.f},
                                                   {BackIn, 0.f, 1.f},
                                                   {Snap, 0.f, 0.2f}}) {
        renew();
        // Has to be dropped by the next move, or it would go on pulling the sprite away from the
        // target.
        Animation::move(node_, Slow, {900, 0});
        const float reported = Animation::move(node_, style, {300, 200}, 0, duration, {5, 5}, 2, note('s'), note('e'));
        EXPECT_EQ(node_->getPositionY(), style == DropIn ? 798 : 100);
        expectToLast(reported, seconds);
        EXPECT_LT(glm::distance(node_->getPosition(), {305, 205}), 0.01f);
        // Snap is the last row, so its sound cannot run on into the check of another style.
        EXPECT_EQ(sound_.isPlaying("Common:sfx_02"), style == Snap);
    }
}

TEST_F(InteractiveAnimationTest, ScoreLabelsRiseOneAfterAnotherAndVanish) {
    writePicture("num.png", 16, 16);
    // The smallest font that can draw the text: one glyph, whose id 49 is the character 1.
    assets_.write("num.fnt",
                  "common lineHeight=16 base=16\npage id=0 file=\"num.png\"\nchars count=1\n"
                  "char id=49 x=0 y=0 width=16 height=16 xoffset=0 yoffset=0 xadvance=16 page=0\n");
    Animation::score(node_, {}, ZuAniTypeScore::Rise, "num.fnt", "1", 2, note('c'));
    wait(0.5f);
    EXPECT_EQ(calls_, "c");
    wait(0.7f);
    EXPECT_EQ(calls_, "cc");
    // The first label has already vanished, and the one left is the second, on its way up.
    ASSERT_EQ(node_->getChildrenCount(), 1u);
    EXPECT_GT(node_->getChildren().front()->getPositionY(), 5);
    wait(0.5f);
    EXPECT_EQ(node_->getChildrenCount(), 0u);
}

// Zero is the answer when nothing was started, so a caller that waits for the returned time goes
// on at once.
TEST_F(InteractiveAnimationTest, APlainNodeOrAnUnknownStyleRunsNothing) {
    Node* plain = add(make<Node>());
    EXPECT_EQ(Animation::show(plain, ZuAniTypeShow::FadeIn), 0);
    EXPECT_EQ(Animation::hideNotCleanUp(plain, ZuAniTypeHide::FadeOut), 0);
    EXPECT_EQ(Animation::show(node_, static_cast<ZuAniTypeShow>(9)), 0);
    EXPECT_EQ(Animation::move(node_, static_cast<ZuAniTypeMove>(9), {}), 0);
    EXPECT_EQ(plain->getNumberOfRunningActions() + node_->getNumberOfRunningActions(), 0u);
}

}
}
