// The desktop's notes and dialogs: a card on top of the running scene, which goes on moving, sounding and quitting
// beneath it, in place of a window of the system's that would stop the game until a grown-up closed it.
#include <algorithm>
#include <climits>
#include <utility>

#include "ZuFramework/services/ZuModalDialogEx.h"
#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "platform/desktop/DesktopBridge.h"

namespace pellora {
namespace {

constexpr char kLayout[] = "game/json/note.json";
constexpr char kPhoto[] = "photo";
constexpr char kPhotoFrame[] = "pic";
constexpr char kTextBesidePhoto[] = "text";
constexpr char kTextAcross[] = "wideText";
constexpr char kCaption[] = "caption";
constexpr int kMostButtons = 3;
constexpr int kDismissed = -1;
// Above the game's own dialogs, the photo's among them.
constexpr int kNoteZ = INT_MAX;
constexpr std::uint8_t kPressedOpacity = 160;

std::string buttonKey(int index) {
    return "button" + std::to_string(index + 1);
}

class NoteCard : public ZuModalDialogEx {
public:
    NoteCard(QoLayerJson& layout, NoteAnswer answer) : ZuModalDialogEx(layout, true), answer_(std::move(answer)) {
        setClickOutsideClose(true);
    }

    void press(int index) {
        pressed_ = index;
        close();
    }

protected:
    void doEventClosed() override {
        ZuModalDialogEx::doEventClosed();
        giveAnswer();
    }

    // A scene that ends under the note takes it along, and must not take the answer too.
    void onExit() override {
        giveAnswer();
        ZuModalDialogEx::onExit();
    }

private:
    void giveAnswer() {
        if (const auto answer = std::exchange(answer_, {})) answer(pressed_);
    }

    NoteAnswer answer_;
    int pressed_ = kDismissed;
};

// Fitted into the frame whole, keeping its shape.
void framePhoto(QoLayer& frame, Texture& photo) {
    QoSprite& picture = *QoSprite::createWithTexture(&photo);
    const Size room = frame.getContentSize();
    const Size size = picture.getContentSize();
    picture.setScale(std::min(room.width / size.width, room.height / size.height));
    picture.setBlendFunc(kBlendReplace);
    picture.setPosition(room.center());
    frame.addChild(&picture);
}

void writeText(QoLayerJson& layout, const std::string& text, bool besidePhoto) {
    for (const auto& [key, shown] : {std::pair{kTextBesidePhoto, besidePhoto}, std::pair{kTextAcross, !besidePhoto}}) {
        auto* label = layout.findSubNode<Label>(key);
        if (!label) continue;
        label->setString(text);
        label->setVisible(shown);
    }
}

// The buttons that the note has stand side by side in the middle, as far apart as the layout sets them; the rest go.
std::vector<QoSprite*> layOutButtons(QoLayerJson& layout, const std::vector<std::string>& labels) {
    std::vector<QoSprite*> buttons;
    for (int index = 0; index < kMostButtons; ++index) {
        if (QoSprite* button = layout.getSubSprite(buttonKey(index))) buttons.push_back(button);
    }
    if (buttons.size() < 2) return {};
    const float step = buttons[1]->getPositionX() - buttons[0]->getPositionX();
    const float middle = buttons[1]->getPositionX();
    const size_t count = std::min(labels.size(), buttons.size());
    for (size_t index = 0; index < buttons.size(); ++index) {
        QoSprite& button = *buttons[index];
        if (index >= count) {
            button.removeFromParent();
            continue;
        }
        button.setPositionX(middle + step * (static_cast<float>(index) - static_cast<float>(count - 1) / 2));
        if (auto* caption = dynamic_cast<Label*>(button.getChildByName(kCaption))) caption->setString(labels[index]);
        button.setEffectOpacity(kPressedOpacity);
    }
    buttons.resize(count);
    return buttons;
}

}  // namespace

void showNoteCard(const MessageBox& box, NoteAnswer answer) {
    Scene* scene = Director::instance().getRunningScene();
    QoLayerJson* layout = scene ? QoLayerJson::create(kLayout) : nullptr;
    if (!layout) {
        logError("no note card for: " + box.text);
        answer(kDismissed);
        return;
    }
    layout->centreInWindow();
    Texture* photo = box.showsPhoto ? QoUtils::getLastScreenShotTexture() : nullptr;
    QoLayer* frame = layout->getSubLayer(kPhotoFrame);
    if (photo && frame) framePhoto(*frame, *photo);
    if (QoLayer* photoPart = layout->getSubLayer(kPhoto)) photoPart->setVisible(photo && frame);
    writeText(*layout, box.text, photo && frame);

    const std::vector<QoSprite*> buttons = layOutButtons(*layout, box.buttons);
    auto* note = make<NoteCard>(*layout, std::move(answer));
    for (size_t index = 0; index < buttons.size(); ++index) {
        buttons[index]->setOnClick(
            guarded(note, [note, index](Node*, QoTouchEvent&) { note->press(static_cast<int>(index)); }));
    }
    scene->addChild(note, kNoteZ);
    note->show(ZuModalDialog::Style::BackOut);
}

}
