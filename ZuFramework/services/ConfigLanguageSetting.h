// The game's current language: the saved choice, or else the device's. Its name picks the tables' files.
#pragma once

#include <string>

#include "engine/core/Language.h"

namespace pellora {

class ConfigLanguageSetting {
public:
    static ConfigLanguageSetting* instance();
    /// The next `instance` reads the saved choice again.
    static void release();

    /// Makes the saved language current, or the device's when none is saved.
    Language queryUsedLanguage();
    void setCurLanguage(Language language);
    Language getCurLanguage() const { return language_; }
    std::string getCurLanguageName() const { return calcLanguageName(language_); }

    /// "English", "Chinese" ...; "Default" for a language that the game has no name for.
    static std::string calcLanguageName(Language language);

private:
    Language language_ = Language::English;
};

}
