// The dialogs and node animations play their sounds through the game's one controller, which lives in the layer
// above them. The game plugs it in here; until then they are silent.
#pragma once

#include "ZuFramework/services/ZuAudioControllerT.h"

namespace pellora {

class SoundSeam {
public:
    /// Not owned. Null unplugs it.
    static void connect(ZuAudioControllerT<SoundTemplate>* controller) { controller_ = controller; }

    static void play(const std::string& key) {
        if (controller_) controller_->play(key);
    }

private:
    static inline ZuAudioControllerT<SoundTemplate>* controller_ = nullptr;
};

}
