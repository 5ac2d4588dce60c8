// Packs the arguments of a bridge action into its one text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace pellora {

/// One argument as the platform reads it: flags as "1" and "0", whole numbers in decimal, floats with six decimals.
struct BridgeField {
    BridgeField(std::string value) : text(std::move(value)) {}
    BridgeField(const char* value) : text(value) {}
    BridgeField(char letter) : text(1, letter) {}
    BridgeField(bool flag) : text(flag ? "1" : "0") {}
    BridgeField(int number) : text(std::to_string(number)) {}
    BridgeField(float number, int decimals = 6);

    std::string text;
};

std::string joinFields(std::string_view separator, std::initializer_list<BridgeField> fields);

}
