// The benchmark of the eat scene's pick-up in docs/performance.md: the frame in which the finger takes each dessert
// for the first time. The screen is drawn once before it, so that the dessert's pictures have been decoded as they are
// on a player's screen; the frame itself is not drawn.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <vector>

#include "app/characters/Nuba.h"
#include "app/desserts/DessertBase.h"
#include "engine/core/Text.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Serving.h"
#include "tests/autoplay/Visiting.h"
#include "tests/autoplay/modules/Eat.h"

namespace pellora {
namespace {

std::vector<float>& pickUps() {
    static std::vector<float> milliseconds;
    return milliseconds;
}

/// Takes the dessert where the hint's hand starts, in one timed frame, and puts it back for the eating to follow.
void timePickUp(Player& player) {
    player.waitUntil("Nuba to have served and gone", [] { return !Player::lookFor<Nuba>(); });
    player.waitUntilSeen("handTip");
    const Node& hand = player.look("handTip");
    player.drawScreen();
    const auto start = std::chrono::steady_clock::now();
    player.press(hand.getParent()->convertToWorldSpace(hand.getPosition()));
    const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - start;
    player.expect(Player::lookFor<DessertBase>()->isTouching(), "the dessert to be taken where the hint's hand starts");
    pickUps().push_back(taken.count());
    player.lift();
}

const Scenario scenario("pickup", "the benchmark of the eat scene's pick-up: each dessert, for as many rounds as asked",
                        [](Player& player) {
                            enterHall(player);
                            for (int round = 0; round < player.getOptions().rounds; ++round) {
                                for (const GameNumber dessert : kDesserts) {
                                    serveWish(player, dessert, {{GameNumber::Eat, timePickUp}});
                                    std::cout << format("%-10s pick-up %.2f ms", dessertWord(dessert), pickUps().back())
                                              << std::endl;
                                }
                            }
                            std::vector<float> sorted = pickUps();
                            std::ranges::sort(sorted);
                            std::cout << format("%zu pick-ups: median %.2f ms, most %.2f ms", sorted.size(),
                                                sorted[sorted.size() / 2], sorted.back())
                                      << std::endl;
                        });

}
}
