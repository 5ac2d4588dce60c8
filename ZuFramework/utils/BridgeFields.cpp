#include "ZuFramework/utils/BridgeFields.h"

#include <array>
#include <charconv>

namespace pellora {

// Not printf, whose decimal mark is a comma in some locales: here a comma separates fields.
BridgeField::BridgeField(float number, int decimals) {
    std::array<char, 64> digits{};
    text.assign(digits.begin(),
                std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed, decimals).ptr);
}

std::string joinFields(std::string_view separator, std::initializer_list<BridgeField> fields) {
    std::string text;
    for (const BridgeField& field : fields) {
        if (&field != fields.begin()) text += separator;
        text += field.text;
    }
    return text;
}

}
