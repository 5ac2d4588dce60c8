/*
 * Finds each planned decoration on the shelf by its picture, scrolls it into view and puts it on
 * the dessert. Taps and drags take turns so that both ways are played, and the game's own list of
 * decorations tells when one has landed.
 */
#include <algorithm>

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/GameManager.h"
#include "engine/core/Text.h"
#include "tests/autoplay/modules/Toppings.h"

namespace pellora {

Node* scrollToDecoration(Player& player, int decoration) {
    constexpr float kHighest = 540, kLowest = 80, kStroke = 150, kSlowly = 300;
    constexpr int kMostStrokes = 6;
    const auto icons = Player::lookFor([icon = format("game/deco/icon/icon_deco%d.png", decoration)](Node& node) {
        const auto* sprite = dynamic_cast<QoSprite*>(&node);
        return sprite && sprite->getSpriteFileName() == icon;
    });
    // Exactly one sprite must show this picture: none fails, and so do two.
    player.expect(icons.size() == 1, format("decoration %d on the shelf", decoration));

    for (int strokes = 0; strokes < kMostStrokes; ++strokes) {
        const Vec2 place = player.centreOf(icons.front());
        if (place.y >= kLowest && place.y <= kHighest) return icons.front();
        const Vec2 start{place.x, (kHighest + kLowest) / 2};
        // An icon at y 20 lies too low, so the finger strokes up from 310 to 460; one above 540 is
        // stroked down from 310 to 160.
        player.swipe(start, start + Vec2{0, place.y < kLowest ? kStroke : -kStroke}, kSlowly);
        player.wait(1.5f);
    }
    player.fail(format("decoration %d cannot be scrolled into view", decoration));
}

namespace {

// The first decoration is tapped, the next dragged, and so on in turn.
const ModulePlay play(GameNumber::Decoration, [](Player& player, const Plan& plan) {
    player.waitUntilSeen("next");
    player.wait(1.2f);
    bool tapping = true;
    for (const int decoration : plan.p905DecoIDs) {
        // Skipped before the turn changes, so an empty entry doesn't upset the alternation.
        if (decoration == kNotChosen) continue;
        Node* item = scrollToDecoration(player, decoration);
        if (std::exchange(tapping, !tapping)) {
            player.tap(item);
        } else {
            player.grab(item);
            player.slideTo(player.getFinger() - Vec2{60, 0});
            player.slideTo(player.centreOf(lookAtDessertPart("decoBoxLayer")));
            player.lift();
        }
        // An id that the game has already recorded ends this wait at once.
        player.waitUntil("the decoration to land",
                         [&] { return std::ranges::count(miniGame().p905DecoIDs, decoration) > 0; });
        player.wait(0.3f);
    }
    player.tap("next");
});

}
}
