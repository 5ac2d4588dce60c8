#include "engine/core/Xml.h"

#include <tinyxml2.h>

#include <algorithm>
#include <iterator>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace pellora {
namespace {

void copyChildren(const tinyxml2::XMLNode& source, XmlNode& target) {
    for (const tinyxml2::XMLNode* child = source.FirstChild(); child; child = child->NextSibling()) {
        if (child->ToText()) {
            target.children.emplace_back().text = child->Value();
        } else if (const tinyxml2::XMLElement* element = child->ToElement()) {
            XmlNode& copy = target.children.emplace_back();
            copy.name = element->Name();
            for (const auto* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next()) {
                copy.attributes.emplace_back(attribute->Name(), attribute->Value());
            }
            copyChildren(*element, copy);
        }
    }
}

// Past the first `end` at or after `from`, or npos.
std::size_t skipPast(std::string_view text, std::size_t from, std::string_view end) {
    const std::size_t found = text.find(end, from);
    return found == std::string_view::npos ? found : found + end.size();
}

// Past the `>` that closes the tag opening at `from`, stepping over quoted values.
std::size_t skipTag(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '"' || text[i] == '\'') {
            i = text.find(text[i], i + 1);
            if (i == std::string_view::npos) return i;
        } else if (text[i] == '>') {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// A place to cut a malformed text, and what then closes the element left open there, if any.
struct Cut {
    std::size_t end;
    std::string closing;
};

// The name of the element whose tag opens at `from`.
std::string_view tagName(std::string_view text, std::size_t from) {
    const std::size_t start = from + 1;
    const std::size_t end = text.find_first_of(" \t\r\n/>", start);
    return text.substr(start, end == std::string_view::npos ? end : end - start);
}

// Where each top element ends, and where each element inside an open top element ends, in order, as far as the
// markup can be followed. Only its nesting is traced: the parser judges the rest.
std::vector<Cut> findCuts(std::string_view text) {
    std::vector<Cut> cuts;
    int depth = 0;
    std::string closingTop;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = skipPast(text, at, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = skipPast(text, at, "]]>");
        } else if (rest.starts_with("<?")) {
            at = skipPast(text, at, "?>");
        } else {
            const std::size_t end = skipTag(text, at);
            if (end == std::string_view::npos) break;
            const bool declaration = rest.starts_with("<!");
            const bool closes = rest.starts_with("</") || (!declaration && text[end - 2] == '/');
            if (rest.starts_with("</")) {
                --depth;
            } else if (!declaration && !closes) {
                if (depth == 0) closingTop = "</" + std::string(tagName(text, at)) + ">";
                ++depth;
            }
            if (depth < 0) break;
            if (depth == 0 && !declaration) cuts.push_back({end, ""});
            // A row of a table that was cut short, whose root never closes.
            if (depth == 1 && closes) cuts.push_back({end, closingTop});
            at = end;
        }
        if (at == std::string_view::npos) break;
    }
    return cuts;
}

std::string withClosing(std::string_view text, const Cut& cut) {
    return std::string(text.substr(0, cut.end)) + cut.closing;
}

bool parses(const std::string& text) {
    tinyxml2::XMLDocument source(true, tinyxml2::PRESERVE_WHITESPACE);
    return source.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
}

// What closed before the fault: the longest prefix, cut after a top element or after an element inside the top
// element that was left open, that parses. Every cut before the fault parses and none after it does, so the last
// good one is found by halving: trying each in turn would parse the file once for every row that it holds.
std::optional<XmlNode> parseUpToFault(std::string_view text) {
    std::vector<Cut> cuts = findCuts(text);
    // The whole text, closed by nothing, is what has just failed.
    std::erase_if(cuts, [&](const Cut& cut) { return cut.end >= text.size() && cut.closing.empty(); });
    const auto firstBad =
        std::ranges::partition_point(cuts, [&](const Cut& cut) { return parses(withClosing(text, cut)); });
    if (firstBad == cuts.begin()) return std::nullopt;
    return parseXml(withClosing(text, *std::prev(firstBad)));
}

bool isElementNamed(const XmlNode& node, std::string_view name) {
    return node.isElement() && (name.empty() || node.name == name);
}

}  // namespace

std::vector<const XmlNode*> XmlNode::getElements(std::string_view elementName) const {
    std::vector<const XmlNode*> elements;
    for (const XmlNode& child : children) {
        if (isElementNamed(child, elementName)) elements.push_back(&child);
    }
    return elements;
}

const XmlNode* XmlNode::findElement(std::string_view elementName) const {
    for (const XmlNode& child : children) {
        if (isElementNamed(child, elementName)) return &child;
    }
    return nullptr;
}

std::string XmlNode::getInnerText() const {
    std::string joined;
    for (const XmlNode& child : children) joined += child.text;
    return joined;
}

std::optional<XmlNode> parseXml(std::string_view text) {
    tinyxml2::XMLDocument source(true, tinyxml2::PRESERVE_WHITESPACE);
    if (source.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    XmlNode document;
    copyChildren(source, document);
    return document;
}

XmlNode readXml(const std::string& file) {
    const std::string text = Files::instance().read(file).value_or("");
    if (std::optional<XmlNode> document = parseXml(text)) return std::move(*document);
    logMissing("xml", file);
    return parseUpToFault(text).value_or(XmlNode());
}

}  // namespace pellora
