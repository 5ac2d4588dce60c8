/*
 * Picks the device's language by cutting the locale's name down to its code, whose position in a
 * table is the enum's number.
 */
#include "engine/core/Language.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace pellora {
namespace {

/// In the order of `Language`.
constexpr std::array<std::string_view, 13> kCodes = {"en", "zh", "fr", "it", "de", "es", "nl",
                                                     "ru", "ko", "ja", "hu", "pt", "ar"};

std::string_view getMessageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset.
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace

Language getDeviceLanguage() {
    const std::string_view locale = getMessageLocale();
    // "de_AT.UTF-8" becomes "de", at index 4: German. "C" matches nothing and gives English.
    const auto code = std::ranges::find(kCodes, locale.substr(0, locale.find_first_of("_.@")));
    return code == kCodes.end() ? Language::English : static_cast<Language>(code - kCodes.begin());
}

}  // namespace pellora
