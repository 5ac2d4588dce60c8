/*
 * Makes one sensible move per call. It reads the current moment from the screen, picks something
 * that suits it, and ends with a short wait that lets the game run on. In modules the moves come
 * from the table of the stage; in the hall an errand decides, and it lasts until another is drawn.
 * Props go through tryOn, which grabs, performs the gesture and lets go, while characters are
 * tapped by position. Haste, errand and whether a prop has answered are all that is kept between
 * calls.
 */
#include "tests/autoplay/monkey/Muddler.h"

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "app/characters/ModelBase.h"
#include "app/characters/Nuba.h"
#include "app/characters/TalkNode.h"
#include "app/core/PBase.h"
#include "app/desserts/DessertBase.h"
#include "app/scenes/P101.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/scene/View.h"
#include "tests/autoplay/Visiting.h"
#include "tests/autoplay/monkey/Whereabouts.h"

namespace pellora {
namespace {

constexpr float kSecondsBetweenMoves = 0.2f;
/// In haste, one move follows the other while the props are still in the air, and some are let go too soon.
constexpr float kHasteChance = 0.5f;
// Applies in haste alone, so with both chances about 15% of grabs slip over all runs.
constexpr float kFumbleChance = 0.3f;
constexpr float kHastySpeed = 12000;
constexpr float kNextChance = 0.15f;
constexpr int kMostItemsOnBoard = 6;
/// Stray taps order enough ice cream. The long desserts come oftener, since bursts mostly leave them half way.
constexpr GameNumber kOrders[] = {GameNumber::ShavedIce, GameNumber::Juice,   GameNumber::IcePop, GameNumber::IcePop,
                                  GameNumber::Cupcake,   GameNumber::Cupcake, GameNumber::Donut,  GameNumber::Donut,
                                  GameNumber::Donut,     GameNumber::Donut};

Thing findProp(const std::string& name) {
    if (name == kScene) return Player::lookFor<PBase>()->getSceneLayout();
    if (name != kDessert) return name;
    const auto desserts =
        Player::lookFor([](Node& node) { return dynamic_cast<DessertBase*>(&node) && Player::canTouch(&node); });
    return desserts.empty() ? nullptr : desserts.front();
}

template <class T>
std::vector<Node*> findAllSeen() {
    return Player::lookFor([](Node& node) { return dynamic_cast<T*>(&node) && Player::sees(&node); });
}

}

// Must be called when the screen changes: an answer remembered from the last module would allow
// next too early.
void Muddler::startAfresh() {
    hasPropAnswered_ = false;
    inHaste_ = dice_.chance(kHasteChance);
    chooseErrand();
}

void Muddler::makeMove() {
    const GameNumber stage = lookAtStage();
    switch (lookAtMoment()) {
        using enum Moment;
        case Play: stage == GameNumber::Hall ? runErrand() : playStage(stage); break;
        case Talk: listen(); break;
        case Question: tryOn(dice_.chance(0.7f) ? "ok" : "cancel"); break;
        case Result: tryOn("photoLayer/close"); break;
        case Menu: chooseFromMenu(); break;
        case BuildMode: decorate(); break;
        case RecipePage: tryOn(dice_.chance(0.5f) ? "play" : "close"); break;
        case Dialog:
            tryOn("close");
            chooseErrand();
            break;
        case Loading:
        case Fade:
        case Outro: break;
    }
    // The wait comes even when nothing could be done, so loading and fades get their frames. In
    // haste it is 1 to 4 frames.
    player_.wait(inHaste_ ? dice_.between(1, 4) * Player::kFrameSeconds : kSecondsBetweenMoves);
}

void Muddler::playStage(GameNumber stage) {
    // If next is not drawn or cannot be touched, an ordinary move is tried instead.
    if (hasPropAnswered_ && dice_.chance(kNextChance) && tryOn("next")) return;
    const std::vector<Move>& moves = getMoves(stage);
    if (moves.empty()) return;
    // Draws with repetition, as many times as there are moves. Some may be missed in one call; a
    // later call can still hit them.
    for (std::size_t tries = 0; tries < moves.size(); ++tries) {
        if (!tryMove(dice_.oneOf(moves))) continue;
        hasPropAnswered_ = true;
        return;
    }
}

void Muddler::listen() {
    // The cast relies on the Talk moment, which is reported when this node is seen. If the talk
    // waits for no particular node, a tap in the middle of the window does.
    Node* awaited = static_cast<TalkNode&>(player_.look("talk")).getAwaitedNode();
    player_.press(awaited ? player_.centreOf(awaited) : View::instance().getWinSize().center());
    player_.lift();
}

// ---- The hall

void Muddler::chooseErrand() {
    using enum Errand;
    // Serve fills 6 of the 11 places, as it is the errand that leads to desserts.
    constexpr Errand kErrands[] = {Serve,    Serve,   Serve,  Serve,    Serve,    Serve,
                                   ReadBook, DressUp, GoHome, Decorate, TakePhoto};
    errand_ = dice_.oneOf(kErrands);
}

void Muddler::runErrand() {
    // If the button cannot be touched yet, this opens the menu that holds it, and a later call
    // with the same errand taps it.
    const auto tapInPopupMenu = [this](const char* button) { tryOn(findButton(button)) || tryOn(findButton("menu")); };
    // The key counts as true when unset. Until it is false, the book and the decorating are passed
    // over and another errand is drawn.
    const bool isAllOpen = !Settings::instance().getBool(P101::kFirstDessertKey, true);
    switch (errand_) {
        using enum Errand;
        case Serve: tapOneOf(findAllSeen<ModelBase>()); break;
        case DressUp: tapOneOf(findAllSeen<Nuba>()); break;
        case ReadBook: isAllOpen ? void(tryOn("menuProgressback")) : chooseErrand(); break;
        case Decorate: isAllOpen ? void(tryOn("change")) : chooseErrand(); break;
        case GoHome: tapInPopupMenu("home"); break;
        case TakePhoto: tapInPopupMenu("camera"); break;
    }
}

void Muddler::chooseFromMenu() {
    // With another errand in mind the menu is in the way and gets closed. One time in ten this
    // happens to Serve as well, so orders are sometimes abandoned.
    if (errand_ != Errand::Serve || dice_.chance(0.1f)) {
        tryOn(dice_.chance(0.5f) ? "exit" : "board/close");
    } else {
        tryOn(std::string("board/") + dessertWord(dice_.oneOf(kOrders)));
    }
}

void Muddler::decorate() {
    // Drops the Decorate errand, or the hall would send the monkey straight back here after
    // leaving.
    errand_ = Errand::Serve;
    if (dice_.chance(0.1f) && tryOn("back")) return;
    if (dice_.chance(0.7f) && tryMove({"smallboard_%d", {}, kMostItemsOnBoard})) return;
    const auto hammers = Player::lookFor([](Node& node) { return node.getName().starts_with("hammer"); });
    tryOn(dice_.oneOf(hammers));
}

// ---- The finger

bool Muddler::tryMove(const Move& move) {
    // The number is drawn from 1 to count. Names without a placeholder ignore it.
    return tryOn(findProp(format(move.prop, dice_.between(1, move.count))), move.gesture);
}

// True means that the prop took the finger, not that the gesture achieved anything; a slip counts
// too.
bool Muddler::tryOn(const Thing& prop, const Move::Gesture& gesture) {
    // The reference keeps the node alive through the gesture, during which frames run and the game
    // may remove it from the scene.
    const RefPtr<Node> node = prop.find();
    if (!node || !Player::canTouch(node.get())) return false;
    // Mostly near its middle. A prop may be choosy about where it is held, though.
    const std::vector<Vec2> places = player_.findPlacesToTouch(node.get());
    if (!player_.tryToGrab(node.get(), dice_.chance(0.7f) ? places.front() : dice_.oneOf(places))) return false;
    if (inHaste_ && dice_.chance(kFumbleChance)) {
        // A slip goes up to 60 units along either axis, in place of the gesture.
        const Vec2 slip = dice_.pointIn({-60, -60, 120, 120});
        player_.slideTo(heldInside(player_.getFinger() + slip, Player::getPlayArea()));
    } else if (gesture) {
        gesture({player_, dice_, *node, inHaste_ ? kHastySpeed : Player::kFingerSpeed});
    }
    player_.lift();
    return true;
}

void Muddler::tapOneOf(const std::vector<Node*>& characters) {
    if (characters.empty()) return;
    // Presses at a random point of the bounds without asking whether the character can be touched
    // there.
    player_.press(heldInside(dice_.pointIn(player_.boundsOf(dice_.oneOf(characters))), Player::getPlayArea()));
    player_.lift();
}

}
