/*
 * Keeps the tree consistent while callbacks may change it. Adding or replacing a dependant goes
 * through `attach` and removal through `detach`, which set the parent pointer, refresh the
 * displayed look and pass on the life cycle. Walks that run callbacks use a counted copy from
 * `getDependants` and check each node's state again before calling it. Transforms and child order
 * are only marked stale by changes and are worked out when next needed.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/actions/ActionRunner.h"
#include "engine/core/AskedNames.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace pellora {
namespace {

constexpr std::string_view kUpdateKey = "Node::update";

// A growing number that breaks ties between equal z values, since the sort itself does not promise
// to keep their order.
std::uint64_t nextArrival() {
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

template <class Items, class Test>
auto firstWhere(const Items& items, Test test) {
    const auto found = std::ranges::find_if(items, test);
    return found == items.end() ? nullptr : found->get();
}

}

// A child or backdrop that something else still holds outlives this node, so its parent pointer
// must not be left dangling.
Node::~Node() {
    stopAllActions();
    unscheduleAll();
    for (Node* dependant : getDependants()) dependant->parent_ = nullptr;
}

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setScaleXY(Vec2 scale) {
    scale_ = scale;
    transformStale_ = true;
}

void Node::setRotationXY(Vec2 degrees) {
    rotation_ = degrees;
    transformStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchorForPosition_ = ignore;
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect::of({}, contentSize_));
}

const Affine& Node::getNodeToParentTransform() const {
    if (!std::exchange(transformStale_, false)) return toParent_;

    toParent_.xAxis = {scale_.x, 0};
    toParent_.yAxis = {0, scale_.y};
    if (rotation_ != Vec2{0, 0}) {
        const Vec2 radians{toRadians(rotation_.x), toRadians(rotation_.y)};
        // At 90 degrees on both angles and scale 1 the x axis becomes (0,-1) and the y axis (1,0),
        // a clockwise quarter turn.
        toParent_.xAxis = Vec2{std::cos(radians.y), -std::sin(radians.y)} * scale_.x;
        toParent_.yAxis = Vec2{std::sin(radians.x), std::cos(radians.x)} * scale_.y;
    }
    const Vec2 anchor = getAnchorPointInPoints();
    // Size 100x50, anchor (0.5,0.5), position (200,100) and scale 1 give the origin (150,75). If
    // the anchor is ignored for the position, adding it back gives (200,100); at scale 2 that
    // origin moves to (150,75), so the centre stays at (250,125).
    toParent_.origin = position_ - toParent_.applyToDirection(anchor);
    if (ignoreAnchorForPosition_) toParent_.origin += anchor;
    return toParent_;
}

Affine Node::getNodeToWorldTransform() const {
    // Each ancestor is multiplied on the left, so a point passes through the nearest parent first.
    Affine toWorld = getNodeToParentTransform();
    for (const Node* above = parent_; above; above = above->parent_)
        toWorld = above->getNodeToParentTransform() * toWorld;
    return toWorld;
}

void Node::setColor(Color color) {
    color_ = color;
    refreshDisplayedLook();
}

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
    refreshDisplayedLook();
}

// The flag alters what the children and backdrop show, not this node's own look, so the refresh
// starts with them.
void Node::setCascadeColorEnabled(bool cascade) {
    cascadeColor_ = cascade;
    for (Node* dependant : getDependants()) dependant->refreshDisplayedLook();
}

void Node::setCascadeOpacityEnabled(bool cascade) {
    cascadeOpacity_ = cascade;
    for (Node* dependant : getDependants()) dependant->refreshDisplayedLook();
}

void Node::refreshDisplayedLook() {
    const Color color = parent_ && parent_->cascadeColor_ ? color_ * parent_->displayedColor_ : color_;
    const auto opacity =
        parent_ && parent_->cascadeOpacity_ ? modulate(opacity_, parent_->displayedOpacity_) : opacity_;
    // The dependants take only displayed values from here, so an unchanged result ends the walk
    // down. This is why the cascade setters must refresh the dependants directly.
    if (color == displayedColor_ && opacity == displayedOpacity_) return;

    displayedColor_ = color;
    displayedOpacity_ = opacity;
    for (Node* child : children_) child->refreshDisplayedLook();
    if (backdrop_) backdrop_->refreshDisplayedLook();
}

Node::Children Node::getChildren() const {
    sortChildren();
    return children_;
}

Node::Children Node::getDependants() const {
    Children dependants = getChildren();
    if (backdrop_) dependants.push_back(backdrop_);
    return dependants;
}

// Sorts by z, then arrival. It is const because the list and its flag are mutable, and clearing
// the flag first makes repeated calls cheap.
void Node::sortChildren() const {
    if (!std::exchange(childrenUnsorted_, false)) return;
    std::ranges::sort(children_, {},
                      [](const Node* child) { return std::tuple(child->localZOrder_, child->arrival_); });
}

Node* Node::getChildByName(std::string_view name) const {
    sortChildren();
    return firstWhere(children_, [name](const Node* child) { return child->name_ == name; });
}

void Node::requireChildName(bool found, std::string_view name) const {
    const std::string file = getSourceFile();
    // A node that no file made is known by its own name.
    requireName(found, {file.empty() ? name_ : file, "node", name});
}

Node* Node::getChildByTag(int tag) const {
    sortChildren();
    return firstWhere(children_, [tag](const Node* child) { return child->tag_ == tag; });
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZOrder_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, std::string name) {
    if (child) child->setName(std::move(name));
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    // Leaves the old parent without clean-up, so actions and timers survive the move. This also
    // covers a child that is already in this list, which would otherwise appear twice.
    child->removeFromParent(false);
    child->localZOrder_ = zOrder;
    child->arrival_ = nextArrival();
    // Appending keeps a sorted list sorted unless the last child has a higher z: after z 0 and 5,
    // adding 5 needs no sort, adding 3 does. An earlier unsorted mark stays.
    childrenUnsorted_ |= !children_.empty() && children_.back()->localZOrder_ > zOrder;
    children_.emplace_back(child);
    attach(*child);
}

void Node::setBackdrop(Node* backdrop) {
    // The field is changed before the old backdrop's exit callbacks run, so they already see the
    // new one. `old` holds a reference until the detach is over.
    if (const RefPtr<Node> old = std::exchange(backdrop_, backdrop)) detach(*old, true);
    if (backdrop) attach(*backdrop);
}

void Node::attach(Node& dependant) {
    dependant.parent_ = this;
    dependant.refreshDisplayedLook();
    if (running_) dependant.onEnter();
    // A node that joins after the transition has ended would otherwise miss this call. The flags
    // are read again because `onEnter` may have removed the node.
    if (transitionFinished_ && dependant.running_ && !dependant.transitionFinished_) {
        dependant.onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    // Taken off the list first, so that a removal from within the child's exit finds nothing to do.
    if (child && std::erase_if(children_, [child](const Node* each) { return each == child; })) detach(*child, cleanup);
}

void Node::detach(Node& dependant, bool cleanup) {
    if (dependant.running_) dependant.onExitTransitionDidStart();
    // Asked again, since the callback before it may already have taken the node out of the scene.
    if (dependant.running_) dependant.onExit();
    if (cleanup) dependant.cleanup();
    // A callback may have given the node a new parent, whose link must not be cut here.
    if (dependant.parent_ != this) return;
    dependant.parent_ = nullptr;
    dependant.refreshDisplayedLook();
}

void Node::removeAllChildren(bool cleanup) {
    // Walks a copy, because each removal changes the list and may run exit callbacks.
    for (Node* child : getChildren()) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::setLocalZOrder(int zOrder) {
    if (zOrder == localZOrder_) return;
    localZOrder_ = zOrder;
    arrival_ = nextArrival();
    if (parent_) parent_->childrenUnsorted_ = true;
}

Action* Node::runAction(Action* action) {
    if (action) ActionRunner::instance().start(*action, *this);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action) action->setTag(tag);
    return runAction(action);
}

Action* Node::getActionByTag(int tag) const {
    return firstWhere(actions_, [tag](const Action* action) { return action->getTag() == tag; });
}

void Node::stopAction(Action* action) {
    if (action && action->getTarget() == this) action->stop();
}

// Searches afresh after each stop, as stopping changes the list. The loop ends only because a
// stopped action leaves `actions_`.
void Node::stopAllActionsByTag(int tag) {
    while (Action* action = getActionByTag(tag)) action->stop();
}

void Node::stopAllActions() {
    while (!actions_.empty()) actions_.back()->stop();
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> function) {
    Scheduler::instance().schedule(this, key, interval, std::move(function));
    // A timer set while the node is outside the scene must start paused; `onEnter` lets it run.
    syncTimers();
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> function) {
    Scheduler::instance().scheduleOnce(this, key, delay, std::move(function));
    syncTimers();
}

void Node::unschedule(std::string_view key) {
    Scheduler::instance().unschedule(this, key);
}

void Node::unscheduleAll() {
    Scheduler::instance().unscheduleAll(this);
}

void Node::scheduleUpdate() {
    schedule(kUpdateKey, 0, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::syncTimers() {
    Scheduler::instance().setPaused(this, !running_);
}

void Node::listen(std::string_view eventName, EventHandler handler) {
    stopListening(eventName);
    subscriptions_.emplace_back(eventName, [this, handler = std::move(handler)](const CustomEvent& event) {
        // Events that arrive while the node is not running are dropped, not kept for later.
        if (running_) handler(event);
    });
}

void Node::stopListening(std::string_view eventName) {
    std::erase_if(subscriptions_, [eventName](const Subscription& each) { return each.isFor(eventName); });
}

void Node::onEnter() {
    // Set before the walk, so a child added by a callback is entered at once by `attach`; the
    // check on `running_` below then keeps it from entering twice. The same test ends the entering
    // if a callback takes this node out.
    running_ = true;
    transitionFinished_ = false;
    syncTimers();
    for (Node* each : getDependants()) {
        if (running_ && each->parent_ == this && !each->running_) each->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    for (Node* each : getDependants()) {
        if (each->parent_ == this && each->running_ && !each->transitionFinished_) each->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (Node* each : getDependants()) {
        if (each->parent_ == this && each->running_) each->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Cleared first, so a child added during the exit is not entered.
    running_ = false;
    transitionFinished_ = false;
    syncTimers();
    for (Node* each : getDependants()) {
        if (each->parent_ == this && each->running_) each->onExit();
    }
}

// Stops actions and timers down the whole subtree but leaves event subscriptions in place.
void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    for (Node* each : getDependants()) each->cleanup();
}

void Node::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!visible_) return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    sortChildren();

    // One index serves both loops: with z -1, 0 and 2, the first draws -1 and stops, then come
    // this node and its backdrop, and the second goes on with 0 and 2.
    std::size_t next = 0;
    for (; next < children_.size() && children_[next]->localZOrder_ < 0; ++next)
        children_[next]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    if (backdrop_) backdrop_->visit(renderer, toWorld);
    for (; next < children_.size(); ++next) children_[next]->visit(renderer, toWorld);
}

}
