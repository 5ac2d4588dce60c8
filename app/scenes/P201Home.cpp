/*
 * Runs the home scene, from the entry animations to the jump into the hall. The start button and
 * the sliding toolbar buttons are set up out of reach in init and released once the transition has
 * ended. A press on start plays effects, and a release on it plays the exit and loads the hall,
 * with Home passed along so that the hall greets the player. Meanwhile two chains of walkers cross
 * the scene in opposite directions, each arrival scheduling the next departure. They share
 * walkers_, which keeps the same model from being on the way twice.
 */
#include <algorithm>

#include "ZuFramework/services/ZuToolbar.h"
#include "ZuFramework/toolkit/QoActionTimeline.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/ModelBase.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/Links.h"
#include "app/core/Loading.h"
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/core/debug/TestTalkMenu.h"
#include "app/scenes/P201.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ParticleSystem.h"

namespace pellora {
namespace {

const PLoader loader = PLoader::of<P201>(GameNumber::Home);

constexpr char kLayout[] = "game/json/p201_home.json";
// Marks the idle loop of the start button, so that onStartRelease can stop that loop alone.
constexpr int kStartIdleTag = 555;
constexpr int kStartEffects = 4;
constexpr int kStartEffectZOrder = 1000;

constexpr int kAgeBadgeTag = 115;
constexpr int kInfoTag = 126;
constexpr int kParentsTag = 131;
constexpr int kPrivacyTag = 132;
constexpr int kToolbarZOrder = 10;
constexpr int kChannelButtonZOrder = 999999;
constexpr float kMargin = 20;
constexpr float kSlideDelay = 0.3f;
constexpr float kSlideSeconds = 0.2f;
/// The buttons that slide in, and from how far up.
constexpr std::pair<int, float> kSlidingButtons[] = {{kInfoTag, -100}, {kMusicButtonTag, -100}, {kParentsTag, 100}};

constexpr float kFirstWalkDelay = 10;
constexpr float kWalkerScale = 0.4f;
constexpr float kShortestWalkSeconds = 15;
constexpr float kLongestWalkSeconds = 25;
/// Before the next walker the same way.
constexpr float kLongestWalkerPause = 10;
constexpr float kCheerInterval = 30;

std::string getAppId() {
    return Common::getStoreConstant("THIS_APP_ID");
}

void showMoreGamesButton() {
    constexpr int kSize = 74;
    QoUtils::showMoreGameButton(-1, -1, kSize, kSize, getAppId(), links::kMoreGames, QoAlignment::DesignArea, '1');
}

}

void P201::asyncLoadSceneResource() {
    preloadLayout(kLayout);
}

// initToolbar has to run before restoreToolBarPosition, which moves the buttons it has made.
void P201::init() {
    PBase::init();
    initSceneJson(kLayout);
    initStartButton();
    initToolbar();
    restoreToolBarPosition();
    initModel();
    if (Common::isChannelOneOf({"OPPO"})) addChannelButton();
}

void P201::onEnter() {
    PBase::onEnter();
    Common::sound.play("P101:sfx_05");
}

void P201::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    showMoreGamesButton();
    // The buttons wait outside their places until this delay is over, then slide in.
    after(kSlideDelay, [this] { playBottomAni(); });
    Common::sound.play("Homepage:01");
    Common::sound.play("P101:vo_03");

    // The title is optional: a layout without this skeleton simply shows none.
    if (auto* title = sceneLayout_->findSubNode<QoSkeletonAnimation>("title")) {
        title->playAnimation("aniIn");
        title->addAnimation("aniIdle", true);
    }
    playFramesThen("startIn", [this] {
        sceneLayout_->loopFrames("startIdle")->setTag(kStartIdleTag);
        sceneLayout_->loopFrames("homeIdle");
        // The button takes touches only from here on, so the player cannot start "startOut" while
        // "startIn" is still running.
        sceneLayout_->getSubSprite("start")->setEnabled(true, true);
    });
}

void P201::onExit() {
    PBase::onExit();
    // The button is shown through QoUtils and is not added to this scene as a child, so it has to
    // be hidden explicitly.
    QoUtils::hideMoreGameButton();
}

void P201::initStartButton() {
    QoSprite* start = sceneLayout_->getSubSprite("start");
    start->setClickAble(true);
    // Stays off until "startIn" has finished; onEnterTransitionDidFinish switches it on.
    start->setEnabled(false, true);
    start->setOnTouchAble(std::bind_front(&P201::onStartPress, this));
    start->setOnTouchEnded(std::bind_front(&P201::onStartRelease, this));
}

