// An X server without a screen, which is this process's display while it lives.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "tests/support/Environment.h"

namespace pellora {

class VirtualDisplay {
public:
    /// Xvfb names its display once it is ready: only so that a server that never is cannot hold a test up forever.
    static constexpr int kMostStartMilliseconds = 60'000;

    VirtualDisplay() {
        int channel[2];
        if (pipe(channel) != 0) return;
        const std::string writeEnd = std::to_string(channel[1]);
        const char* command[] = {"Xvfb", "-displayfd", writeEnd.c_str(), "-screen",
                                 "0",    "800x600x24", "-noreset",       nullptr};
        if (posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(command), environ) != 0) server_ = 0;
        close(channel[1]);
        std::string name = ":";
        pollfd told{channel[0], POLLIN, 0};
        for (char digit;
             poll(&told, 1, kMostStartMilliseconds) == 1 && read(channel[0], &digit, 1) == 1 && digit != '\n';)
            name += digit;
        close(channel[0]);
        display_.emplace(std::initializer_list<Environment::Setting>{{"DISPLAY", name.c_str()}});
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        display_.reset();
        if (server_ == 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

private:
    pid_t server_ = 0;
    std::optional<Environment> display_;
};

}
