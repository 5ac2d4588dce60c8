// The rows of the game's tables. Each type is also the way to its table:
//     MessageTemplate::get("hint:yes").text        RecipeTemplate::Lis("1:2")        LevelTemplate::has("house:6")
#pragma once

#include <array>

#include "ZuFramework/services/ConfigDataTemplate.h"

namespace pellora {

/// The file that holds the table of that name.
std::string tableFile(const std::string& tableName);

/// Keyed "group:name".
struct SoundTemplate : ConfigDataTemplateXml<SoundTemplate> {
    std::string key;
    /// Files, joined by ":".
    std::string name;
    /// "Order", "NoRepetitionRandom", or anything else for random.
    std::string playMode;
    float duration = 0;
    float delay = 0;
    bool isLoop = false;
    /// The keys that must be silent for this one to start, joined by ",".
    std::string mutex;
    float volume = 0;

    static std::vector<SoundTemplate> loadRows(const std::string& language);
};

/// Keyed "talk:variant:line".
struct TalkTemplate : ConfigDataTemplateXml<TalkTemplate> {
    std::string key;
    std::string text;
    std::string effect;
    std::string aniName;
    std::string sound;

    static std::vector<TalkTemplate> loadRows(const std::string& language);
};

struct MessageTemplate : ConfigDataTemplateXml<MessageTemplate> {
    std::string key;
    std::string text;

    static std::vector<MessageTemplate> loadRows(const std::string& language);
};

/// One step of a recipe, keyed below "dessert:recipe".
struct RecipeTemplate : ConfigDataTemplateXml<RecipeTemplate> {
    static constexpr char kTableName[] = "RecipeTemplate";

    std::string key;
    std::string module;
    std::string data;
    bool order = false;
    std::string recipeModule;

    static std::vector<RecipeTemplate> loadRows(const std::string& language);
};

/// What a level takes, or what something costs.
struct LevelTemplate : ConfigDataTemplateXml<LevelTemplate> {
    static constexpr char kTableName[] = "LevelTemplate";

    std::string key;
    int value = 0;

    static std::vector<LevelTemplate> loadRows(const std::string& language);
};

/// Keyed "dessert:place on the shelf".
struct DecoTemplate : ConfigDataTemplateXml<DecoTemplate> {
    static constexpr char kTableName[] = "DecoTemplate";

    std::string key;
    /// The dessert's slot that takes the decoration.
    int type = 0;
    /// The number of its picture.
    int name = 0;

    static std::vector<DecoTemplate> loadRows(const std::string& language);
};

/// Keyed 1, 2, 3 ...
struct LoadingTemplate : ConfigDataTemplateXml<LoadingTemplate> {
    std::string key;
    /// The columns "change1" to "change5".
    std::array<std::string, 5> changes;

    static std::vector<LoadingTemplate> loadRows(const std::string& language);
};

/// The stores' constants, compiled in and keyed "store:NAME".
struct CommonTemplate : ConfigDataTemplate<CommonTemplate> {
    std::string key;
    std::string value;

    static std::vector<CommonTemplate> loadRows(const std::string& language);
};

inline bool hasSoundKey(const std::string& key) {
    return SoundTemplate::has(key);
}

}
