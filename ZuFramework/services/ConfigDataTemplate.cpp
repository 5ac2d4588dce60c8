/*
 * Fills and searches one static map for each row type. The lookups `has`, `get` and `Lis` go
 * through `getRows` and so through `InitData`, which reloads the map when the current language is
 * not the one last loaded. Rows are handed out by reference or pointer into that map, so a reload
 * or a `Release` leaves earlier ones dangling.
 */
#include "ZuFramework/services/ConfigDataTemplate.h"

#include "ZuFramework/services/ConfigLanguageSetting.h"
#include "ZuFramework/services/Templates.h"
#include "ZuFramework/services/XmlTable.h"
#include "engine/core/Log.h"

namespace pellora {

template <class T>
std::map<std::string, T> ConfigDataTemplate<T>::mapdata;
template <class T>
std::vector<const T*> ConfigDataTemplate<T>::arr;
template <class T>
bool ConfigDataTemplate<T>::isInstance = false;
template <class T>
std::string ConfigDataTemplate<T>::lastLoadLanguage;

template <class T>
void ConfigDataTemplate<T>::InitData() {
    const std::string language = ConfigLanguageSetting::instance()->getCurLanguageName();
    if (isInstance && language == lastLoadLanguage) return;
    // `Release` clears the flag, so it has to run before the flag is set.
    Release();
    isInstance = true;
    lastLoadLanguage = language;
    // The first row with a key wins; a later duplicate is dropped.
    for (const T& row : T::loadRows(language)) mapdata.try_emplace(row.key, row);
}

template <class T>
void ConfigDataTemplate<T>::Release() {
    // The list points into the map, so the two are emptied together.
    arr.clear();
    mapdata.clear();
    isInstance = false;
}

template <class T>
const std::map<std::string, T>& ConfigDataTemplate<T>::getRows() {
    InitData();
    return mapdata;
}

template <class T>
const T& ConfigDataTemplate<T>::get(const std::string& key) {
    // Static, so that the reference returned for a missing key stays valid.
    static const T kEmpty{};
    if (has(key)) return mapdata.at(key);
    logMissing("row", key);
    return kEmpty;
}

template <class T>
const std::vector<const T*>& ConfigDataTemplateXml<T>::Lis(std::string prefix) {
    auto& listed = ConfigDataTemplateXml::arr;
    listed.clear();
    // The closing ":" goes on both prefix and key, so "1:2" matches "1:2:3" but not "1:20". An
    // empty prefix becomes ":" and does not list the whole table.
    if (!prefix.ends_with(':')) prefix += ':';
    for (const auto& [key, row] : T::getRows()) {
        if ((key + ':').starts_with(prefix)) listed.push_back(&row);
    }
    return listed;
}

template <class T>
bool ConfigDataTemplateXml<T>::convertTobool(const std::string& text) {
    return XmlTableAttributes::readsAsTrue(text);
}

// The template bodies are in this source file, so a new row type needs its lines here or its users
// will not link.
template class ConfigDataTemplate<SoundTemplate>;
template class ConfigDataTemplateXml<SoundTemplate>;
template class ConfigDataTemplate<TalkTemplate>;
template class ConfigDataTemplateXml<TalkTemplate>;
template class ConfigDataTemplate<MessageTemplate>;
template class ConfigDataTemplateXml<MessageTemplate>;
template class ConfigDataTemplate<RecipeTemplate>;
template class ConfigDataTemplateXml<RecipeTemplate>;
template class ConfigDataTemplate<LevelTemplate>;
template class ConfigDataTemplateXml<LevelTemplate>;
template class ConfigDataTemplate<DecoTemplate>;
template class ConfigDataTemplateXml<DecoTemplate>;
template class ConfigDataTemplate<LoadingTemplate>;
template class ConfigDataTemplateXml<LoadingTemplate>;
template class ConfigDataTemplate<CommonTemplate>;

}
