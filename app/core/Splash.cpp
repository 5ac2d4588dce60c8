/*
 * Builds the home scene behind the launch picture and switches to it no sooner than three seconds
 * after this layer was made.
 */
#include "app/core/Splash.h"

#include "ZuFramework/utils/QoUtils.h"
#include "app/core/Loading.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

constexpr int kShownMilliseconds = 3000;

}

Scene* Splash::createScene() {
    return Scene::holding(make<Splash>());
}

Splash::Splash() : creationTime_(QoUtils::millisecond()) {}

void Splash::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Goes through the scheduler, so the scene is not built inside the transition callback itself.
    scheduleOnce("onCreateNextScene", 0, [this] { onCreateNextScene(); });
}

void Splash::onCreateNextScene() {
    nextScene_ = Loading::createNextScene(GameNumber::Home, GameNumber::Unset);
    // A wall clock that was set back must not lengthen the wait.
    const auto wait = kShownMilliseconds - std::max<std::int64_t>(QoUtils::millisecond() - creationTime_, 0);
    // If 1200 ms have passed, 1800 remain and the switch comes in 1.8 s; after 3500 ms the wait is
    // -500 and it comes at once.
    if (wait <= 0) return onGotoNextScene();
    scheduleOnce("onGotoNextScene", static_cast<float>(wait) / 1000, [this] { onGotoNextScene(); });
}

void Splash::onGotoNextScene() {
    // The member is emptied, while the temporary keeps the scene referenced until the call
    // returns.
    Director::instance().replaceScene(std::exchange(nextScene_, nullptr));
    QoUtils::callaction_void(BridgeAction::SplashEnded);
}

}
