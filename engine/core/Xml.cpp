#include "engine/core/Xml.h"

#include <tinyxml2.h>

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

// Where each top element ends, in order, as far as the markup can be followed. Only its nesting is traced: the
// parser judges the rest.
std::vector<std::size_t> findTopElementEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    int depth = 0;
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
            if (rest.starts_with("</")) {
                --depth;
            } else if (!declaration && text[end - 2] != '/') {
                ++depth;
            }
            if (depth < 0) break;
            if (depth == 0 && !declaration) ends.push_back(end);
            at = end;
        }
        if (at == std::string_view::npos) break;
    }
    return ends;
}

// The top elements that closed before the fault: the longest prefix, cut after one of them, that parses.
std::optional<XmlNode> parseUpToFault(std::string_view text) {
    const std::vector<std::size_t> ends = findTopElementEnds(text);
    for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
        if (*end < text.size()) {
            if (auto document = parseXml(text.substr(0, *end))) return document;
        }
    }
    return std::nullopt;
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
