/*
 * Installs itself in `QoUtils` on construction and appends each call to `calls` in the order of
 * arrival, whatever its kind.
 */
#include "tests/support/RecordingBridge.h"

#include "ZuFramework/utils/QoUtils.h"

namespace pellora {

std::ostream& operator<<(std::ostream& out, const BridgeCall& call) {
    // Indexed by `BridgeCall::Kind`, so the order must follow that enum.
    constexpr const char* kKinds[] = {"send", "callback", "ask"};
    return out << kKinds[static_cast<int>(call.kind)] << ' ' << call.code << " \"" << call.argument << "\" "
               << call.param;
}

RecordingBridge::RecordingBridge() {
    QoUtils::reset();
    QoUtils::setBridge(this);
}

RecordingBridge::~RecordingBridge() {
    // Detached before the reset, so that `QoUtils` no longer points to this object while it is
    // being destroyed.
    QoUtils::setBridge(nullptr);
    QoUtils::reset();
}

void RecordingBridge::send(BridgeAction action, const std::string& argument) {
    calls.push_back({BridgeCall::Kind::Send, static_cast<int>(action), argument});
}

void RecordingBridge::sendWithCallback(BridgeAction action, int param, const std::string& argument) {
    calls.push_back({BridgeCall::Kind::Callback, static_cast<int>(action), argument, param});
}

std::string RecordingBridge::ask(BridgeAction action, const std::string& argument) {
    calls.push_back({BridgeCall::Kind::Ask, static_cast<int>(action), argument});
    // An action without an answer gives an empty string, and gains an empty entry in `answers`.
    return answers[action];
}

std::vector<std::string> RecordingBridge::getArguments(BridgeAction action) const {
    std::vector<std::string> arguments;
    for (const BridgeCall& call : calls) {
        if (call.code == static_cast<int>(action)) arguments.push_back(call.argument);
    }
    return arguments;
}

}
