// Cuts each chosen fruit three ways, and sends it off with Next.
#include "tests/autoplay/Cooking.h"

namespace pellora {
namespace {

// The wait before this pause ends as soon as a new fruit node exists, wherever that node is by
// then.
constexpr float kArrivalSeconds = 1.5f;
/// From the board's middle.
constexpr Vec2 kSwipes[][2] = {{{-330, 380}, {330, 60}}, {{60, 480}, {0, -60}}, {{-400, 90}, {400, 200}}};

const ModulePlay play(GameNumber::CutFruit, [](Player& player, const Plan& plan) {
    const auto findFruit = [] { return Thing("fruitLayer").find(); };
    // The fruit cut last. Without it, the next round could take the same node, still there after
    // Next, for a new fruit. In the first round it is empty, so whichever fruit is found will do.
    WeakPtr<Node> done;
    for (size_t i = 0; i < plan.p906FruitInfo.size(); ++i) {
        player.waitUntil("a whole fruit", [&] { return findFruit() && findFruit() != done.get(); });
        done = findFruit();
        player.wait(kArrivalSeconds);
        const Vec2 board = player.centreOf("cutboard");
        for (const auto& [from, to] : kSwipes) player.swipe(board + from, board + to);
        player.waitUntilTouchable("next");
        player.tap("next");
    }
});

}
}
