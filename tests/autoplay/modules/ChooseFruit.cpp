// Fills Nuba's dish from the fridge: the first fruit by a drag, the others by taps.
#include "engine/core/Text.h"
#include "tests/autoplay/Cooking.h"

namespace pellora {
namespace {

constexpr float kLandingSeconds = 0.4f;

const ModulePlay play(GameNumber::ChooseFruit, [](Player& player, const Plan& plan) {
    player.waitUntilTouchable("next");
    bool first = true;
    for (const int fruitId : plan.p906FruitInfo) {
        const Thing fruit = format("fridge/fruit%d", fruitId);
        std::exchange(first, false) ? player.drag(fruit, "dishhit") : player.tap(fruit);
        player.wait(kLandingSeconds);
    }
    player.shot("chosen fruit");
    player.tap("next");
});

}
}
