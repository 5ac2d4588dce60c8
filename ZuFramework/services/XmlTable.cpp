#include "ZuFramework/services/XmlTable.h"

#include <cmath>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Xml.h"
#include "engine/text/Utf8.h"

namespace pellora {
namespace {

// Hearts, levels, seconds and volumes all stay far below it.
constexpr double kLargestNumber = 1'000'000;

// The number that the text begins with; none where no number stands, or one beyond what any table holds.
template <class Number>
std::optional<Number> readNumber(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    Number number = 0;
    stream >> number;
    if (stream.fail() || std::abs(static_cast<double>(number)) > kLargestNumber) return std::nullopt;
    return number;
}

// A price that reads as 0 makes a thing free, so each field that is no number is told once, however often it is read.
// A number beyond reach is no number either: as the largest int, a level's price would keep the house from it for good.
void reportNotANumber(const std::string& where, const std::string& name, const std::string& text) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    const std::string field = where + ", field " + name;
    const std::scoped_lock lock(mutex);
    if (reported.insert(field).second) logError(field + ": \"" + text + "\" is no number, and reads as 0");
}

// The tables are UTF-8, and a text that is not would show as other letters, or name a row that is not there: the table
// is named here, with the row and the column.
void reportBrokenText(const std::string& where, const std::vector<std::pair<std::string, std::string>>& columns) {
    for (const auto& [name, text] : columns) {
        if (!isUtf8(text)) logMissing("table", std::string(where).append(" (").append(name).append(": not UTF-8)"));
    }
}

}

std::string XmlTableAttributes::convertToString(const std::string& name) const {
    const auto found = attributes_.find(name);
    if (found != attributes_.end()) return found->second;
    // The builder writes every column of every row, so a column that is not there is a name that was damaged.
    logMissing("table", where_ + " (" + name + ": missing)");
    return {};
}

template <class Number>
Number XmlTableAttributes::convertToNumber(const std::string& name) const {
    const std::string text = convertToString(name);
    const std::optional<Number> number = readNumber<Number>(text);
    if (!number && !text.empty()) reportNotANumber(where_, name, text);
    return number.value_or(0);
}

int XmlTableAttributes::convertToInt(const std::string& name) const {
    return convertToNumber<int>(name);
}

float XmlTableAttributes::convertToFloat(const std::string& name) const {
    return convertToNumber<float>(name);
}

bool XmlTableAttributes::readsAsTrue(const std::string& text) {
    return readNumber<int>(text).value_or(0) != 0 || text == "true";
}

void XmlTable::parse(const std::string& fileName) {
    const XmlNode document = readXml(fileName);
    const XmlNode* root = document.findElement("XML_TABLE");
    const std::vector<const XmlNode*> elements = root ? root->getElements() : std::vector<const XmlNode*>();
    // No table is empty, and no row lacks its key: the file is named here, where the rows that it lost would
    // otherwise be reported one by one, each by its key.
    bool whole = !elements.empty();
    for (const XmlNode* element : elements) {
        const auto& columns = element->attributes;
        whole = whole && !columns.empty() && !columns.front().second.empty();
        if (columns.empty()) continue;
        const std::string& key = columns.front().second;
        const std::string where = std::string(fileName).append(", row ").append(key);
        reportBrokenText(where, columns);
        rows_.try_emplace(key, std::map(columns.begin(), columns.end()), where);
    }
    if (!whole) logMissing("table", fileName);
}

const XmlTableAttributes* XmlTable::queryAttribute(const std::string& rowKey) const {
    const auto found = rows_.find(rowKey);
    return found == rows_.end() ? nullptr : &found->second;
}

}