bool P201::onStartPress(Node* node, QoTouchEvent& /*event*/) {
    Common::sound.play("Homepage:02");
    // The effects are children of the layout, not of the button, so the button's place is
    // converted into the layout's coordinates first.
    const Vec2 place = NubaUtils::getPositionInNode(node, sceneLayout_);
    for (int effect = 1; effect <= kStartEffects; ++effect) {
        NubaUtils::playParticleInNode(sceneLayout_, format("particles/home_start%d.plist", effect), place)
            ->setLocalZOrder(kStartEffectZOrder);
    }
    // Accepts the touch, so that its end is reported to onStartRelease.
    return true;
}

void P201::onStartRelease(Node* /*node*/, QoTouchEvent& event) {
    // Lifting the finger beside the button cancels the start, and the button stays usable.
    if (!event.base->containsTouchLocation(event.touch)) return;
    if (!Common::isStoreOneOf({"GOOGLE_PLAY"})) Common::showChartBoostOnPlayButton(true);
    // Switched off at once, so a second tap during "startOut" cannot load the hall again. The idle
    // loop is stopped so that it does not play against the exit frames.
    event.base->setEnabled(false, true);
    sceneLayout_->stopActionByTag(kStartIdleTag);
    // The second argument becomes the hall's param_, by which playEntryTalk knows to greet the
    // player.
    playFramesThen("startOut", [] { Loading::gotoScene(GameNumber::Hall, GameNumber::Home); });
}

void P201::initToolbar() {
    // Not the visible rectangle, whose right end lies under the side bar of a wide screen.
    const Rect area = Rect::of(visibleOrigin_, visibleSize_);
    toolbar_ = ZuToolbar::create([this](Node* button, QoTouchEvent*) { onToolbarClick(button); });

    if (!Common::isStoreOneOf({"China_Telecom", "review"})) {
        // The anchor is the picture's top left corner. In an area from (0, 0) to (1136, 640) that
        // corner lies at (20, 620).
        addToolbarButton("button/forParents.png", kParentsTag, {area.x + kMargin, area.top() - kMargin}, {0, 1});
    }
    if (canBeRated()) addToolbarButton("button/uiButton014.png", kInfoTag, area.origin() + kMargin, {0, 0});

    // Counted from the bottom right corner, hence the negative x. With that corner at (1136, 0),
    // the button's own bottom right corner lies at (1021, 25), or at (976, 20) on a small screen.
    const Vec2 musicInset = QoUtils::isSmallScreen() ? Vec2{-160, 20} : Vec2{-115, 25};
    // The button is added with an empty-named picture file and gets its two real pictures from the
    // next call.
    addToolbarButton("base/none.png", kMusicButtonTag, Vec2{area.right(), area.y} + musicInset, {1, 0});
    toolbar_->setMusicButtonFile("button/uiButton015.png", "button/uiButton016.png");

    if (!Common::isChannelOneOf({"iOS", "GOOGLE_PLAY", "AMAZON", "CAFE_BAZAAR"})) {
        addToolbarButton("button/privacy.png", kPrivacyTag, area.origin() + Vec2{270, kMargin}, {0, 0}, 0.8f);
    }
    addToolbarButton("button/age8.png", kAgeBadgeTag, {area.right() - 250, area.top() - 130}, {0, 0.5f})
        ->setClickAble(false);
    addChild(toolbar_, kToolbarZOrder);
}

// The anchor decides which point of the picture lies on the position: {0, 0} is its bottom left
// corner, {1, 0} its bottom right.
QoButton* P201::addToolbarButton(const std::string& file, int tag, Vec2 position, Vec2 anchor, float scale) {
    QoButton* button = toolbar_->addButton(file, position.x, position.y, tag, scale);
    button->setAnchorPoint(anchor);
    return button;
}

void P201::restoreToolBarPosition() {
    for (const auto& [tag, rise] : kSlidingButtons) {
        QoButton* button = toolbar_->getButtonByTag(tag);
        // Some buttons are left out in certain stores, so a missing one is normal.
        if (!button) continue;
        // The resting place must be saved before the shift, because playBottomAni slides back to
        // what was saved. An info button resting at y 20 is moved to -80 and later returns to 20.
        button->saveCurrentProperties();
        button->setPositionY(button->getPositionY() + rise);
    }
}

void P201::playBottomAni() {
    for (const auto& [tag, rise] : kSlidingButtons) {
        if (QoButton* button = toolbar_->getButtonByTag(tag)) button->restoreSavedPosition(kSlideSeconds);
    }
    showMoreGamesButton();
}

