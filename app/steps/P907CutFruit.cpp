// The cutting board of juice and ice pop. The chosen fruits come one after another, and the player cuts each with
// swipes until it lies in many pieces, or presses Next after the first cut. Nothing is written to the record.
#include <algorithm>
#include <memory>
#include <numeric>

#include "ZuFramework/toolkit/GLESDebugDraw.h"
#include "ZuFramework/toolkit/QoButton.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/PBase.h"
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/steps/FruitSlicer.h"
#include "app/steps/kit/Endings.h"
#include "app/steps/kit/Props.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/MotionStreak.h"
#include "engine/scene/ParticleSystem.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/step_p907_cutfruit.json";

constexpr int kMostRandomFruits = 4;
// Counted as children of fruitLayer_, so the fruit is done as soon as there are 21.
constexpr size_t kMostPieces = 20;
constexpr int kParticlePoolSize = 30;
constexpr int kMostSplashes = 5;
constexpr int kSplashPercent = 30;

/// The cutting line starts afresh when it has grown this long, or after one move this long; both are squared.
constexpr float kLongestLine = 40000;
// Squares spare the root: 40000 stands for a line of 200 units, 60000 for a move of about 245.
constexpr float kLongestMove = 60000;

constexpr int kStreakZOrder = 999;
constexpr int kEffectsZOrder = 9999;
constexpr int kTipDelayTag = 779;

constexpr float kTipDelay = 5;
constexpr float kSlideSeconds = 1;
constexpr float kFallSeconds = 0.4f;
constexpr float kAdmireSeconds = 1;
constexpr float kQuintic = 5;

float distanceSquared(Vec2 a, Vec2 b) {
    return glm::dot(a - b, a - b);
}

// startGame brings in the board, and showNextFruit then takes fruits from the list until it is
// empty. createFruit slides one in and hands it to the slicer, whose world update steps. Swipes go
// as lines to the slicer, and onCuts answers the cuts it reports with juice, sound and the Next
// button. Enough pieces or a press of Next lead to removeCurrentFruit, which calls showNextFruit
// after the old fruit has slid away.
class P907 : public PBase {
public:
    static Node* createSceneNode(GameNumber param) { return build<P907>(param); }
    static void asyncLoadSceneResource() { preloadLayout(kLayoutFile); }

    GameNumber getGameNumber() const override { return GameNumber::CutFruit; }
    void startGame() override;
    void update(float dt) override { slicer_.step(dt); }
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    void init() override;
    void initFruitInfo();
    void initSwipe();
    /// The slicer has made the world and read its shapes; in debug builds the world is drawn.
    void initBox2d();

    void showCutBoard();
    void showNextFruit();
    void createFruit(int fruitId);
    void removeCurrentFruit();
    void onNextButtonClick(Node* node, QoTouchEvent& event) override;

    bool onSceneTouchAble(Node* node, QoTouchEvent& event);
    bool onSceneWillMoveTo(Node* node, QoTouchEvent& event);
    void onSceneTouchEnd(Node* node, QoTouchEvent& event);
    void onCuts(const std::vector<FruitSlicer::Cut>& cuts);
    void drawSwipe(Vec2 finger);

    void fillParticlePool();
    void playFirstFreeParticle(Vec2 position);
    void playSplashAni();
    void playTipEffect();
    void stopTipEffect();

    FruitSlicer slicer_;
    IdList fruitsToCome_;
    // Names the picture, particle and splash files of the current fruit. It keeps its value after
    // the fruit has gone.
    int fruitId_ = kNotChosen;
    /// Holds the fruit or its pieces; null between fruits.
    RefPtr<QoLayer> fruitLayer_;

    Vec2 lineStart_{0, 0};
    RefPtr<MotionStreak> streak_;
    std::vector<RefPtr<ParticleSystem>> particlePool_;
    int splashCount_ = 0;
    // Set while the hand is moving, not during the delay before it.
    RefPtr<Action> tip_;
    // Goes false at the first cut and stays so, for the later fruits too.
    bool tipsAllowed_ = true;

    std::unique_ptr<GLESDebugDraw> debugDraw_;
    RefPtr<DrawNode> swipeDrawing_;
};

const PLoader loader = PLoader::of<P907>(GameNumber::CutFruit);

void P907::init() {
    PBase::init();
    initSceneJson(kLayoutFile);
    initNextButton();
    initFruitInfo();
    scheduleUpdate();
    initSwipe();
    initBox2d();
    initRecipe();
}

