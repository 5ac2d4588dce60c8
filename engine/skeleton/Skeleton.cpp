/*
 * Holds the pose that animations and the game write to, and works out from it where things are.
 * The constructor ties each bone and slot to its data, which the skeleton keeps alive, and takes
 * on the setup pose. Names are looked up by a walk through the lists. Rotations, scales, bounds
 * and hit tests read `world`, so after a change to a bone's placement they are right only once
 * `updateWorldTransforms` has run.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <limits>

#include "engine/core/Log.h"

namespace pellora {
namespace {

template <class Item>
Item* findByName(std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [name](const Item& item) { return item.data->name == name; });
    return found == items.end() ? nullptr : &*found;
}

const Attachment* findInSkin(const Slot& slot, std::size_t skin, std::string_view name) {
    const auto& attachments = slot.data->skins[skin];
    const auto found = attachments.find(name);
    return found == attachments.end() ? nullptr : &found->second;
}

}

float Bone::getWorldRotation() const {
    return toDegrees(std::atan2(world.xAxis.y, world.xAxis.x));
}

Vec2 Bone::getWorldScale() const {
    const float height = glm::length(world.yAxis);
    // The x axis sets the rotation, so any mirroring is put on y: a bone scaled by (-2, 3) reads
    // as turned by half a turn with scale (2, -3).
    return {glm::length(world.xAxis), cross(world.xAxis, world.yAxis) < 0 ? -height : height};
}

bool Slot::polygonContains(Vec2 point) const {
    if (!attachment || attachment->type != Attachment::Type::Polygon) return false;
    // A ray to the right crosses the outline an odd number of times from inside.
    bool inside = false;
    // Starting from the last corner includes the edge that closes the outline. There must be at
    // least one point.
    Vec2 from = bone->world.apply(attachment->points.back());
    for (const Vec2& corner : attachment->points) {
        const Vec2 to = bone->world.apply(corner);
        // A corner level with the point counts as not above it, so it is never counted for both
        // edges by mistake, and level edges are skipped, which keeps the division below from being
        // by zero.
        if ((from.y > point.y) != (to.y > point.y)) {
            inside ^= point.x < std::lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y));
        }
        from = to;
    }
    return inside;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    for (const BoneData& bone : data_->bones) bones_.emplace_back().data = &bone;
    // Slots point into `bones_`, so all bones must be there first and the vector must not grow
    // afterwards.
    for (const SlotData& slot : data_->slots) slots_.push_back({.data = &slot, .bone = &bones_[slot.bone]});
    setToSetupPose();
}

Bone* Skeleton::findBone(std::string_view name) {
    return findByName(bones_, name);
}

Slot* Skeleton::findSlot(std::string_view name) {
    return findByName(slots_, name);
}

const Attachment* Skeleton::findAttachment(const Slot& slot, std::string_view name) const {
    const Attachment* attachment = findInSkin(slot, skin_, name);
    return attachment ? attachment : findInSkin(slot, SkeletonData::kDefaultSkin, name);
}

bool Skeleton::setSkin(std::string_view name) {
    const auto found = std::ranges::find(data_->skins, name);
    if (found == data_->skins.end()) {
        logMissing("skin", name);
        return false;
    }
    skin_ = static_cast<std::size_t>(found - data_->skins.begin());
    for (Slot& slot : slots_) {
        // A slot that shows nothing goes by its setup name, so it can start to show here. Where
        // the new skin has no such name, the slot keeps what it had, even from the old skin.
        const std::string& shown = slot.attachment ? slot.attachment->name : slot.data->attachment;
        if (const Attachment* attachment = findInSkin(slot, skin_, shown)) slot.attachment = attachment;
    }
    return true;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    for (Slot& slot : slots_) {
        slot.attachment = findSetupAttachment(slot);
        slot.color = slot.data->color;
    }
}

void Skeleton::setBonesToSetupPose() {
    // Copies the placement alone; the bone's `data` stays, and `world` is worked out below.
    for (Bone& bone : bones_) static_cast<Placement&>(bone) = bone.data->setup;
    updateWorldTransforms();
}

void Skeleton::updateWorldTransforms() {
    for (Bone& bone : bones_) {
        const std::optional<std::size_t> parent = bone.data->parent;
        // One pass is enough because a parent comes before its children, so its `world` is already
        // new.
        bone.world = parent ? bones_[*parent].world * bone.toAffine() : bone.toAffine();
    }
}

Rect Skeleton::getBounds() const {
    // The limits start the wrong way round: the first point replaces both, and with no point low
    // stays above high, which the last line tests.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Slot& slot : slots_) {
        if (!slot.attachment || !slot.attachment->region) continue;
        for (const Vec2& corner : slot.attachment->points) {
            const Vec2 point = slot.bone->world.apply(corner);
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    return low.x <= high.x ? Rect::between(low, high) : Rect{};
}

}
