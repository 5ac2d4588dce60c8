// How the player spends hearts: on decorations in the hall's build mode, and on recipes in the book.
#pragma once

#include "tests/autoplay/Player.h"

namespace pellora {

inline constexpr int kItemsOnABoard = 6;
inline constexpr const char* kDecoCategories[] = {"desk", "groud", "sign", "sunshade"};

int getDecoPrice(const char* category, int item);
int getRecipePrice(int recipe);

/// In build mode. A part is what follows "hammer_" in its hammer's name.
void openDecoBoard(Player& player, const std::string& part);
void chooseDeco(Player& player, int item);
void closeDecoBoard(Player& player);

/// From the hall.
void openBook(Player& player, GameNumber dessert);
/// Leaves the recipe's page open.
void buyRecipe(Player& player, GameNumber dessert, int recipe);

}
