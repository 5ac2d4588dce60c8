/*
 * Drives the background preloader through whole requests, with worker threads reading files while
 * the test's frames take in the results. A request goes out, the workers are waited for, and a
 * frame then hands over what they finished, which may start a further round for pictures. Start
 * and complete events are counted along the way, and their balance tells when all work is over.
 * The preloader and the skeleton cache are shared by the whole process, so each test leaves both
 * empty.
 */
#include "ZuFramework/toolkit/QoLayerJsonPreload.h"

#include <chrono>
#include <filesystem>
#include <new>

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/toolkit/WorkerPool.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "tests/support/BuiltLayout.h"
#include "tests/support/SkeletonFixture.h"

namespace pellora {
namespace {

using testing::ElementsAre;

class PreloadThreadsTest : public SkeletonFixture {
protected:
    ~PreloadThreadsTest() override {
        // The requests go first, since one still under way could put a skeleton back into the
        // emptied cache.
        preloader_.reset();
        cache_.removeAllSkeletonData();
    }

    static std::string sprite(const std::string& file) { return node("SpriteObjectData", "FileData", file); }
    static std::string skeleton(const std::string& file) { return node("ZuKobrelObjectData", "JsonFile", file); }
    static std::string nested(const std::string& file) { return node("ProjectNodeObjectData", "FileData", file); }
    // The path goes into the JSON as it is, so it may hold no quotes or backslashes.
    static std::string node(const char* type, const char* key, const std::string& file) {
        return format(R"({"ctype": "%s", "Name": "n", "Animation": "", "%s": {"Path": "%s"}})", type, key,
                      file.c_str());
    }
    std::string writeLayout(const std::string& file, const std::string& children) {
        assets_.write(file,
                      asBuilt(R"({"Content": {"Content": {"ObjectData": {"ctype": "LayerObjectData", "Name": "root",
                                        "Children": [)" +
                              children + "]}}}}"));
        return file;
    }

    /// Runs frames as autoplay does until every request is complete, and gives the task count's changes.
    std::vector<int> finish() {
        // The first count is noted before any frame runs. Each round then lets the workers finish
        // before the frame collects, so the list depends little on thread timing. After 500 frames
        // the loop gives up and the check below fails instead of the test hanging.
        std::vector<int> counts{preloader_.getTaskCount()};
        for (int frame = 0; frame < 500 && completed_.size() < started_; ++frame) {
            preloader_.waitUntilIdle();
            step();
            if (preloader_.getTaskCount() != counts.back()) counts.push_back(preloader_.getTaskCount());
        }
        EXPECT_EQ(completed_.size(), started_);
        return counts;
    }

