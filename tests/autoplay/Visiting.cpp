/*
 * Takes the player from the title into the hall, through Nuba's talk to a customer's order, and
 * later back to see that customer leave. The game manager's records tell who has a wish; the
 * figure on screen with the same model name is the one to touch. A visit runs from
 * `settleIntoHall` through `waitForCustomer` and `takeOrder` to `seeCustomerOff`, which settles
 * the hall again for the next visit.
 */
#include "tests/autoplay/Visiting.h"

#include <algorithm>
#include <filesystem>

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/HallModel.h"
#include "app/characters/ModelBase.h"
#include "app/characters/TalkNode.h"
#include "app/core/GameManager.h"
#include "engine/core/FileWriter.h"
#include "tests/autoplay/Cooking.h"

namespace pellora {
namespace {

/// Longer than the tap filters of the customers and the menu.
constexpr float kPause = 0.6f;
// Bounds `waitForCustomerWanting`, where each wait has its own limit but the sending away could
// otherwise go on without end.
constexpr int kMostCustomersSentAway = 80;

// Points into the game manager's list and is meant for use at once; `waitForCustomer` hands out a
// copy instead.
const ModelInfo* findOrdering() {
    const auto& customers = gameManager().getModels();
    const auto found = std::ranges::find(customers, ModelInfo::State::Ordering, &ModelInfo::state);
    return found == customers.end() ? nullptr : &*found;
}

// Null when the scene has no figure of that name.
HallModel* findCustomer(ModelName name) {
    const auto found = Player::lookFor([name](Node& node) {
        const auto* customer = dynamic_cast<HallModel*>(&node);
        return customer && customer->getModelName() == name;
    });
    return found.empty() ? nullptr : dynamic_cast<HallModel*>(found.front());
}

}

void enterHall(Player& player) {
    player.launch();
    startFromTitle(player);
}

void startFromTitle(Player& player) {
    player.waitForScene(GameNumber::Home);
    player.tap("start");
    player.waitForScene(GameNumber::Hall);
    settleIntoHall(player);
}

void settleIntoHall(Player& player) {
    // Each round hears Nuba out; if she then waits for a node to be tapped, it is tapped and she
    // is heard again. This needs a `TalkNode` in the running scene, and the one drawn last is
    // asked.
    for (hearTalkOut(player); Player::lookFor<TalkNode>()->getAwaitedNode(); hearTalkOut(player)) tapSpotlight(player);
    // A visible back button means there is still something to leave. Leaving may set off more
    // talk, which is heard out as well.
    if (!Player::sees("back")) return;
    player.tap("back");
    hearTalkOut(player);
}

Thing findButton(const std::string& picture) {
    const auto found = Player::lookFor([&](Node& node) {
        const auto* sprite = dynamic_cast<QoSprite*>(&node);
        return sprite && sprite->getSpriteFileName() == "button/" + picture + ".png";
    });
    // Without a match, the picture's name serves as the path to look for later.
    return found.empty() ? Thing(picture) : Thing(found.back());
}

void savePhoto(Player& player) {
    player.waitUntilTouchable("button3");
    player.shot("photo");
    player.tap("button3");
    FileWriter::instance().waitUntilIdle();  // like a load, the disk takes no time on the game's clock
    player.wait(1);
    const std::filesystem::path album = player.getOptions().dataDir + "/album";
    // `exists` has to come first, because `is_empty` throws for a folder that is not there.
    player.expect(exists(album) && !is_empty(album), "the photo to be in the album");
    player.tap("closeHolder/close");
    player.waitUntilGone("closeHolder/close");
}

ModelInfo waitForCustomer(Player& player) {
    player.waitUntil("a customer with a wish", [] { return findOrdering() != nullptr; });
    // The second search relies on `waitUntil` returning in the very state in which its condition
    // held.
    return *findOrdering();
}

ModelInfo waitForCustomerWanting(Player& player, GameNumber dessert) {
    for (int sentAway = 0; sentAway < kMostCustomersSentAway; ++sentAway) {
        const ModelInfo customer = waitForCustomer(player);
        if (customer.gameNumber == dessert) return customer;
        openMenu(player, customer.name);
        player.tap("exit");
        player.waitUntilGone("menuboard");
    }
    player.fail(std::string("nobody wants ") + dessertWord(dessert));
}

void openMenu(Player& player, ModelName customer) {
    player.wait(kPause);
    HallModel* figure = findCustomer(customer);
    // The point is passed as a function, so it can be worked out afresh from where the model is at
    // that moment.
    player.grabAt(figure, [&] { return player.centreOf(figure->getModel()); });
    player.lift();
    // This one button stands for the whole menu being ready, whichever dessert is wanted.
    player.waitUntilTouchable("donut");
    player.wait(kPause);
}

void takeOrder(Player& player, ModelInfo customer, GameNumber dessert) {
    openMenu(player, customer.name);
    player.shot("menu");
    player.tap(std::string("board/") + dessertWord(dessert));
    // Anything but the hall ends the wait, even the moment between scenes when `getScene` gives
    // none. The check below therefore reads the order's record and not the kitchen.
    player.waitUntil("the way to the kitchen", [] { return Player::getScene() != GameNumber::Hall; });
    player.expect(miniGame().gameNumber == dessert && miniGame().modelName == customer.name, "the order to be taken");
}

void takeOrder(Player& player, GameNumber dessert) {
    takeOrder(player, waitForCustomerWanting(player, dessert), dessert);
}

void seeCustomerOff(Player& player) {
    const ModelName served = miniGame().modelName;
    player.waitForScene(GameNumber::Hall);
    // Held weakly because the figure may be destroyed as it leaves. The wait below accepts either
    // that or a figure that no longer runs.
    const WeakPtr<HallModel> customer = findCustomer(served);
    player.expect(customer && gameManager().getModelInfoByName(served)->state == ModelInfo::State::Leaving,
                  "the served customer to thank");
    settleIntoHall(player);
    player.waitUntil("the customer to leave", [&] { return !customer || !customer->isRunning(); });
}

}
