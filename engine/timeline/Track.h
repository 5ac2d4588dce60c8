// The keys of one property of one node, all of one kind and in order of their frames. The node is held weakly.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/timeline/Keyframe.h"

namespace pellora {

class Track {
public:
    using Keys = std::vector<std::unique_ptr<Keyframe>>;

    explicit Track(int actionTag) : actionTag_(actionTag) {}
    /// With keys of its own and no node.
    Track clone() const;

    /// The number by which the track's node is found.
    int getActionTag() const { return actionTag_; }
    Node* getNode() const { return node_; }
    void setNode(Node* node);

    const Keys& getKeys() const { return keys_; }
    void addKey(std::unique_ptr<Keyframe> key);
    void removeKeysOutside(int startFrame, int endFrame);
    /// Whether every key lies before the range, or every key after it.
    bool liesOutside(int startFrame, int endFrame) const;

    /// Writes on entering a key's span and while moving between differing keys; otherwise leaves the node to others.
    void show(float frame);

private:
    int actionTag_;
    WeakPtr<Node> node_;
    Keys keys_;
    /// How many keys lay at or before the frame last shown.
    std::optional<std::size_t> shownSpan_;
};

}
