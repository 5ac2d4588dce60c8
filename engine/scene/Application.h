// What a host asks of the game: to start, to go to the background and to come back.
#pragma once

#include <memory>
#include <string>

namespace pellora {

/// The window and GL context that the game wants; sizes are in bits.
struct ContextAttributes {
    std::string title;
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

class Application {
public:
    virtual ~Application() = default;

    virtual ContextAttributes getContextAttributes() const = 0;
    /// Called once the view, the context, the files and the settings are open.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

/// The start-up hook: the game defines it, a host calls it.
std::unique_ptr<Application> createApplication();

}
