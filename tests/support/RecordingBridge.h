// A platform for tests: it notes every call and gives the answers that the test has set.
// It is the game's bridge for as long as it lives, and leaves `QoUtils` as it was before its first use.
#pragma once

#include <map>
#include <ostream>
#include <vector>

#include "ZuFramework/utils/Bridge.h"

namespace pellora {

struct BridgeCall {
    enum class Kind { Send, Callback, Ask };

    Kind kind;
    /// A plain number, so that a test can pin the wire format.
    int code;
    std::string argument{};
    int param = 0;

    bool operator==(const BridgeCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const BridgeCall& call);

class RecordingBridge : public Bridge {
public:
    RecordingBridge();
    RecordingBridge(const RecordingBridge&) = delete;
    RecordingBridge& operator=(const RecordingBridge&) = delete;
    ~RecordingBridge() override;

    void send(BridgeAction action, const std::string& argument) override;
    void sendWithCallback(BridgeAction action, int param, const std::string& argument) override;
    std::string ask(BridgeAction action, const std::string& argument) override;
    using Bridge::report;

    /// The argument of each call of that action, oldest first.
    std::vector<std::string> getArguments(BridgeAction action) const;

    std::vector<BridgeCall> calls;
    std::map<BridgeAction, std::string> answers;
};

}
