// The monkey's sensible half: a child who knows what can be done on each screen and keeps trying, one move at a time.
// It remembers next to nothing, so it can be interrupted at any moment.
#pragma once

#include "tests/autoplay/monkey/Moves.h"

namespace pellora {

class Muddler {
public:
    Muddler(Player& player, Dice& dice) : player_(player), dice_(dice) {}

    /// For a new screen, and after a burst.
    void startAfresh();
    void makeMove();

private:
    enum class Errand { Serve, ReadBook, DressUp, GoHome, Decorate, TakePhoto };

    void playStage(GameNumber stage);
    void runErrand();
    void chooseErrand();
    void chooseFromMenu();
    void decorate();
    void listen();

    bool tryMove(const Move& move);
    bool tryOn(const Thing& prop, const Move::Gesture& gesture = {});
    void tapOneOf(const std::vector<Node*>& characters);

    Player& player_;
    Dice& dice_;
    Errand errand_ = Errand::Serve;
    bool inHaste_ = false;
    /// Next waits for this, or it would hide a module whose props have died.
    bool hasPropAnswered_ = false;
};

}
