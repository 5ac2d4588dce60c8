// What there is to do on each screen, in no order. A play of modules/ needs a module as it begins; these moves get on
// from wherever a burst has left it. None of them goes back or retries in the kitchen.
#pragma once

#include "tests/autoplay/Player.h"
#include "tests/autoplay/monkey/Dice.h"

namespace pellora {

/// Stand-ins for the names of two props that have none.
inline constexpr char kScene[] = "<the scene's layout>";
inline constexpr char kDessert[] = "<the dessert>";

/// A finger on a prop that has taken it.
struct Grip {
    Player& player;
    Dice& dice;
    Node& prop;
    float speed;
};

struct Move {
    using Gesture = std::function<void(const Grip&)>;

    /// With a number in its name ("bowl%02d"), any of the first `count`.
    const char* prop;
    Gesture gesture{};
    int count = 1;
};

const std::vector<Move>& getMoves(GameNumber stage);

}
