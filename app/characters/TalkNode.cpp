/*
 * Plays a talk as a chain of clips, typed text and taps. show() gathers the lines, clears away any
 * talk in progress and starts dialog(), whose clip leads to playTalkInAni(), where a line is
 * taken, typed and spoken. A tap during the typing shows the whole line; a later one acts on the
 * line's effect, which brings the next line or starts a scene. When no line is waiting, hide()
 * plays the way out and then calls the callback. takesTaps_ holds taps back during the clips, and
 * line_ is the line being spoken.
 */
#include "app/characters/TalkNode.h"

#include <functional>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/Nuba.h"
#include "app/characters/RichTextExtend.h"
#include "app/core/Common.h"
#include "app/core/Stage.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"

namespace pellora {
namespace {

/// By talk type.
constexpr const char* kKeyPrefixes[] = {"FirstInGame",        "FirstFollowMenu", "FirstFinishingGame", "FirstInDeco",
                                        "FirstFinishingDeco", "Upgrade",         "EveryDay",           "OpenGame"};

constexpr float kTextWidth = 450;
constexpr float kBoardPadding = 40;
// Both from the board's top left corner.
constexpr Vec2 kTextOffset{70, -40};
constexpr Vec2 kDonutOffset{20, 0};
constexpr float kStretchSeconds = 0.4f;

// Lets isBoardStretching() find the stretch, and abandonTalk() stop it before it can start the
// typing of a dropped line.
constexpr int kStretchTag = 1;
constexpr int kWaitClipTag = 777;
constexpr char kTypingWatch[] = "typingWatch";
/// Nuba's gift: the hearts appear at this event of the animation, and the child waits for them.
constexpr char kGiftAnimation[] = "aniGivestart";
constexpr char kGiftEvent[] = "give";

// Counts from 01 up to the first number without lines, so groups need numbers without gaps: with
// 01, 02 and 04 the answer is 2, and a random talk never picks 04.
int countGroups(const char* prefix) {
    int count = 0;
    while (!TalkTemplate::Lis(format("%s:%02d", prefix, count + 1)).empty()) ++count;
    return count;
}

void takeTouches(QoBase& node, QoBase::TouchQuestion began, QoBase::TouchQuestion moved, QoBase::TouchCallback ended) {
    node.noClickMoveEffect();
    node.setCustomizeTouchRect(Rect::of({}, View::instance().getWinSize()), false);
    node.setOnTouchAble(std::move(began));
    node.setOnWillMoveTo(std::move(moved));
    node.setOnTouchEnded(std::move(ended));
}

}

// The order matters: initNuba() hangs the character in the layout, and initEvent() needs the
// skeleton that initNuba() fetches.
TalkNode::TalkNode() {
    setName("talk");
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0, 0});
    initJson();
    initNuba();
    initEvent();
    // Goes on all the time, because the stretch changes the board's scale bit by bit and the text
    // has to keep to its upper edge.
    schedule("autoFitContentSchedule", 0, [this](float) { autoFitContent(); });
    setVisible(false);
}

void TalkNode::initJson() {
    layout_ = &requireCentredLayout(kLayoutFile);
    addChild(layout_);
    layout_->getSubLabel("Text")->setString("");
    board_ = layout_->getSubSprite("talkboard");
    richText_ = make<RichTextExtend>()->setAutoLineFeed(kTextWidth);
    layout_->getSubNode("content")->addChild(richText_);
}

void TalkNode::initNuba() {
    nuba_ = Nuba::create(GameNumber::None);
    nuba_->loadClothes();
    nuba_->clearClothByType("item");
    layout_->getSubNode("nuba")->addChild(nuba_);

    skeleton_ = nuba_->getNubaSk();
    skeleton_->playAnimation("aniIdle", true);
    skeleton_->setCompleteListener([this](int track, int) { onAniCompleteCallback(track); });
    skeleton_->setEventListener([this](int, const Animation::Key& event) {
        if (event.name == kGiftEvent) createHeart();
    });
}

