/*
 * Finds the stretch between two keys in which a frame falls, and writes to the node either a value
 * on the way or, once on entry, the key's own. The binary search behind this needs the keys in
 * frame order, which addKey keeps.
 */
#include "engine/timeline/Track.h"

#include <algorithm>

namespace pellora {
namespace {

Track::Keys::const_iterator firstKeyAfter(const Track::Keys& keys, float frame) {
    return std::ranges::partition_point(keys, [frame](const auto& key) { return key->frameIndex <= frame; });
}

}

Track Track::clone() const {
    Track copy(actionTag_);
    copy.keys_.reserve(keys_.size());
    for (const auto& key : keys_) copy.keys_.push_back(key->clone());
    return copy;
}

void Track::setNode(Node* node) {
    node_ = node;
    shownSpan_.reset();
}

void Track::addKey(std::unique_ptr<Keyframe> key) {
    // Goes after keys of the same frame, so the one added last is the one that holds from there.
    const auto place = firstKeyAfter(keys_, key->frameIndex);
    keys_.insert(place, std::move(key));
}

void Track::removeKeysOutside(int startFrame, int endFrame) {
    std::erase_if(keys_, [=](const auto& key) { return key->frameIndex < startFrame || key->frameIndex > endFrame; });
    // The count of keys passed may now mean another key, so the next show must write afresh.
    shownSpan_.reset();
}

bool Track::liesOutside(int startFrame, int endFrame) const {
    return !keys_.empty() && (keys_.back()->frameIndex < startFrame || keys_.front()->frameIndex > endFrame);
}

void Track::show(float frame) {
    Node* node = node_;
    if (!node || keys_.empty()) return;

    const std::size_t span = firstKeyAfter(keys_, frame) - keys_.cbegin();
    const bool entered = std::exchange(shownSpan_, span) != span;
    // Before the first key, that key's value already applies. With keys at 0, 10 and 20, frame 15
    // gives span 2: the key at 10, half way to the one at 20.
    const Keyframe& key = *keys_[span == 0 ? 0 : span - 1];
    const Keyframe* next = span > 0 && span < keys_.size() ? keys_[span].get() : nullptr;
    if (next && key.movesTo(*next)) {
        const float start = key.frameIndex;
        key.showOnWayTo(*next, (frame - start) / (next->frameIndex - start), *node);
    } else if (entered) {
        key.show(*node);
    }
}

}
