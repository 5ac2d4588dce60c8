/*
 * Plays the juicer step by hand moves: it looks up which bowl holds a fruit, then drags that bowl
 * to the juicer or straight to the cup. The plan's layers are poured first, its fruit pieces
 * follow, and a tap on next closes the step. Juicer and PopJuicer share this one play.
 */
#include "tests/autoplay/modules/Juicer.h"

#include <algorithm>

#include "app/core/GameManager.h"
#include "app/steps/P912Juicer.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

// A bowl's name comes from the fruit's place in the chosen list, counted from 1, not from its id:
// with 4, 7, 2 chosen, fruit 7 is in bowl2.
std::string findBowlOf(Player& player, int fruit) {
    const IdList& chosen = miniGame().p906FruitInfo;
    const auto found = std::ranges::find(chosen, fruit);
    player.expect(found != chosen.end(), format("a bowl of fruit %d", fruit));
    return format("bowl%d", static_cast<int>(found - chosen.begin()) + 1);
}

void fillCup(Player& player, const Plan& plan) {
    for (const IdList& flavours : plan.p912JuiceList) {
        pourLayer(player, flavours);
        player.wait(2.2f);
        player.shot("pouring");
    }
    for (const int fruit : plan.p912FruitIDs) {
        putInCup(player, fruit);
        player.wait(1.3f);
        player.shot("piece");
    }
    player.tap("next");
}

const ModulePlay playForJuice(GameNumber::Juicer, fillCup);
const ModulePlay playForPop(GameNumber::PopJuicer, fillCup);

}

void putInJuicer(Player& player, int fruit) {
    player.drag(findBowlOf(player, fruit), "machineCollideLayer");
}

void putInCup(Player& player, int fruit) {
    player.drag(findBowlOf(player, fruit), "cupCollideLayer");
}

// The first flavour alone decides the kind of layer, so the list must not be empty. Milk and cola
// are dragged straight to the cup and return before the juicer button, which would have nothing to
// press.
void pourLayer(Player& player, const IdList& flavours) {
    if (flavours.front() == P912::kMilk) return player.drag("milk", "cupCollideLayer");
    if (flavours.front() == P912::kCola) return player.drag("cola", "cupCollideLayer");
    for (const int fruit : flavours) {
        putInJuicer(player, fruit);
        player.wait(1.5f);
        player.shot("into the juicer");
    }
    player.tap("juicerbutton");
}

}
