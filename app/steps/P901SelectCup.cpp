/*
 * Lets the child pick one of six cups on a shelf that scrolls sideways, and records the choice.
 * init works in a fixed order: the cups are placed before the shelf takes over their node, and the
 * row is measured while the shelf is at 0, before it is set to its far end for the entrance. Its x
 * then runs from farEnd_, which is 0 or less, to 0, with some overscroll under the finger. A tap
 * selects a cup; a second tap on it or the Next button confirms and moves on.
 */
#include "app/steps/P901SelectCup.h"

#include <algorithm>
#include <array>

#include "ZuFramework/toolkit/QoButton.h"
#include "app/characters/HyHintNode.h"
#include "app/characters/HyUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/desserts/RecipeHint.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Opening.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ParallaxNode.h"

namespace pellora {
namespace {

const PLoader loader = PLoader::of<P901>(GameNumber::ChooseCup);

constexpr char kLayoutFile[] = "game/json/step_p901_selectcup.json";
constexpr int kCupCount = 6;

struct CupSet {
    int folder;
    char pictureLetter;
    // Horizontal scale of the shadow under each cup, in the order of the cups' numbers.
    std::array<float, kCupCount> shadowWidths;
    // Free space between neighbouring cups, on top of their own widths.
    float gap;
    const char* voice;
};

// Looked up by position: the dessert with number 1 takes the first row, so the rows must keep the
// order of the desserts' numbers.
constexpr CupSet kCupSets[] = {
    {1, 'A', {0.34f, 0.34f, 0.34f, 0.34f, 0.4f, 0.3f}, 60, "P003:vo_selectcup"},
    {2, 'A', {0.34f, 0.34f, 0.34f, 0.34f, 0.34f, 0.48f}, 30, "P003:vo_selectcup"},
    {3, 'A', {0.34f, 0.34f, 0.28f, 0.34f, 0.34f, 0.34f}, 50, "P003:vo_selectcup"},
    {4, 'D', {0.34f, 0.34f, 0.34f, 0.34f, 0.34f, 0.34f}, 50, "P006:vo_01"},
    {5, 'A', {0.34f, 0.34f, 0.34f, 0.4f, 0.4f, 0.4f}, 50, "P006:vo_01"},
    {6, 'A', {0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, 30, "P006:vo_01"},
};
constexpr CupSet kOtherCups{1, 'A', {0.34f, 0.34f, 0.6f, 0.34f, 0.34f, 0.34f}, 230, "P006:vo_01"};

constexpr int kShadowZOrder = 140;
constexpr int kHighlightZOrder = 150;
constexpr int kCupZOrder = 160;
constexpr float kCupBelowShadow = 50;

/// How far the shelf can be dragged beyond either end; the layout stands that far to the left.
constexpr float kOverscroll = 100;
constexpr float kEndMargin = 20;
constexpr float kEntranceSeconds = 2;
constexpr float kSettleSeconds = 0.5f;
constexpr int kLongestFlingMilliseconds = 299;
constexpr int kFlingMilliseconds = 200;
constexpr float kShortestFling = 100;

constexpr float kSignCheckSeconds = 0.1f;
constexpr float kSignFadeSeconds = 0.25f;
/// How far a cup may lie beyond an edge before the arrow there says so.
constexpr float kSignSlack = 4;

constexpr float kSelectedGrowth = 1.1f;
constexpr float kGrowSeconds = 0.1f;
constexpr std::uint8_t kDimHighlight = 100;
constexpr float kLeaveDelay = 1;

const CupSet& getCupSet() {
    const GameNumber dessert = miniGame().gameNumber;
    // The check comes before the lookup, because another game number could point outside the
    // table.
    return isDessert(dessert) ? kCupSets[toInt(dessert) - 1] : kOtherCups;
}

// Anchored at the middle of its foot, so that a cup grows upwards from where it stands.
QoSprite* createStanding(const CupSet& set, int number, char letter) {
    QoSprite* sprite = QoSprite::create(format("game/cup/p%03d/cup%d%c.png", set.folder, number, letter));
    sprite->setAnchorPoint({0.5f, 0});
    return sprite;
}

void grow(QoSprite* sprite, float factor) {
    // This also ends the highlight's endless pulse and any fade still running. The new scale is
    // reckoned from the saved one, so repeated taps do not add up.
    sprite->stopAllActions();
    sprite->runAction(act::scaleTo(kGrowSeconds, Vec2{sprite->getSavedScaleX(), sprite->getSavedScaleY()} * factor));
}

}

void P901::asyncLoadSceneResource() {
    preloadLayout(kLayoutFile);
}

void P901::init() {
    PBase::init();
    initSceneJson(kLayoutFile);
    hangPosters();
    loadItemTexture();
    initParallaxNode();
    initHyData();
    initData();
    initEvent();
    initNextButton();
    initRecipe();
    // The shelf starts at its far end, and the entrance then slides it back to 0, which shows the
    // child the whole row.
    shelf_->setPositionX(farEnd_);
    initMoreSigns();
}

void P901::initHyData() {
    hint_ = HyHintNode::addTo(this, [this] { gameTips(); });
}

// While the shelf still stands at its start.
void P901::initData() {
    setGameStep(0);
    const float rowEnd = items_.back().cup->getContentRectInWorld().right() + kEndMargin;
    // How far left the shelf must go to show the last cup. With a window 1000 wide, the visible
    // origin at 0 and a row ending at 1600, it is -600; a row that fits gives 0, and the shelf has
    // nowhere to scroll.
    farEnd_ = std::min(0.f, winSize_.width - visibleOrigin_.x - rowEnd);
    selected_ = nullptr;
}

// The wall's posters picture the dessert being made, in two designs that take turns.
void P901::hangPosters() {
    const int posters = static_cast<int>(sceneLayout_->getSubNode("posters")->getChildren().size());
    for (int number = 1; number <= posters; ++number) {
        // Odd numbers take design 1 and even ones design 2: posters 1, 2, 3 show 1, 2, 1.
        const std::string picture = format("game/cup/p%03d/poster%d.png", getCupSet().folder, 2 - number % 2);
        sceneLayout_->getSubSprite(format("poster%d", number))->loadSpriteTexture(picture);
    }
}

// The right arrow stands as far from the right edge of what shows as the left one from the left edge.
void P901::initMoreSigns() {
    const float leftX = sceneLayout_->getSubLayer("moreLeft")->getPositionX();
    // The layout stands kOverscroll to the left, so that shift counts once for each arrow. With
    // the left one at 150 and 1000 points visible, the right one goes to 1050; on screen they are
    // at 50 and 950.
    sceneLayout_->getSubLayer("moreRight")->setPositionX(2 * kOverscroll + visibleSize_.width - leftX);
    moreLeft_.arrow = sceneLayout_->getSubSprite("moreLeftArrow");
    moreRight_.arrow = sceneLayout_->getSubSprite("moreRightArrow");
    sceneLayout_->loopFrames("moreIdle");
    runActionRepeatForever(kSignCheckSeconds, [this] { showWhereMoreCupsAre(); });
}

void P901::showWhereMoreCupsAre() {
    const float x = shelf_->getPositionX();
    // At x = 0 the first cups are in view, and a shelf moved to the left hides some of them beyond
    // the left edge.
    showSign(moreLeft_, x < -kSignSlack);
    showSign(moreRight_, x > farEnd_ + kSignSlack);
}

void P901::showSign(MoreSign& sign, bool shown) {
    // The check runs ten times a second; without this return it would restart the fade each time,
    // and the arrow would not get through it.
    if (sign.shown == shown) return;
    sign.shown = shown;
    sign.arrow->stopAllActions();
    if (shown) {
        sign.arrow->setVisible(true);
        sign.arrow->setOpacity(0);
        sign.arrow->runAction(act::fadeIn(kSignFadeSeconds));
    } else {
        sign.arrow->runAction(act::sequence({act::fadeOut(kSignFadeSeconds), act::hide()}));
    }
}

void P901::initSceneJson(const std::string& file) {
    PBase::initSceneJson(file);
    sceneLayout_->setAnchorPoint({0, 0});
    // The spare strip on the left comes into view when the shelf is dragged beyond its start.
    sceneLayout_->setPosition(visibleOrigin_ - Vec2{kOverscroll, 0});
}

void P901::loadItemTexture() {
    const CupSet& set = getCupSet();
    Node* top = sceneLayout_->getSubNode("top");
    // The layout's own first item marks where the row begins, and has to be read before the
    // children are removed. Adding kOverscroll makes up for the layout's shift to the left.
    Vec2 place = top->requireChild("item1")->getPosition() + Vec2{kOverscroll, 0};
    top->removeAllChildren();

    for (int number = 1; number <= kCupCount; ++number) {
        // The child chooses among the cups; their highlights and shadows are only for show.
        const Item item{number, createStanding(set, number, set.pictureLetter), createStanding(set, number, 'C'),
                        QoSprite::create("game/cup/shadow.png")};
        // Places are the middles of the cups, so the step is half of both widths and the gap: cups
        // 200 and 240 wide with a gap of 50 stand 270 apart.
        if (!items_.empty())
            place.x += (items_.back().cup->getContentSize().width + item.cup->getContentSize().width) / 2 + set.gap;

        item.cup->setPosition(place - Vec2{0, kCupBelowShadow});
        top->addChild(item.cup, kCupZOrder, format("item%d", number));
        item.highlight->setPosition(item.cup->getPosition());
        item.highlight->setVisible(false);
        top->addChild(item.highlight, kHighlightZOrder);
        item.shadow->setPosition(place);
        item.shadow->setScaleX(set.shadowWidths[number - 1]);
        // grow scales from the saved values, so the shadow's width has to be saved here for it to
        // return to.
        item.shadow->saveCurrentProperties();
        top->addChild(item.shadow, kShadowZOrder);
        // selected_ points into this list, so it must not grow once a cup can be tapped.
        items_.push_back(item);
    }
}

void P901::initParallaxNode() {
    shelf_ = make<ParallaxNode>();
    sceneLayout_->addChild(shelf_);
    // The bottom moves at half the shelf's pace: a scroll of 100 shifts it by 50, which makes it
    // look farther away.
    changeToParallaxNode(sceneLayout_->getSubNode("bottom"), {0.5f, 1});
    changeToParallaxNode(sceneLayout_->getSubNode("middle"), {1, 1});
    changeToParallaxNode(sceneLayout_->getSubNode("top"), {1, 1});
}

void P901::changeToParallaxNode(Node* node, Vec2 ratio) {
    // The node's place is carried over from world space into the shelf's, so that it does not jump
    // when its parent changes.
    const Vec2 place = HyUtils::getPointInNode(shelf_, HyUtils::getNodePointInWorld(node));
    shelf_->addChild(node, node->getLocalZOrder() + 1, ratio, place);
}

// Nothing swallows, so the finger that taps a cup can also scroll the shelf.
void P901::initEvent() {
    sceneLayout_->noClickMoveEffect()->setTouchSwallowsTouches(false);
    sceneLayout_->setCustomizeTouchRect(visibleRect_, false);
    sceneLayout_->setOnTouchAble(std::bind_front(&P901::onTouchBegan, this));
    sceneLayout_->setOnWillMoveTo(std::bind_front(&P901::onTouchMoved, this));
    sceneLayout_->setOnTouchEnded(std::bind_front(&P901::onTouchEnded, this));

    for (const Item& item : items_) {
        props::wire(item.cup,
                    props::handlersOf(this, &P901::onTouchItemBegan, &P901::onTouchItemMoved, &P901::onTouchItemEnded))
            ->setTouchSwallowsTouches(false);
    }
}

void P901::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    playBgIdleAni();
    shelf_->runAction(act::moveTo(kEntranceSeconds, {0, shelf_->getPositionY()}));
    loadStep(1);
    greetCook(this, recipeHint_, getCupSet().voice);
}

bool P901::onTouchBegan(Node* /*node*/, QoTouchEvent& /*event*/) {
    // A finger on the shelf halts the entrance or a glide still under way, which would otherwise
    // pull against the drag.
    shelf_->stopAllActions();
    return true;
}

bool P901::onTouchMoved(Node* /*node*/, QoTouchEvent& event) {
    scroll(event.touch.previousLocation, event.touch.location);
    return false;
}

void P901::scroll(Vec2 previous, Vec2 current) {
    const float x = shelf_->getPositionX() + current.x - previous.x;
    // The finger may take the shelf 100 points beyond either end; onTouchEnded brings it back.
    shelf_->setPositionX(std::clamp(x, farEnd_ - kOverscroll, kOverscroll));
}

void P901::onTouchEnded(Node* /*node*/, QoTouchEvent& event) {
    float target = shelf_->getPositionX();
    const bool inRange = target >= farEnd_ && target <= 0;
    const bool flung = event.elapsed > 0 && event.elapsed <= kLongestFlingMilliseconds &&
                       std::abs(event.worldOffsetX) > kShortestFling;
    // A slow drag that ends within the row leaves the shelf where it is. One that ends beyond the
    // row goes on, flung or not, to be brought back.
    if (inRange && !flung) return;

    if (inRange) {
        // The quicker the swipe, the farther the glide, in whole steps: 120 points in 50
        // milliseconds give a strength of 4 and 480 points more. Above 200 milliseconds the
        // division gives 0 and adds nothing. The test for a fling has already ruled out an elapsed
        // time of 0.
        const std::int64_t strength = kFlingMilliseconds / event.elapsed;
        target += static_cast<float>(strength) * event.worldOffsetX;
    }
    // Even a strong fling comes to rest within the row, since the overscroll is left out of this
    // range.
    const Vec2 rest{std::clamp(target, farEnd_, 0.f), shelf_->getPositionY()};
    shelf_->runAction(act::ease(act::moveTo(kSettleSeconds, rest), easing::kSineOut));
}

bool P901::onTouchItemBegan(Node* /*node*/, QoTouchEvent& /*event*/) {
    return true;
}

bool P901::onTouchItemMoved(Node* /*node*/, QoTouchEvent& event) {
    constexpr float kRatioLength = 30, kCrossLimit = 50, kMinDistance = 10;
    // A finger that drags far enough is scrolling, so the cup under it must not count as tapped
    // when it lifts.
    if (event.isDragOut(kRatioLength, kCrossLimit, kMinDistance)) event.setIsClick(false);
    return false;
}

void P901::onTouchItemEnded(Node* node, QoTouchEvent& event) {
    if (!event.isClick()) return;
    if (const Item* item = findItem(node)) onItemTapped(*item);
}

// Answers null for a null cup or one that is not in the row. A result points into items_, so it
// can be kept in selected_.
const P901::Item* P901::findItem(const Node* cup) const {
    const auto item = std::ranges::find(items_, cup, &Item::cup);
    return item == items_.end() ? nullptr : &*item;
}

void P901::onItemTapped(const Item& item) {
    // The second tap on the chosen cup does the same as the Next button.
    if (selected_ == &item) return confirm();
    playClickAni(item.cup);
    const Item* previous = std::exchange(selected_, &item);
    // On the first choice there is no previous cup; findItem then finds nothing and the reset does
    // nothing.
    resetClickAni(previous ? previous->cup.get() : nullptr);
    showNextButton();
    gameManager().setMiniP901GoodsID(item.number);
    recipeCheckCurrentStep();
    Common::sound.play("Common:01");
}

void P901::playClickAni(QoSprite* cup) {
    const Item* found = findItem(cup);
    if (!found) return;
    const Item& item = *found;
    for (QoSprite* part : {item.cup, item.highlight, item.shadow}) grow(part, kSelectedGrowth);
    item.highlight->setVisible(true);
    item.highlight->setOpacity(kDimHighlight);
    // The highlight swells to full and sinks back, a second each way, until grow stops its
    // actions.
    item.highlight->runAction(act::forever(act::sequence({act::fadeTo(1, kOpaque), act::fadeTo(1, kDimHighlight)})));
}

void P901::resetClickAni(QoSprite* cup) {
    const Item* found = findItem(cup);
    if (!found) return;
    const Item& item = *found;
    for (QoSprite* part : {item.cup, item.highlight, item.shadow}) grow(part, 1);
    // grow has just stopped the pulse, so this fade runs alongside the shrinking with nothing to
    // work against it.
    item.highlight->runAction(act::sequence({act::fadeOut(0.2f), act::hide()}));
}

void P901::onNextButtonClick(Node* node, QoTouchEvent& event) {
    PBase::onNextButtonClick(node, event);
    confirm();
}

// Needs a selected cup. Both ways here have one: the second tap requires it, and tapping a cup is
// what brings up the Next button.
void P901::confirm() {
    retryButton_->setEnabled(false, true);
    hideNextButton();
    // With the cups disabled, a further tap can neither change the choice nor confirm it twice
    // while the scene is ending.
    for (const Item& item : items_) item.cup->setEnabled(false, true);
    gameManager().setMiniP901GoodsID(selected_->number);
    finishCurrentStep(whileOnStage([this] {
        celebrateAt(selected_->cup);
        // The scene stays for one more second, so that the celebration at the cup can be seen.
        after(kLeaveDelay, [this] { gotoNextScene(); });
    }));
}

}
