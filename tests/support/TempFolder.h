// A fresh folder for one test's files, removed with all that it holds.
#pragma once

#include <string>
#include <string_view>

namespace pellora {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// The full path of `name` inside it; the folders on the way are made.
    std::string path(const std::string& name = {}) const;
    /// Returns the file's full path.
    std::string write(const std::string& name, std::string_view bytes) const;
    /// Leaves the folder, and what it holds, in place.
    void keep() { kept_ = true; }

private:
    std::string root_;
    bool kept_ = false;
};

}
