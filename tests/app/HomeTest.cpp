/*
 * Starts the home screen as different stores would see it and checks which optional buttons can be
 * touched and what reaches the platform. startHomeIn puts a recording bridge with the market's
 * answers in place before the Home scene starts, so the scene asks that bridge. The tests then act
 * through the player and compare the screen with the market's row, or read the recorded calls back
 * from the same bridge.
 */
#include <optional>

#include "tests/app/GameTest.h"
#include "tests/autoplay/Visiting.h"
#include "tests/support/RecordingBridge.h"

namespace pellora {
namespace {

struct Market {
    const char* store;
    const char* channel;
    /// Those of the title's optional buttons that it allows.
    std::string buttons;
    bool hasStory;
};

class HomeTest : public GameTest {
protected:
    void startHomeIn(const Market& market) {
        startEmptyScene();
        bridge_.reset();
        // A fresh bridge for each start, so that calls recorded under an earlier market are not
        // counted with those of this one.
        bridge_.emplace();
        bridge_->answers = {{BridgeAction::StoreName, market.store}, {BridgeAction::Channel, market.channel}};
        startScene(GameNumber::Home);
        player_.waitUntilTouchable("start");
        player_.shot(market.store);
    }

    std::optional<RecordingBridge> bridge_;
};

TEST_F(HomeTest, EachMarketGetsTheButtonsThatItAllows) {
    const Market markets[] = {
        {"GOOGLE_PLAY", "GOOGLE_PLAY", "forParents uiButton014 ", true},
        {"review", "", "privacy ", false},
        {"OPPO", "OPPO", "forParents privacy more ", false},
        {"360", "360", "forParents uiButton014 privacy ", false},
    };
    for (const Market& market : markets) {
        startHomeIn(market);
        std::string buttons;
        // Names are joined in this order, each with a space after it, so Market::buttons has to be
        // written the same way: "forParents uiButton014 " matches, while the same names swapped or
        // without the last space do not.
        for (const std::string picture : {"forParents", "uiButton014", "privacy", "more"}) {
            if (Player::canTouch(findButton(picture))) buttons += picture + " ";
        }
        EXPECT_EQ(buttons, market.buttons) << market.store;

        startScene(GameNumber::Hall);
        EXPECT_EQ(Player::canTouch("readBtn"), market.hasStory) << market.store;
    }
}

TEST_F(HomeTest, TheChannelButtonAndTheBackKeyGoToThePlatform) {
    startHomeIn({"OPPO", "OPPO", "", false});
    player_.tap(findButton("more"));
    player_.pressBackKey();
    EXPECT_EQ(bridge_->getArguments(BridgeAction::ExtraMoreGameButton).size(), 1);
    EXPECT_EQ(bridge_->getArguments(BridgeAction::Quit).size(), 1);
}

}
}
