// Where the engine enters the game: start-up, and the trips to the background and back.
#pragma once

#include <cstdint>

#include "engine/core/Events.h"
#include "engine/scene/Application.h"

namespace pellora {

/// A little after each start of a session, refreshes the more-games list and lets the platform ask for a rating.
class GameApplicationTimer {
public:
    ~GameApplicationTimer();

    void sessionStart();
    void sessionResume();
    // The scheduler's targets, 2 s after each. The seconds are not used.
    void onSessionStartTimer(float dt);
    void onSessionResumeTimer(float dt);

private:
    void schedule(const char* key, void (GameApplicationTimer::*target)(float));
    static void refreshMoreGames();
};

class GameApplication final : public Application {
public:
    ContextAttributes getContextAttributes() const override { return {.title = "Ombrix Game"}; }
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    std::int64_t backgroundTime_ = 0;
    GameApplicationTimer timer_;
    Subscription moreGameEvents_;
};

}
