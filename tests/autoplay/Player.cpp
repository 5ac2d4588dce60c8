/*
 * Turns wishes such as tap, drag or turn into the touches of one finger on the running scene. A
 * `Thing` is resolved to a node, points that the node would accept are sampled on it, and `press`,
 * `slideTo` and `lift` hand the finger to `Input`, running a frame after each step so that the
 * game reacts as it goes. `grabAt` joins these by waiting until the thing is touchable and trying
 * until it takes the touch. All gestures share `finger_`, the finger's last place, so sliding,
 * steering, circling and lifting need a press before them.
 */
#include "tests/autoplay/Player.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Common.h"
#include "app/core/Loading.h"
#include "app/core/PBase.h"
#include "app/desserts/RecipeHint.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

constexpr Input::Finger kFinger = 0;
constexpr float kTapSeconds = 0.05f;
constexpr float kSecondsBetweenTries = 0.4f;
/// A picture waits this long for what an action has set off.
constexpr float kSettleSeconds = 0.3f;
/// Less than this of a thing at the screen's edge is too little to aim at.
constexpr float kEdgeMargin = 12;
constexpr float kHintDepth = 40;

// Depth first, a parent before its children. Callers that take the last find rely on this order.
// Hidden nodes are tested too.
void collect(Node& node, const std::function<bool(Node&)>& test, std::vector<Node*>& found) {
    if (test(node)) found.push_back(&node);
    for (Node* child : node.getChildren()) collect(*child, test, found);
}

// The mark may follow the name once, at the very end, so "spoon" does not match "spoons".
bool isCalled(const Node& node, const std::string& name) {
    const std::string& own = node.getName();
    return own == name ||
           (own.size() == name.size() + 1 && own.starts_with(name) && own.back() == Thing::kTakenAwayMark);
}

// Reads the path from its end: the last name must be the node's own, and the others must turn up
// in order among its ancestors, with gaps allowed. So "photoLayer/close" also finds a `close`
// inside a panel of `photoLayer`. The path needs at least one name.
bool matches(const Node& node, const std::vector<std::string>& path) {
    auto name = path.rbegin();
    if (!isCalled(node, *name++)) return false;
    for (const Node* above = node.getParent(); above && name != path.rend(); above = above->getParent()) {
        if (isCalled(*above, *name)) ++name;
    }
    return name == path.rend();
}

Rect worldBounds(Node& node) {
    if (const QoBase* base = QoBase::convertToQoBase(&node)) return base->getContentRectInWorld();
    return node.getNodeToWorldTransform().apply(Rect::of({}, node.getContentSize()));
}

/// Whether a node with a turn before `wanted` would swallow a touch there, as far as one can see.
bool isCovered(const Node& wanted, Vec2 point, const std::vector<Node*>& touchOrder) {
    for (Node* node : touchOrder) {
        // Nodes after the wanted one get their turn too late to take the touch from it.
        if (node == &wanted) break;
        const QoBase* base = QoBase::convertToQoBase(node);
        if (base && base->isTouchSwallowsTouches() && base->wouldAcceptTouchAt(point)) return true;
    }
    return false;
}

/// The places where the node would take a touch, from its middle outwards.
std::vector<Vec2> findTouchPoints(Node& node) {
    constexpr int kReach = 4;
    const QoBase* base = QoBase::convertToQoBase(&node);
    const Rect screen = Player::getPlayArea();
    // Only the part on screen counts, so for a node that hangs over the edge the middle below is
    // that of its visible part.
    const Rect area = worldBounds(node).intersection(
        Rect::between(screen.origin() + kEdgeMargin, Vec2{screen.right(), screen.top()} - kEdgeMargin));
    if (!base || area.width <= 0 || area.height <= 0) return {};

    std::vector<Vec2> points;
    for (int row = -kReach; row <= kReach; ++row) {
        for (int column = -kReach; column <= kReach; ++column) {
            // A grid of 9 by 9 points, spaced a ninth of the area apart: across a width of 90 they
            // lie from -40 to 40 around the middle, never on the border.
            const Vec2 point = area.center() + area.size().toVec2() * Vec2{column, row} / (2.f * kReach + 1);
            if (base->wouldAcceptTouchAt(point)) points.push_back(point);
        }
    }
    // Stable, so that points equally far from the middle keep their order and the choice is the
    // same in every run.
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return glm::distance(point, area.center()); });
    return points;
}

