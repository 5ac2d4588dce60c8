/*
 * Turns the XML tables into typed rows. Each `loadRows` names its table and gives `readRows` a
 * function that copies the columns into the fields; `ConfigDataTemplate` calls it on a load and
 * files the rows by key. Talks and messages choose their file by language, while the other tables
 * here ignore the language and just read the same file again when it changes.
 */
#include "ZuFramework/services/Templates.h"

#include "ZuFramework/services/XmlTable.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

using Columns = const XmlTableAttributes&;

// `fill` is a plain function pointer, so the lambdas passed in cannot capture anything. It gets a
// row whose key is already set.
template <class T>
std::vector<T> readRows(const std::string& tableName, void (*fill)(T&, Columns)) {
    XmlTable table;
    table.parse(tableFile(tableName));
    std::vector<T> rows;
    for (const auto& [rowKey, columns] : table.queryAttributes()) {
        // Valid only until the next row is added, which may move the vector's storage.
        T& row = rows.emplace_back();
        row.key = columns.convertToString("Key");
        fill(row, columns);
    }
    return rows;
}

// "TalkTemplate" in French gives "TalkTemplate_French"; in German it stays "TalkTemplate". A new
// translated file is not read until its language is added here, and this applies to talks and
// messages alike.
std::string translated(const std::string& tableName, const std::string& language) {
    const bool hasOwnFile = language == "Chinese" || language == "French" || language == "Korean";
    return hasOwnFile ? tableName + "_" + language : tableName;
}

}

std::string tableFile(const std::string& tableName) {
    return "configXml/" + tableName + ".xml";
}

std::vector<SoundTemplate> SoundTemplate::loadRows(const std::string&) {
    return readRows<SoundTemplate>("SoundTemplate", [](SoundTemplate& row, Columns columns) {
        row.name = columns.convertToString("Name");
        row.playMode = columns.convertToString("PlayMode");
        row.duration = columns.convertToFloat("Duration");
        row.delay = columns.convertToFloat("Delay");
        row.isLoop = columns.convertToBool("IsLoop");
        row.mutex = columns.convertToString("Mutex");
        row.volume = columns.convertToFloat("Volume");
    });
}

std::vector<TalkTemplate> TalkTemplate::loadRows(const std::string& language) {
    // The column names mix upper and lower case, "Text" but "effect"; they have to match the file.
    return readRows<TalkTemplate>(translated("TalkTemplate", language), [](TalkTemplate& row, Columns columns) {
        row.text = columns.convertToString("Text");
        row.effect = columns.convertToString("effect");
        row.aniName = columns.convertToString("AniName");
        row.sound = columns.convertToString("sound");
    });
}

std::vector<MessageTemplate> MessageTemplate::loadRows(const std::string& language) {
    return readRows<MessageTemplate>(
        translated("MessageTemplate", language),
        [](MessageTemplate& row, Columns columns) { row.text = columns.convertToString("Text"); });
}

std::vector<RecipeTemplate> RecipeTemplate::loadRows(const std::string&) {
    return readRows<RecipeTemplate>(kTableName, [](RecipeTemplate& row, Columns columns) {
        row.module = columns.convertToString("module");
        row.data = columns.convertToString("data");
        row.order = columns.convertToBool("order");
        row.recipeModule = columns.convertToString("recipeModule");
    });
}

std::vector<LevelTemplate> LevelTemplate::loadRows(const std::string&) {
    return readRows<LevelTemplate>(
        kTableName, [](LevelTemplate& row, Columns columns) { row.value = columns.convertToInt("value"); });
}

std::vector<DecoTemplate> DecoTemplate::loadRows(const std::string&) {
    return readRows<DecoTemplate>(kTableName, [](DecoTemplate& row, Columns columns) {
        row.type = columns.convertToInt("type");
        // A number here, though the sounds' column of nearly the same name is text.
        row.name = columns.convertToInt("name");
    });
}

std::vector<LoadingTemplate> LoadingTemplate::loadRows(const std::string&) {
    return readRows<LoadingTemplate>("LoadingTemplate", [](LoadingTemplate& row, Columns columns) {
        // Counted up before use, so the columns start at "change1"; the size of the array decides
        // how many are read.
        int number = 0;
        for (std::string& change : row.changes) change = columns.convertToString(format("change%d", ++number));
    });
}

}
