/*
 * Drives the game in fixed steps and changes its scenes. A host calls runDueFrames, which runs as
 * many frames as the clock asks for and draws the last. A requested scene waits in `pending_`
 * until the end of a frame, then becomes `running_`, while the old one stays in `leaving_` for as
 * long as a fade lasts. Other threads reach the game through post, whose work runs at the start of
 * a frame.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

namespace pellora {
namespace {

/// After a longer stall the game loses the time instead of racing to catch up.
constexpr int kMostFramesAtOnce = 4;
/// A display's refresh wavers about the frame interval; without slack it would run two frames, then none.
constexpr double kFrameSlack = 0.25;

void retire(Scene* scene) {
    if (!scene) return;
    scene->onExit();
    scene->cleanup();
}

}

struct Director::Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> work;

    std::vector<std::function<void()>> take() {
        const std::scoped_lock lock(mutex);
        // Empties the list under the lock but leaves running the work to the caller, so that work
        // may itself post without a deadlock; what it posts waits for the next frame.
        return std::exchange(work, {});
    }
};

Director::Director() : mailbox_(std::make_unique<Mailbox>()) {}

Director& Director::instance() {
    static auto* director = new Director;  // never destroyed: other threads may post while the process ends
    return *director;
}

void Director::fadeToScene(Scene* scene, float seconds, Color color) {
    // Just notes the request, so a scene may ask for its own replacement while it is updating. A
    // second request before the change replaces the first.
    pending_ = {scene, seconds, color};
}

void Director::post(std::function<void()> work) {
    const std::scoped_lock lock(mailbox_->mutex);
    mailbox_->work.push_back(std::move(work));
}

bool Director::runDueFrames() {
    const double now = Clock::seconds();
    // Counted in frames. A call 0.1 of a frame early gives 0.15 and runs one frame; a call 1.8
    // frames late gives 2.05 and runs three, the third being within the slack.
    const double behind = (now - nextFrameTime_) / frameInterval_ + kFrameSlack;
    if (behind < 0) return false;

    const bool stalled = behind >= kMostFramesAtOnce;
    const int frames = stalled ? 1 : static_cast<int>(behind) + 1;
    // Steps on from the planned time, not from now, so that small delays do not add up. After a
    // stall the plan starts again from now.
    nextFrameTime_ = (stalled ? now : nextFrameTime_) + frames * double{frameInterval_};
    for (int i = 1; i < frames; ++i) runFrame(false);
    const std::uint64_t before = frameCount_;
    runFrame(true);
    // False while the loop is stopped, as nothing was drawn then.
    return frameCount_ != before;
}

void Director::runFrame(bool draw) {
    Scheduler::instance().beginFrame();
    runPostedWork();
    if (loopRunning_) {
        ++frameCount_;
        Input::instance().dispatch(leaving_ != nullptr);
        ActionRunner::instance().update(frameInterval_);
        Scheduler::instance().update(frameInterval_);
        fadeElapsed_ += leaving_ ? frameInterval_ : 0;
        if (draw) drawScene();
        // A new request cuts a running fade short. The old change must finish before the next
        // begins, since `leaving_` has room for one scene.
        if (leaving_ && (pending_.scene || fadeElapsed_ + kTimeTolerance >= fade_.seconds)) finishSceneChange();
        if (pending_.scene) beginSceneChange();
    }
    Settings::instance().flush();
    // Comes last, so that objects nobody holds yet last until the end of the frame that made them.
    Object::deleteUnheld();
}

void Director::runPostedWork() {
    for (const auto& work : mailbox_->take()) work();
}

void Director::beginSceneChange() {
    fade_ = std::exchange(pending_, {});
    fadeElapsed_ = 0;
    // The inner exchange takes the new scene out of `fade_` into `running_`; the outer one puts
    // the former running scene into `leaving_`.
    leaving_ = std::exchange(running_, std::exchange(fade_.scene, nullptr));
    if (leaving_) leaving_->onExitTransitionDidStart();
    // Without a fade the old scene is gone before the new one enters. With one, both are alive
    // until finishSceneChange.
    if (fade_.seconds <= 0) retire(std::exchange(leaving_, nullptr));
    running_->onEnter();
    if (!leaving_) finishSceneChange();
}

void Director::finishSceneChange() {
    retire(std::exchange(leaving_, nullptr));
    running_->onEnterTransitionDidFinish();
}

void Director::drawScene() {
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(View::instance());
    if (leaving_) {
        drawFade(renderer);
    } else if (running_) {
        running_->visit(renderer, {});
    }
    renderer.endFrame();
}

void Director::drawFade(Renderer& renderer) {
    // The duration is above zero here, since beginSceneChange keeps no leaving scene without one.
    const float progress = std::min(fadeElapsed_ / fade_.seconds, 1.f);
    (progress < 0.5f ? leaving_ : running_)->visit(renderer, {});
    // The cover grows to full at half time and shrinks again: progress 0.25 and 0.75 both give
    // half. The scenes swap at 0.5, hidden behind the full cover.
    const auto cover = static_cast<std::uint8_t>(std::lround(kOpaque * (1 - std::abs(2 * progress - 1))));
    renderer.drawQuad({}, makeQuad(View::instance().getVisibleRect(), vertexColor(fade_.color, cover)), {});
}

void Director::purgeCachedData() {
    SpriteFrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnusedTextures();
}

void Director::reset() {
    // Scenes go first, while the input, actions and caches that their exit code may use are still
    // in place.
    retire(std::exchange(leaving_, nullptr));
    retire(std::exchange(running_, nullptr));
    pending_ = {};
    // Posted work that has not run yet is dropped.
    mailbox_->take();
    Input::instance().reset();
    ActionRunner::instance().stopAll();
    Scheduler::instance().clear();
    SpriteFrameCache::instance().removeSpriteFrames();
    TextureCache::instance().reset();
    Object::deleteUnheld();
    loopRunning_ = true;
    ended_ = false;
}

}