bool isSceneChanging() {
    return Loading::isLoading() || Director::instance().isChangingScene();
}

}

Node* Thing::find() const {
    // A thing given as a node counts as gone once that node is no longer running in a scene.
    if (!byName_) return node_ && node_->isRunning() ? node_.get() : nullptr;
    const std::vector<std::string> path = QoUtils::split(path_, "/");
    std::vector<Node*> found = Player::lookFor([&](Node& node) { return matches(node, path); });
    // Among several of the same name, the best sorts last: touchable ones beat those merely seen,
    // and in a tie the later one in the tree wins. `sees` gets the node itself here, so it does
    // not search by name again.
    if (found.size() > 1) {
        std::ranges::stable_sort(
            found, {}, [](Node* node) { return std::pair(!findTouchPoints(*node).empty(), Player::sees(node)); });
    }
    return found.empty() ? nullptr : found.back();
}

Node& Player::look(const Thing& thing) {
    Node* node = thing.find();
    if (!node) fail("there is no " + thing.getName());
    return *node;
}

std::vector<Node*> Player::lookFor(const std::function<bool(Node&)>& test) {
    std::vector<Node*> found;
    if (Scene* scene = Director::instance().getRunningScene()) collect(*scene, test, found);
    return found;
}

Rect Player::boundsOf(const Thing& thing) {
    return worldBounds(look(thing));
}

bool Player::sees(const Thing& thing) {
    Node* node = thing.find();
    return node && QoUtils::isVisibleInParent(node) && node->getDisplayedOpacity() > 0 &&
           worldBounds(*node).intersects(getPlayArea());
}

bool Player::canTouch(const Thing& thing) {
    Node* node = thing.find();
    // Whether another node covers the thing is not asked here; `findPlacesToTouch` takes that into
    // account.
    return node && !isSceneChanging() && !findTouchPoints(*node).empty();
}

std::vector<Vec2> Player::findPlacesToTouch(const Thing& thing) {
    Node& node = look(thing);
    std::vector<Vec2> points = findTouchPoints(node);
    const std::vector<Node*> order = Input::instance().getTouchOrder();
    // Covered points move to the back but are not dropped, as the cover is only an estimate. The
    // list is therefore empty only if the node accepts no point at all.
    std::ranges::stable_partition(points, [&](Vec2 point) { return !isCovered(node, point, order); });
    return points;
}

Rect Player::getPlayArea() {
    const Vec2 middle = View::instance().getWinSize().center();
    return View::instance().getVisibleRect().intersection(Rect::of(middle - kDesignSize.center(), kDesignSize));
}

GameNumber Player::getScene() {
    if (isSceneChanging() || !Director::instance().getRunningScene()) return GameNumber::None;
    for (Node* child : Director::instance().getRunningScene()->getChildren()) {
        if (const auto* scene = dynamic_cast<PBase*>(child)) return scene->getGameNumber();
    }
    return GameNumber::None;
}

void Player::expect(bool condition, const std::string& what) {
    if (!condition) throw UnmetExpectation(describeFailure("expected " + what));
}

void Player::wait(float seconds) {
    // Rounds to whole frames: 0.05 s are 3 frames and 0.4 s are 24.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) runFrame();
}

