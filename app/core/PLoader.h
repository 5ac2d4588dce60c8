// The scene registry. Every whole scene enters itself with one static object in its own source file:
//     const PLoader loader = PLoader::of<P101>(GameNumber::Hall);
#pragma once

#include <map>

#include "app/core/GameNumber.h"

namespace pellora {

class Node;

class PLoader {
public:
    /// The parameter tells where the player comes from, or which dessert to show.
    using CreateScene = Node* (*)(GameNumber param);
    using AsyncLoadScene = void (*)();

    /// A number that is registered already keeps its first entry.
    PLoader(GameNumber number, CreateScene create, AsyncLoadScene preload);

    template <class SceneClass>
    static PLoader of(GameNumber number) {
        return {number, &SceneClass::createSceneNode, &SceneClass::asyncLoadSceneResource};
    }

    /// Null for what is not a whole scene.
    static const PLoader* getLoader(GameNumber number);

    GameNumber getGameNumber() const { return number_; }
    CreateScene getCreateSceneSelector() const { return create_; }
    AsyncLoadScene getAsyncLoadSceneSelector() const { return preload_; }

private:
    /// Made by the first registration: scenes register while the library loads, in no set order.
    static std::map<GameNumber, const PLoader*>& s_loaderMap();

    GameNumber number_;
    CreateScene create_;
    AsyncLoadScene preload_;
};

}