void P201::onToolbarClick(Node* node) {
    switch (node->getTag()) {
        case kParentsTag:
            Common::sound.play("Common:button");
            QoUtils::showForParentDialog(getAppId(), links::kForParents);
            break;
        case kInfoTag: DEBUG_APP ? TestTalkMenu::show() : showInfoDialog(); break;
        case kPrivacyTag: QoUtils::openURL(links::kPrivacyPolicy, true); break;
        // The tags without a case of their own, such as that of the music button, end here and do
        // nothing.
        default: break;
    }
}

void P201::addChannelButton() {
    QoSprite* button = QoSprite::create("button/more.png");
    button->setPosition(visibleOrigin_ + Vec2{100, visibleSize_.height / 2});
    button->setOnClick([](Node*, QoTouchEvent&) { QoUtils::callaction_void(BridgeAction::ExtraMoreGameButton); });
    addChild(button, kChannelButtonZOrder, "more");
}

void P201::initModel() {
    // Both directions start after the same ten seconds, and from then on each keeps itself going.
    after(kFirstWalkDelay, [this] { createModelFunc1(); });
    after(kFirstWalkDelay, [this] { createModelFunc2(); });
    runActionRepeatForever(kCheerInterval, [this] { cheer(); });
}

// Passes itself on as the next step, so each arrival leads to another walker the same way after a
// pause.
void P201::createModelFunc1() {
    sendWalker("npc1", "npc2", [this] { createModelFunc1(); });
}

void P201::createModelFunc2() {
    sendWalker("npc2", "npc1", [this] { createModelFunc2(); });
}

void P201::sendWalker(const std::string& from, const std::string& to, const Callback& next) {
    std::vector<ModelName> candidates;
    for (int model = 0; model < kCustomerModelCount; ++model) {
        const auto name = static_cast<ModelName>(model);
        // Models already on the way are left out. If walkers_ holds model 3, the other direction
        // picks among the rest.
        if (std::ranges::count(walkers_, name) == 0) candidates.push_back(name);
    }
    Random& random = Random::shared();
    // A walker whose skeleton is broken is left out, and another walks in its place.
    ModelBase* walker = nullptr;
    ModelName name{};
    while (!walker && !candidates.empty()) {
        name = random.pick(candidates);
        walker = ModelBase::create(name, ModelType::Side, ClothLoadType::Random);
        // A model that could not be created is struck off, so the loop ends at the latest when no
        // candidate is left.
        if (!walker) std::erase(candidates, name);
    }
    // Without a walker nothing arrives, so `next` is not called and no further one is scheduled
    // this way.
    if (!walker) return;
    walkers_.push_back(name);

    Node* promenade = sceneLayout_->requireChild("npcLayer");
    const QoLayer* origin = sceneLayout_->getSubLayer(from);
    // Both ends are converted into the promenade's coordinates, because the walker becomes its
    // child and moves in them.
    const Vec2 start = origin->getPositionInNode(promenade);
    const Vec2 end = sceneLayout_->getSubLayer(to)->getPositionInNode(promenade);
    walker->setScale(kWalkerScale);
    // A walk from x 100 to x 900 faces right, and the way back faces left.
    walker->setModelDirection(end.x > start.x ? ModelDirection::Right : ModelDirection::Left);
    walker->setPosition(start);
    promenade->addChild(walker, origin->getLocalZOrder());
    walker->playAnimation("aniWalk", true);
    walker->showShadow();

    // The callback outlives this call, so it holds its own copies of the name and of `next`. The
    // name is freed before the pause, which makes the model available to both directions again.
    // The pause runs on the scene, since the walker is gone by then.
    const auto arrive = [this, name, next] {
        std::erase(walkers_, name);
        after(Random::shared().between(0.f, kLongestWalkerPause), next);
    };
    const float seconds = random.between(kShortestWalkSeconds, kLongestWalkSeconds);
    // The sequence runs on the walker itself, so removing it has to be the last step.
    walker->runAction(act::sequence({act::moveTo(seconds, end), act::call(arrive), act::removeSelf()}));
}

void P201::cheer() {
    constexpr const char* kCheers[] = {"aniHappy", "aniHappy1", "aniHappy2"};
    QoSkeletonAnimation& nuba = requireSkeleton(*sceneLayout_, "nuba");
    // The cheer plays once, and the idle queued behind it loops until the next one.
    nuba.playAnimation(Random::shared().pick(kCheers));
    nuba.addAnimation("aniIdle", true);
}

}
