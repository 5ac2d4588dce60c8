/*
 * Leads a customer through its visit as a chain of walks, skeleton animations and callbacks,
 * steered by the state in its record. A new arrival walks from the start to the welcome point and
 * on to its seat, greets, and sits down when the greeting animation completes. Once its record
 * says Served, it gives thanks on entering the scene and walks the same way back, after which
 * record and node are removed. A customer built in a later state starts at its seat, so the record
 * must be right before `create` is called.
 */
#include "app/characters/HallModel.h"

#include <algorithm>
#include <cmath>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/ModelBase.h"
#include "app/characters/NubaUtils.h"
#include "app/characters/ThoughtBubble.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

using State = ModelInfo::State;

// Marks the walk among the node's actions, so that a new walk can stop the old one.
constexpr int kWalkTag = 998;
/// Units a second.
constexpr float kWalkSpeed = 150;
constexpr float kBounceSeconds = 0.1f;
constexpr float kIconScale = 1.3f;
constexpr int kIdleAgainPercent = 80;
constexpr long kTapPauseMilliseconds = 500;

}

HallModel* HallModel::create(ModelName name, QoLayerJson* hall) {
    auto* customer = make<HallModel>(name, hall);
    // Taking the place adds the customer to the layout, which may set it going at once, so it has
    // to be fully built by then.
    customer->takeStartingPlace();
    return customer;
}

HallModel::HallModel(ModelName name, QoLayerJson* hall) : name_(name), hall_(hall) {
    // It grows and shrinks about its feet.
    setAnchorPoint({0, 0});
    // The model comes first, since `addBubble` ties the bubble to one of its bones.
    addModel();
    addBubble();

    setOnTouchAble([this](Node* node, QoTouchEvent& event) { return onModelTouchAble(node, event); });
    setOnClick([this](Node* node, QoTouchEvent& event) { onModelClick(node, event); });
    noClickMoveEffect();
    setTouchSwallowsTouches(false);

    // The event names one customer but reaches each that listens, hence the comparison.
    listen(kModelLeaveEvent, [this](const CustomEvent& event) {
        if (static_cast<ModelName>(event.userData) == name_) leave();
    });
}

ModelBase* HallModel::getModel() const {
    return model_;
}

ThoughtBubble* HallModel::getBubble() const {
    return bubble_;
}

ModelInfo& HallModel::record() const {
    return *gameManager().getModelInfoByName(name_);
}

void HallModel::addModel() {
    model_ = &required(ModelBase::create(name_, ModelType::Side, static_cast<ClothLoadType>(record().clothType)),
                       skeletonFiles(ModelBase::getSkeletonPath(name_, ModelType::Side)));
    model_->setCompleteListener([this](int track, int) { onSkeletonComplete(track); });
    model_->showShadow();
    addChild(model_);
}

void HallModel::addBubble() {
    bubble_ = ThoughtBubble::create(kIconScale);
    bubble_->setToughtContent(Common::getRecipeIcon(record().gameNumber, record().recipeNo));
    addChild(bubble_);
    model_->bindNodeToBone(bubble_, "bubble1");
    bubble_->setOnPromptTouchAble([this](Node* node, QoTouchEvent& event) { onModelClick(node, event); });
}

void HallModel::takeStartingPlace() {
    const State state = record().state;
    // Only a customer still walking in begins at the path's start. A served one is seated like an
    // ordering one, and its thanks follow in `onEnterTransitionDidFinish`.
    Node* place = state == State::WalkingIn ? hall_->getSubNode("path_start") : getSeatNode();
    standAt(place);
    if (state == State::WalkingIn) {
        moveWithEndFunc(
            getPoints({"path_start", "path_welcome"}), [this] { playWelcome(); }, false);
    } else if (state != State::Leaving) {
        sit(false);
    }
    // Last, since a served customer begins its thanks as it enters the scene.
    place->getParent()->addChild(this);
}

void HallModel::standAt(const Node* place) {
    setPosition(place->getPosition());
    setScale(std::abs(place->getScaleX()));
}

// Seats are laid out per character: the node's name holds the model's name and the seat's number
// in two digits, such as "_01" for seat 1.
Node* HallModel::getSeatNode() const {
    return hall_->getSubNode("path_sit_" + model_->getModelNameStr() + format("_%02d", record().seatNo));
}

std::vector<Vec2> HallModel::getPoints(const std::vector<std::string>& pathNodes) const {
    std::vector<Vec2> points;
    points.reserve(pathNodes.size());
    for (const std::string& name : pathNodes) points.push_back(hall_->getSubNode(name)->getPosition());
    return points;
}

std::vector<Vec2> HallModel::getWayToSeat() const {
    return record().seatNo == 1 ? getPoints({"path_welcome", "path_call_01"})
                                : getPoints({"path_welcome", "path_way_01", "path_call_02"});
}

void HallModel::moveWithEndFunc(const std::vector<Vec2>& points, Callback arrived, bool idleAtEnd) {
    if (points.size() < 2) return;
    // A new walk replaces the one under way, whose `arrived` is then never called.
    stopActionByTag(kWalkTag);

    std::vector<Action*> steps;
    // The first point only gives the direction and length of the first leg; the customer is not
    // moved there, so it should already stand on it. At 150 units a second, a leg of 300 units
    // takes 2 seconds.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 leg = points[i] - points[i - 1];
        // Turning is a step of the sequence, so it happens as its leg begins. A purely vertical
        // leg keeps the present direction.
        steps.push_back(act::call([this, leg] {
            if (leg.x != 0) changeDirection(leg.x > 0 ? Direction::Mirrored : Direction::DrawnWay);
        }));
        steps.push_back(act::moveTo(glm::length(leg) / kWalkSpeed, points[i]));
    }
    // When one walk follows another, the animation runs on instead of starting over.
    if (model_->getPlayingAnimationName() != "aniWalk") model_->playAnimation("aniWalk", true);
    // Idling comes before `arrived`, so an animation started there, like the greeting in
    // `sayHello`, is not overridden.
    if (idleAtEnd) steps.push_back(act::call([this] { model_->playAnimation("aniIdle"); }));
    steps.push_back(act::call(std::move(arrived)));
    runAction(act::sequence(steps), kWalkTag);
}

