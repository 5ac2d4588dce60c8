// How the player makes a dessert. Each module has one play in modules/, which makes the choices of a plan:
//     const ModulePlay play(GameNumber::Jam, [](Player& player, const Plan& plan) { ... });
// A play begins once its module is on screen, and ends with the touch that finishes the module.
#pragma once

#include "app/core/MiniGameInfo.h"
#include "tests/autoplay/Player.h"

namespace pellora {

/// The record that the player means to end up with.
using Plan = MiniGameInfo;

Plan planOfRecipe(GameNumber dessert, int recipe);

struct ModulePlay {
    using Play = void (*)(Player&, const Plan&);
    ModulePlay(GameNumber module, Play play);
};

/// Sees the recipe result screen out, if it shows. Waiting for a module begins with this.
void closeRecipeResult(Player& player);
/// Waits until the record's current module is on screen. In a dessert's first module, answers the question whether
/// to follow the recipe, and hears Nuba out.
void waitForModule(Player& player, bool followRecipe = true);
/// Plays the current module and waits until it is over.
void playModule(Player& player, const Plan& plan);
/// Plays modules until the current one is `module`.
void cookUntil(Player& player, const Plan& plan, GameNumber module);

/// Taps through whatever Nuba is saying, until the talk is over or waits for a tap on what its spotlight shows.
void hearTalkOut(Player& player);
/// Hears Nuba out as far as the spotlight, and taps into it.
void tapSpotlight(Player& player);

}
