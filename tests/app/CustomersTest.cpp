/*
 * Tests the customers from the inside out: the dressed figure with its saved outfit, the thought
 * bubble, the tip arrow, and last a customer living in the hall. The first three stand alone in an
 * empty scene. HallModelTest adds the hall's layout and a record held by gameManager(), and
 * follows that record's state from walking in through ordering to leaving. The record outlives the
 * scene, which is why a customer can carry on in a newly built hall.
 */
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/HallModel.h"
#include "app/characters/ModelBase.h"
#include "app/characters/ThoughtBubble.h"
#include "app/characters/TipArrowSprite.h"
#include "app/core/Stage.h"
#include "engine/core/Settings.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

using State = ModelInfo::State;
using ModelTest = GameTest;
using BubbleTest = GameTest;
using TipArrowTest = GameTest;

TEST_F(ModelTest, TheHatFollowsTheWayOfChoosingTheOutfitAndOnlyChangesAreSaved) {
    startEmptyScene();
    const Settings& settings = Settings::instance();
    ModelBase* boy = ModelBase::create(ModelName::Boy, ModelType::Side, ClothLoadType::Second);
    EXPECT_EQ(boy->getCurrentClothNo(), 2);
    // The fallback of -1 shows that nothing has been stored: an outfit picked by the load type is
    // worn but not saved, although its hat is.
    EXPECT_EQ(settings.getInt("boyClothNo", -1), -1);
    EXPECT_EQ(settings.getInt("boyHatNo"), 2);
    EXPECT_NE(boy->findSlot("hat")->attachment, nullptr);

    boy->changeCloth(3);
    boy->changeItem(3);
    EXPECT_EQ(settings.getInt("boyItemNo"), 3);
    // Choosing the item already carried puts it away, and that is saved too.
    boy->changeItem(3);
    EXPECT_EQ(settings.getInt("boyItemNo"), ModelBase::kNoItem);

    ModelBase* next = ModelBase::create(ModelName::Boy, ModelType::Side, ClothLoadType::Saved);
    EXPECT_EQ(next->getCurrentClothNo(), 3);
    // The hat's number comes from the load type and not from the outfit: Second gave hat 2,
    // whereas Saved gives 0 and leaves the slot empty, even with outfit 3 on.
    EXPECT_EQ(next->findSlot("hat")->attachment, nullptr) << "there is no hat 0";
}

TEST_F(ModelTest, EveryCustomerHasEveryOutfit) {
    startEmptyScene();
    // The enum values are made from plain numbers, so the customers must be numbered without gaps
    // from 0 and the outfits from 1 to 4.
    for (int name = 0; name < kCustomerModelCount; ++name) {
        for (int cloth = 1; cloth <= 4; ++cloth) {
            ModelBase* model = ModelBase::create(ModelName{name}, ModelType::Side, ClothLoadType{cloth});
            for (const char* slot : {"body", "arml", "armr", "legl", "legr", "hat"})
                EXPECT_NE(model->findSlot(slot)->attachment, nullptr) << name << ' ' << cloth << ' ' << slot;
        }
    }
}

TEST_F(BubbleTest, ItOpensOnceReopensWhileClosingAndKeepsItsPhaseWhenMirrored) {
    Node& scene = startEmptyScene();
    ThoughtBubble* bubble = ThoughtBubble::create();
    scene.addChild(bubble);
    const auto playing = [bubble] { return bubble->getSkeleton()->getPlayingAnimationName(); };
    int openings = 0;
    bubble->setShowCallback([&] { ++openings; });

    // Hiding a bubble that has not been opened must leave its animation alone.
    bubble->hide();
    EXPECT_EQ(playing(), "aniStart00");
    bubble->show();
    player_.wait(1);
    // Already open, so this call must neither restart the opening nor call the callback again.
    bubble->show();
    EXPECT_EQ(playing(), "aniIdle");

    bubble->hide();
    bubble->show();
    // Turned round in the middle of opening, the bubble goes on opening in the mirrored animation
    // instead of jumping to the idle one.
    bubble->changeBubbleDirection(ThoughtBubble::Direction::Mirrored);
    EXPECT_EQ(playing(), "aniStartF");
    player_.wait(1);
    EXPECT_EQ(playing(), "aniIdleF");
    // One for the first show and one for the show that interrupted the closing; neither the
    // repeated show nor the mirroring counts.
    EXPECT_EQ(openings, 2);

    bubble->hide();
    EXPECT_TRUE(bubble->isVisible());
    player_.wait(1);
    EXPECT_FALSE(bubble->isVisible());
}

