// What a scene's `asyncLoadSceneResource` is made of: loads that run in the background while the loading screen shows.
#pragma once

#include <string>

namespace pellora {

/// With its pictures, skeletons and nested layouts.
void preloadLayout(const std::string& file);
/// From `path`.json and `path`.atlas.
void preloadSkeleton(const std::string& path);

}
