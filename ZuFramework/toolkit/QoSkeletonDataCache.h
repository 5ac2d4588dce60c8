// Keeps each loaded skeleton once, under the name of its JSON file exactly as the caller wrote it.
// Main thread only, bar `readFiles`: the preloader's workers read, and the main thread adopts what they have read.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace pellora {

struct SkeletonData;

/// One cached skeleton. Its reference count is one for the cache and one for each node that shows it.
class QoSkeletonData : public Object {
public:
    explicit QoSkeletonData(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

    const std::shared_ptr<const SkeletonData>& getSkeletonData() const { return data_; }

private:
    friend class QoSkeletonDataCache;

    std::shared_ptr<const SkeletonData> data_;
};

class QoSkeletonDataCache {
public:
    using Callback = std::function<void(const std::string& jsonFile, const std::string& atlasFile, void* userData)>;

    static QoSkeletonDataCache* getInstance();

    /// The cached skeleton, loaded now if need be. Null, and logged, when a file is missing or broken.
    QoSkeletonData* addSkeletonData(const std::string& jsonFile, const std::string& atlasFile);
    /// Loads it through the preloader, and calls back whether or not that worked.
    void addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile, void* userData = nullptr,
                              Callback callback = {});
    /// Never loads.
    QoSkeletonData* getSkeletonData(const std::string& jsonFile) const;

    // Nodes go on showing a skeleton that has been removed.
    void removeSkeletonData(const std::string& jsonFile) { entries_.erase(jsonFile); }
    void removeAllSkeletonData() { entries_.clear(); }
    /// Their textures are let go at once, so that a purge right afterwards finds them unused.
    void removeUnusedSkeletonData();

    // The steps of loading. Each logs its own failure, and passes on an earlier one.
    /// Plain data without textures. Safe on any thread.
    static std::shared_ptr<SkeletonData> readFiles(const std::string& jsonFile, const std::string& atlasFile,
                                                   float scale = 1);
    static bool loadPages(SkeletonData* data, const std::string& jsonFile, const std::string& atlasFile);
    /// Loads the pages and stores the data, unless the skeleton has been cached meanwhile.
    QoSkeletonData* adopt(std::shared_ptr<SkeletonData> data, const std::string& jsonFile,
                          const std::string& atlasFile);

private:
    std::map<std::string, RefPtr<QoSkeletonData>> entries_;
};

}
