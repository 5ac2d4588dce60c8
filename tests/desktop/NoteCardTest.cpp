// The desktop's notes are cards in the game itself, and the game goes on beneath them.
#include <filesystem>

#include "ZuFramework/services/ZuModalDialog.h"
#include "ZuFramework/services/ZuToolbar.h"
#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "platform/desktop/DesktopBridge.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Comes back as text with each answer, so an answer reads "0 7" for the first button.
constexpr int kParam = 7;
constexpr float kLongEnough = 1.5f;  // for a card to come in, or to go

class NoteCardTest : public EngineTest {
protected:
    NoteCardTest() {
        // The cards are built from the game's own assets, which lie beside the program, and not
        // from the test's temporary ones.
        Files::instance().setAssetRoot(std::filesystem::path(PELLORA_PROGRAM).parent_path() / "assets");
        // The notes' helper keeps state in statics, so it is cleared both before and after each
        // test.
        QoUtils::reset();
        ZuToolbar::s_keyBackClickedTime = 0;  // the clock starts at the same moment in every test
    }
    ~NoteCardTest() override { QoUtils::reset(); }

    // Looks only at the direct children of the running scene and gives null when no note is up.
    ZuModalDialog* findNote() {
        for (Node* child : scene().getChildren()) {
            if (auto* note = dynamic_cast<ZuModalDialog*>(child)) return note;
        }
        return nullptr;
    }

    // Needs a note on the screen: it follows the result of the search unchecked, so tests assert
    // that first.
    QoLayerJson& card() { return dynamic_cast<QoLayerJson&>(*findNote()->getContentNode()); }

    /// The buttons on the card, by their captions.
    std::vector<std::string> captions() {
        std::vector<std::string> shown;
        for (const char* key : {"button1", "button2", "button3"}) {
            QoSprite* button = card().getSubSprite(key);
            // A button that the note does not use may be missing or taken off the card; only those
            // still attached count. The order is that of the keys.
            if (button && button->getParent())
                shown.push_back(dynamic_cast<Label&>(*button->getChildByName("caption")).getString());
        }
        return shown;
    }

    Vec2 middleOf(const std::string& key) {
        const Node& node = *card().findSubNode(key);
        // Half the size in the node's own coordinates, carried into the world, so the result holds
        // wherever the card stands at the moment of the call.
        return node.convertToWorldSpace(Rect::of({}, node.getContentSize()).center());
    }

    void noteAnswer(int result, const std::string& data) { answers_.push_back(std::to_string(result) + " " + data); }

    DesktopBridge bridge_{{saved_.path()}};
    std::vector<std::string> answers_;
};

TEST_F(NoteCardTest, TheGameGoesOnUnderADialogWhoseAnswerReachesTheCallback) {
    Node* mover = add(make<Node>());
    // Moves by 10 points a second for as long as the scene runs, so a paused scene would show in
    // its place.
    mover->runAction(act::forever(act::moveBy(1, {10, 0})));
    const struct {
        const char* how;
        std::function<void()> close;
        const char* answer;
    } closings[] = {
        {"first button", [this] { tap(middleOf("button1")); }, "0 7"},
        {"last button", [this] { tap(middleOf("button3")); }, "2 7"},
        {"Escape", [] { releaseKey(KeyCode::Back); }, "-1 7"},
        {"a tap beside the card",
         [] {
             tap({40, 40});
         },
         "-1 7"},
    };
    // The buttons answer with their index from 0, and closing the card in another way with -1.
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.how);
        answers_.clear();
        QoUtils::showMessage3Button("", "Which one?", "one", "two", "three", kParam,
                                    [this](int result, const std::string& data) { noteAnswer(result, data); });
        const std::uint64_t frame = Director::instance().getFrameCount();
        const Vec2 place = mover->getPosition();
        wait(kLongEnough);
        // More than 60 frames in 1.5 seconds, so the game must keep running at over 40 a second
        // beneath the card.
        EXPECT_GT(Director::instance().getFrameCount(), frame + 60);
        EXPECT_NE(mover->getPosition(), place);
        ASSERT_TRUE(findNote());
        EXPECT_THAT(captions(), ElementsAre("one", "two", "three"));
        // The card has come in by now, but the callback must wait for the player's choice.
        EXPECT_THAT(answers_, IsEmpty());

        closing.close();
        wait(kLongEnough);
        EXPECT_THAT(answers_, ElementsAre(closing.answer));
        EXPECT_FALSE(findNote());
    }
}

TEST_F(NoteCardTest, ANoteThatTheSceneTakesAlongAnswersOnce) {
    QoUtils::showMessageYesNo("Sure?", kParam,
                              [this](int result, const std::string& data) { noteAnswer(result, data); });
    wait(kLongEnough);
    // The note leaves with its scene without being answered, which counts as closing it: -1.
    Director::instance().replaceScene(make<Scene>());
    // Leaves time for a wrong second answer to arrive before the list is compared.
    wait(kLongEnough);
    EXPECT_THAT(answers_, ElementsAre("-1 7"));
}

TEST_F(NoteCardTest, TheCardIsInTheMiddleOfAScreenOfAnyShape) {
    // The narrowest shape of the picture, 4:3, a common one between, and nearly the widest, 12:5.
    for (const Size screen : {Size{1024, 768}, Size{1363, 768}, Size{1843, 768}}) {
        SCOPED_TRACE(screen.width);
        View::instance().open(screen);
        QoUtils::showMessage("Hello");
        wait(kLongEnough);
        drawScene();  // which places the nodes where they now stand
        const Vec2 middle = middleOf("card");
        EXPECT_NEAR(middle.x, View::instance().getWinSize().width / 2, 1);
        EXPECT_NEAR(middle.y, View::instance().getWinSize().height / 2, 1);
        // Closes the card by a tap beside it, so that the next round finds its own card and not
        // this one.
        tap({40, 40});
        wait(kLongEnough);
    }
}

// The photo fills its frame on the card; a plain note has no frame, and its text runs across the card.
TEST_F(NoteCardTest, TheSavedPhotoIsShownOnItsNote) {
    writePicture("red.png", 1363, 768, kRedPixel);
    add(Sprite::create(assets_.path("red.png")))->setPosition(kDesignSize.center());
    QoUtils::captureScreen(&scene(), true);
    ASSERT_TRUE(QoUtils::saveLastScreenShotToSystemAlbum("Pellora", true, false));
    // Finishes the pending writes of the photo before time goes on and the note is looked for.
    finishWrites();
    wait(kLongEnough);
    ASSERT_TRUE(findNote());
    EXPECT_THAT(captions(), ElementsAre("OK"));
    EXPECT_TRUE(card().getSubLayer("photo")->isVisible());
    EXPECT_TRUE(card().findSubNode("text")->isVisible());
    // Some difference in colour is allowed, as the photo is shown scaled down on the card.
    EXPECT_THAT(pixelAt(middleOf("pic")), IsNear(kRedPixel, 8));
    tap(middleOf("button1"));
    wait(kLongEnough);

    QoUtils::showMessage("Hello");
    wait(kLongEnough);
    ASSERT_TRUE(findNote());
    EXPECT_FALSE(card().getSubLayer("photo")->isVisible());
    EXPECT_FALSE(card().findSubNode("text")->isVisible());
    EXPECT_EQ(card().findSubNode<Label>("wideText")->getString(), "Hello");
    // The limit is far wider than the 8 above, so even a faint rest of the red photo in this place
    // would fail.
    EXPECT_THAT(pixelAt(middleOf("pic")), Not(IsNear(kRedPixel, 60)));
}

}
}
