/*
 * Checks the title screen: its entrance, the walkers that pass by, the music button, a touch that
 * slides off the start button, and the way into the hall and back. The walkers are searched for
 * anew at each look, since they come and go while the scene runs.
 */
#include "ZuFramework/utils/QoUtils.h"
#include "app/characters/ModelBase.h"
#include "tests/autoplay/Scenario.h"
#include "tests/autoplay/Visiting.h"

namespace pellora {
namespace {

std::vector<Node*> findWalkers() {
    return Player::lookFor([](Node& node) { return dynamic_cast<ModelBase*>(&node) != nullptr; });
}

void watchWalkers(Player& player) {
    player.waitUntil("two walkers", [] { return findWalkers().size() == 2; });
    const auto nameOf = [](Node* walker) { return dynamic_cast<ModelBase*>(walker)->getModelName(); };
    player.expect(nameOf(findWalkers()[0]) != nameOf(findWalkers()[1]), "two different walkers");
    player.wait(7);
    player.shot("walkers");

    // The walker may be destroyed once it arrives, and a plain pointer would then dangle. Being
    // gone and no longer running both count as arrived.
    const WeakPtr<Node> first = findWalkers().front();
    player.waitUntil("a walker to arrive", [&] { return !first || !first->isRunning(); });
    player.waitUntil("others to follow", [] { return findWalkers().size() == 2; });
}

void play(Player& player) {
    player.launch();
    player.waitForScene(GameNumber::Home);
    // Has to come right after the scene appears, before the wait that lets the entrance finish.
    player.expect(!Player::canTouch("start"), "the start button to wait for its entrance");
    player.waitUntilTouchable("start");
    player.shot("title");
    watchWalkers(player);

    player.tap(findButton("uiButton015"));
    player.expect(QoUtils::getIsBGMusicMute(), "the music to be off");
    // The button goes by another name while the music is off, so it is searched for again.
    player.tap(findButton("uiButton016"));
    player.expect(!QoUtils::getIsBGMusicMute(), "the music to be on again");

    // The finger goes down on the button and lifts 250 units away from it. The wait gives a
    // wrongly started scene change time to show.
    player.drag("start", player.centreOf("start") + Vec2{0, 250});
    player.wait(2);
    player.expect(Player::getScene() == GameNumber::Home, "a finger that slid off the button to start nothing");

    startFromTitle(player);
    player.pressBackKey();
    player.waitForScene(GameNumber::Home);
}

const Scenario scenario("home", "the title, its walkers and buttons, and the way into the hall and back", play);

}
}