void TalkNode::initEvent() {
    setTouchEvent(false);
    takeTouches(*this, std::bind_front(&TalkNode::onTouchBegan, this), std::bind_front(&TalkNode::onTouchMoved, this),
                std::bind_front(&TalkNode::onTouchEnded, this));
    takeTouches(*skeleton_, std::bind_front(&TalkNode::onTouchNubaBegan, this),
                std::bind_front(&TalkNode::onTouchNubaMoved, this), std::bind_front(&TalkNode::onTouchNubaEnded, this));
    // The skeleton's touch area is the whole window too, so while enabled it could take the taps
    // meant for the dialog.
    skeleton_->setEnabled(false, true);
}

void TalkNode::autoFitContent() {
    // Takes the board's position as its bottom left corner. A board at y = 100 that is 200 high
    // and scaled to 1.5 has its top at 400, which puts the text at 360.
    const Vec2 topLeft = board_->getPosition() + Vec2{0, board_->getScaleY() * board_->getContentSize().height};
    richText_->getParent()->setPosition(topLeft + kTextOffset);
    layout_->getSubSprite("donut")->setPosition(topLeft + kDonutOffset);
}

// ---- Opening and closing

void TalkNode::setContent(const char* prefix, int group) {
    // Without any group the number stays -1, and the loop below looks for a key such as
    // "Upgrade:-1:01".
    if (const int groups = countGroups(prefix); group == kRandomGroup && groups > 0) {
        group = Random::shared().between(1, groups);
    }
    // Ends at the first missing number, so rows after a gap are not read.
    for (int number = 1;; ++number) {
        const std::string key = format("%s:%02d:%02d", prefix, group, number);
        if (!TalkTemplate::has(key)) return;
        const TalkTemplate& row = TalkTemplate::get(key);
        waitingLines_.push_back({row.text, row.effect, row.aniName, row.sound});
    }
}

void TalkNode::show(TalkType type, Node* target, Callback onClosed, int group) {
    // The type is the index, so the prefixes must keep the order of the enum: Upgrade is 5 and
    // picks the sixth.
    const auto index = static_cast<std::size_t>(type);
    if (index >= std::size(kKeyPrefixes)) return;
    // A talk without lines leaves the one in progress alone; one with lines replaces it.
    std::deque<TextContent> unsaid = std::exchange(waitingLines_, {});
    setContent(kKeyPrefixes[index], group);
    if (waitingLines_.empty()) {
        waitingLines_ = std::move(unsaid);
        return;
    }

    // Leaves waitingLines_ alone, which by now holds the new talk.
    abandonTalk();
    // Tells onSpotlightTap() that the tap it passed on has started another talk.
    ++talksShown_;
    type_ = type;
    onClosed_ = std::move(onClosed);
    updateTipsNode(target);
    dialog();
}

void TalkNode::abandonTalk() {
    layout_->stopAllAnimation();
    board_->stopActionByTag(kStretchTag);
    reset();
    stopSpotlight();
    spotlightReady_ = false;
    // Lists just the hearts not yet given. Those in flight have left hearts_ and go on to the
    // counter.
    for (QoSprite* heart : std::exchange(hearts_, {})) heart->removeFromParent();

    stopRunning();
    // The run may have been cut short anywhere between the middle and the place aside.
    nuba_->setPosition({0, 0});
    skeleton_->setEnabled(false, true);
    playAlone("aniIdle", true);
}

void TalkNode::dialog() {
    setTouchEvent(false);
    setVisible(true);
    Common::sound.play("P041:sfx_01");
    layout_->playFramesThen("nubaIn", [this] { playTalkInAni(); });
}

void TalkNode::hide() {
    Common::sound.stop(line_.sound);
    playTalkOutAni([this] {
        layout_->playFramesThen("nubaOut", [this] {
            // Comes before the callback, since a show() in there makes the dialog visible again.
            setVisible(false);
            onDialogCallback();
        });
    });
}

void TalkNode::onDialogCallback() {
    // A copy, since the callback may show another talk.
    if (const Callback onClosed = onClosed_) onClosed();
}

void TalkNode::onExit() {
    Common::sound.stop(line_.sound);
    stopRunning();
    QoLayer::onExit();
}

// ---- From line to line

void TalkNode::playTalkInAni() {
    if (waitingLines_.empty()) return hide();
    takeNextLine();
    // Set in one step, as the board is only now coming in; showText() stretches a board that is
    // already there.
    board_->setScaleY(prepareText());
    layout_->playFramesThen("talkIn", [this] {
        setTouchEvent(true);
        startTyping();
        speak();
    });
}

