// The tests by which the player's choices are compared with a recipe's. Lists hold a handful of ids.
#pragma once

#include "app/core/MiniGameInfo.h"

namespace pellora {

/// A base without state: the recipe hint board offers these under its own name.
struct IdLists {
    /// The same length and the same values; how often each occurs is not compared.
    static bool compareVector(const IdList& a, const IdList& b);
    /// First occurrences, in their order.
    static IdList removeRepeateValue(const IdList& list);
    /// Whether every value of `part` occurs in `whole`.
    static bool isCoverVector(const IdList& part, const IdList& whole);
    /// Whether `chosen` holds some value more often than `wanted` does.
    static bool haveWrongValueFromVector(const IdList& wanted, const IdList& chosen);
    static IdList withoutEmptySlots(IdList slots);
    /// At random. The list must not be empty.
    static int pickOne(const IdList& ids);
};

}
