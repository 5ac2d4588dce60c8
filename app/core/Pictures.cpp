/*
 * Builds picture paths from numbers; the formats must match the asset names exactly, padding
 * included.
 */
#include "app/core/Pictures.h"

#include "engine/core/Text.h"

namespace pellora::pictures {

std::string fruitPiece(int fruit) {
    return format("game/fruit/fruit%d.png", fruit);
}

std::string fruitChip(int flavour) {
    // Pads to two digits: flavour 3 gives fruitchip03.png.
    return format("game/step_juicemachine/juice/fruitchip%02d.png", flavour);
}

std::string decoration(int decoration) {
    return format("game/deco/deco%d.png", decoration);
}

std::string friedDonut(int shape, int batter) {
    // The spelling "dount" belongs to the path: shape 2 with batter 1 gives dount2_1.png.
    return format("game/step_fry/donut/dount%d_%d.png", shape, batter);
}

std::string donutCream(int shape, int cream) {
    return format("game/step_donutdeco/cream/donutcream%d_%d.png", shape, cream);
}

std::string houseLevel(int level) {
    return format("game/p101_main/ui/levelNum%02d.png", level);
}

}
