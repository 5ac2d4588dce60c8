/*
 * Plays the animations of a small fox skeleton and checks bone angles, drawn pixels and the order
 * in which listeners are told. Both listeners write into one list, so events and completed passes
 * can be compared in sequence. Tests move time either with update(), which hands over one long
 * tick, or with step() and wait(), which run frames.
 */
#include "engine/scene/ColorLayer.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/support/SkeletonFixture.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Opens up getPlayer() to the tests and takes over the node's constructors.
struct OpenSkeletonNode : SkeletonNode {
    using SkeletonNode::getPlayer;
    using SkeletonNode::SkeletonNode;
};

class SkeletonTest : public SkeletonFixture {
protected:
    void SetUp() override {
        std::string error;
        data_ = SkeletonData::read(kJsonFile, Atlas::read(kAtlasFile), 1, error);
        ASSERT_TRUE(data_ && data_->atlas->loadPages()) << error;
        fox_ = add(make<OpenSkeletonNode>(data_));
        fox_->setPosition({300, 300});
        fox_->setEventListener([this](int, const Animation::Key& event) { told_.push_back(event.name); });
        fox_->setCompleteListener([this](int track, int loops) {
            // A second pass of raise is told as raise2. The finished entry must still be the
            // current one while the listener runs, since its name is read from there.
            told_.push_back(fox_->getCurrent(track)->getAnimation().name + std::to_string(loops));
        });
    }

    TrackEntry* play(const char* name, bool loop = false, int track = 0) {
        // The result of findAnimation is dereferenced unchecked, so the name must exist in the
        // skeleton's data.
        return fox_->getPlayer().play(track, *data_->findAnimation(name), loop);
    }
    void queue(const char* name, bool loop = false, float delay = 0) {
        fox_->getPlayer().queue(0, *data_->findAnimation(name), loop, delay);
    }
    Bone& arm() { return *fox_->findBone("arm"); }
    Vec2 hand() { return fox_->findBone("hand")->getWorldPosition(); }
    std::string playing() { return fox_->getCurrent() ? fox_->getCurrent()->getAnimation().name : ""; }
    std::vector<std::string> takeTold() { return std::exchange(told_, {}); }

    std::shared_ptr<SkeletonData> data_;
    OpenSkeletonNode* fox_ = nullptr;
    std::vector<std::string> told_;
};

TEST_F(SkeletonTest, AOneShotRunsWhileHiddenCompletesOnceAndHoldsItsPose) {
    EXPECT_THAT(hand(), IsAt(150, 0));
    fox_->setVisible(false);
    play("raise");
    // raise lasts one second, or 60 frames; its last event and its completion fall on the 60th.
    step(59);
    EXPECT_THAT(takeTold(), ElementsAre("first", "give", "give"));
    step();
    EXPECT_THAT(takeTold(), ElementsAre("last", "raise1"));
    EXPECT_EQ(playing(), "");

    play("slide");
    wait(2);
    EXPECT_THAT(takeTold(), ElementsAre("slide1"));
    EXPECT_THAT(hand(), IsAt(160, 50));  // still raised: nothing resets the pose
}

TEST_F(SkeletonTest, ALongTickTellsEveryEventAndPassInOrder) {
    play("raise", true);
    // 2.5 s hold two whole passes and half of a third, which reaches the first give and an angle
    // of 45.
    fox_->update(2.5f);
    EXPECT_THAT(takeTold(), ElementsAre("first", "give", "give", "last", "raise1", "first", "give", "give", "last",
                                        "raise2", "first", "give"));
    EXPECT_NEAR(arm().rotation, 45, 0.01);

    step(60 * 100);
    // 100 passes with four events and one completion each.
    EXPECT_EQ(told_.size(), 500u);  // and short ticks lose or double none at the seam
}

