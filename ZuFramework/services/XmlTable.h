// Reads one table file: a root element "XML_TABLE" whose child elements are the rows, with their columns as
// attributes. A missing or malformed file is an empty table, and a line in the log that names it; so is one with no
// rows, and a row without a key is left out and named so too.
#pragma once

#include <map>
#include <string>

namespace pellora {

/// One row. A column that it lacks reads as "", 0 or false, and is logged as a broken table with `where`, since
/// every row carries every column of its table. A number is read from the start of its text; a text that
/// starts with none, or with one beyond a million, reads as 0, and is logged once with `where` (the file and
/// the row).
class XmlTableAttributes {
public:
    explicit XmlTableAttributes(std::map<std::string, std::string> attributes, std::string where = {})
        : attributes_(std::move(attributes)), where_(std::move(where)) {}

    std::string convertToString(const std::string& name) const;
    int convertToInt(const std::string& name) const;
    float convertToFloat(const std::string& name) const;
    bool convertToBool(const std::string& name) const { return readsAsTrue(convertToString(name)); }

    /// "true", or a whole number other than 0.
    static bool readsAsTrue(const std::string& text);

private:
    template <class Number>
    Number convertToNumber(const std::string& name) const;

    std::map<std::string, std::string> attributes_;
    std::string where_;
};

class XmlTable {
public:
    using Rows = std::map<std::string, XmlTableAttributes>;

    /// A row's key is the value of its first attribute. Of two rows with one key the first stays.
    void parse(const std::string& fileName);

    const Rows& queryAttributes() const { return rows_; }
    /// Null when there is no such row.
    const XmlTableAttributes* queryAttribute(const std::string& rowKey) const;

private:
    Rows rows_;
};

}
