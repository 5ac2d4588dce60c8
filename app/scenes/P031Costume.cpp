/*
 * Drives the costume board and dresses the character. category_ says which item type is selected
 * and boardOpen_ whether its pictures may be loaded; the two differ for a moment while the board
 * switches types. Taps, drops and the dice all dress through loadSelectedItems, which refreshes
 * the check marks a little later. The photo callbacks put the character back in its saved place
 * and hide the controls until the snapshot is closed.
 */
#include "app/scenes/P031Costume.h"

#include <algorithm>
#include <cctype>

#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/Nuba.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "engine/actions/Actions.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

const PLoader loader = PLoader::of<P031>(GameNumber::Costume);

constexpr char kLayoutFile[] = "game/json/p031_costume.json";
constexpr char kFirstRandomKey[] = "isFirstCostumeRandom";

constexpr float kNubaScale = 0.9f;
/// Beside the open board, the character stands this far left of the middle of the free space.
constexpr float kNubaAsideShift = 30;
// Shared by the character's slide and by the wait between closing the board and opening it for
// another type.
constexpr float kBoardSeconds = 0.3f;
constexpr float kCheckMarkDelay = 0.1f;
constexpr long kTapGapMs = 500;
constexpr long kPhotoGapMs = 2000;

constexpr int kDragCopyZ = 10000;
constexpr float kDraggedScale = 1.3f;
constexpr float kDragCopySeconds = 0.2f;
constexpr float kVanishSeconds = 0.01f;

constexpr int kDragCopyTag = 999;
constexpr int kOpeningTag = 1;

// Turns "hat" into "btnHat". The name must not be empty, because front() needs a first character.
std::string buttonName(std::string category) {
    category.front() = static_cast<char>(std::toupper(category.front()));
    return "btn" + category;
}

}

void P031::asyncLoadSceneResource() {
    for (const char* file : {kLayoutFile, Nuba::kLayoutFile}) preloadLayout(file);
}

// The side buttons and the frame both live in the scene layout, so it is loaded first.
// getPlaceBesideBoard later relies on camera_ and frameLayer_, both set here.
void P031::init() {
    PBase::init();
    QoUtils::randomize();
    initSceneJson(kLayoutFile);
    initNubaModel();
    camera_ = initSideButton("camera", [this] { onCameraClick(); });
    camera_->noClickMoveEffect();
    camera_->setClickAniType(QoButton::ClickAniType::Squash);
    initSideButton("random", [this] { onRandomClick(); });
    initFrameLayer();
    initItems();
}

void P031::initNubaModel() {
    nubaLayer_ = sceneLayout_->getSubLayer("nubaLayer");
    // Saved before anything slides the layer: closing the board and taking a photo both return to
    // this position.
    nubaLayer_->saveCurrentPosition();

    // The layout's "nuba" node only lends its position and z order; the real character is added
    // beside it.
    const Node* place = sceneLayout_->getSubNode("nuba");
    nuba_ = Nuba::create(GameNumber::Costume);
    nuba_->setScale(kNubaScale);
    nuba_->setPosition(place->getPosition());
    nubaLayer_->addChild(nuba_, place->getLocalZOrder());
    nuba_->loadClothes();
}

QoButton* P031::initSideButton(const char* name, Callback onClick) {
    QoButton* button = sceneLayout_->getSubButton(name);
    if (!Common::isWideScreenDevice()) button->setPosition(button->getPosition() + visibleOrigin_);
    button->setOnClick([onClick = std::move(onClick)](Node*, QoTouchEvent&) { onClick(); });
    NubaUtils::layerChange(button, topUiLayer_);
    // Saved last, so that the stored properties include the shift for narrower screens and the
    // change of layer.
    button->saveCurrentProperties();
    return button;
}

void P031::initFrameLayer() {
    frameLayer_ = sceneLayout_->getSubLayer("frameLayer");
    // The shift is opposite to that of the side buttons, as the board sits at the other side of
    // the screen.
    if (!Common::isWideScreenDevice()) frameLayer_->setPosition(frameLayer_->getPosition() - visibleOrigin_);

    sceneLayout_->getSubButton("close")->setOnClick(std::bind_front(&P031::onCloseClick, this));
    for (const char* category : Nuba::kItemTypes) {
        QoButton* button = sceneLayout_->getSubButton(buttonName(category));
        button->setOnClick([this, category](Node*, QoTouchEvent&) { onTypeButtonClick(category); });
    }
    // The empty category hides every marker, so the scene starts with nothing selected.
    selectCategory({});
}

void P031::initItems() {
    for (int number = 1; number <= Nuba::kItemsPerType; ++number) {
        QoSprite* item = sceneLayout_->getSubSprite(format("item%02d", number));
        // The tag carries the item number to onItemMoveEnded, which receives only the sprite.
        item->setTag(number);
        item->noClickMoveEffect();
        item->setOnTouchAble(std::bind_front(&P031::onItemTouchAble, this));
        item->setOnClick([this, number](Node*, QoTouchEvent&) { onItemClick(number); });
        // Only the lifted copy is moved by this handler, which returns false whether or not a drag
        // has begun.
        item->setOnWillMoveTo([this, item](Node*, QoTouchEvent& event) {
            onItemWillMoveTo(*item, event);
            return false;
        });
        item->setOnTouchEnded([this, item](Node*, QoTouchEvent&) { onItemMoveEnded(*item); });
    }
}

