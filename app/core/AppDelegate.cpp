/*
 * Starts an application with a design resolution of 1363 by 768 and an empty scene, and stops the
 * engine's loop while the application is in the background.
 */
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"

namespace pellora {
namespace {

class AppDelegate final : public Application {
public:
    ContextAttributes getContextAttributes() const override { return {.title = "Pellora"}; }
    bool applicationDidFinishLaunching() override {
        View::instance().setDesignResolution({1363, 768}, ResolutionPolicy::NoBorder);
        Director::instance().replaceScene(make<Scene>());
        return true;
    }
    void applicationDidEnterBackground() override { Director::instance().stopLoop(); }
    void applicationWillEnterForeground() override { Director::instance().startLoop(); }
};

}

std::unique_ptr<Application> createApplication() {
    return std::make_unique<AppDelegate>();
}

}
