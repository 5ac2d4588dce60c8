#include "ZuFramework/toolkit/QoButton.h"

#include <span>

#include "ZuFramework/utils/QoUtils.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

constexpr int kTitleZOrder = 1;

// A scale as a multiple of the button's own, and the time to reach it.
struct ScaleStep {
    float seconds;
    float x;
    float y = x;
};

constexpr ScaleStep kBounce[] = {{0.1f, 1.2f}, {0.1f, 1}, {0.1f, 1.15f}, {0.1f, 1}, {0.1f, 1.1f}, {0.1f, 1}};
constexpr ScaleStep kSlideOffBounce[] = {{0.1f, 1.2f}, {0.1f, 1}, {0.1f, 1.12f}, {0.1f, 1}, {0.1f, 1.05f}, {0.1f, 1}};
constexpr ScaleStep kLiftBounce[] = {{0.07f, 1.2f}, {0.1f, 1}, {0.08f, 1.1f}, {0.1f, 1}, {0.09f, 1.05f}, {0.1f, 1}};
constexpr ScaleStep kSquash[] = {{0.1f, 1.1f, 0.8f}};
constexpr ScaleStep kBreath[] = {{1, 0.8f}, {1, 1}};
constexpr ScaleStep kWobble[] = {{1, 0.95f, 1}, {1, 1, 0.95f}};
constexpr float kIdleBouncePause = 5;

constexpr Vec2 kJumpHeight{0, 5};
constexpr float kJumpStepSeconds = 0.3f;
constexpr int kJumpCount = 3;
constexpr float kJumpPause = 3;

Action* scaleThrough(std::span<const ScaleStep> steps, float scale) {
    std::vector<Action*> actions;
    for (const ScaleStep& step : steps) actions.push_back(act::scaleTo(step.seconds, scale * Vec2{step.x, step.y}));
    return act::sequence(actions);
}

Action* makeIdleCycle(QoButton::NormalAniType type, float scale) {
    using enum QoButton::NormalAniType;
    switch (type) {
        case Bounce: return act::sequence({act::delay(kIdleBouncePause), scaleThrough(kBounce, scale)});
        case Breathe: return scaleThrough(kBreath, scale);
        case Wobble: return scaleThrough(kWobble, scale);
        default: return nullptr;
    }
}

}

QoButton* QoButton::create() {
    return make<QoButton>();
}

QoButton* QoButton::create(const std::string& file) {
    QoButton* button = create();
    button->initWithFile(file);
    return button;
}

void QoButton::onEnterTransitionDidFinish() {
    QoSpriteImageView::onEnterTransitionDidFinish();
    saveCurrentScale();
    playNormalAni();
    setClickAniType(clickAniType_);
}

// A squashing button is movable only to hear of the finger sliding off it; it never moves.
QoButton* QoButton::setClickAniType(ClickAniType type) {
    clickAniType_ = type;
    if (type == ClickAniType::Squash && isRunning()) setMoveAble(true);
    return this;
}

void QoButton::setNormalAniType(NormalAniType type) {
    normalAniType_ = type;
    if (isRunning()) playNormalAni();
}

void QoButton::playNormalAni() {
    stopActionByTag(kIdleTag);
    if (Action* cycle = makeIdleCycle(normalAniType_, getSavedScale())) runAction(act::forever(cycle), kIdleTag);
}

bool QoButton::playClickAniScale() {
    if (getActionByTag(kClickBounceTag)) return false;
    stopActionByTag(kIdleTag);
    stopActionByTag(kJumpTag);
    runAction(thenIdle(scaleThrough(kBounce, getSavedScale())), kClickBounceTag);
    return true;
}

void QoButton::playJumpAni() {
    stopActionByTag(kIdleTag);
    const auto move = [](Vec2 offset) { return act::moveBy(kJumpStepSeconds, offset); };
    Action* jump = act::sequence({move(kJumpHeight), move(-kJumpHeight), move(-kJumpHeight), move(kJumpHeight)});
    runAction(act::forever(act::sequence({act::repeat(jump, kJumpCount), act::delay(kJumpPause)})), kJumpTag);
}

Action* QoButton::thenIdle(Action* action) {
    return act::sequence({action, act::call([this] { playNormalAni(); })});
}

void QoButton::squash() {
    pressed_ = true;
    stopActionByTag(kReleaseBounceTag);
    runAction(scaleThrough(kSquash, getSavedScale()), kSquashTag);
}

void QoButton::bounceBack(Action* bounce) {
    pressed_ = false;
    stopActionByTag(kReleaseBounceTag);
    runAction(bounce, kReleaseBounceTag);
}

bool QoButton::doEventTouchAble(Node* node, QoTouchEvent& event) {
    if (clickAniType_ == ClickAniType::Squash) {
        stopActionByTag(kIdleTag);
        squash();
    }
    return QoSpriteImageView::doEventTouchAble(node, event);
}

bool QoButton::doEventWillMoveTo(Node* node, QoTouchEvent& event) {
    if (clickAniType_ != ClickAniType::Squash) return QoSpriteImageView::doEventWillMoveTo(node, event);
    const bool inside = containsTouchLocation(event.touch);
    if (inside && !pressed_) squash();
    if (!inside && pressed_) bounceBack(scaleThrough(kSlideOffBounce, getSavedScale()));
    QoSpriteImageView::doEventWillMoveTo(node, event);
    return false;
}

void QoButton::doEventClick(Node* node, QoTouchEvent& event) {
    if (clickAniType_ == ClickAniType::Bounce && !playClickAniScale()) return;
    if (!clickSoundName_.empty()) QoUtils::playEffect(clickSoundName_);
    QoSpriteImageView::doEventClick(node, event);
}

void QoButton::doEventTouchEnded(Node* node, QoTouchEvent& event) {
    if (clickAniType_ == ClickAniType::Squash && pressed_)
        bounceBack(thenIdle(scaleThrough(kLiftBounce, getSavedScale())));
    QoSpriteImageView::doEventTouchEnded(node, event);
}

void QoButton::setTitle(const std::string& text) {
    checkLabelControl();
    title_->setString(text);
    title_->setVisible(!text.empty());
}

void QoButton::setTitle(const std::string& text, const std::string& fontFile, float fontSize, Color color) {
    if (title_) return;
    addTitle(make<Label>(text, fontFile, fontSize));
    title_->setTextColor(color);
}

// There is one system font, whatever its name.
void QoButton::setTitleSystemFont(const std::string& text, const std::string&, float fontSize, Color color) {
    setTitle(text, "", fontSize, color);
}

void QoButton::setTitleFont(const std::string& fontFile) {
    checkLabelControl();
    title_->setFontFile(fontFile);
}

void QoButton::setTitleFontSize(float size) {
    checkLabelControl();
    title_->setFontSize(size);
}

void QoButton::setTitleColor(Color color) {
    checkLabelControl();
    title_->setColor(color);
}

void QoButton::checkLabelControl() {
    if (title_) return;
    addTitle(make<Label>());
    title_->setVisible(false);
}

void QoButton::addTitle(Label* label) {
    title_ = label;
    title_->setPosition(getContentSize().center());
    getProtectedNode()->addChild(title_, kTitleZOrder);
}

}