void Player::waitUntil(const std::string& what, const std::function<bool()>& condition, float limit) {
    // The condition is tested before any frame runs, so one that already holds costs no time. The
    // limit is in game seconds.
    for (const double end = getGameSeconds() + limit; !condition(); runFrame()) {
        if (getGameSeconds() > end) fail(format("waited %.0f s in vain for %s", limit, what.c_str()));
    }
}

void Player::waitForScene(GameNumber scene) {
    waitUntil(Common::getGameName(scene), [scene] { return getScene() == scene; });
    shot(Common::getGameName(scene));
}

void Player::waitUntilSeen(const Thing& thing) {
    waitUntil(thing.getName() + " to show", [&] { return sees(thing); });
}

void Player::waitUntilGone(const Thing& thing) {
    waitUntil(thing.getName() + " to go", [&] { return !sees(thing); });
}

// Ready after 4 frames in a row in which the thing moved less than half a unit, or, for one that
// keeps swaying, after about 60 touchable frames. Both counts start again whenever it cannot be
// touched.
void Player::waitUntilTouchable(const Thing& thing) {
    constexpr int kRestFrames = 4;
    constexpr int kSwayFrames = 60;
    constexpr float kStill = 0.5f;
    Vec2 last{0, 0};
    int touchable = 0;
    int resting = 0;
    waitUntil(thing.getName() + " to be touchable", [&] {
        if (!canTouch(thing)) {
            touchable = resting = 0;
            return false;
        }
        const Vec2 now = centreOf(thing);
        resting = glm::distance(std::exchange(last, now), now) < kStill ? resting + 1 : 0;
        return resting >= kRestFrames || ++touchable >= kSwayFrames;
    });
}

void Player::requireOnScreen(Vec2 point) {
    if (!getPlayArea().contains(point))
        fail(format("a finger cannot reach (%.0f, %.0f): it is off the screen", point.x, point.y));
}

void Player::pushHintAway() {
    const auto* hint = lookFor<RecipeHint>();
    if (!hint || !hint->isHintIn()) return;
    // Where the panel hangs, whether or not it has arrived: no button of the scene is there.
    const Vec2 spot{look("hintboardNode").convertToWorldSpace({0, 0}).x, getPlayArea().top() - kHintDepth};
    // Goes to `Input` directly, because `press` would call this method again.
    Input::instance().press(kFinger, finger_ = spot);
    runFrame();
    lift();
}

void Player::press(Vec2 point) {
    requireOnScreen(point);
    // Has to come before `finger_` is set, since pushing the hint away moves the finger and lifts
    // it.
    pushHintAway();
    Input::instance().press(kFinger, finger_ = point);
    runFrame();
}

void Player::grab(const Thing& thing) {
    // The place is worked out anew for each try, as the thing may have moved. There is at least
    // one, because `grabAt` has just waited for the thing to be touchable.
    grabAt(thing, [&] { return findPlacesToTouch(thing).front(); });
}

bool Player::tryToGrab(const Thing& thing, Vec2 point) {
    // Held for the length of the press, which may take the node out of the scene.
    const RefPtr<Node> node = &look(thing);
    press(point);
    // On success the finger stays down for the gesture that follows. Otherwise something else took
    // the touch, and the finger is lifted before another try.
    if (QoBase::convertToQoBase(node)->isTouching()) return true;
    lift();
    return false;
}

void Player::grabAt(const Thing& thing, const std::function<Vec2()>& point) {
    waitUntil(thing.getName() + " to take a touch", [&] {
        waitUntilTouchable(thing);
        if (tryToGrab(thing, point())) return true;
        wait(kSecondsBetweenTries);
        return false;
    });
}

void Player::slideTo(Vec2 point, float speed) {
    requireOnScreen(point);
    const Vec2 from = finger_;
    // At 600 units a second the finger covers 10 a frame, so 100 units take 10 steps. The least is
    // 1, which avoids dividing by 0 when the finger is already there.
    const float steps = std::max(1.f, std::ceil(glm::distance(from, point) / (speed * kFrameSeconds)));
    for (int step = 1; step <= static_cast<int>(steps); ++step) {
        // Reckoned from the start and not from the last step, so that rounding errors do not add
        // up.
        Input::instance().move(kFinger, finger_ = from + (point - from) * (static_cast<float>(step) / steps));
        runFrame();
    }
}

