/*
 * Builds a dialog around a photo and lets the clips of its layout drive it. snapShow checks the
 * layout, puts the photo in the frame, corrects the proportions, fits the result to the screen and
 * only then wraps it in a dialog and shows it. From there the last frame of one clip starts the
 * next step: the flash leads to the mask and the showing clip, and the closing clip to the
 * removal. Each measurement in snapShow relies on the scaling done before it.
 */
#include "ZuFramework/services/ZuSnapshotLayerJson.h"

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/AskedNames.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

constexpr char kCloseKey[] = "close";
constexpr char kFrameKey[] = "pic";
constexpr char kMainLayerKey[] = "mainLayer";
constexpr char kBackdropKey[] = "bg";
constexpr char kButtonPrefix[] = "button";
constexpr char kFlashClip[] = "aniFlash";
constexpr char kShowClip[] = "aniShow";
constexpr char kCloseClip[] = "aniClose";
constexpr float kRemovalDelay = 0.1f;
constexpr std::uint8_t kPressedOpacity = 128;

/// The photo is shown without the dialog when its layout lacks what the dialog is made of: the child plays on.
bool hasWhatTheDialogNeeds(const QoLayerJson& layout) {
    const std::string& file = layout.getJsonFileName();
    bool complete = expectName(layout.findSubNode<QoLayer>(kFrameKey), {file, "node", kFrameKey});
    // Uses &= and not &&, so that every missing name is logged and not just the first.
    complete &= expectName(layout.findSubNode<QoLayer>(kMainLayerKey), {file, "node", kMainLayerKey});
    complete &= expectName(layout.findSubNode<QoSprite>(kBackdropKey), {file, "node", kBackdropKey});
    for (const char* clip : {kFlashClip, kShowClip, kCloseClip})
        complete &= expectName(layout.hasAnimation(clip), {file, "clip", clip});
    return complete;
}

void multiplyScale(Node& node, Vec2 factor) {
    node.setScaleXY(node.getScaleXY() * factor);
}

QoSprite& fillFrame(QoLayer& frame, Texture& photo) {
    frame.getProtectedNode()->removeAllChildren();
    QoSprite& picture = *QoSprite::createWithTexture(&photo);
    picture.setAnchorPoint({0, 0});
    picture.setBlendFunc(kBlendReplace);
    // Fills the frame on each axis separately, which distorts the photo; restoreProportions reads
    // the distortion from this scale. A photo of 1000 by 500 in a frame of 400 by 300 gets 0.4 and
    // 0.6.
    picture.setScaleXY(frame.getContentSize().toVec2() / picture.getContentSize().toVec2());
    frame.addChild(&picture);
    return picture;
}

// Stretches the main layer as much as the frame has squeezed the photo, and spares the buttons that stretch.
void restoreProportions(QoLayerJson& layout, Node& mainLayer, Size frame, Vec2 photoScale) {
    const Vec2 before = mainLayer.getScaleXY();
    // Only the frame's longer side is changed. With scales of 0.4 and 0.6 in a frame of 400 by
    // 300, x becomes 0.6 / 0.4 = 1.5, and the photo shows at 600 by 300, its own 2 to 1. A square
    // frame takes the other branch.
    if (frame.width > frame.height) {
        mainLayer.setScaleX(photoScale.y / photoScale.x);
    } else {
        mainLayer.setScaleY(photoScale.x / photoScale.y);
    }
    // The inverse of the stretch: a layer that went from 1 to 1.5 in x gives the buttons a factor
    // of 2/3 there and 1 in y.
    const Vec2 counter = before / mainLayer.getScaleXY();
    if (Node* close = layout.findSubNode<QoSprite>(kCloseKey)) multiplyScale(*close, counter);
    for (Node* button : layout.findSubNodes(kButtonPrefix)) multiplyScale(*button, counter);
}

float getFitFactor(const Rect& backdrop) {
    const Size visible = View::instance().getVisibleSize();
    // A backdrop 1250 wide on a visible width of 1000 gives 0.8. One that lies within the screen
    // gives 1, so nothing is enlarged.
    if (backdrop.width > visible.width) return visible.width / backdrop.width;
    if (backdrop.height > visible.height) return visible.height / backdrop.height;
    return 1;
}

// A button's first child is its caption.
void includeCaptionInTouchArea(QoBase& button) {
    const Node& node = *button.nodeInstance();
    if (node.getChildrenCount() == 0) return;
    // The button's own area starts at its origin, in the same coordinates as the child's bounding
    // box, so the two can be united.
    const Rect own = Rect::of({}, node.getContentSize());
    button.setCustomizeTouchRect(own.united(node.getChildren().front()->getBoundingBox()), true);
}

}