void TalkNode::playTalkOutAni(Callback done) {
    setTouchEvent(false);
    layout_->stopAllAnimation();
    layout_->playFramesThen("talkOut", std::move(done));
}

void TalkNode::showText() {
    if (waitingLines_.empty()) return hide();
    takeNextLine();
    Action* stretch = act::ease(act::scaleTo(kStretchSeconds, {1, prepareText()}), easing::kBackIn);
    board_->runAction(act::sequence({stretch, act::call([this] { startTyping(); })}), kStretchTag);
    // The voice starts along with the stretch, 0.4 seconds before the typing.
    speak();
}

void TalkNode::takeNextLine() {
    // Has to come first: it stops the old line's sound by the key in line_, which the next step
    // overwrites. The queue must not be empty, which each caller checks.
    reset();
    line_ = std::move(waitingLines_.front());
    waitingLines_.pop_front();
}

float TalkNode::prepareText() {
    richText_->renderHTML(line_.text, true);
    // With a board 200 high, a text of 160 gives (160 + 40) / 200 = 1, and one of 260 gives 1.5.
    return (richText_->getContentSize().height + kBoardPadding) / board_->getContentSize().height;
}

void TalkNode::startTyping() {
    richText_->print();
    schedule(kTypingWatch, 0, [this](float dt) { updateCheckIsPrint(dt); });
}

void TalkNode::updateCheckIsPrint(float /*dt*/) {
    if (richText_->isPrint()) return;
    // Without this, each further call would start another loop of the waiting clip.
    unschedule(kTypingWatch);
    layout_->loopFrames("talkWait")->setTag(kWaitClipTag);
    layout_->getSubSprite("wait")->setVisible(true);
}

void TalkNode::speak() {
    skeleton_->playAnimation(line_.animation, true);
    if (hasSoundKey(line_.sound)) Common::sound.play(line_.sound);
}

void TalkNode::reset() {
    Common::sound.stop(line_.sound);
    line_ = {};
    richText_->clear();
    unschedule(kTypingWatch);
    layout_->stopActionByTag(kWaitClipTag);
    layout_->getSubSprite("wait")->setVisible(false);
}

bool TalkNode::isBoardStretching() const {
    return board_->getActionByTag(kStretchTag) != nullptr;
}

// ---- Taps

bool TalkNode::onTouchBegan(Node* /*node*/, QoTouchEvent& event) {
    // A tap that comes too early is still taken, so it does not reach the screen beneath.
    if (!takesTaps_ || isBoardStretching()) return true;

    if (spotlightReady_ && isTutorial()) {
        onSpotlightTap(event.touch);
    } else if (richText_->isPrint()) {
        showTextToEnd();
    } else if (skeleton_->getPlayingAnimationName() == "aniGiveidle" && type_ == TalkType::EveryDay &&
               !hearts_.empty()) {
        // Stays off until the next line has come in, after the character has run back.
        setTouchEvent(false);
        Common::sound.play("P041:sfx_04");
        playHeartAni();
    } else {
        playLineEffect();
    }
    return true;
}

void TalkNode::showTextToEnd() {
    if (!isBoardStretching()) richText_->renderHTML(line_.text, false);
}

void TalkNode::playLineEffect() {
    const std::string& effect = line_.effect;
    if (effect == "null") {
        showText();
    } else if (effect == "showAge") {
        playTalkOutAni([this] { playTalkInAni(); });
    } else if (effect == "clap") {
        // The dialog's taps stay off here. The skeleton takes the tap that ends the applause, and
        // the run back leads to the next line.
        playTalkOutAni([this] { runAside("aniClapstart", "aniClapidle"); });
    } else if (effect == "gift") {
        // Hearts are made only at this event, and the tap that hands them out needs a filled
        // hearts_.
        skeleton_->requireEvent(kGiftAnimation, kGiftEvent);
        playTalkOutAni([this] { runAside(kGiftAnimation, "aniGiveidle", [this] { playRenderAni(); }); });
    } else if (effect == "hideDialog") {
        // The next step is a tap in the spotlight: onSpotlightTap() decides whether the character
        // comes back with the lines that are left.
        playTalkOutAni([this] { layout_->playFramesThen("nubaOut", [this] { playRenderAni(); }); });
    } else if (effect == "upgrade") {
        playRenderAni();
        showText();
    }
}

}