void Player::steer(const Thing& carried, Vec2 point) {
    constexpr float kLiftSeconds = 0.2f;
    constexpr int kCorrections = 2;
    // Held weakly, as the game may delete the thing while it is carried; the loop then ends.
    const WeakPtr<Node> node = &look(carried);
    wait(kLiftSeconds);
    for (int i = 0; i < kCorrections && node && node->getParent(); ++i) {
        // Moves the finger by what the thing itself still lacks: with the finger at 110, the thing
        // at 100 and the goal at 300, the finger goes to 310. The second round makes up for what
        // is left.
        slideTo(finger_ + point - node->getParent()->convertToWorldSpace(node->getPosition()));
    }
}

void Player::circle(Vec2 centre, float degrees, float speed) {
    const Vec2 arm = finger_ - centre;
    const float radius = glm::length(arm);
    // The length of the arc over the way of one frame, plus 1: half a turn at radius 100 is 314
    // units, at 10 a frame 32 steps.
    const int steps = 1 + static_cast<int>(std::abs(toRadians(degrees)) * radius / (speed * kFrameSeconds));
    for (int step = 1; step <= steps; ++step) {
        const float angle =
            std::atan2(arm.y, arm.x) - toRadians(degrees) * static_cast<float>(step) / static_cast<float>(steps);
        // The angle is subtracted, so with y pointing up, positive degrees turn clockwise.
        slideTo(centre + Vec2{std::cos(angle), std::sin(angle)} * radius, speed);
    }
}

void Player::lift() {
    Input::instance().lift(kFinger, finger_);
    runFrame();
}

// The wait is the same with and without pictures, so that they show the very run that is tested.
void Player::liftAndShoot(const std::string& label) {
    lift();
    wait(kSettleSeconds);
    shot(label);
}

void Player::tapAt(Vec2 point) {
    press(point);
    wait(kTapSeconds);
    liftAndShoot("tap");
}

void Player::tap(const Thing& thing) {
    grab(thing);
    wait(kTapSeconds);
    liftAndShoot("tap " + thing.getName());
}

void Player::swipe(Vec2 from, Vec2 to, float speed) {
    press(from);
    slideTo(to, speed);
    liftAndShoot("swipe");
}

void Player::drag(const Thing& prop, const Thing& target) {
    grab(prop);
    // Brings the finger to the target's centre, so the prop keeps whatever offset it has from the
    // finger. `dragOnto` brings the prop's own position there.
    slideTo(centreOf(target));
    liftAndShoot("drag " + prop.getName());
}

void Player::drag(const Thing& prop, Vec2 point) {
    grab(prop);
    slideTo(point);
    liftAndShoot("drag " + prop.getName());
}

void Player::dragOnto(const Thing& prop, const Thing& target) {
    waitUntilTouchable(prop);
    // Pinned to one node before the grab, since a search by name could find another one once the
    // prop has been lifted.
    Node* carried = &look(prop);
    grab(carried);
    steer(carried, centreOf(target));
    liftAndShoot("drag " + prop.getName());
}

void Player::turn(const Thing& thing, float degrees) {
    grab(thing);
    Node& node = look(thing);
    // Circles around the node's position, which need not be the middle of its bounds, at half the
    // usual speed.
    circle(node.getParent()->convertToWorldSpace(node.getPosition()), degrees, kFingerSpeed / 2);
    liftAndShoot("turn " + thing.getName());
}

void Player::pressBackKey() {
    Input::instance().releaseKey(KeyCode::Back);
    wait(kSettleSeconds);
    shot("back key");
}

}
