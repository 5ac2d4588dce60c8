/*
 * Carries each request, as one owned PreloadInfo, back and forth between a worker pool and a
 * scheduled check on the main thread. The check takes one finished job at a time, and none while
 * another request's pictures are loading. The request's phase tells both the worker and the check
 * which half of the work is meant. A nested layout becomes a request of its own, and the outer one
 * completes without waiting for it. The task count rises with each job added and falls with each
 * one taken, and the check is scheduled only while it is above zero.
 */
#include "ZuFramework/toolkit/QoLayerJsonPreload.h"

#include <sstream>
#include <vector>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSkeletonDataCache.h"
#include "ZuFramework/toolkit/WorkerPool.h"
#include "engine/core/Events.h"
#include "engine/core/Files.h"
#include "engine/core/Scheduler.h"
#include "engine/render/TextureCache.h"

namespace pellora {

/// One request, with all that it gathers on its way.
struct PreloadInfo {
    // A request with skeletons goes to the workers twice: first as Scan, then as Skeletons once
    // its pictures are done. One without them completes after its pictures.
    enum class Phase { Scan, Skeletons };

    std::string file;
    /// Empty for a layout.
    std::string atlasFile;
    void* userData = nullptr;
    QoLayerJsonPreload::Callback callback;
    /// The layouts that this one is nested in.
    std::set<std::string> outerLayouts;

    Phase phase = Phase::Scan;
    PreloadJsonResourceInfo resources;
    // Filled by the worker in the Skeletons phase, by skeleton file, and moved into the cache by
    // adoptSkeletons() on the main thread.
    std::map<std::string, std::shared_ptr<SkeletonData>> readSkeletons;
    /// Textures and skeletons that no purge may take before the request is complete. Workers leave these alone.
    std::vector<RefPtr<Object>> held;
};

namespace {

constexpr int kWorkerCount = 2;
constexpr char kCheckKey[] = "onCheckPreloadTimer";
constexpr char kPicturesDoneKey[] = "onAsyncLoadImageAllCompleted";

std::unique_ptr<PreloadInfo> makeRequest(const std::string& file, void* userData = nullptr,
                                         QoLayerJsonPreload::Callback callback = {}) {
    auto request = std::make_unique<PreloadInfo>();
    request->file = file;
    request->userData = userData;
    request->callback = std::move(callback);
    return request;
}

// The skeleton file itself is not opened in this phase. It is noted with its atlas for the second
// trip, and the atlas pages join the pictures, which load in between.
void parseSkeletonJson(PreloadInfo& request) {
    QoLayerJsonPreload::parseAtlasFile(request.atlasFile, request.resources);
    request.resources.skeletons[request.file] = request.atlasFile;
}

/// All that a worker does.
void parseJsonThreadRun(PreloadInfo& request) {
    if (request.phase == PreloadInfo::Phase::Skeletons) {
        for (const auto& [jsonFile, atlasFile] : request.resources.skeletons) {
            request.readSkeletons[jsonFile] = QoSkeletonDataCache::readFiles(jsonFile, atlasFile);
        }
    } else if (request.atlasFile.empty()) {
        QoLayerJson::scanForPreload(request.file, request.resources);
    } else {
        parseSkeletonJson(request);
    }
}

// Takes out the skeletons that are cached already, so that no worker reads them again, and holds
// them so that they outlast the request. Even if none remain, the request still makes its second
// trip and completes from the check.
void skipCachedSkeletons(PreloadInfo& request) {
    std::erase_if(request.resources.skeletons, [&request](const auto& files) {
        QoSkeletonData* cached = QoSkeletonDataCache::getInstance()->getSkeletonData(files.first);
        if (cached) request.held.emplace_back(cached);
        return cached != nullptr;
    });
}

void adoptSkeletons(PreloadInfo& request) {
    for (auto& [jsonFile, data] : request.readSkeletons) {
        // Each key here was copied from resources.skeletons by the worker, so the lookup finds its
        // atlas and adds no entry.
        QoSkeletonDataCache::getInstance()->adopt(std::move(data), jsonFile, request.resources.skeletons[jsonFile]);
    }
}

void post(const char* event, const PreloadInfo& request) {
    postEvent(event, static_cast<const void*>(request.userData));
}

}

QoLayerJsonPreload::QoLayerJsonPreload()
    : workers_(std::make_unique<WorkerPool<PreloadInfo>>(kWorkerCount, parseJsonThreadRun)) {}

QoLayerJsonPreload::~QoLayerJsonPreload() = default;

QoLayerJsonPreload* QoLayerJsonPreload::getInstance() {
    static QoLayerJsonPreload preloader;
    return &preloader;
}

void QoLayerJsonPreload::asyncPreload(const std::string& file, void* userData, Callback callback) {
    begin(makeRequest(file, userData, std::move(callback)));
}

void QoLayerJsonPreload::asyncPreloadSkeleton(const std::string& jsonFile, const std::string& atlasFile, void* userData,
                                              Callback callback) {
    auto request = makeRequest(jsonFile, userData, std::move(callback));
    request->atlasFile = atlasFile;
    begin(std::move(request));
}

// Only the background work is waited for. Finished requests still need onCheckPreloadTimer() to
// move on, so they are not complete on return.
void QoLayerJsonPreload::waitUntilIdle() {
    workers_->waitUntilIdle();
    TextureCache::instance().waitUntilDecoded();
}

void QoLayerJsonPreload::reset() {
    workers_->dropAll();
    Scheduler::instance().unscheduleAll(this);
    taskCount_ = 0;
    current_.reset();
    // Pictures already asked for may still report back. Their callbacks carry the old number, say
    // 0, find 1 here and do nothing; otherwise they would reach into an empty current_ or count
    // for a later request.
    ++resets_;
}

// A page name is the line right after an empty one: in "", "hero.png", "size: 64,64" only the
// second counts. The very first line is never taken, nor is a last line without a line break. An
// atlas that cannot be read counts as empty and adds nothing.
bool QoLayerJsonPreload::parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo& result) {
    std::istringstream lines(Files::instance().read(atlasFile).value_or(""));
    bool afterEmptyLine = false;
    for (std::string line; std::getline(lines, line) && !lines.eof(); afterEmptyLine = line.empty()) {
        // Done before the test for emptiness, so that a blank line with a Windows line ending
        // still announces a page.
        if (line.ends_with('\r')) line.pop_back();
        if (!afterEmptyLine || line.empty()) continue;
        std::optional<std::string> page = Files::siblingOf(atlasFile, line);
        if (page && Files::instance().exists(*page)) result.pictures.insert(std::move(*page));
    }
    return true;
}

