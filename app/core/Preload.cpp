/*
 * Passes layouts and skeleton file pairs to the toolkit's shared preloaders; neither function
 * reports a result to its caller.
 */
#include "app/core/Preload.h"

#include "ZuFramework/toolkit/QoLayerJsonPreload.h"
#include "ZuFramework/toolkit/QoSkeletonDataCache.h"

namespace pellora {

void preloadLayout(const std::string& file) {
    QoLayerJsonPreload::getInstance()->asyncPreload(file);
}

void preloadSkeleton(const std::string& path) {
    QoSkeletonDataCache::getInstance()->addSkeletonDataAsync(path + ".json", path + ".atlas");
}

}
