// The transport between the game and its platform: three calls, each an action code and one text.
// A host installs one with `QoUtils::setBridge`; the game itself only ever talks to `QoUtils`.
#pragma once

#include <string>

#include "ZuFramework/utils/BridgeCodes.h"

namespace pellora {

class Bridge {
public:
    virtual ~Bridge() = default;

    virtual void send(BridgeAction action, const std::string& argument) = 0;
    /// The outcome comes back later, as a report.
    virtual void sendWithCallback(BridgeAction action, int param, const std::string& argument) = 0;
    /// "" when the platform has no answer.
    virtual std::string ask(BridgeAction action, const std::string& argument) = 0;

protected:
    /// Queues a report for the main thread. It arrives also while the frame loop is stopped.
    static void report(int result, std::string data, int code);
};

}