void P031::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    Common::sound.play("Nuba:cloth");
}

// ---- The board

void P031::onTypeButtonClick(const std::string& category) {
    if (!QoUtils::canClick("type", kTapGapMs)) return;
    // A tap on the selected type closes the board.
    if (category == category_) return closeBoard();

    // Must be read before selectCategory overwrites category_.
    const bool switching = !category_.empty();
    selectCategory(category);
    if (switching) {
        onPlayCloseFrame();
        // The old board slides out first and the new one comes 0.3 seconds later. The tag lets
        // closeBoard cancel this pending opening. The character stays where it is, since it
        // already stands beside the board.
        runAction(act::after(kBoardSeconds, [this] { onPlayOpenFrame(); }), kOpeningTag);
    } else {
        onPlayOpenFrame();
        moveNubaTo(getPlaceBesideBoard());
    }
}

// An empty or unknown category is not found, and then every marker is hidden. Otherwise the index
// becomes a number from 1: the third type gives 2 + 1 = 3.
void P031::selectCategory(std::string category) {
    category_ = std::move(category);
    const auto* found = std::ranges::find(Nuba::kItemTypes, category_);
    const auto number = static_cast<int>(found - Nuba::kItemTypes.begin()) + 1;
    setFrameButtonVisible(number, found != Nuba::kItemTypes.end());
}

void P031::setFrameButtonVisible(int category, bool visible) {
    for (int number = 1; const std::string each : Nuba::kItemTypes) {
        // The counter advances only when visible is true, which is the only case where it matters.
        // With category 3 it compares 1, 2, 3 and so on, and just the third marker is shown.
        sceneLayout_->getSubSprite(each + "_back")->setVisible(visible && number++ == category);
    }
}

void P031::onCloseClick(Node* /*node*/, QoTouchEvent& /*event*/) {
    Common::sound.play("Common:button");
    closeBoard();
}

void P031::closeBoard() {
    // Without this, a board waiting to open after a switch would appear with no category selected.
    stopActionByTag(kOpeningTag);
    selectCategory({});
    // During a switch the closing animation has already been started, so it is not played twice.
    if (boardOpen_) onPlayCloseFrame();
    moveNubaTo(nubaLayer_->getSavedPosition());
}

void P031::onPlayOpenFrame() {
    // Must be set before loadFrameItems, which does nothing while the board counts as closed.
    boardOpen_ = true;
    loadFrameItems();
    Common::sound.play("Common:menuin_02");
    sceneLayout_->stopAllAnimation();
    playFramesThen("NubaBoardIn");
}

void P031::onPlayCloseFrame() {
    boardOpen_ = false;
    Common::sound.play("Common:sfx_03");
    sceneLayout_->stopAllAnimation();
    playFramesThen("NubaBoardOut");
}

void P031::moveNubaTo(Vec2 position) {
    // Stops an earlier slide, so that two movements do not pull the layer to different places.
    nubaLayer_->stopAllActions();
    nubaLayer_->runAction(act::moveTo(kBoardSeconds, position));
}

// Takes the middle between the camera button and the frame, measured in the space of the layer's
// parent, and keeps the height. With the camera at x 100 and 80 wide, and the frame at 620, it is
// (180 + 620) / 2 - 30 = 370.
Vec2 P031::getPlaceBesideBoard() const {
    const Node* parent = nubaLayer_->getParent();
    const float left = camera_->getPositionInNode(parent).x + camera_->getContentSize().width;
    const float right = frameLayer_->getPositionInNode(parent).x;
    return {(left + right) / 2 - kNubaAsideShift, nubaLayer_->getPositionY()};
}

void P031::loadFrameItems() {
    // Delayed refreshes from loadSelectedItems can arrive after the board has closed, when
    // category_ is empty and would give no usable picture path.
    if (!boardOpen_) return;
    const char* word = category_.c_str();
    for (int number = 1; number <= Nuba::kItemsPerType; ++number) {
        // For the category "hat" and number 3 the path ends in "hat/icon/hat03.png".
        sceneLayout_->getSubSprite(format("item%02d", number))
            ->loadSpriteTexture(format("game/p031_costume/%s/icon/%s%02d.png", word, word, number));
        sceneLayout_->getSubSprite(format("correct%02d", number))->setVisible(number == Nuba::getItemSelect(word));
    }
}

// ---- Dressing

bool P031::onItemTouchAble(Node* /*item*/, QoTouchEvent& /*event*/) const {
    // Items react only while a type is selected, since their numbers mean nothing without one.
    return !category_.empty();
}

