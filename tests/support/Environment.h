// Variables of the environment, and the working folder, set for as long as it lives.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pellora {

// The constructor notes each variable's old value before changing it, and the destructor puts the
// values and the folder back.
class Environment {
public:
    /// A null value unsets the variable.
    using Setting = std::pair<const char*, const char*>;

    explicit Environment(std::initializer_list<Setting> settings) {
        for (const auto& [name, value] : settings) {
            const char* was = std::getenv(name);
            // Copied, as `setenv` may overwrite what `getenv` points to. Nullopt keeps a variable
            // that was unset apart from an empty one.
            saved_.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
            value ? setenv(name, value, 1) : unsetenv(name);
        }
    }
    // The other constructor has finished before this body runs, so if a folder call throws, the
    // destructor still restores the variables.
    Environment(const std::string& workingFolder, std::initializer_list<Setting> settings) : Environment(settings) {
        std::filesystem::create_directories(workingFolder);
        std::filesystem::current_path(workingFolder);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        std::filesystem::current_path(startedIn_);
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
    // Initialised before any constructor body, hence before the folder changes.
    std::filesystem::path startedIn_ = std::filesystem::current_path();
};

}
