// A cue on a nested layout's track: reaching it starts that layout's own timeline.
#pragma once

#include <optional>
#include <string>

#include "engine/timeline/Keyframe.h"

namespace pellora {

class QoInnerActionFrame : public KeyframeOf<QoInnerActionFrame> {
public:
    enum class Type { Loop, Once, SingleFrame };

    /// The clip name that stands for the whole nested timeline.
    static constexpr char kAllClips[] = "";

    bool isCue() const override { return true; }
    void onReached(Timeline& outer, Node* node) const override;

    Type type = Type::SingleFrame;
    int singleFrameIndex = 0;
    /// The frames to play when there is no clip name, or the nested layout has no such clip.
    int startFrame = 0;
    int endFrame = 0;
    std::optional<std::string> clipName;
};

}
