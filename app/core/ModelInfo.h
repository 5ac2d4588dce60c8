// Who the characters are, and the record of one customer in the hall.
#pragma once

#include "app/core/GameNumber.h"

namespace pellora {

enum class ModelName { Nobody = -1, Boy, Dragon, Alien, Primitive, Vampire, Wolf, Zombie, Nuba };

inline constexpr int kCustomerModelCount = 7;

/// As it stands, this is the record that means "no customer".
struct ModelInfo {
    enum class State { WalkingIn, Ordering, Served, Leaving };

    ModelName name = ModelName::Nobody;
    /// The outfit, 1 to 3.
    int clothType = 4;
    GameNumber gameNumber = GameNumber::None;
    int recipeNo = -1;
    /// 1 or 2.
    int seatNo = -1;
    State state = State::WalkingIn;
};

}