// Both new and nested requests enter here. The second trip calls asyncPreload() directly, so the
// start event is posted once per request.
void QoLayerJsonPreload::begin(std::unique_ptr<PreloadInfo> request) {
    post(kPreloadStartEvent, *request);
    asyncPreload(std::move(request));
}

void QoLayerJsonPreload::asyncPreload(std::unique_ptr<PreloadInfo> request) {
    workers_->add(std::move(request));
    if (++taskCount_ == 1) Scheduler::instance().schedule(this, kCheckKey, 0, [this](float) { onCheckPreloadTimer(); });
}

void QoLayerJsonPreload::onCheckPreloadTimer() {
    // There is room for one request with loading pictures. Until it leaves, finished jobs wait in
    // the pool.
    if (current_) return;
    std::unique_ptr<PreloadInfo> request = workers_->takeFinished();
    if (!request) return;

    if (request->phase == PreloadInfo::Phase::Scan) {
        preloadNestedLayouts(*request);
        loadPictures(std::move(request));
    } else {
        adoptSkeletons(*request);
        doCallback(*request);
    }
    // Comes after the nested requests were added. A layout that nests two others takes the count
    // from 1 to 3 and then to 2, so the check stays scheduled for them.
    if (--taskCount_ == 0) Scheduler::instance().unschedule(this, kCheckKey);
}

// Each nested request inherits the chain of layouts above it, not a list of all layouts seen. A
// layout nested in two siblings is therefore requested once for each. Nested requests have no
// callback and null user data, but post their own events.
void QoLayerJsonPreload::preloadNestedLayouts(PreloadInfo& request) {
    request.outerLayouts.insert(request.file);
    for (const std::string& file : request.resources.nestedLayouts) {
        if (request.outerLayouts.contains(file)) continue;  // a layout that nests itself would never end
        auto nested = makeRequest(file);
        nested->outerLayouts = request.outerLayouts;
        begin(std::move(nested));
    }
}

void QoLayerJsonPreload::loadPictures(std::unique_ptr<PreloadInfo> request) {
    // Set, like the counter, before the first picture is asked for, since the picture callbacks
    // use both.
    current_ = std::move(request);
    picturesDone_ = 0;
    const auto loaded = [this, resets = resets_](Texture* texture) {
        if (resets == resets_) onAsyncLoadImageCallback(texture);
    };
    const auto failed = [this, resets = resets_] {
        if (resets == resets_) onAsyncLoadImageFailCallback();
    };
    for (const std::string& picture : current_->resources.pictures) {
        TextureCache::instance().addImageAsync(picture, loaded, failed);
    }
    // Without pictures no callback would ever come, so one is made up: the count becomes 1, which
    // is not below 0, and the request goes on.
    if (current_->resources.pictures.empty()) onAsyncLoadImageCallback(nullptr);
}

// The texture is null for a failed picture and for a request without pictures. With three pictures
// the first two calls return early and the third schedules the next step.
void QoLayerJsonPreload::onAsyncLoadImageCallback(Texture* texture) {
    current_->held.emplace_back(texture);
    if (++picturesDone_ < current_->resources.pictures.size()) return;
    // Scheduled and not called directly, because it empties current_, whose pictures
    // loadPictures() may still be walking through.
    Scheduler::instance().scheduleOnce(this, kPicturesDoneKey, 0, [this] { onAsyncLoadImageAllCompleted(); });
}

void QoLayerJsonPreload::onAsyncLoadImageAllCompleted() {
    // Emptying current_ lets the check take the next finished job.
    std::unique_ptr<PreloadInfo> request = std::move(current_);
    if (request->resources.skeletons.empty()) return doCallback(*request);
    skipCachedSkeletons(*request);
    request->phase = PreloadInfo::Phase::Skeletons;
    asyncPreload(std::move(request));
}

// The callback runs before the event. The caller drops the request after both, and with it the
// hold on textures and skeletons, so whoever needs them longer must take hold by then.
void QoLayerJsonPreload::doCallback(const PreloadInfo& request) {
    if (request.callback) request.callback(request.file, request.userData);
    post(kPreloadCompleteEvent, request);
}

}
