/*
 * Turns the motion noted since the last tick into sound: motion starts or resumes the keys,
 * stillness pauses them, so that a sound goes on where it broke off.
 */
#include "app/steps/kit/MotionSound.h"

#include "app/core/Common.h"
#include "app/core/Stage.h"

namespace pellora {

MotionSound::MotionSound(Stage* stage, std::vector<std::string> keys, float interval)
    : stage_(stage), keys_(std::move(keys)) {
    // The first key also names the timer, so `keys` must not be empty.
    stage->schedule(keys_.front(), interval, [this](float) { tick(); });
}

void MotionSound::stop() {
    moved_ = false;
    for (const std::string& key : keys_) Common::sound.stop(key);
}

void MotionSound::tick() {
    for (const std::string& key : keys_) {
        if (!moved_) {
            if (Common::sound.isPlaying(key)) Common::sound.pause(key);
        } else if (Common::sound.isPlayingOrPaused(key)) {
            Common::sound.resume(key);
        } else {
            stage_->playOwnSound(key);
        }
    }
    moved_ = false;
}

}
