// A burst of rough play: up to four fingers tap, hold, drag, swipe and scribble at once, mostly on things that take
// touches. In between come the back key, the home screen and full-screen ads.
#pragma once

#include <deque>

#include "tests/autoplay/Player.h"
#include "tests/autoplay/monkey/Dice.h"

namespace pellora {

class Mischief {
public:
    Mischief(Player& player, Dice& dice);

    /// Takes over the player's finger if it is down, and ends with all fingers lifted.
    void play();

private:
    struct Finger {
        int number = 0;
        Vec2 place{0, 0};
        bool down = false;
        /// One place for each frame.
        std::deque<Vec2> way{};
        int framesOfRest = 0;
    };

    void moveOn(Finger& finger, bool mayPress);
    void press(Finger& finger);
    void planStroke(Finger& finger);
    void planLine(Finger& finger, Vec2 to, float speed);
    void planRest(Finger& finger, int frames);
    void planScribble(Finger& finger);

    Vec2 chooseStart(const Finger& finger);
    Vec2 chooseDestination();
    Vec2 aimAtOneOf(const std::vector<Node*>& nodes);
    bool isOnWayOut(Vec2 point);

    void disturb();
    void pressBackKey();
    void showAd();

    Player& player_;
    Dice& dice_;
    Rect screen_;
    /// Only some bursts go back or retry, or no dessert would ever be finished.
    bool mayLeave_;
};

}
