/*
 * Compares short id lists by counting occurrences in plain linear scans, without sorting, so the
 * callers' lists keep their order.
 */
#include "app/core/IdLists.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace pellora {

bool IdLists::compareVector(const IdList& a, const IdList& b) {
    // Covering in both directions at equal length lets {1, 1, 2} pass as the same as {1, 2, 2}.
    return a.size() == b.size() && isCoverVector(a, b) && isCoverVector(b, a);
}

IdList IdLists::removeRepeateValue(const IdList& list) {
    IdList kept;
    for (const int id : list) {
        if (std::ranges::count(kept, id) == 0) kept.push_back(id);
    }
    return kept;
}

bool IdLists::isCoverVector(const IdList& part, const IdList& whole) {
    return std::ranges::all_of(part, [&](int id) { return std::ranges::count(whole, id) > 0; });
}

bool IdLists::haveWrongValueFromVector(const IdList& wanted, const IdList& chosen) {
    // Wanted {1, 2} with chosen {1, 1} is wrong, as 2 > 1 for id 1. Chosen {1} is not wrong:
    // missing values do not count.
    return std::ranges::any_of(chosen,
                               [&](int id) { return std::ranges::count(chosen, id) > std::ranges::count(wanted, id); });
}

IdList IdLists::withoutEmptySlots(IdList slots) {
    std::erase(slots, kNotChosen);
    return slots;
}

int IdLists::pickOne(const IdList& ids) {
    return Random::shared().pick(ids);
}

}