void P907::initFruitInfo() {
    fruitsToCome_ = miniGame().p906FruitInfo;
    if (!fruitsToCome_.empty()) return;
    const int count = Random::shared().between(1, kMostRandomFruits);
    // All flavours from 1 up are shuffled and the list is cut to the count, so no fruit comes
    // twice. This needs at least four flavours, or the last resize could lengthen the list
    // instead.
    fruitsToCome_.resize(props::kFlavourCount);
    std::iota(fruitsToCome_.begin(), fruitsToCome_.end(), 1);
    NubaUtils::randomShuffleVector(fruitsToCome_);
    fruitsToCome_.resize(count);
}

void P907::initSwipe() {
    constexpr float kFadeSeconds = 0.1f;
    constexpr float kMinSegment = 2;
    constexpr float kStrokeWidth = 7;
    streak_ = make<MotionStreak>(kFadeSeconds, kMinSegment, kStrokeWidth, kWhite, "game/step_cutfruit/streak.png");
    sceneLayout_->addChild(streak_, kStreakZOrder);

    sceneLayout_->setOnTouchAble(std::bind_front(&P907::onSceneTouchAble, this));
    sceneLayout_->setOnWillMoveTo(std::bind_front(&P907::onSceneWillMoveTo, this));
    sceneLayout_->setOnTouchEnded(std::bind_front(&P907::onSceneTouchEnd, this));
    sceneLayout_->noClickMoveEffect();
}

// ---- From fruit to fruit

void P907::startGame() {
    showCutBoard();
    playTipEffect();
    playBgIdleAni();
}

void P907::showCutBoard() {
    Common::sound.play("Common:10");
    playFramesThen("stepIn", [this] {
        playOwnSound("P003:vo_cutfruit");
        // The board joins the slicer when stepIn has ended, and before the first fruit that is to
        // fall on it.
        slicer_.addBoard(sceneLayout_->getSubSprite("cutboard"));
        showNextFruit();
    });
}

void P907::showNextFruit() {
    hideNextButton();
    if (fruitsToCome_.empty()) {
        recipeCheckCurrentStep();
        // Retry is switched off before the step is finished, so it can't be pressed while the
        // scene is on its way out.
        retryButton_->setEnabled(false, true);
        finishCurrentStep(whileOnStage([this] { gotoNextScene(); }));
        return;
    }
    createFruit(fruitsToCome_.front());
    // createFruit took the id by value, so the entry can go.
    fruitsToCome_.erase(fruitsToCome_.begin());
}

void P907::createFruit(int fruitId) {
    fruitId_ = fruitId;
    // Needs the new fruitId_, which picks the particle file.
    fillParticlePool();

    const Node* start = sceneLayout_->getSubNode("fruitStart");
    // Each fruit gets a layer of its own. That makes its child count the number of pieces, and
    // lets all the pieces slide off together.
    fruitLayer_ = QoLayer::create();
    sceneLayout_->addChild(fruitLayer_, start->getLocalZOrder(), "fruitLayer");

    const std::string file = format("game/step_cutfruit/fruit/fruit%d.png", fruitId);
    QoSprite* picture = QoSprite::create(file);
    picture->setAnchorPoint({0, 0});
    QoLayer* fruit = QoLayer::create();
    fruit->addChild(picture);
    NubaUtils::copyBaseProperty(start, fruit);
    fruitLayer_->addChild(fruit);
    Common::sound.play("Common:10");

    // The slicer gets the fruit only at the end of the slide, so the move action and the physics
    // do not both steer it.
    const auto letFall = [this, fruit, file] {
        slicer_.addFruit(fruit, fruitId_, file);
        playTipEffect();
        Common::sound.play("P003:sfx_03", 0, kFallSeconds);
    };
    Action* slide = act::moveTo(kSlideSeconds, sceneLayout_->getSubNode("fruitEnd")->getPosition());
    fruit->runAction(act::sequence({act::ease(slide, easing::out(kQuintic)), act::call(letFall)}));
}