TEST_F(TipArrowTest, ItWaitsThenBouncesTheWayItPointsAndStopsAtRest) {
    Node& scene = startEmptyScene();
    TipArrowSprite* arrow = TipArrowSprite::create("game/p000_general/hand03.png", {100, 100}, 90, 1);
    scene.addChild(arrow);
    arrow->playTipAniRapeat(TipArrowSprite::Tip::Bounce, 2);
    player_.wait(1.9f);
    EXPECT_TRUE(arrow->isPlayTipAni());
    // Just before the delay of two seconds is over, the tip already counts as playing but cannot
    // be seen yet.
    EXPECT_FALSE(arrow->isVisible());
    player_.wait(0.47f);
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_NEAR(arrow->getPositionX(), 100, 0.01f);
    // About 0.37 seconds into the bounce the arrow has moved some 10 points along y and not at all
    // along x.
    EXPECT_NEAR(arrow->getPositionY(), 110, 2);

    arrow->stopTipAni();
    EXPECT_FALSE(arrow->isPlayTipAni());
    EXPECT_EQ(arrow->getPosition(), Vec2(100, 100));
}

/// The hall's layout alone, with one new customer's record.
class HallModelTest : public GameTest {
protected:
    HallModelTest() {
        buildHall();
        name_ = gameManager().createNewModel().name;
    }
    // Can be called again to replace the scene. The scene owns the layout and hall_ only points to
    // it, so hall_ is set anew each time.
    void buildHall() {
        Node& scene = startEmptyScene();
        hall_ = createCentredLayout("game/json/p101_main.json");
        scene.addChild(hall_);
    }
    // Use it only while the customer is known to gameManager(); after waitUntilGone there is no
    // record left to refer to.
    ModelInfo& record() { return *gameManager().getModelInfoByName(name_); }
    void waitUntilGone() {
        player_.waitUntil("the customer to have gone", [] { return !Player::lookFor<HallModel>(); });
        EXPECT_TRUE(gameManager().getModels().empty());
    }

    QoLayerJson* hall_ = nullptr;
    ModelName name_;
};

TEST_F(HallModelTest, ACustomerTakesTapsOnlyOnceSeatedAndLeavesOnlyWhenMeant) {
    std::vector<ModelName> tapped;
    const Subscription taps(
        kModelClickEvent, [&](const CustomEvent& event) { tapped.push_back(static_cast<ModelName>(event.userData)); });
    HallModel* customer = HallModel::create(name_, hall_);
    player_.waitUntil("a greeting", [&] { return customer->getModel()->getPlayingAnimationName() == "aniHello"; });
    player_.tapAt(player_.centreOf(customer->getModel()));
    EXPECT_TRUE(tapped.empty());

    player_.waitUntil("an order", [&] { return record().state == State::Ordering; });
    player_.wait(1.5f);
    player_.shot("ordering");
    player_.tapAt(player_.centreOf(customer->getModel()));
    player_.wait(1);
    player_.tapAt(player_.centreOf(customer->getBubble()->getSkeleton()));
    // One entry for the tap on the figure and one for the tap on its bubble; the tap during the
    // greeting left none.
    EXPECT_EQ(tapped, std::vector(2, name_));

    postEvent(kModelLeaveEvent, static_cast<std::intptr_t>(ModelName::Nuba));
    // The leave event goes out with a name in it, and a customer must ignore it when the name is
    // another's.
    EXPECT_EQ(record().state, State::Ordering);
    postEvent(kModelLeaveEvent, static_cast<std::intptr_t>(name_));
    EXPECT_EQ(record().state, State::Leaving);
    waitUntilGone();
}

TEST_F(HallModelTest, WhoWasWalkingInIsSeatedInTheNextHallAndThanksWhenServed) {
    HallModel::create(name_, hall_);
    player_.wait(0.5f);
    buildHall();
    // Half a second was too short to reach the seat, but tearing down the old hall must leave the
    // record as if the customer had sat down.
    EXPECT_EQ(record().state, State::Ordering);

    record().state = State::Served;
    HallModel* customer = HallModel::create(name_, hall_);
    // A customer created as served starts with thanks, shows no bubble, and then leaves without
    // any leave event.
    EXPECT_EQ(customer->getModel()->getPlayingAnimationName(), "aniHappy");
    EXPECT_FALSE(customer->getBubble()->isVisible());
    waitUntilGone();
}

}
}
