// What the game does with a file that it cannot go on without, when the file is missing or broken.
#pragma once

#include <stdexcept>
#include <string>

#include "ZuFramework/services/Templates.h"

namespace pellora {

/// A file that the game cannot go on without is missing or cut: the install is broken. Whoever runs the game ends
/// it on this, with a line that names the file.
struct BrokenInstall : std::runtime_error {
    explicit BrokenInstall(const std::string& file)
        : std::runtime_error("the game cannot go on, since " + file + " is missing or broken: install it again") {}
};

/// What the screen cannot do without: `made`, or a `BrokenInstall` naming `file` when it could not be made.
template <class T>
T& required(T* made, const std::string& file) {
    if (!made) throw BrokenInstall(file);
    return *made;
}
/// A sprite whose picture the screen cannot do without, such as one that the child must find and touch: `sprite`,
/// or a `BrokenInstall` naming its file when it has no picture.
template <class Sprite>
Sprite* requirePicture(Sprite* sprite) {
    if (!sprite->getTexture()) throw BrokenInstall(sprite->getSpriteFileName());
    return sprite;
}
/// A row of a table that the game cannot do without, or a `BrokenInstall` naming the table's file: a row that it
/// lacks was lost with a cut or a fault.
template <class Row>
const Row& requireRow(const std::string& key) {
    if (!Row::has(key)) throw BrokenInstall(tableFile(Row::kTableName));
    return Row::get(key);
}

}
