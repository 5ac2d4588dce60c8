/*
 * Scrolls a row of cups sideways until the planned one is close enough to the middle of the
 * screen, then taps it and moves on with "next".
 */
#include <algorithm>

#include "app/core/Common.h"
#include "engine/core/Text.h"
#include "engine/scene/View.h"
#include "tests/autoplay/modules/Machines.h"

namespace pellora {

std::string findCup(Player& player, int cup) {
    constexpr float kLongestSwipe = 800;
    constexpr float kEdge = 110;
    constexpr float kCounterY = 60;
    constexpr int kMostSwipes = 8;
    const std::string name = format("item%d", cup);
    const float middle = View::instance().getWinSize().width / 2;
    // Half the visible width, capped at the design width, less a margin of 110 points at the side.
    const float reach = std::min(View::instance().getVisibleSize().width, kDesignSize.width) / 2 - kEdge;

    player.wait(1.1f);
    for (int swipes = 0; std::abs(player.centreOf(name).x - middle) > reach; ++swipes) {
        player.expect(swipes < kMostSwipes, name + " to scroll into reach");
        // A cup 500 points right of the middle gives 250, so the finger runs from 250 right to 250
        // left and covers the whole offset. Beyond 800 points the rest is left to the next round.
        const float half = std::clamp(player.centreOf(name).x - middle, -kLongestSwipe, kLongestSwipe) / 2;
        player.swipe({middle + half, kCounterY}, {middle - half, kCounterY});
        player.wait(0.6f);
    }
    return name;
}

namespace {

const ModulePlay play(GameNumber::ChooseCup, [](Player& player, const Plan& plan) {
    player.tap(findCup(player, std::max(plan.p901GoodsID, 1)));
    player.tap("next");
});

}
}
