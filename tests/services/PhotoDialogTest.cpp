/*
 * Tests the dialogs that show a photo or an animated layout. They drive a scene with taps, key
 * presses and waited time, then read pixels, bounds, parents and log lines. The fixture writes the
 * layout and its pictures to disk first, since a dialog is opened by file name. The waits and
 * scales expected below follow from the clip lengths and picture sizes written here.
 */
#include "ZuFramework/services/ZuModalDialogEx.h"
#include "ZuFramework/services/ZuSnapshotLayerJson.h"
#include "ZuFramework/toolkit/BrokenInstall.h"
#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/scene/ColorLayer.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/BuiltLayout.h"

namespace pellora {
namespace {

// Three clips of half a second each.
constexpr char kClips[] = R"({"Name": "aniFlash", "StartIndex": 0, "EndIndex": 30},
    {"Name": "aniShow", "StartIndex": 40, "EndIndex": 70}, {"Name": "aniClose", "StartIndex": 80, "EndIndex": 110})";

class PhotoDialogTest : public ServicesTest {
protected:
    /// The main layer's origin is the middle of the window. The frame is 400 wide.
    std::string writeLayout(int frameHeight = 200, Size backdrop = {500, 300}, const char* clips = kClips) {
        const std::string picture = format("bg%gx%g.png", backdrop.width, backdrop.height);
        writePicture(picture, backdrop.width, backdrop.height);
        writePicture("button.png", 40, 40);
        return assets_.write("photo.json", asBuilt(format(R"({"Content": {"Content": {
            "ObjectData": {"ctype": "LayerObjectData", "Name": "photo", "Size": {"X": 1363, "Y": 768}, "Children": [
              {"ctype": "PanelObjectData", "Name": "mainLayer", "Position": {"X": 681.5, "Y": 384}, "Children": [
                {"ctype": "SpriteObjectData", "Name": "bg", "FileData": {"Path": "%s"}},
                {"ctype": "PanelObjectData", "Name": "pic", "Size": {"X": 400, "Y": %d}},
                {"ctype": "SpriteObjectData", "Name": "close", "FileData": {"Path": "button.png"}, "Position": {"X": -100, "Y": 0}},
                {"ctype": "SpriteObjectData", "Name": "button1", "FileData": {"Path": "button.png"}, "Position": {"X": -200, "Y": 0},
                 "Children": [{"ctype": "SpriteObjectData", "Name": "caption", "FileData": {"Path": "button.png"},
                               "Position": {"X": 0, "Y": -60}}]}]}]},
            "AnimationList": [%s], "Animation": {"Duration": 110, "Speed": 1, "Timelines": []}}}})",
                                                          picture.c_str(), frameHeight, clips)));
    }

    RefPtr<ZuSnapshotLayerJson> open(const std::string& layout, Texture* photo) {
        // The result is used without a null check, so this helper is for content that opens. The
        // test of refused content calls snapShow directly.
        ZuSnapshotLayerJson* dialog = ZuSnapshotLayerJson::snapShow(layout, photo);
        dialog->setOnButtonClick([this](Node* button, QoTouchEvent*) { clicks_ += button->getName() + " "; });
        return dialog;
    }

    Texture* makePhoto(int width, int height) {
        // The file name holds the width alone, so photos of one width but different heights would
        // share a file.
        return QoSprite::create(writePicture(format("photo%d.png", width), width, height))->getTexture();
    }

    static Rect getBounds(ZuSnapshotLayerJson& dialog, const char* key) {
        return dialog.getLayerJson()->getSubSprite(key)->getContentRectInWorld();
    }

    std::string clicks_;
};

TEST_F(PhotoDialogTest, ItShowsACaptureAfterTheFlashAndClosesByButtonOrByBackKey) {
    auto* wall = add(make<ColorLayer>(kWhite));
    for (const bool byKey : {false, true}) {
        wall->setColor({0, 200, 0});
        // The wall is green only while it is captured. Green in the picture later proves that it
        // shows the capture, not the white wall behind it.
        const auto dialog = open(writeLayout(), QoUtils::captureScreen(&scene(), true));
        wall->setColor(kWhite);
        // 0.45 s is still within the half second of aniFlash. The next wait brings the total to
        // 1.15 s, past aniFlash and aniShow together.
        wait(0.45f);
        EXPECT_EQ(pixelAt({10, 10}).r, 255);
        EXPECT_FALSE(dialog->isShown());
        wait(0.7f);
        EXPECT_TRUE(dialog->isShown());
        EXPECT_NEAR(pixelAt({10, 10}).r, 255 - 150, 1);
        EXPECT_EQ(pixelAt(dialog->getPictureSprite()->getContentRectInWorld().center()).rgb(), (Color{0, 200, 0}));

        // The caption is a child of button1 that lies outside the parent's own picture, yet its
        // click is reported as button1.
        tap(getBounds(*dialog, "caption").center());
        if (byKey) {
            releaseKey(KeyCode::Back);
        } else {
            tap(getBounds(*dialog, "close").center());
        }
        // The dialog is closing by now, so this tap must add nothing. The string is the same on
        // both passes because the back key is reported as a click on close.
        tap(getBounds(*dialog, "button1").center());
        EXPECT_EQ(std::exchange(clicks_, {}), "button1 close ");
        wait(0.5f);
        EXPECT_NE(dialog->getParent(), nullptr);
        wait(0.2f);
        EXPECT_EQ(dialog->getParent(), nullptr);
    }
}

