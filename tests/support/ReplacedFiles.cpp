/*
 * Writes replacements to a private folder and puts it first in the search paths once.
 */
#include "tests/support/ReplacedFiles.h"

#include <utility>
#include <vector>

#include "engine/core/Files.h"

namespace pellora {

void ReplacedFiles::write(const std::string& name, std::string_view bytes) {
    folder_.write(name, bytes);
    // Later calls only write, so the folder is listed once.
    if (std::exchange(inFront_, true)) return;
    std::vector<std::string> folders = Files::instance().getSearchPaths();
    folders.insert(folders.begin(), folder_.path());
    Files::instance().setSearchPaths(std::move(folders));
}

}