TEST_F(SkeletonTest, QueuedAnimationsTakeOverInTheSameUpdateWithTheTimeLeft) {
    play("slide", true);
    fox_->update(0.6f);
    queue("droop");            // at the end of the second pass
    queue("raise", false, 1);  // a second after that has ended
    // The clock goes from 0.6 to 1.1 s: slide's second pass ends at 1.0, and droop already has 0.1
    // s behind it.
    fox_->update(0.5f);
    EXPECT_THAT(takeTold(), ElementsAre("slide1", "slide2"));
    EXPECT_EQ(arm().rotation, -90);

    fox_->update(1.8f);
    fox_->update(0.05f);
    EXPECT_THAT(takeTold(), ElementsAre("droop1"));
    EXPECT_EQ(playing(), "droop");
    // droop ends at 2.0 s and raise begins at 3.0, so at 3.5 it is half way up.
    fox_->update(0.55f);
    EXPECT_NEAR(arm().rotation, 45, 0.01);
}

TEST_F(SkeletonTest, SettingDropsTheQueueAndAnInterruptedPlayNeverCompletes) {
    play("slide");
    queue("raise");
    fox_->update(0.4f);
    play("droop");
    wait(3);
    // slide was cut off at 0.4 of its 0.5 s, and raise left the queue with it, so neither is told.
    EXPECT_THAT(takeTold(), ElementsAre("droop1"));

    fox_->setEventListener([this](int, const Animation::Key&) { play("slide"); });
    play("raise");
    // The first event swaps raise for slide, which ends raise's telling at once. The rest of the 5
    // s is not passed on to slide, or it would have completed too.
    fox_->update(5);
    EXPECT_THAT(takeTold(), IsEmpty());
    EXPECT_EQ(playing(), "slide");
}

TEST_F(SkeletonTest, TheCompleteListenerMayPlayReplaceItselfAndRemoveTheNode) {
    const WeakPtr<Node> alive = fox_;
    // next lives inside the listener and is read after the listener has been replaced, so the node
    // must keep the running one alive until it returns.
    fox_->setCompleteListener([this, next = std::string("slide")](int, int) {
        fox_->setCompleteListener([this](int, int) { fox_->removeFromParent(); });
        play(next.c_str());
    });
    play("droop");
    queue("raise");
    wait(1.25f);
    ASSERT_TRUE(alive);
    EXPECT_EQ(playing(), "slide");
    // slide began at 1.0 s and ends at 1.5, where the second listener removes the node.
    wait(0.5f);
    EXPECT_FALSE(alive);
}

TEST_F(SkeletonTest, TimeStandsStillOrRunsBackToTheFirstPose) {
    play("raise");
    fox_->update(0.5f);
    takeTold();
    fox_->setTimeScale(0);
    wait(1);
    EXPECT_NEAR(arm().rotation, 45, 0.01);
    fox_->setTimeScale(-1);
    wait(0.25f);
    EXPECT_NEAR(arm().rotation, 22.5, 0.01);
    // Only 0.25 s are left to run back; the time stops at 0, and no event is told on the way.
    wait(1);
    EXPECT_EQ(arm().rotation, 0);
    EXPECT_THAT(takeTold(), IsEmpty());
}

TEST_F(SkeletonTest, APairMixesInOneDirectionAndAHigherTrackWins) {
    fox_->getPlayer().setMix(*data_->findAnimation("droop"), *data_->findAnimation("raise"), 0.2f);
    play("droop");
    play("raise");
    fox_->update(0.1f);
    // Half of the 0.2 s mix has passed: droop's -90 and raise's 9 count equally, which gives
    // -40.5.
    EXPECT_NEAR(arm().rotation, (-90 + 9) / 2.0, 0.01);
    fox_->update(0.2f);
    EXPECT_NEAR(arm().rotation, 27, 0.01);
    play("droop");
    // The mix was set from droop to raise only, so the way back jumps, and does so without an
    // update.
    EXPECT_EQ(arm().rotation, -90);

    play("raise", false, 1);
    fox_->update(0.5f);
    EXPECT_NEAR(arm().rotation, 45, 0.01);
}