TEST_F(PhotoDialogTest, PhotoAndButtonsKeepTheirProportionsAndTheBackdropFitsTheScreen) {
    // mainScale gives the 400 wide frame the photo's shape: a square photo in a 400 by 200 frame
    // needs 0.5 across, which makes it 200 by 200. A backdrop wider than the window's 1363 gives
    // 1363 / 1704, about 0.8, although its height alone would ask for 768 / 1536 = 0.5. One that
    // is only too tall gives that 0.5.
    const struct {
        int frameHeight;
        Size photo, backdrop;
        Vec2 mainScale;
    } cases[] = {{200, {80, 40}, {500, 300}, {1, 1}},
                 {200, {40, 40}, {500, 300}, {0.5f, 1}},
                 {400, {80, 40}, {500, 300}, {1, 0.5f}},
                 {200, {80, 40}, {1704, 1536}, {0.8f, 0.8f}},
                 {200, {80, 40}, {500, 1536}, {0.5f, 0.5f}}};
    for (const auto& [frameHeight, photo, backdrop, mainScale] : cases) {
        const auto dialog = open(writeLayout(frameHeight, backdrop), makePhoto(photo.width, photo.height));
        EXPECT_LT(glm::distance(dialog->getLayerJson()->getSubNode("mainLayer")->getScaleXY(), mainScale), 0.001f);
        const Rect shown = dialog->getPictureSprite()->getContentRectInWorld();
        EXPECT_NEAR(shown.width / shown.height, photo.width / photo.height, 0.001f);
        // The button picture is square, so an uneven scale of mainLayer that reached the buttons
        // would show here as unequal sides.
        for (const char* key : {"close", "button1"}) {
            EXPECT_NEAR(getBounds(*dialog, key).width, getBounds(*dialog, key).height, 0.001f) << key;
        }
    }
}

TEST_F(PhotoDialogTest, BrokenContentNeverTrapsThePlayer) {
    EXPECT_EQ(ZuSnapshotLayerJson::snapShow("lost.json", makePhoto(8, 8)), nullptr);
    EXPECT_EQ(ZuSnapshotLayerJson::snapShow(writeLayout(), "lost.png"), nullptr);
    // Without a clip or a node that it is made of, the dialog is left out, and logged.
    const std::string clips = kClips;
    const std::string withoutFlash = clips.substr(clips.find("{\"Name\": \"aniShow\""));
    EXPECT_EQ(ZuSnapshotLayerJson::snapShow(writeLayout(200, {500, 300}, withoutFlash.c_str()), makePhoto(8, 8)),
              nullptr);
    EXPECT_EQ(countLogged("photo.json:aniFlash"), 1);
    EXPECT_EQ(countLogged("photo.json:aniShow"), 0);
    std::string withoutBackdrop = Files::instance().read(writeLayout()).value();
    // The quotes make the search match the node's name and not the picture's path, which goes on
    // after bg.
    withoutBackdrop.replace(withoutBackdrop.find("\"bg\""), 4, "\"bg2\"");
    EXPECT_EQ(ZuSnapshotLayerJson::snapShow(assets_.write("photo.json", withoutBackdrop), makePhoto(8, 8)), nullptr);
    EXPECT_EQ(countLogged("photo.json:bg"), 1);
    EXPECT_EQ(scene().getChildrenCount(), 0u);
}

TEST_F(PhotoDialogTest, AnAnimatedDialogPopsALayoutsButtonsInTurn) {
    QoLayerJson* layout = QoLayerJson::create(writeLayout());
    ZuModalDialogEx* dialog = add(ZuModalDialogEx::create(layout, true));
    for (const char* key : {"close", "button1"}) dialog->addAniButton(key);
    dialog->show(ZuModalDialog::Style::Instant);

    // The buttons pop one after another: at 0.35 s close is past its full size while button1 has
    // not begun, and by 0.75 s button1 has settled.
    wait(0.35f);
    EXPECT_GT(layout->getSubSprite("close")->getScale(), 1);
    EXPECT_EQ(layout->getSubSprite("button1")->getScale(), 0);
    wait(0.4f);
    EXPECT_FLOAT_EQ(layout->getSubSprite("button1")->getScale(), 1);
    // A button that the code names is the layout's promise.
    dialog->addAniButton("absent");
    EXPECT_THROW(dialog->playButtonShowAni(), BrokenInstall);
}

}
}
