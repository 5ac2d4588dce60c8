// Runs the frame and changes scenes. A frame is: posted work and input, actions, timers, drawing,
// the pending scene change, the settings' commit, and the end of the objects that nothing holds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace pellora {

class Director {
public:
    static Director& instance();

    /// During a fade this is the scene that comes in.
    Scene* getRunningScene() const { return running_; }
    /// Takes effect at the end of the frame; the last request of a frame wins.
    void replaceScene(Scene* scene) { fadeToScene(scene, 0, kWhite); }
    /// The old scene fades into `color` and the new one out of it. Touches and keys are dropped meanwhile.
    void fadeToScene(Scene* scene, float seconds, Color color);
    bool isChangingScene() const { return pending_.scene || leaving_; }

    float getFrameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    std::uint64_t getFrameCount() const { return frameCount_; }

    /// Runs the frames that the clock says are due and draws the last; returns whether it drew.
    bool runDueFrames();
    /// Runs one frame, whatever the clock says. With the loop stopped, only posted work runs.
    void runFrame(bool draw);
    /// Draws the scene as it stands.
    void drawScene();

    /// Hands work to the main thread, from any thread. It runs at the next frame's start, also with the loop stopped.
    void post(std::function<void()> work);

    void stopLoop() { loopRunning_ = false; }
    void startLoop() { loopRunning_ = true; }
    bool isLoopRunning() const { return loopRunning_; }
    /// Asks the host to quit.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// Drops the cached pictures and sprite frames that nothing uses.
    void purgeCachedData();
    /// Ends the scenes and drops all pending work, timers and touches: the state before the first scene.
    void reset();

private:
    struct SceneChange {
        RefPtr<Scene> scene;
        float seconds = 0;
        Color color;
    };
    struct Mailbox;

    Director();
    void runPostedWork();
    void beginSceneChange();
    void finishSceneChange();
    void drawFade(Renderer& renderer);

    RefPtr<Scene> running_;
    RefPtr<Scene> leaving_;
    SceneChange pending_;
    SceneChange fade_;
    float fadeElapsed_ = 0;

    float frameInterval_ = 1.f / 60;
    double nextFrameTime_ = 0;
    std::uint64_t frameCount_ = 0;
    bool loopRunning_ = true;
    bool ended_ = false;
    std::unique_ptr<Mailbox> mailbox_;
};

}
