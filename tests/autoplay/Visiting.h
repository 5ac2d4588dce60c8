// How the player gets about the hall, by touches alone. A dessert's scenario reads:
//     enterHall(player);  takeOrder(player, GameNumber::Juice);  cookUntil(...);  playModule(...);
//     seeCustomerOff(player);
#pragma once

#include "app/core/ModelInfo.h"
#include "tests/autoplay/Player.h"

namespace pellora {

/// Launches the game, presses the title's start button and hears Nuba's greeting out.
void enterHall(Player& player);
/// The same from a game that is running: on its way to the title, or showing it.
void startFromTitle(Player& player);
/// Hears out whatever Nuba has to say. Where she teaches build mode, follows her through it and out again.
void settleIntoHall(Player& player);

/// The button that shows this picture, of those in "button/": toolbars give theirs no names.
Thing findButton(const std::string& picture);
/// Once a camera button has been tapped: saves the photo to the album, and closes the dialog.
void savePhoto(Player& player);

/// Waits until somebody sits with a wish; answers the one who came first.
ModelInfo waitForCustomer(Player& player);
/// Sends customers away until one wants that dessert.
ModelInfo waitForCustomerWanting(Player& player, GameNumber dessert);
/// Taps the customer, and waits until the menu points out the wish.
void openMenu(Player& player, ModelName customer);
/// Chooses the dessert, wanted or not, for the customer, and waits until the hall is left.
void takeOrder(Player& player, ModelInfo customer, GameNumber dessert);
/// Takes an order for that dessert from a customer who wants it; the record's `wantRecipeNo` then tells the recipe.
void takeOrder(Player& player, GameNumber dessert);

/// Once the dessert is eaten: back in the hall, sees the customer thank and leave.
void seeCustomerOff(Player& player);

}