void P031::loadSelectedItems(const std::string& category, int number) {
    nuba_->onWearMultiple(number, category);
    // The refresh reads the selection and the open category when it runs, not when it is
    // scheduled, so it suits whichever board is open by then.
    after(kCheckMarkDelay, [this] { loadFrameItems(); });
}

void P031::onItemClick(int number) {
    if (!QoUtils::canClick("item", kTapGapMs) || category_.empty()) return;
    Nuba::playChangeVoice();
    loadSelectedItems(category_, number);
    // Looked up by tag because dragCopy_ may already be null while its sprite is still a child of
    // the scene.
    if (Node* copy = getChildByTag(kDragCopyTag)) copy->runAction(act::fadeAway(kVanishSeconds));
}

void P031::onItemWillMoveTo(QoSprite& item, QoTouchEvent& event) {
    constexpr float kRatioLength = 30, kCrossLimit = 50, kMinDistance = 10;
    if (event.isDragOut(kRatioLength, kCrossLimit, kMinDistance)) {
        // Once the movement counts as dragging out, the click is cancelled, so that letting go
        // does not also act as a tap.
        item.setIsClick(false);
        if (!dragCopy_) liftCopyOf(item);
    }
    // Runs on later events too, even if isDragOut no longer holds. The copy is a child of the
    // scene, so the touch is converted to the scene's space.
    if (dragCopy_) dragCopy_->setPosition(convertToNodeSpace(event.touch.location));
}

void P031::liftCopyOf(const QoSprite& item) {
    dragCopy_ = QoSprite::create(item.getSpriteFileName());
    // Remembers the item's place in the scene's coordinates, so that a rejected copy can fly back
    // to it.
    dragCopy_->setSavedPosition(item.getPositionInNode(this));
    dragCopy_->setScale(item.getScale());
    addChild(dragCopy_, kDragCopyZ, kDragCopyTag);
    dragCopy_->runAction(act::scaleTo(kDragCopySeconds, kDraggedScale));
}

void P031::onItemMoveEnded(QoSprite& item) {
    // Clears the member first, so that the next drag lifts a new copy, while the local reference
    // keeps this one for its last animation. A touch that never became a drag has no copy and ends
    // here.
    const RefPtr<QoSprite> copy = std::exchange(dragCopy_, nullptr);
    if (!copy) return;

    // World rectangles are compared because the copy and the character have different parents.
    const bool onNuba = copy->getContentRectInWorld().intersects(nuba_->getNubaSk()->getContentRectInWorld());
    // Dropping the item that is already selected changes nothing, so its copy flies back as if it
    // had missed.
    if (onNuba && !category_.empty() && item.getTag() != Nuba::getItemSelect(category_)) {
        loadSelectedItems(category_, item.getTag());
        copy->runAction(act::fadeAway(kDragCopySeconds));
        return;
    }
    // The enlarging may still be running after a short drag and would compete with the scaling
    // back to 1.
    copy->stopAllActions();
    copy->runAction(act::sequence(
        {act::spawn({act::moveTo(kDragCopySeconds, copy->getSavedPosition()), act::scaleTo(kDragCopySeconds, 1)}),
         act::fadeAway(kVanishSeconds)}));
}

void P031::onRandomClick() {
    if (!QoUtils::canClick("random", kTapGapMs)) return;
    // A missing key counts as true, so the event is sent on the first use and skipped once false
    // has been stored.
    if (Settings::instance().getBool(kFirstRandomKey, true)) {
        QoUtils::umengEvent0("costume_random");
        Settings::instance().setBool(kFirstRandomKey, false);
    }
    Nuba::playChangeVoice();
    for (const char* category : Nuba::kItemTypes) {
        // Items are numbered from 1, so a draw of 0 means item 1.
        const int number = QoUtils::randomInt(Nuba::kItemsPerType) + 1;
        loadSelectedItems(category, number);
        // Reads the selection back, so the particles appear only for a choice that has been taken
        // over.
        if (Nuba::getItemSelect(category) == number) nuba_->onPlayChangeParticle();
    }
    loadFrameItems();
}

// ---- The photo

void P031::onCameraClick() {
    if (QoUtils::canClick("camera", kPhotoGapMs)) showSnapshot();
}

void P031::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    setControlsVisible(false);
    // A slide still under way is stopped before the jump, or it would move the character off its
    // saved place again.
    nubaLayer_->stopAllActions();
    nubaLayer_->restoreSavedPosition();
}

void P031::onSnapshotAfter() {
    PBase::onSnapshotAfter();
    // Puts the character back beside the board without a slide. With no type selected, the saved
    // position is already the right one. The controls stay hidden until onSnapshotClosed.
    if (!category_.empty()) nubaLayer_->setPosition(getPlaceBesideBoard());
}

void P031::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    setControlsVisible(true);
}

void P031::setControlsVisible(bool visible) {
    frameLayer_->setVisible(visible);
    topUiLayer_->setVisible(visible);
    backButton_->setVisible(visible);
}

}
