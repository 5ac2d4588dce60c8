/*
 * Serves one ice cream after an order that is given up at the cups. Two detours are handed to
 * serveWish, a missed drag at the machine and a retry at the fruit; each checks that it left
 * nothing behind, so the step can then be done as planned.
 */
#include "app/core/GameManager.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Serving.h"
#include "tests/autoplay/Visiting.h"
#include "tests/autoplay/modules/Machines.h"

namespace pellora {
namespace {

constexpr float kMissDistance = 60;

void orderAndBackOut(Player& player) {
    takeOrder(player, GameNumber::IceCream);
    waitForModule(player);
    player.tap(findCup(player, 2));
    player.tap("back");
    player.waitForScene(GameNumber::Hall);
    // A cup that stayed chosen would leak into the next order.
    player.expect(miniGame().p901GoodsID == kNotChosen, "the cup to be forgotten");
    settleIntoHall(player);
}

void missTheMachine(Player& player) {
    player.waitUntilTouchable("milk");
    // Read only once the milk can be touched, so that it is the resting place and not a point on
    // its way in.
    const Vec2 home = player.centreOf("milk");
    player.drag("milk", home - Vec2{0, kMissDistance});
    // The milk takes touches again when its flight back is over; measured sooner, it could still
    // be on the way.
    player.waitUntilTouchable("milk");
    player.expect(glm::distance(player.centreOf("milk"), home) < 1, "the milk to fly home");
    player.expect(miniGame().p910MilkID == kNotChosen, "the machine to stay empty");
}

void addFruitAndRetry(Player& player) {
    putFruit(player, 4, player.centreOf("ball01"));
    player.expect(!miniGame().p903FruitIDs.empty(), "the piece to stay");
    retryStep(player, "fruitLayer");
    // The retry sets the step up anew, so its entrance has to be waited for again.
    waitForModule(player);
    player.expect(miniGame().p903FruitIDs.empty(), "the piece to be gone");
    // Only this step is undone; the ball from an earlier one must survive.
    player.expect(Player::sees("ball01"), "the ice cream to be still there");
}

void play(Player& player) {
    enterHall(player);
    orderAndBackOut(player);
    serveWish(player, GameNumber::IceCream,
              {{GameNumber::IceCreamMachine, missTheMachine}, {GameNumber::FruitTopping, addFruitAndRetry}});
}

const Scenario scenario("icecream", "an ice cream from the order to the hearts, with a miss, a retry and a way back",
                        play);

}
}
