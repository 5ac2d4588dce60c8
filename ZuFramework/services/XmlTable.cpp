#include "ZuFramework/services/XmlTable.h"

#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Xml.h"

namespace pellora {
namespace {

// The number that the text begins with; one too large for the type reads as its largest.
template <class Number>
std::optional<Number> readNumber(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    Number number = 0;
    stream >> number;
    // A failed read leaves 0 only where no number stood.
    if (stream.fail() && number == 0) return std::nullopt;
    return number;
}

// A price that reads as 0 makes a thing free, so each field that is no number is told once, however often it is read.
void reportNotANumber(const std::string& where, const std::string& name, const std::string& text) {
    static std::mutex mutex;
    static std::set<std::string> reported;
    const std::string field = where + ", field " + name;
    const std::scoped_lock lock(mutex);
    if (reported.insert(field).second) logError(field + ": \"" + text + "\" is no number, and reads as 0");
}

}

std::string XmlTableAttributes::convertToString(const std::string& name) const {
    const auto found = attributes_.find(name);
    return found == attributes_.end() ? std::string() : found->second;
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
    if (!root) return;
    for (const XmlNode* element : root->getElements()) {
        const auto& columns = element->attributes;
        if (columns.empty()) continue;
        const std::string& key = columns.front().second;
        rows_.try_emplace(key, std::map(columns.begin(), columns.end()),
                          std::string(fileName).append(", row ").append(key));
    }
}

const XmlTableAttributes* XmlTable::queryAttribute(const std::string& rowKey) const {
    const auto found = rows_.find(rowKey);
    return found == rows_.end() ? nullptr : &found->second;
}

}
