#include "engine/core/PropertyList.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Xml.h"

namespace pellora {
namespace {

/// The number that follows any white space and opening brace, or 0.
double parseLeadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n{+"), text.size()));
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

Value convert(const XmlNode& element) {
    const std::string& kind = element.name;
    if (kind == "true" || kind == "false") return Value(kind == "true");
    if (kind == "integer" || kind == "real") return Value(parseLeadingNumber(element.getInnerText()));
    if (kind != "dict" && kind != "array") return Value(element.getInnerText());

    Value container(kind == "dict" ? Value::Type::Object : Value::Type::Array);
    std::string key;
    for (const XmlNode* child : element.getElements()) {
        if (child->name == "key") {
            key = child->getInnerText();
        } else {
            container.append(convert(*child), key);
        }
    }
    return container;
}

}  // namespace

Value parsePropertyList(std::string_view text) {
    const XmlNode document = parseXml(text).value_or(XmlNode());
    const XmlNode* list = document.findElement("plist");
    const XmlNode* root = list ? list->findElement() : nullptr;
    return root ? convert(*root) : Value();
}

Value readPropertyList(const std::string& file) {
    Value root = parsePropertyList(Files::instance().read(file).value_or(""));
    if (!root) logMissing("plist", file);
    return root;
}

Vec2 parsePoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return {};
    return {static_cast<float>(parseLeadingNumber(text)),
            static_cast<float>(parseLeadingNumber(text.substr(comma + 1)))};
}

}  // namespace pellora
