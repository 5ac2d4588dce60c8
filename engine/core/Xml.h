// Reads XML into a plain tree: entities are decoded, white space is kept, comments are dropped. Safe on any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pellora {

/// An element, or a run of text (no name). The document itself is a nameless node that holds the top elements.
struct XmlNode {
    std::string name;
    /// The content of a text run.
    std::string text;
    /// Name and value, in document order.
    std::vector<std::pair<std::string, std::string>> attributes;
    /// Elements and text runs, in document order.
    std::vector<XmlNode> children;

    bool isElement() const { return !name.empty(); }
    /// The child elements of this name, or all of them.
    std::vector<const XmlNode*> getElements(std::string_view elementName = {}) const;
    /// The first child element of this name (or of any name), or null.
    const XmlNode* findElement(std::string_view elementName = {}) const;
    /// The text runs directly inside this element, joined.
    std::string getInnerText() const;
};

/// Nothing when the text is malformed. It must end in a tag, so wrap loose markup in an element.
std::optional<XmlNode> parseXml(std::string_view text);

/// A line in the log when the file is missing or malformed. A malformed file keeps the top elements that closed
/// before its fault, and of a top element left open (a file cut short) the elements inside it that closed;
/// otherwise the document is empty.
XmlNode readXml(const std::string& file);

}  // namespace pellora
