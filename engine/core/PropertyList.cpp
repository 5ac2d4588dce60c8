/*
 * Turns the XML tree of a property list into values, and parses points written as text. `convert`
 * descends from the root element and builds containers on the way back; one bad number anywhere
 * makes the whole list absent. Numbers in lists and in points pass through the same strict
 * `parseNumber`.
 */
#include "engine/core/PropertyList.h"

#include <charconv>
#include <cmath>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Xml.h"

namespace pellora {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

std::string_view trimmed(std::string_view text, std::string_view around) {
    const size_t first = text.find_first_not_of(around);
    if (first == std::string_view::npos) return {};
    // Both ends are indices into the same text: for "  a b " they are 2 and 4, which gives 3
    // characters.
    return text.substr(first, text.find_last_not_of(around) - first + 1);
}

/// The finite number that is all the text holds bar white space and a leading plus; nothing for any other text.
std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text, kSpace);
    // `from_chars` accepts a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses "12px", of which only the start is a number; `from_chars` itself takes
    // "inf" and "nan", hence the last test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Nothing when a number of the tree is no number, so that no reader takes it for 0.
std::optional<Value> convert(const XmlNode& element) {
    const std::string& kind = element.name;
    if (kind == "true" || kind == "false") return Value(kind == "true");
    if (kind == "integer" || kind == "real") {
        const std::optional<double> number = parseNumber(element.getInnerText());
        return number ? std::optional(Value(*number)) : std::nullopt;
    }
    // Elements of any other name, not just strings, are kept as their text.
    if (kind != "dict" && kind != "array") return Value(element.getInnerText());

    Value container(kind == "dict" ? Value::Type::Object : Value::Type::Array);
    std::string key;
    for (const XmlNode* child : element.getElements()) {
        if (child->name == "key") {
            // Holds for the value that follows; in an array without keys it stays empty.
            key = child->getInnerText();
        } else if (std::optional<Value> item = convert(*child)) {
            container.append(std::move(*item), key);
        } else {
            return std::nullopt;
        }
    }
    return container;
}

}  // namespace

Value parsePropertyList(std::string_view text) {
    const XmlNode document = parseXml(text).value_or(XmlNode());
    const XmlNode* list = document.findElement("plist");
    const XmlNode* root = list ? list->findElement() : nullptr;
    return root ? convert(*root).value_or(Value()) : Value();
}

Value readPropertyList(const std::string& file) {
    Value root = parsePropertyList(Files::instance().read(file).value_or(""));
    if (!root) logMissing("plist", file);
    return root;
}

std::optional<Vec2> parsePoint(std::string_view text) {
    text = trimmed(text, kSpace);
    // Text that passes both tests has at least two characters, so the subtraction below cannot
    // wrap.
    if (!text.starts_with('{') || !text.ends_with('}')) return std::nullopt;
    text = text.substr(1, text.size() - 2);
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<double> x = parseNumber(text.substr(0, comma));
    // A second comma ends up in this half and fails there: "{1,2,3}" leaves "2,3".
    const std::optional<double> y = parseNumber(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    const Vec2 point{static_cast<float>(*x), static_cast<float>(*y)};
    // Tested again because a finite double such as 1e300 is too large for a float.
    return std::isfinite(point.x) && std::isfinite(point.y) ? std::optional(point) : std::nullopt;
}

}  // namespace pellora
