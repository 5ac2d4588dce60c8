// One static, keyed table for each row type; Templates.h has the row types. A table loads on first use and again
// when the language has changed, which frees its rows: keep none across a change of language.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace pellora {

/// T has a `key`, and a static `loadRows(languageName)`.
template <class T>
class ConfigDataTemplate {
public:
    static void InitData();
    /// The next use loads the table again.
    static void Release();

    /// For a row that may be absent by design.
    static bool has(const std::string& key) { return getRows().contains(key); }
    /// For a row that should be there: a missing one is logged, and reads as empty.
    static const T& get(const std::string& key);
    static const std::map<std::string, T>& getRows();

protected:
    static std::map<std::string, T> mapdata;
    static std::vector<const T*> arr;

private:
    static bool isInstance;
    static std::string lastLoadLanguage;
};

/// A table whose rows come from a file.
template <class T>
class ConfigDataTemplateXml : public ConfigDataTemplate<T> {
public:
    /// The rows at and below a path of keys, in key order: "a" lists "a" and "a:b", but not "ab".
    /// The next call refills the list.
    static const std::vector<const T*>& Lis(std::string prefix);
    static bool convertTobool(const std::string& text);
};

}
