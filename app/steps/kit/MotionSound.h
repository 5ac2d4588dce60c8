// A looping sound that runs only while the finger keeps something moving: a shaker, a crank.
#pragma once

#include <string>
#include <vector>

namespace pellora {

class Stage;

class MotionSound {
public:
    /// The stage owns this, and looks every `interval` seconds whether anything has moved since it last looked.
    MotionSound(Stage* stage, std::vector<std::string> keys, float interval);

    void noteMotion() { moved_ = true; }
    void stop();

private:
    void tick();

    Stage* stage_;
    std::vector<std::string> keys_;
    bool moved_ = false;
};

}
