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
    std::optional<XmlNode> document = parseXml(Files::instance().read(file).value_or(""));
    if (!document) logMissing("xml", file);
    return std::move(document).value_or(XmlNode());
}

}  // namespace pellora
