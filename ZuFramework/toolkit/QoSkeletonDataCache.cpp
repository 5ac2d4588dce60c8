/*
 * Loads skeletons and hands out one shared object for each JSON file name. Loading runs in three
 * steps: readFiles parses the atlas and the JSON, loadPages brings in the textures, and adopt
 * stores the result in the map. addSkeletonData runs them in one go, while addSkeletonDataAsync
 * leaves the work to the preloader. A failed step yields null or false, which the later steps let
 * through without storing anything.
 */
#include "ZuFramework/toolkit/QoSkeletonDataCache.h"

#include "ZuFramework/toolkit/QoLayerJsonPreload.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace pellora {
namespace {

void logStep(const std::string& what, const std::string& jsonFile, const std::string& atlasFile) {
    logDebug(QoUtils::kLogTag, what + jsonFile + ", " + atlasFile);
}

void logAtlasFailure(const std::string& jsonFile, const std::string& atlasFile) {
    logStep("create kobrel atlas failed: ", jsonFile, atlasFile);
    logMissing("atlas", atlasFile);
}

}

QoSkeletonDataCache* QoSkeletonDataCache::getInstance() {
    static QoSkeletonDataCache cache;
    return &cache;
}

QoSkeletonData* QoSkeletonDataCache::addSkeletonData(const std::string& jsonFile, const std::string& atlasFile) {
    QoSkeletonData* cached = getSkeletonData(jsonFile);
    // The JSON name alone is the key: when it is cached, atlasFile is ignored, even if it differs
    // from the one first used.
    return cached ? cached : adopt(readFiles(jsonFile, atlasFile), jsonFile, atlasFile);
}

void QoSkeletonDataCache::addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile,
                                               void* userData, Callback callback) {
    QoLayerJsonPreload::getInstance()->asyncPreloadSkeleton(
        jsonFile, atlasFile, userData,
        [atlasFile, callback = std::move(callback)](const std::string& file, void* data) {
            // The preloader reports only the JSON file, so the atlas name is captured by value to
            // complete the arguments. The callback may be empty, as it is by default.
            if (callback) callback(file, atlasFile, data);
        });
}

QoSkeletonData* QoSkeletonDataCache::getSkeletonData(const std::string& jsonFile) const {
    const auto found = entries_.find(jsonFile);
    return found == entries_.end() ? nullptr : found->second.get();
}

void QoSkeletonDataCache::removeUnusedSkeletonData() {
    for (const auto& [file, entry] : entries_) {
        // A count of one means that only the cache holds the entry. Resetting its data also marks
        // it for the erase below; adopt does not store null data, so no other entry is caught.
        if (entry->getReferenceCount() == 1) entry->data_.reset();
    }
    std::erase_if(entries_, [](const auto& entry) { return !entry.second->data_; });
}

std::shared_ptr<SkeletonData> QoSkeletonDataCache::readFiles(const std::string& jsonFile, const std::string& atlasFile,
                                                             float scale) {
    std::shared_ptr<Atlas> atlas = Atlas::read(atlasFile);
    if (!atlas) {
        logAtlasFailure(jsonFile, atlasFile);
        return nullptr;
    }
    std::string error;
    std::shared_ptr<SkeletonData> data = SkeletonData::read(jsonFile, std::move(atlas), scale, error);
    if (!data) {
        logStep("create kobrel read skeleton data file error: " + error + ", ", jsonFile, atlasFile);
        logStep("create kobrel data failed: ", jsonFile, atlasFile);
    }
    return data;
}

bool QoSkeletonDataCache::loadPages(SkeletonData* data, const std::string& jsonFile, const std::string& atlasFile) {
    // Null means that readFiles has failed and already logged why.
    if (!data) return false;
    if (data->atlas->loadPages()) return true;
    logAtlasFailure(jsonFile, atlasFile);
    return false;
}

QoSkeletonData* QoSkeletonDataCache::adopt(std::shared_ptr<SkeletonData> data, const std::string& jsonFile,
                                           const std::string& atlasFile) {
    // Another load of the same file may have finished between reading and adopting. The first one
    // stays, so pointers already handed out remain the cached ones, and the newcomer is dropped
    // before its pages are loaded.
    if (QoSkeletonData* cached = getSkeletonData(jsonFile)) return cached;
    if (!loadPages(data.get(), jsonFile, atlasFile)) return nullptr;
    // Reached only with the pages loaded, so a failure is not remembered and the next request
    // tries again. The map holds a reference; the caller gets a plain pointer.
    return entries_[jsonFile] = make<QoSkeletonData>(std::move(data));
}

}
