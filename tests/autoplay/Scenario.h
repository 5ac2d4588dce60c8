// A story that `autoplay` can play. Each enters itself with a static object in scenarios/. It may prepare the saved
// progress, and then launches the game.
#pragma once

#include <map>
#include <string>

#include "tests/autoplay/Player.h"

namespace pellora {

struct Scenario {
    using Play = void (*)(Player&);

    Scenario(const std::string& name, const char* about, Play story) : summary(about), play(story) {
        all().emplace(name, *this);
    }

    static std::map<std::string, Scenario>& all() {
        static std::map<std::string, Scenario> scenarios;
        return scenarios;
    }

    const char* summary;
    Play play;
};

}
