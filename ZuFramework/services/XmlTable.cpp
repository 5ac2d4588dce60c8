#include "ZuFramework/services/XmlTable.h"

#include <sstream>

#include "engine/core/Xml.h"

namespace pellora {
namespace {

// The number that the text begins with, or 0.
template <class Number>
Number readNumber(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    Number number = 0;
    stream >> number;
    return number;
}

}

std::string XmlTableAttributes::convertToString(const std::string& name) const {
    const auto found = attributes_.find(name);
    return found == attributes_.end() ? std::string() : found->second;
}

int XmlTableAttributes::convertToInt(const std::string& name) const {
    return readNumber<int>(convertToString(name));
}

float XmlTableAttributes::convertToFloat(const std::string& name) const {
    return readNumber<float>(convertToString(name));
}

bool XmlTableAttributes::readsAsTrue(const std::string& text) {
    return readNumber<int>(text) != 0 || text == "true";
}

void XmlTable::parse(const std::string& fileName) {
    const XmlNode document = readXml(fileName);
    const XmlNode* root = document.findElement("XML_TABLE");
    if (!root) return;
    for (const XmlNode* element : root->getElements()) {
        const auto& columns = element->attributes;
        if (!columns.empty()) rows_.try_emplace(columns.front().second, std::map(columns.begin(), columns.end()));
    }
}

const XmlTableAttributes* XmlTable::queryAttribute(const std::string& rowKey) const {
    const auto found = rows_.find(rowKey);
    return found == rows_.end() ? nullptr : &found->second;
}

}