void P907::removeCurrentFruit() {
    hideNextButton();
    stopTipEffect();
    // Without a fruit there is nothing to take away. This also keeps a second call from starting
    // showNextFruit twice.
    if (!fruitLayer_) return;

    // Out of the slicer first, so that swipes can't cut the pieces while they wait and slide off.
    slicer_.removeFruit();
    Action* slide = act::ease(act::moveTo(kSlideSeconds, {kDesignSize.width, 0}), easing::in(kQuintic));
    fruitLayer_->runAction(act::sequence({act::delay(kAdmireSeconds), slide, act::removeSelf()}));
    // The scene still holds the layer until its removeSelf. Letting go of it here marks the time
    // between fruits.
    fruitLayer_ = nullptr;
    celebrateAt(sceneLayout_);
    // One second of waiting and one of sliding: the next fruit comes after two seconds, just as
    // the old layer goes.
    after(kAdmireSeconds + kSlideSeconds, [this] { showNextFruit(); });
}

void P907::onNextButtonClick(Node* node, QoTouchEvent& event) {
    PBase::onNextButtonClick(node, event);
    removeCurrentFruit();
}

// ---- Swipes

bool P907::onSceneTouchAble(Node* /*node*/, QoTouchEvent& event) {
    lineStart_ = sceneLayout_->convertToNodeSpace(event.touch.location);
    // The slicer keeps entry and exit points of a swipe. They are dropped at the start and end of
    // a touch, so that two separate swipes don't join into one cut.
    slicer_.forgetSwipe();
    streak_->setPosition(lineStart_);
    streak_->reset();
    stopTipEffect();
    return true;
}

bool P907::onSceneWillMoveTo(Node* /*node*/, QoTouchEvent& event) {
    const Vec2 before = sceneLayout_->convertToNodeSpace(event.touch.previousLocation);
    const Vec2 finger = sceneLayout_->convertToNodeSpace(event.touch.location);
    // With the line starting at 0, the finger last at 190 and now at 210, the square is 44100 and
    // over the limit. The line restarts at 190, and only 190 to 210 is tested.
    if (distanceSquared(lineStart_, finger) > kLongestLine || distanceSquared(before, finger) > kLongestMove) {
        lineStart_ = before;
        Common::sound.play("P003:sfx_17");
    }
    streak_->setPosition(finger);
    onCuts(slicer_.testRayCast(lineStart_, finger));
    // Comes after onCuts, which may have moved lineStart_, so the drawing shows the line as the
    // next move will use it.
    drawSwipe(finger);
    return false;
}

void P907::onSceneTouchEnd(Node* /*node*/, QoTouchEvent& /*event*/) {
    slicer_.forgetSwipe();
    streak_->reset();
    playTipEffect();
}

void P907::onCuts(const std::vector<FruitSlicer::Cut>& cuts) {
    if (cuts.empty()) return;
    for (const auto& [start, end] : cuts) {
        // Three bursts for each cut, at both ends and in the middle, so the pool of 30 serves ten
        // cuts at once.
        for (const Vec2& point : {start, end, (start + end) / 2.f}) playFirstFreeParticle(point);
        playSplashAni();
    }
    // The line goes on from where the last cut ended, so the next test doesn't run through the
    // same cut again.
    lineStart_ = cuts.back().end;
    showNextButton();
    tipsAllowed_ = false;
    // This has to come last: removeCurrentFruit clears fruitLayer_, which the splashes above still
    // need for their order.
    if (fruitLayer_->getChildrenCount() > kMostPieces) {
        // The swipe ends here, even with the finger still down.
        sceneLayout_->cancelThisTouch();
        removeCurrentFruit();
    }
}

// ---- Juice

void P907::fillParticlePool() {
    for (ParticleSystem* drops : particlePool_) {
        // Old systems are not removed at once. They stop giving off drops and remove themselves
        // when the last ones have died, so the juice of the previous fruit fades naturally.
        drops->setAutoRemoveOnFinish(true);
        drops->stopSystem();
    }
    particlePool_.clear();
    for (int i = 0; i < kParticlePoolSize; ++i) {
        ParticleSystem* drops = ParticleSystem::create(format("particles/cut%d.plist", fruitId_));
        sceneLayout_->addChild(drops, kEffectsZOrder);
        // Stopped right away, so that it counts as idle and waits for playFirstFreeParticle.
        drops->stopSystem();
        particlePool_.emplace_back(drops);
    }
}

void P907::playFirstFreeParticle(Vec2 position) {
    const auto idle = std::ranges::find_if(particlePool_, [](const auto& drops) { return !drops->isActive(); });
    // When the whole pool is busy, this point simply gets no burst.
    if (idle == particlePool_.end()) return;
    (*idle)->setPosition(position);
    (*idle)->resetSystem();
}

