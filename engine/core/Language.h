// The languages that the engine can tell apart, and the one that the device is set to.
#pragma once

namespace pellora {

/// The numbers are saved in the settings.
enum class Language {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
};

/// From the environment's locale; English when that names none of the above.
Language getDeviceLanguage();

}  // namespace pellora
