/*
 * Shows and closes modal dialogs over a large clickable square, and checks what is drawn, what may
 * be touched and which callbacks run. Callbacks and clicks append a word to one shared string, so
 * a single comparison checks which events came, how often and in what order. Taking the string
 * empties it, so each comparison covers what happened since the one before.
 */
#include "ZuFramework/services/ZuModalDialogEx.h"
#include "tests/services/ServicesTest.h"

namespace pellora {
namespace {

using Style = ZuModalDialog::Style;

constexpr Vec2 kMiddle{680, 380};
constexpr Vec2 kOutside{50, 50};

class DialogTest : public ServicesTest {
protected:
    DialogTest() {
        writeSounds({"Common:popup", "Common:close"});
        add(makeSquare(1600, kMiddle))->setOnClick(note("beneath"));
    }

    // Takes whatever arguments a caller passes, so that one type serves clicks, dialog callbacks
    // and the back key. It refers to the fixture's string and must not outlive it.
    struct Note {
        std::string& events;
        std::string word;
        void operator()(const auto&...) const { events += word + " "; }
    };
    Note note(const std::string& word) { return {events_, word}; }
    std::string takeEvents() { return std::exchange(events_, {}); }

    QoSprite* addButton(int tag, bool works) {
        QoSprite* button = makeSquare(20, {100, 100});
        if (works) button->setOnClick(note(std::to_string(tag)));
        content_->addChild(button, 0, tag);
        return button;
    }

    // The returned reference keeps the dialog alive after it has left the scene, so that a test
    // can still ask for its parent.
    template <class Dialog = ZuModalDialog>
    RefPtr<Dialog> addDialog(bool removeOnClose) {
        Dialog* dialog = add(Dialog::create(content_, removeOnClose));
        dialog->setOnDialogShown(note("shown"));
        dialog->setOnDialogClose(note("close"));
        return dialog;
    }

    RefPtr<QoSprite> content_ = makeSquare(200, kMiddle);
    std::string events_;
};

TEST_F(DialogTest, ADialogDimsShowsOnceClosesOnceAndRemovesItself) {
    const auto dialog = addDialog(true);
    dialog->show(Style::Bounce);
    // Ignored, as the dialog is already showing: "shown" comes once, and the exit is that of
    // Bounce.
    dialog->show(Style::BackOut);
    wait(0.3f);
    EXPECT_FALSE(dialog->isShown());
    wait(0.3f);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_NEAR(pixelAt(kOutside).r, 255 - 150, 1);
    EXPECT_EQ(pixelAt(kMiddle).r, 255);

    dialog->close();
    dialog->close();
    EXPECT_EQ(takeEvents(), "shown close ");
    wait(0.2f);
    EXPECT_NEAR(content_->getScale(), 1.3f, 0.01f) << "closes in the style that it was shown with";
    wait(0.45f);
    // The dialog stops counting as showing a moment before it leaves its parent.
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_NE(dialog->getParent(), nullptr);
    wait(0.1f);
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(DialogTest, ClosingDuringTheEntranceCutsItShort) {
    const auto dialog = addDialog(false);
    dialog->show(Style::BackOut);
    wait(0.1f);
    dialog->close();
    wait(1);
    EXPECT_EQ(takeEvents(), "close ");
}

TEST_F(DialogTest, TouchesStayInsideAShowingDialog) {
    addButton(1, true);
    const auto dialog = addDialog(false);
    tap(kOutside);
    EXPECT_EQ(takeEvents(), "beneath ");

    dialog->show(Style::Bounce);
    wait(0.5f);
    // Outside, on the bare content, and on the button. As long as setClickOutsideClose has not
    // been called, the tap outside neither closes the dialog nor reaches the square beneath.
    for (const Vec2& point : {kOutside, kMiddle + 60.f, kMiddle}) tap(point);
    EXPECT_EQ(takeEvents(), "shown 1 ");

    dialog->setClickOutsideClose(false);
    tap(kOutside);
    dialog->setClickOutsideClose(true);
    tap(kMiddle + 60.f);
    EXPECT_EQ(takeEvents(), "beneath ");
    tap(kOutside);
    EXPECT_EQ(takeEvents(), "close ");
}

TEST_F(DialogTest, TheBackKeyPressesTheCloseButtonOrElseCloses) {
    add(ZuToolbar::createBackKey(note("scene")));
    const auto pressBack = [this] {
        // Lets an entrance finish and drops its "shown", so that what is returned comes from the
        // key alone.
        wait(1);
        takeEvents();
        releaseKey(KeyCode::Back);
        return takeEvents();
    };
    QoSprite* button = addButton(kCloseButtonTag, true);
    const auto dialog = addDialog(false);
    EXPECT_EQ(pressBack(), "scene ");

    dialog->show(Style::Bounce);
    EXPECT_EQ(pressBack(), "3104 ");
    // A disabled close button still uses up the key: the dialog stays, and the scene's own back
    // key hears nothing.
    button->setEnabled(false);
    EXPECT_EQ(pressBack(), "");
    dialog->setKeyEscapeClose(false);
    EXPECT_EQ(pressBack(), "scene ");
    dialog->setKeyEscapeClose(true);
    addButton(kBackButtonTag, false);
    EXPECT_EQ(pressBack(), "close ");
}

TEST_F(DialogTest, EveryEntranceBringsTheContentBackWhateverWayItLeft) {
    // Not 1, so that an entrance which ends at a fixed scale instead of the content's own is
    // caught.
    content_->setScale(0.8f);
    const auto dialog = addDialog<ZuModalDialogEx>(false);
    dialog->setOnDialogCloseDone(note("done"));
    for (int in = 1; in <= 10; ++in) {
        for (int out = 1; out <= 10; ++out) {
            SCOPED_TRACE(testing::Message() << "in by " << in << ", out by " << out);
            dialog->show(in);
            wait(0.55f);
            ASSERT_TRUE(content_->isVisible() && content_->isEnabled());
            ASSERT_EQ(content_->getOpacity(), 255);
            ASSERT_LT(glm::distance(content_->getPosition(), kMiddle), 0.01f);
            ASSERT_LT(glm::distance(content_->getScaleXY(), Vec2(0.8f)), 0.001f);

            dialog->close(out);
            wait(0.55f);
            // An exit may move the content off the screen, hide it or fade it out. Whichever it
            // leaves behind, the next entrance has to undo, as all hundred pairs use the same
            // content.
            const bool onScreen = content_->getBoundingBox().intersects(Rect::of({}, kDesignSize));
            ASSERT_FALSE(onScreen && content_->isVisible() && content_->getOpacity() > 0);
            ASSERT_EQ(takeEvents(), "shown close done ");
            wait(0.1f);
        }
    }
}

TEST_F(DialogTest, TheAnimatedDialogSoundsUnlessToldNotTo) {
    const auto dialog = addDialog<ZuModalDialogEx>(false);
    for (const bool sounds : {true, false}) {
        if (!sounds) dialog->setIsPlaySoundEffect(false);
        dialog->show(Style::Instant);
        EXPECT_TRUE(dialog->isShown());
        EXPECT_EQ(sound_.isPlaying("Common:popup"), sounds);
        dialog->close();
        EXPECT_EQ(sound_.isPlaying("Common:close"), sounds);
        // Lets the sounds of the first round end, or they would still be playing when the silent
        // round is checked.
        wait(2);
    }
}

}
}
