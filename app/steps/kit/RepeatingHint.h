// Replays a hint clip of a stage's layout every five seconds, for as long as the player does not know what to take.
#pragma once

#include <string>

namespace pellora {

class Stage;

class RepeatingHint {
public:
    /// The stage owns this hint, and has one of them at most. Each kind of module tags its hint's actions with a
    /// number of its own: k801 the repeat and k802 a running replay, for `family` k.
    RepeatingHint(Stage* stage, std::string clip, int family)
        : stage_(stage),
          clip_(std::move(clip)),
          repeatTag_(family * kFamilyStep + kRepeatTag),
          replayTag_(family * kFamilyStep + kReplayTag) {}

    /// The first replay comes after the wait. Does nothing while the hint is on.
    void start();
    /// Also plays the clip at once.
    void startNow();
    /// A replay that is running goes back to its first frame.
    void stop();

    // The families of the modules that have such a hint.
    static constexpr int kJam = 1;
    static constexpr int kFruitTopping = 2;
    static constexpr int kPowder = 3;
    static constexpr int kIceCreamMachine = 4;
    static constexpr int kIceCrusher = 5;
    static constexpr int kLiquidCake = 6;

private:
    static constexpr int kFamilyStep = 1000;
    static constexpr int kRepeatTag = 801;
    static constexpr int kReplayTag = 802;

    void play();

    Stage* stage_;
    std::string clip_;
    int repeatTag_;
    int replayTag_;
};

}
