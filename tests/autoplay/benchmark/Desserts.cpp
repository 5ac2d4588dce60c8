// The benchmark of docs/performance.md. It takes too long for CTest, whose scenarios make the same desserts.
#include <iostream>

#include "engine/core/Text.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Serving.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

const Scenario scenario("desserts", "the benchmark: all six desserts, for as many rounds as asked", [](Player& player) {
    enterHall(player);
    int served = 0;
    for (int round = 0; round < player.getOptions().rounds; ++round) {
        for (const GameNumber dessert : kDesserts) {
            serveWish(player, dessert);
            ++served;
        }
        std::cout << format("%3d desserts: peak memory %.1f MB", served, FrameStats::getPeakMegabytes()) << std::endl;
    }
});

}
}