TEST_F(SkeletonTest, KeysStepEaseAndSwapAttachments) {
    const Slot& hat = *fox_->findSlot("hat");
    play("dress");
    EXPECT_EQ(hat.attachment->name, "hat");
    fox_->update(0.5f);
    EXPECT_EQ(hat.attachment->name, "cap");
    // A stepped key holds its value until the next one, so half way the alpha has not moved; by
    // the end the body's red is down to 128.
    EXPECT_EQ(fox_->findSlot("body")->color.a, 1);
    EXPECT_NEAR(fox_->findBone("hand")->scale.x, 1.3154, 0.001);
    fox_->update(0.5f);
    EXPECT_EQ(hat.attachment, nullptr);

    EXPECT_THAT(pixelAt({300, 300}), IsNear({128, 0, 0, 255}));
    EXPECT_THAT(pixelAt({220, 310}), IsNear(kGreenPixel));  // the mesh
    EXPECT_THAT(pixelAt({250, 350}), IsNear(kBlackPixel));
    fox_->setToSetupPose();
    EXPECT_THAT(pixelAt({300, 300}), IsNear(kRedPixel));
    EXPECT_THAT(pixelAt({220, 310}), IsNear(kBlackPixel));
}

TEST_F(SkeletonTest, PicturesAndPolygonsFollowTheirBones) {
    const Slot& box = *fox_->findSlot("clickBox");
    EXPECT_THAT(pixelAt({450, 345}), IsNear(kBluePixel));
    EXPECT_EQ(fox_->getBoundingBox(), (Rect{280, 270, 180, 80}));
    EXPECT_TRUE(box.polygonContains({290, 190}));
    EXPECT_FALSE(box.polygonContains({310, 210}));
    EXPECT_FALSE(fox_->findSlot("body")->polygonContains({0, 0}));

    // No animation plays that would overwrite the angle, and the next frame carries it to the
    // picture and the polygon.
    arm().rotation = 90;
    step();
    EXPECT_THAT(pixelAt({355, 350}), IsNear(kBluePixel));
    EXPECT_TRUE(box.polygonContains({0, 100}));
    EXPECT_FALSE(box.polygonContains({290, 190}));
}

TEST_F(SkeletonTest, EveryPictureDrawsWithTheNodesBlend) {
    // Something white must lie beneath, because erasing from a black ground would look like
    // drawing nothing.
    add(make<ColorLayer>(kWhite), -1);
    EXPECT_THAT(pixelAt({450, 345}), IsNear(kBluePixel));
    fox_->setBlendFunc(kBlendErase);
    EXPECT_THAT(pixelAt({450, 345}), IsNear(kBlackPixel));
    EXPECT_THAT(pixelAt({10, 10}), IsNear(kWhitePixel));
}

TEST_F(SkeletonTest, ASkinShowsItsAttachmentsAndLeavesOtherSlotsAlone) {
    fox_->findSlot("body")->attachment = nullptr;
    EXPECT_TRUE(fox_->setSkin("green"));
    EXPECT_THAT(pixelAt({450, 330}), IsNear(kGreenPixel));
    // The slot emptied by hand stays empty, although the skin has changed.
    EXPECT_EQ(fox_->findSlot("body")->attachment, nullptr);
    EXPECT_FALSE(fox_->setSkin("purple"));
    EXPECT_EQ(countLogged("purple"), 1);
}

TEST_F(SkeletonTest, ATrimmedRegionKeepsItsPlaceInThePicture) {
    const auto atlas = Atlas::parse("\r\np.png\r\nr\r\n size: 4, 6\r\n orig: 10, 10\r\n offset: 1, 2\r\n", "");
    ASSERT_TRUE(atlas);
    // The 10 x 10 original is shown at 20 x 20, so all doubles: left -10 + 2 * 1 = -8, bottom -10
    // + 2 * 2 = -6, and the 4 x 6 piece becomes 8 x 12.
    const Attachment region = Attachment::makeRegion("r", *atlas->findRegion("r"), {}, {20, 20});
    EXPECT_THAT(region.points, ElementsAre(IsAt(-8, -6), IsAt(0, -6), IsAt(0, 6), IsAt(-8, 6)));
}

}
}