ZuSnapshotLayerJson* ZuSnapshotLayerJson::snapShow(const std::string& layoutFile, Texture* photo, Node* parent,
                                                   int zOrder) {
    // Without a photo the layout is not even loaded.
    QoLayerJson* layout = photo ? QoLayerJson::create(layoutFile) : nullptr;
    if (!layout || !hasWhatTheDialogNeeds(*layout)) return nullptr;
    QoLayer* frame = layout->getSubLayer(kFrameKey);
    QoLayer* mainLayer = layout->getSubLayer(kMainLayerKey);
    QoSprite* backdrop = layout->getSubSprite(kBackdropKey);

    layout->centreInWindow();
    QoSprite& picture = fillFrame(*frame, *photo);
    restoreProportions(*layout, *mainLayer, frame->getContentSize(), picture.getScaleXY());
    // Measured after the stretch, which may have made the backdrop larger than the screen.
    multiplyScale(*mainLayer, Vec2(getFitFactor(backdrop->getContentRectInWorld())));

    auto* dialog = make<ZuSnapshotLayerJson>(*layout, picture);
    (parent ? parent : Director::instance().getRunningScene())->addChild(dialog, zOrder);
    // The style picks no motion here, since doShowAnimation and doCloseAnimation ignore it and
    // play clips.
    dialog->show(Style::BackOut);
    return dialog;
}

ZuSnapshotLayerJson* ZuSnapshotLayerJson::snapShow(const std::string& layoutFile, const std::string& pictureFile,
                                                   Node* parent, int zOrder) {
    // When the file yields no texture, the call ends in null like one without a photo.
    return snapShow(layoutFile, QoUtils::captureScreenFromFile(pictureFile), parent, zOrder);
}

ZuSnapshotLayerJson::ZuSnapshotLayerJson(QoLayerJson& layout, QoSprite& picture)
    : ZuModalDialog(layout, true), layout_(&layout), picture_(&picture) {
    if (auto* button = layout.findSubNode<QoSprite>(kCloseKey)) {
        button->setTag(kCloseButtonTag);
        button->setOnClick(guarded(this, [this](Node*, QoTouchEvent&) { close(); }));
    }
}

void ZuSnapshotLayerJson::setOnButtonClick(ButtonCallback callback) {
    // Kept for doEventClosed, which reports the closing through it.
    onButtonClick_ = callback;
    TouchCallback onClick;
    // An empty callback leaves onClick empty too, instead of a wrapper that would call nothing.
    if (callback) onClick = [callback](Node* node, QoTouchEvent& event) { callback(node, &event); };
    for (QoBase* button : layout_->findSubNodes<QoBase>(kButtonPrefix)) {
        includeCaptionInTouchArea(*button);
        button->setEffectOpacity(kPressedOpacity);
        button->setOnClick(onClick);
    }
}

void ZuSnapshotLayerJson::setButtonLabelString(const std::string& labelKey, const std::string& text) {
    if (auto* label = layout_->findSubNode<Label>(labelKey)) label->setString(text);
}

void ZuSnapshotLayerJson::doShowAnimation(Style) {
    layout_->setVisible(true);
    playThen(kFlashClip, [this] {
        // Makes the mask last as long as the showing clip; it has to be set before the mask
        // starts.
        setMaskDuration(layout_->getAnimationDuration(kShowClip));
        // Names the base version, because the override in this class is empty to hold the mask
        // back until now.
        ZuModalDialog::doShowMaskLayer();
        playThen(kShowClip, [this] { onDialogShown(); });
    });
}

void ZuSnapshotLayerJson::doHideMaskLayer() {
    setMaskDuration(layout_->getAnimationDuration(kCloseClip));
    ZuModalDialog::doHideMaskLayer();
}

void ZuSnapshotLayerJson::doEventClosed() {
    ZuModalDialog::doEventClosed();
    Node* button = layout_->findSubNode<QoSprite>(kCloseKey);
    // The close button stands for the click, with no event as there may have been no touch. A
    // layout without that sprite reports nothing.
    if (const ButtonCallback callback = onButtonClick_; callback && button) callback(button, nullptr);
}

void ZuSnapshotLayerJson::doCloseAnimation(Style) {
    // The removal waits a moment after the last frame instead of happening inside the clip's own
    // callback.
    playThen(kCloseClip, [this] { runActionDelayRemoveSelf(kRemovalDelay); });
}

void ZuSnapshotLayerJson::playThen(const std::string& clip, Callback done) {
    layout_->playAnimation(clip, true)->setLastFrameCallback(guarded(this, std::move(done)));
}

}
