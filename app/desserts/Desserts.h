// The display layer of any dessert, for screens that show whichever one was made.
#pragma once

#include "app/core/GameNumber.h"

namespace pellora {

class DessertBase;

/// As the record has it, in that cup. Null for what is no dessert.
DessertBase* createDessert(GameNumber dessert, int cup);

}