void HallModel::changeDirection(Direction direction) {
    if (direction == direction_) return;
    direction_ = direction;
    model_->setModelDirection(direction == Direction::Mirrored ? ModelDirection::Right : ModelDirection::Left);
}

void HallModel::playWelcome() {
    Common::sound.play("P101:sfx_01");
    Common::sound.play("P101:vo_01");
    moveWithEndFunc(
        getWayToSeat(), [this] { sayHello(); }, true);
}

void HallModel::sayHello() {
    // `onSkeletonComplete` waits for the end of this animation to seat the customer.
    model_->playAnimation("aniHello");
    postEvent(kNubaHelloEvent);
    model_->say("hello");
}

void HallModel::sit(bool animated) {
    const Node* seat = getSeatNode();
    // One that is built seated joins the seat's parent only once it is ready.
    if (getParent()) NubaUtils::layerChange(this, seat->getParent());
    // The seat's position is relative to its parent, so it fits only after the change of layer
    // above.
    standAt(seat);
    changeDirection(Direction::Mirrored);
    // This way leaves the record's state alone, so a customer built as Served is still Served when
    // the scene's entry asks for its thanks.
    if (!animated) {
        bubble_->showDirect();
        model_->playAnimation("aniIdle");
        return;
    }

    // The bounce is relative to the seat's scale: at 0.8 it goes to 0.72, 0.88 and back to 0.8.
    const float size = getScale();
    runAction(act::sequence({act::scaleTo(kBounceSeconds, size * 0.9f), act::scaleTo(kBounceSeconds, size * 1.1f),
                             act::scaleTo(kBounceSeconds, size), act::call([this] { order(); })}));
    record().state = State::Ordering;
    Common::sound.play("P101:sfx_02");
}

void HallModel::order() {
    // The state has been Ordering since the bounce began, and the customer may have been served or
    // sent away before it ended.
    if (record().state != State::Ordering) return;
    model_->playAnimation("aniPuzzle");
    model_->addAnimation("aniIdle");
    bubble_->show();
    Common::sound.play("Common:16");
}

// Animations are chained by name: the greeting leads to sitting down, and idling repeats in 80 of
// 100 cases, otherwise giving way to one special animation that returns to idling. Other
// animations pass without effect.
void HallModel::onSkeletonComplete(int track) {
    const std::string completed = model_->getPlayingAnimationName(track);
    if (completed == "aniHello") {
        sit(true);
    } else if (completed == "aniIdle") {
        model_->playAnimation(Random::shared().between(1, 100) <= kIdleAgainPercent ? "aniIdle" : "aniSpecial");
    } else if (completed == "aniSpecial") {
        model_->playAnimation("aniIdle");
    }
}

bool HallModel::onModelTouchAble(Node* /*node*/, QoTouchEvent& /*event*/) {
    // The state is tested first, so a tap on a customer that is not ordering does not use up the
    // pause. All customers share the key "model", and with it the pause.
    return record().state == State::Ordering && QoUtils::canClick("model", kTapPauseMilliseconds);
}

void HallModel::onModelClick(Node* /*node*/, QoTouchEvent& /*event*/) {
    // The bubble calls this directly, without `onModelTouchAble`, so the state is tested here too.
    if (record().state == State::Ordering) postEvent(kModelClickEvent, static_cast<std::intptr_t>(name_));
}

void HallModel::onEnterTransitionDidFinish() {
    QoLayer::onEnterTransitionDidFinish();
    if (record().state != State::Served) return;

    bubble_->hide();
    bubble_->setVisible(false);
    // Set at once, so that entering again does not repeat the thanks.
    record().state = State::Leaving;
    const TrackEntry* joy = model_->playAnimation("aniHappy");
    model_->say("thanks");
    hall_->runActionDelay(joy->getDuration(), guarded(this, [this] { leave(); }));
}

void HallModel::leave() {
    Common::sound.play("P101:sfx_02");
    bubble_->hide();
    record().state = State::Leaving;

    const Node* call = hall_->getSubNode(format("path_call_%02d", record().seatNo));
    // The customer moves to the layer and position of the place in front of its seat, where the
    // reversed way begins. For seat 2 that way is "path_call_02", "path_way_01", "path_welcome".
    NubaUtils::layerChange(this, call->getParent());
    setPosition(call->getPosition());

    std::vector<Vec2> way = getWayToSeat();
    std::ranges::reverse(way);
    moveWithEndFunc(
        way, [this] { playThanks(); }, false);
}

void HallModel::playThanks() {
    Common::sound.play("P101:sfx_01");
    Common::sound.play("P101:vo_02");
    // The record goes only when the customer has reached the start of the path; until then it
    // stays listed as Leaving.
    const auto vanish = [this] {
        gameManager().removeModelByName(name_);
        removeFromParent();
    };
    moveWithEndFunc(getPoints({"path_welcome", "path_start"}), vanish, true);
}

void HallModel::cleanup() {
    // Whoever was still on the way in has sat down by the time the player is back.
    ModelInfo& info = record();
    if (info.name == name_ && info.state == State::WalkingIn) info.state = State::Ordering;
    QoLayer::cleanup();
}

}
