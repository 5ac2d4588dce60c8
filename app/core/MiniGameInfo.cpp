/*
 * Puts the record of a dessert back to its defaults, either as a whole or for a single module,
 * taking the values from a freshly made object so that they are stated just once.
 */
#include "app/core/MiniGameInfo.h"

namespace pellora {

void MiniGameInfo::reset() {
    MiniGameInfo fresh;
    // Rescued before the assignment below overwrites the whole object: the module list outlives a
    // reset.
    fresh.moduleList = std::move(moduleList);
    *this = std::move(fresh);
}

void MiniGameInfo::clearModule(GameNumber module) {
    const MiniGameInfo fresh;
    // Takes pointers to members and copies each named field from `fresh`. A new field of a module
    // must be added to its case, or its old value survives the clearing.
    const auto clear = [&](auto... fields) { ((this->*fields = fresh.*fields), ...); };

    using Info = MiniGameInfo;
    using enum GameNumber;
    switch (module) {
        case ChooseCup: return clear(&Info::p901GoodsID);
        case Jam: return clear(&Info::p902JamID);
        case FruitTopping: return clear(&Info::p903FruitInfo, &Info::p903FruitIDs);
        case Powder:
        case DonutPowder: return clear(&Info::p904PowderInfo, &Info::p904UsedBottles);
        case Decoration: return clear(&Info::p905DecoIDs);
        case ChooseFruit: return clear(&Info::p906FruitInfo);
        case Stir: return clear(&Info::p908BottleID);
        case IceCreamMachine: return clear(&Info::p910MilkID, &Info::p910FruitList);
        case IceCrusher: return clear(&Info::p911IceInfo, &Info::p911IcePoured);
        case Juicer:
        case PopJuicer: return clear(&Info::p912JuiceList, &Info::p912FruitIDs);
        case Freeze: return clear(&Info::p914Frozen);
        case CreamMachine: return clear(&Info::p916CreamID);
        case DonutCream: return clear(&Info::p918CreamList);
        default: return;
    }
}

}
