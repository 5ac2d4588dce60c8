// Loads the next scene's layouts, pictures and skeletons in the background, while the loading screen shows.
// A request is scanned by a worker, has its pictures loaded, has its skeletons read by a worker, and completes.
// Workers touch only files and plain data; every call, callback and event belongs to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ZuFramework/toolkit/PreloadJsonResourceInfo.h"

namespace pellora {

class Texture;
struct PreloadInfo;
template <class Job>
class WorkerPool;

// One of each for every request and every nested layout, with the request's user data.
inline constexpr char kPreloadStartEvent[] = "AsyncPreloadStartNotification";
inline constexpr char kPreloadCompleteEvent[] = "AsyncPreloadCompleteNotification";

class QoLayerJsonPreload {
public:
    using Callback = std::function<void(const std::string& file, void* userData)>;

    static QoLayerJsonPreload* getInstance();
    ~QoLayerJsonPreload();

    // A request completes even when its files are missing or broken.
    void asyncPreload(const std::string& file, void* userData = nullptr, Callback callback = {});
    void asyncPreloadSkeleton(const std::string& jsonFile, const std::string& atlasFile, void* userData = nullptr,
                              Callback callback = {});
    /// The requests that are with the workers or on their way back; not the one whose pictures are loading.
    int getTaskCount() const { return taskCount_; }

    /// Blocks until the workers and the picture decoder have nothing to do. Called before every frame, it makes the
    /// frames in which requests complete repeatable.
    void waitUntilIdle();
    /// Drops every request, without callback or event, and leaves the workers idle.
    void reset();

    /// Adds the atlas's pages that exist to the pictures. Always true. Safe on any thread.
    static bool parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo& result);

private:
    QoLayerJsonPreload();

    void begin(std::unique_ptr<PreloadInfo> request);
    void asyncPreload(std::unique_ptr<PreloadInfo> request);
    void onCheckPreloadTimer();
    void preloadNestedLayouts(PreloadInfo& request);
    void loadPictures(std::unique_ptr<PreloadInfo> request);
    void onAsyncLoadImageCallback(Texture* texture);
    /// A picture that failed counts like one that loaded.
    void onAsyncLoadImageFailCallback() { onAsyncLoadImageCallback(nullptr); }
    void onAsyncLoadImageAllCompleted();
    static void doCallback(const PreloadInfo& request);

    std::unique_ptr<WorkerPool<PreloadInfo>> workers_;
    int taskCount_ = 0;
    /// The one request whose pictures are loading.
    std::unique_ptr<PreloadInfo> current_;
    std::size_t picturesDone_ = 0;
    /// Tells the pictures of a dropped request from those of the current one.
    int resets_ = 0;
};

}
