/*
 * Keeps the current language in one object that the first `instance` call builds and fills from
 * the settings or the device. A change is written to the settings before it becomes current, and
 * tables notice it by comparing names on their next use.
 */
#include "ZuFramework/services/ConfigLanguageSetting.h"

#include <optional>

#include "engine/core/Settings.h"

namespace pellora {
namespace {

constexpr char kSettingKey[] = "LanguageType";
// Stands for "no setting", so no language may have this number.
constexpr int kNotSaved = -1;

constexpr std::pair<Language, const char*> kNames[] = {
    {Language::English, "English"},     {Language::Chinese, "Chinese"},       {Language::French, "French"},
    {Language::Italian, "Italian"},     {Language::German, "German"},         {Language::Spanish, "Spanish"},
    {Language::Russian, "Russian"},     {Language::Korean, "Korean"},         {Language::Japanese, "Japanese"},
    {Language::Hungarian, "Hungarian"}, {Language::Portuguese, "Portuguese"}, {Language::Arabic, "Arabic"},
};

std::optional<ConfigLanguageSetting> s_pInstance;

}

ConfigLanguageSetting* ConfigLanguageSetting::instance() {
    if (!s_pInstance) s_pInstance.emplace().queryUsedLanguage();
    return &*s_pInstance;
}

void ConfigLanguageSetting::release() {
    // Pointers that `instance` gave out earlier dangle after this.
    s_pInstance.reset();
}

Language ConfigLanguageSetting::queryUsedLanguage() {
    const int saved = Settings::instance().getInt(kSettingKey, kNotSaved);
    // The enum's number is what gets saved, so renumbering the languages would change players'
    // saved choice. A number without a name here is kept as it is and reads as "Default".
    language_ = saved == kNotSaved ? getDeviceLanguage() : static_cast<Language>(saved);
    return language_;
}

void ConfigLanguageSetting::setCurLanguage(Language language) {
    Settings::instance().setInt(kSettingKey, static_cast<int>(language));
    Settings::instance().flush();
    language_ = language;
}

std::string ConfigLanguageSetting::calcLanguageName(Language language) {
    for (const auto& [named, name] : kNames) {
        if (named == language) return name;
    }
    return "Default";
}

}
