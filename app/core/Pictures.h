// The files of the pictures that several screens show.
#pragma once

#include <string>

namespace pellora::pictures {

/// Its fingertip is its top left corner.
inline constexpr char kHintHand[] = "game/p000_general/hand03.png";

std::string fruitPiece(int fruit);
/// The speck that floats in a juice of that flavour.
std::string fruitChip(int flavour);
std::string decoration(int decoration);
std::string friedDonut(int shape, int batter);
std::string donutCream(int shape, int cream);
std::string houseLevel(int level);

}
