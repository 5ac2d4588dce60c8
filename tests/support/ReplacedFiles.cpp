#include "tests/support/ReplacedFiles.h"

#include <utility>

#include "engine/core/Files.h"

namespace pellora {

ReplacedFiles::~ReplacedFiles() {
    if (inFront_) Files::instance().setSearchPaths(searchPaths_);
}

void ReplacedFiles::write(const std::string& name, std::string_view bytes) {
    folder_.write(name, bytes);
    if (std::exchange(inFront_, true)) return;
    searchPaths_ = Files::instance().getSearchPaths();
    std::vector<std::string> folders = searchPaths_;
    folders.insert(folders.begin(), folder_.path());
    Files::instance().setSearchPaths(std::move(folders));
}

}
