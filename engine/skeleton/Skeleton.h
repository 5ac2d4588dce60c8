// One node's pose of a skeleton: where its bones are and what its slots show. Animations and the game both write
// here, and what they write stays until it is written again. "World" values are in the space of the skeleton's node.
#pragma once

#include <span>

#include "engine/skeleton/SkeletonData.h"

namespace pellora {

/// Its placement is relative to its parent; `world` follows at the skeleton's next update.
struct Bone : Placement {
    const BoneData* data = nullptr;
    Affine world;

    Vec2 getWorldPosition() const { return world.origin; }
    /// Degrees, counter-clockwise.
    float getWorldRotation() const;
    /// A mirrored bone has a negative y.
    Vec2 getWorldScale() const;
};

struct Slot {
    const SlotData* data = nullptr;
    Bone* bone = nullptr;
    /// Null shows nothing.
    const Attachment* attachment = nullptr;
    /// Straight red, green, blue and alpha, from 0 to 1.
    glm::vec4 color{1};

    /// Whether the slot shows a polygon, and that polygon holds the point.
    bool polygonContains(Vec2 point) const;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const std::shared_ptr<const SkeletonData>& getData() const { return data_; }
    std::span<Bone> getBones() { return bones_; }
    std::span<Slot> getSlots() { return slots_; }
    const Bone& getRootBone() const { return bones_.front(); }

    // Each gives null for an unknown name.
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);
    /// In the current skin, else in the default skin.
    const Attachment* findAttachment(const Slot& slot, std::string_view name) const;
    const Attachment* findSetupAttachment(const Slot& slot) const {
        return findAttachment(slot, slot.data->attachment);
    }

    /// Shows the skin's attachments at once and leaves other slots alone. False, and logged, for an unknown name.
    bool setSkin(std::string_view name);
    void setToSetupPose();
    void setBonesToSetupPose();

    void updateWorldTransforms();
    /// Around every picture that a slot shows; the zero rectangle when there is none.
    Rect getBounds() const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::size_t skin_ = SkeletonData::kDefaultSkin;
};

}
