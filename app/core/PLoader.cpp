/*
 * Keeps one program-wide map from game number to loader, filled by the loaders' constructors and
 * searched by getLoader.
 */
#include "app/core/PLoader.h"

namespace pellora {

std::map<GameNumber, const PLoader*>& PLoader::s_loaderMap() {
    static std::map<GameNumber, const PLoader*> loaders;
    return loaders;
}

PLoader::PLoader(GameNumber number, CreateScene create, AsyncLoadScene preload)
    : number_(number), create_(create), preload_(preload) {
    // The map keeps this object's address, so a registered loader must stay where it was built.
    s_loaderMap().try_emplace(number, this);
}

const PLoader* PLoader::getLoader(GameNumber number) {
    const auto found = s_loaderMap().find(number);
    return found == s_loaderMap().end() ? nullptr : found->second;
}

}