    QoLayerJsonPreload& preloader_ = *QoLayerJsonPreload::getInstance();
    QoSkeletonDataCache& cache_ = *QoSkeletonDataCache::getInstance();
    std::size_t started_ = 0;
    /// The user data of each completion.
    std::vector<std::intptr_t> completed_;
    // The subscriptions are declared after the counters they write to, so they are destroyed first
    // and no event can reach a dead vector.
    Subscription onStart_{"AsyncPreloadStartNotification", [this](const CustomEvent&) { ++started_; }};
    Subscription onComplete_{"AsyncPreloadCompleteNotification",
                             [this](const CustomEvent& event) { completed_.push_back(event.userData); }};
};

TEST_F(PreloadThreadsTest, ASkeletonIsCachedBeforeItsCallbackAndThatComesBeforeTheEvent) {
    int token = 0;
    cache_.addSkeletonDataAsync(kJsonFile, kAtlasFile, &token, [&](const auto& json, const auto& atlas, void* data) {
        EXPECT_EQ(atlas, kAtlasFile);
        EXPECT_TRUE(cache_.getSkeletonData(json));
        // No completion has been noted yet, so the callback runs ahead of the event.
        EXPECT_TRUE(completed_.empty());
        ++*static_cast<int*>(data);
    });
    EXPECT_EQ(started_, 1u);
    // The request takes two rounds of work. The count is 0 between them although the request is
    // still open, which is why finish() goes by the completion events and not by a count of 0.
    EXPECT_THAT(finish(), ElementsAre(1, 0, 1, 0));
    EXPECT_EQ(token, 1);
    EXPECT_THAT(completed_, ElementsAre(reinterpret_cast<std::intptr_t>(&token)));
}

TEST_F(PreloadThreadsTest, ALayoutBringsItsPicturesSkeletonsAndNestedLayouts) {
    writeLayout("inner.json", sprite(writePicture("cup.png", 4, 4)) + "," + skeleton(kJsonFile));
    preloader_.asyncPreload(
        writeLayout("outer.json", sprite(writePicture("sky.png", 4, 4)) + "," + nested("inner.json")));
    finish();
    // The nested layout counts as a request of its own; the pictures and the skeleton belong to
    // the layout that names them.
    EXPECT_EQ(started_, 2u);
    EXPECT_TRUE(TextureCache::instance().getTextureForKey("sky.png"));
    EXPECT_TRUE(TextureCache::instance().getTextureForKey("cup.png"));
    EXPECT_TRUE(cache_.getSkeletonData(kJsonFile));
}

TEST_F(PreloadThreadsTest, BrokenRequestsStillComplete) {
    assets_.write("torn.png", "not a picture");
    assets_.write("torn.json", "{\"Content\": ");
    writeLayout("hen.json", nested("egg.json"));
    // The two layouts name each other, and this one also names itself.
    writeLayout("egg.json", nested("hen.json") + "," + nested("egg.json") + "," + sprite("torn.png"));
    for (const char* file : {"gone.json", "torn.json", "hen.json"}) preloader_.asyncPreload(file);
    preloader_.asyncPreloadSkeleton("torn.json", kAtlasFile);
    preloader_.asyncPreloadSkeleton(kJsonFile, "gone.atlas");
    finish();
    // Five requests are made here and egg.json adds the sixth. Its references back to hen.json and
    // to itself start nothing new, or the loop would never end.
    EXPECT_EQ(started_, 6u);
    EXPECT_EQ(preloader_.getTaskCount(), 0);
    EXPECT_FALSE(cache_.getSkeletonData(kJsonFile));
}

TEST_F(PreloadThreadsTest, AJobThatThrowsEndsAloneLoggedAndTheWorkersGoOn) {
    // A single worker takes the jobs one after the other, so their results come out in a fixed
    // order.
    WorkerPool<int> pool(1, [](int& job) {
        if (job == 1) throw std::bad_alloc();
        job *= 10;
    });
    for (const int job : {1, 2}) pool.add(std::make_unique<int>(job));
    pool.waitUntilIdle();
    // The job that threw comes back unchanged instead of being lost, so whoever waits for it is
    // not left waiting.
    EXPECT_EQ(*pool.takeFinished(), 1);
    EXPECT_EQ(*pool.takeFinished(), 20);
    EXPECT_EQ(countLogged("the layout preloader gave up a job: std::bad_alloc"), 1);
}

TEST_F(PreloadThreadsTest, WaitingForTheWorkersKeepsTheOrderOfTheRequests) {
    // The 3001 nodes make the first layout slow to parse, so the second, empty one has every
    // chance to be ready before it.
    std::string crowd = sprite("gone.png");
    for (int i = 0; i < 3000; ++i) crowd += "," + sprite("gone.png");
    std::vector<std::string> order;
    for (const std::string& file : {writeLayout("slow.json", crowd), writeLayout("quick.json", "")}) {
        preloader_.asyncPreload(file, nullptr, [&](const std::string& done, void*) { order.push_back(done); });
    }
    finish();
    EXPECT_THAT(order, ElementsAre("slow.json", "quick.json"));
}

TEST_F(PreloadThreadsTest, AResetDropsARequestWhosePicturesAreOnTheirWay) {
    preloader_.asyncPreloadSkeleton(kJsonFile, kAtlasFile);
    preloader_.waitUntilIdle();
    // One round is over after this frame and the skeleton's pictures are now being loaded.
    step();
    preloader_.reset();
    // The dropped request never completes. Were it still counted, finish() would run all its
    // frames and fail.
    started_ = 0;
    preloader_.asyncPreload(writeLayout("a.json", sprite(writePicture("cup.png", 4, 4))));
    finish();
    EXPECT_TRUE(TextureCache::instance().getTextureForKey("cup.png"));
    EXPECT_FALSE(cache_.getSkeletonData(kJsonFile));
}

TEST_F(PreloadThreadsTest, TheMainThreadMayLoadAndPurgeMeanwhile) {
    constexpr int kRequests = 40;
    int cachedAtCallback = 0;
    writeLayout("scene.json", skeleton(kJsonFile));
    for (int i = 0; i < kRequests; ++i) {
        const std::string own = format("fox/fox%d.json", i);
        assets_.write(own, kJson);
        preloader_.asyncPreload("scene.json");
        preloader_.asyncPreloadSkeleton(own, kAtlasFile, nullptr, [&](const std::string& file, void*) {
            cachedAtCallback += cache_.getSkeletonData(file) != nullptr;
        });
    }

    // Nothing waits for the workers here, so that loading, purging and preloading really overlap.
    // A time limit replaces the frame limit because frames pass much faster than files load.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (int frame = 0; completed_.size() < started_ && std::chrono::steady_clock::now() < limit; ++frame) {
        if (frame % 3 == 0) QoSkeletonAnimation::createWithFile("fox/fox")->setSlotTexture("hat", "fox/body.png");
        // A skeleton that has just arrived has no node using it, yet it must survive this until
        // its callback has run.
        cache_.removeUnusedSkeletonData();
        Director::instance().purgeCachedData();
        step();
    }
    EXPECT_EQ(completed_.size(), 2u * kRequests);
    EXPECT_EQ(cachedAtCallback, kRequests);
}

TEST_F(PreloadThreadsTest, TheProcessEndsCleanlyWithRequestsUnderWay) {
    // This style starts the test program afresh for the child instead of only forking, which would
    // copy a process without its worker threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto preloadAndExit = [this] {
        setLogSink({});
        for (int i = 0; i < 200; ++i) preloader_.asyncPreloadSkeleton(kJsonFile, kAtlasFile);
        step(20);
        // std::exit does not run the fixture's destructor, so the child removes its folders
        // itself.
        std::filesystem::remove_all(assets_.path());
        std::filesystem::remove_all(saved_.path());
        std::exit(0);
    };
    EXPECT_EXIT(preloadAndExit(), testing::ExitedWithCode(0), "");
}

TEST_F(PreloadThreadsTest, AtlasPagesAreTheExistingFilesBesideTheAtlasNamedAfterAnEmptyLine) {
    for (const char* page : {"first", "page", "region", "unended"}) assets_.write(format("a/%s", page), "x");
    const std::string outside = writePictureOutside("a", "outside.png");
    // Only "page" passes: it follows an empty line, here one with Windows line endings. "first"
    // and "region" follow none, "gone" does not exist, the next two are an absolute path and a
    // file outside the folder, and "unended" has no line end after it.
    assets_.write("a/b.atlas", "first\r\n\r\npage\r\nregion\n\ngone\n\n" + assets_.path("a/region") + "\n\n" + outside +
                                   "\n\nunended");
    PreloadJsonResourceInfo found;
    QoLayerJsonPreload::parseAtlasFile("a/b.atlas", found);
    EXPECT_THAT(found.pictures, ElementsAre("a/page"));
}

}
}
