// Checks of calls that must end the game naming what a file lacks, or go on.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <initializer_list>

#include "ZuFramework/toolkit/BrokenInstall.h"

namespace pellora {

struct Ending {
    std::function<void()> call;
    /// What the text of the `BrokenInstall` that it throws holds; null for a call that goes on.
    const char* naming;
};

inline void expectEndings(std::initializer_list<Ending> cases) {
    for (const Ending& each : cases) {
        try {
            each.call();
            if (each.naming) ADD_FAILURE() << "the game went on, where it should end naming " << each.naming;
        } catch (const BrokenInstall& broken) {
            if (!each.naming) {
                ADD_FAILURE() << "the game ended: " << broken.what();
            } else {
                EXPECT_THAT(broken.what(), ::testing::HasSubstr(each.naming));
            }
        }
    }
}

}