void P907::playSplashAni() {
    Common::sound.stop("P003:sfx_03");
    Common::sound.play("P003:sfx_01");
    Random& random = Random::cosmetic();
    // The sounds above accompany each cut, but the splash is rarer: a draw of 30 passes, 31 does
    // not, and five may be on screen at once.
    if (random.between(1, 100) > kSplashPercent || splashCount_ >= kMostSplashes) return;

    ++splashCount_;
    QoSprite* splash = QoSprite::create(format("game/step_cutfruit/fruitsplash/fruitsplash%d.png", fruitId_));
    splash->setScale(random.between(0.4f, 0.8f));
    splash->setRotation(random.between(0.f, 360.f));
    splash->setOpacity(static_cast<std::uint8_t>(random.between(100, 255)));
    splash->setPosition(kDesignSize.center() + Vec2{random.between(-500, 500), random.between(-300, 500)});
    sceneLayout_->addChild(splash, fruitLayer_->getLocalZOrder() + 1, "splash");

    Action* runDown = act::spawn({act::fadeOut(2), act::moveBy(2, {0, -random.between(100, 200)})});
    // The count goes down before removeSelf, which frees a place for another splash after about
    // two and a half seconds.
    splash->runAction(act::sequence({act::scaleBy(0.2f, 1.2f), act::delay(0.25f), runDown,
                                     act::call([this] { --splashCount_; }), act::removeSelf()}));
}

// ---- The tip: a hand that shows how to cut

void P907::playTipEffect() {
    // The tip is left alone if it is waiting or running, so calls from startGame, a landing fruit
    // and the end of a touch don't add up.
    if (!tipsAllowed_ || tip_ || sceneLayout_->getActionByTag(kTipDelayTag)) return;
    sceneLayout_->runAction(act::after(kTipDelay, [this] { tip_ = sceneLayout_->loopFrames("cuteffect"); }),
                            kTipDelayTag);
}

void P907::stopTipEffect() {
    sceneLayout_->stopActionByTag(kTipDelayTag);
    if (!tip_) return;
    // tip_ becomes null along with the stop. Otherwise playTipEffect would take the hand for
    // running and never show it again.
    sceneLayout_->stopAction(std::exchange(tip_, nullptr));
    // The loop can stop at any frame, so its layer, line and hand are hidden by hand.
    sceneLayout_->getSubLayer("cuteffect")->setVisible(false);
    for (const char* name : {"line", "hand"}) sceneLayout_->getSubNode(name)->setOpacity(0);
}

// ---- Debug builds

void P907::initBox2d() {
    if (!DEBUG_APP) return;
    debugDraw_ = std::make_unique<GLESDebugDraw>(FruitSlicer::kPointsPerMetre);
    debugDraw_->SetFlags(b2Draw::e_shapeBit);
    // The world gets a plain pointer, and debugDraw_ remains the owner.
    slicer_.getWorld().SetDebugDraw(debugDraw_.get());
    swipeDrawing_ = make<DrawNode>();
    sceneLayout_->addChild(swipeDrawing_, kEffectsZOrder);
}

void P907::drawSwipe(Vec2 finger) {
    // swipeDrawing_ exists only if initBox2d made it. The line is drawn red, entry points blue and
    // exit points green.
    if (!isGameDebug() || !swipeDrawing_) return;
    constexpr float kDotRadius = 3;
    swipeDrawing_->clear();
    swipeDrawing_->drawLine(lineStart_, finger, Rgba::fromFractions(1, 0, 0, 1));
    for (const Vec2& entry : slicer_.getEntryPoints())
        swipeDrawing_->drawDot(entry, kDotRadius, Rgba::fromFractions(0, 0, 1, 1));
    for (const Vec2& exit : slicer_.getExitPoints())
        swipeDrawing_->drawDot(exit, kDotRadius, Rgba::fromFractions(0, 1, 0, 1));
}

void P907::visit(Renderer& renderer, const Affine& parentToWorld) {
    PBase::visit(renderer, parentToWorld);
    if (!isGameDebug() || !debugDraw_) return;
    // The shapes lie in the layout's space, so its transform is applied on top of the scene's own.
    // Without it the outlines would not cover the pictures whenever the layout is moved or scaled.
    const Affine toWorld = parentToWorld * getNodeToParentTransform() * sceneLayout_->getNodeToParentTransform();
    debugDraw_->draw(&slicer_.getWorld(), renderer, toWorld);
}

}
}
