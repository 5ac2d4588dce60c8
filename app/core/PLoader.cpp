#include "app/core/PLoader.h"

#include <map>

namespace pellora {
namespace {

std::map<GameNumber, PLoader>& loaderMap() {
    static std::map<GameNumber, PLoader> loaders;
    return loaders;
}

}

PLoader::PLoader(GameNumber number, CreateScene create, AsyncLoadScene preload)
    : number_(number), create_(create), preload_(preload) {
    loaderMap().try_emplace(number, *this);
}

const PLoader* PLoader::getLoader(GameNumber number) {
    const auto found = loaderMap().find(number);
    return found == loaderMap().end() ? nullptr : &found->second;
}

}
