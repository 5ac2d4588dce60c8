/*
 * Empties a bowl into a glass with a single chain of delays worked out beforehand. The glass's
 * children decide how many pieces fly, one to each place, and the sum of their intervals tells the
 * bowl when to straighten and go home. The flying pieces are throwaway sprites; what stays in the
 * glass is the place itself, which takes on the piece's picture.
 */
#include "app/steps/kit/GlassPour.h"

#include "ZuFramework/services/InteractiveAnimation.h"
#include "app/characters/HyUtils.h"
#include "app/characters/NubaUtils.h"
#include "app/core/Common.h"
#include "app/core/Pictures.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr float kPieceInterval = 0.15f;
constexpr float kJumpSeconds = 0.3f;
constexpr float kJumpHeight = 30;
constexpr float kFallSpeed = 500;
constexpr float kStraightenSeconds = 0.2f;
constexpr int kReturningZOrder = 160;

struct Flight {
    Node* parent;
    Vec2 start;
    Vec2 top;
};

void throwPiece(const std::string& picture, const Flight& flight, QoSprite* place, float delay) {
    // Start, top and landing must share one space, that of flight.parent, because the piece is
    // added there.
    const Vec2 landing = place->getPositionInNode(flight.parent);
    const float fall = HyUtils::getRelativityTime(flight.top, landing, kFallSpeed);
    // The landing runs much later than this call, so it is guarded by the place, which it touches.
    const auto land = guarded(place, [place, picture] {
        place->setVisible(true);
        place->loadSpriteTexture(picture);
        Common::sound.play("P001:sfx_04");
    });

    QoSprite* piece = QoSprite::create(picture);
    piece->setPosition(flight.start);
    piece->setScaleXY(place->getScaleXY());
    // Hidden until its delay is over; otherwise all the waiting pieces would lie at the start
    // point from the beginning.
    piece->setVisible(false);
    flight.parent->addChild(piece);
    piece->runAction(
        act::sequence({act::delay(delay), act::show(), act::jumpTo(kJumpSeconds, flight.top, kJumpHeight),
                       act::spawn({act::moveTo(fall, landing), act::rotateTo(fall, place->getRotationXY())}),
                       act::call(land), act::removeSelf()}));
}

/// Answers the seconds until the bowl is empty.
float throwPieces(int fruit, const Flight& flight, const Node* glass) {
    // Three places give delays of 0, 0.15 and 0.3 and the answer 0.45. The last pieces may still
    // be in the air then, as the answer counts throws and not landings. A glass without children
    // gives 0.
    float delay = 0;
    for (Node* place : glass->getChildren()) {
        throwPiece(pictures::fruitPiece(fruit), flight, static_cast<QoSprite*>(place), delay);
        delay += kPieceInterval;
    }
    return delay;
}

void returnBowl(QoLayerJson* layout, QoSprite* bowl, float delay, const props::Callback& done) {
    // The copy is what the player sees, so it is the copy that changes layers, and it does so just
    // before the flight home.
    const auto comeOut = [=] { NubaUtils::layerChange(props::getCopy(bowl), layout, kReturningZOrder); };
    bowl->runAction(act::sequence({act::delay(delay), act::rotateTo(kStraightenSeconds, 0), act::call(comeOut)}));
    // The delay matches the sequence above: after 0.45 seconds of pouring and 0.2 of
    // straightening, the bowl leaves at 0.65.
    InteractiveAnimation::move(bowl, ZuAniTypeMove::Quick, bowl->getSavedPosition(), delay + kStraightenSeconds, 0, {},
                               1, {}, [=] {
                                   props::showPropAgain(bowl);
                                   done();
                               });
}

}

void pourIntoGlass(QoLayerJson* layout, QoSprite* bowl, int glass, Node* inside, props::Callback done) {
    const Node* start = layout->getSubNode(format("bowlPos%d_1", glass));
    const Node* top = layout->getSubNode(format("bowlPos%d_2", glass));
    // The copy goes into the machine before the pieces are added to the same parent.
    NubaUtils::layerChange(props::getCopy(bowl), inside);
    const Flight flight{inside, NubaUtils::getPositionInNode(start, inside), NubaUtils::getPositionInNode(top, inside)};
    const float seconds = throwPieces(bowl->getTag(), flight, layout->getSubNode(format("glass%d", glass)));
    returnBowl(layout, bowl, seconds, done);
}

}
