/*
 * Looks up animations and events by name, handing out pointers into the data's own lists.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace pellora {

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

const Animation::Key* SkeletonData::findEvent(std::string_view name) const {
    // The order of the animations decides first, then time within one, since the reader sorts
    // events.
    for (const Animation& animation : animations) {
        const auto found = std::ranges::find(animation.events, name, &Animation::Key::name);
        if (found != animation.events.end()) return &*found;
    }
    return nullptr;
}

}
