// What the game does with a file that it cannot go on without, when the file is missing or broken.
#pragma once

#include <string>

#include "ZuFramework/services/Templates.h"
#include "ZuFramework/toolkit/BrokenInstall.h"

namespace pellora {

/// What the screen cannot do without: `made`, or a `BrokenInstall` naming `file` when it could not be made.
template <class T>
T& required(T* made, const std::string& file) {
    if (!made) throw BrokenInstall(file);
    return *made;
}
/// A row of a table that the game cannot do without, or a `BrokenInstall` naming the table's file: a row that it
/// lacks was lost with a cut or a fault.
template <class Row>
const Row& requireRow(const std::string& key) {
    if (!Row::has(key)) throw BrokenInstall(tableFile(Row::kTableName));
    return Row::get(key);
}

}
