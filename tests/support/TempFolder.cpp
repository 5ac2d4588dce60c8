/*
 * Makes a uniquely named folder and builds file paths inside it until the destructor clears it.
 */
#include "tests/support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace pellora {

TempFolder::TempFolder() : root_(std::filesystem::temp_directory_path() / "pellora-XXXXXX") {
    // mkdtemp fills in the Xs inside root_ itself, so later paths use the real name.
    if (!mkdtemp(root_.data())) throw std::system_error(errno, std::generic_category(), root_);
}

TempFolder::~TempFolder() {
    if (kept_) return;
    // An error code keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string TempFolder::path(const std::string& name) const {
    const std::filesystem::path full = root_ + "/" + name;
    std::filesystem::create_directories(full.parent_path());
    return full;
}

std::string TempFolder::write(const std::string& name, std::string_view bytes) const {
    std::string full = path(name);
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
}

}
