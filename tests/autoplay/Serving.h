// Whole desserts: a customer's order from the hall and back, and a round of a shopkeeper's day.
#pragma once

#include <initializer_list>

#include "tests/autoplay/Cooking.h"

namespace pellora {

/// Something else that the player does as a module begins. It leaves the module still to be played.
struct Detour {
    GameNumber module;
    void (*play)(Player&);
};

/// Plays every module before the eating, and expects the game to know the dessert as that recipe, perfectly made.
void cookPerfectly(Player& player, GameNumber dessert, int recipe);
/// From the hall and back: makes the very recipe that a customer wishes for, and is paid for it.
void serveWish(Player& player, GameNumber dessert, std::initializer_list<Detour> detours = {});
/// Taps retry, and waits until `spoilt` has gone with the old step.
void retryStep(Player& player, const Thing& spoilt);

/// From the hall and back: buys a decoration and a recipe as far as the hearts go, then serves a customer, with a
/// recipe that has no star yet while there is one. It takes up any saved progress.
void keepShopForARound(Player& player);

}
