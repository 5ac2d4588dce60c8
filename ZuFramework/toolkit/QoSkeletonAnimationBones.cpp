// Where the node's slots and bones are, and the nodes that follow them.
#include <algorithm>

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "ZuFramework/utils/QoUtils.h"

namespace pellora {
namespace {

// Accepts null, so callers can pass a slot's current attachment, or the result of
// chooseAttachment, without checking it first.
bool isRegion(const Attachment* attachment) {
    return attachment && attachment->type == Attachment::Type::Region;
}

/// An axis that is divided by 0 gives 0.
Vec2 divide(Vec2 value, Vec2 by) {
    return {by.x == 0 ? 0 : value.x / by.x, by.y == 0 ? 0 : value.y / by.y};
}

}

// Gives the bone's position as an anchor point on the slot's picture, so that a node with this
// anchor turns and scales about the bone as the picture does. A slot that is unknown, empty or
// showing something other than a region gives a default Vec2.
Vec2 QoSkeletonAnimation::getSlotAnchorPoint(const std::string& slot) {
    const Slot* found = findSlot(slot);
    if (!found || !isRegion(found->attachment)) return {};
    const Placement& placement = found->attachment->placement;
    // The placement says where the picture's centre lies from the bone. Negating it gives the way
    // back, and turning it by minus the rotation puts it in the picture's own axes. An unrotated
    // 100 x 50 picture placed at (10, 0) gives (-10, 0), which is 0.1 of its width left of the
    // centre anchor.
    const Vec2 centreToBone = Placement{.rotation = -placement.rotation}.toAffine().apply(-placement.position);
    return kAnchorCenter + divide(centreToBone, found->attachment->size.toVec2() * placement.scale);
}

QoSkeletonAnimation::SlotInfo QoSkeletonAnimation::getSlotInfo(const std::string& slot) {
    const Slot* found = findSlot(slot);
    if (!found) return {};
    // The position is in the space of this node's parent, but only by adding getPosition(): a
    // rotation or scale of this node is not applied. The size is the attachment's own, without
    // placement or bone scale.
    return {getSlotAnchorPoint(slot), getPosition() + getSlotPosition(slot),
            found->attachment ? found->attachment->size : Size{}, found->bone->rotation};
}

Vec2 QoSkeletonAnimation::getSlotPosition(const std::string& slot) {
    const Slot* found = findSlot(slot);
    // The result is in this node's own space. An unknown slot gives the same value as a slot at
    // the origin, so callers that care must check the name by other means.
    return found ? withRootOffset(found->bone->getWorldPosition()) : Vec2();
}

Vec2 QoSkeletonAnimation::getBonePosition(const std::string& bone) {
    const Bone* found = findBone(bone);
    return found ? withRootOffset(found->getWorldPosition()) : Vec2();
}

bool QoSkeletonAnimation::bindNodeToBone(Node* node, const std::string& bone, Vec2 offset, bool followRotation,
                                         float rotationOffset, bool followScale, float scaleFactor) {
    const Bone* found = findBone(bone);
    if (!found) return false;
    // The bone is looked up once and kept by pointer, so updateBindings needs no search by name.
    // The empty placement at the end makes the node follow the bone's origin. Entries are applied
    // in order, so when a node is bound twice the later binding wins.
    bindings_.push_back({node, found, offset, followRotation, rotationOffset, followScale, scaleFactor, {}});
    return true;
}

bool QoSkeletonAnimation::bindNodeToSlotAttachment(Node* node, const std::string& slot, const std::string& attachment,
                                                   bool followRotation, bool followScale, Vec2 offset,
                                                   float rotationOffset, float scaleFactor) {
    const Slot* found = findSlot(slot);
    const Attachment* region = chooseAttachment(found, attachment);
    // This also covers an unknown slot, for which chooseAttachment returns null, so `found` can be
    // used below.
    if (!isRegion(region)) return false;
    // The placement is that of the region chosen now. Giving the slot another attachment later
    // does not change the binding.
    bindings_.push_back(
        {node, found->bone, offset, followRotation, rotationOffset, followScale, scaleFactor, region->placement});
    return true;
}

bool QoSkeletonAnimation::bindNodeToSlotAttachment(Node* node, const std::string& slot, bool followRotation,
                                                   bool followScale, Vec2 offset, float rotationOffset,
                                                   float scaleFactor) {
    return bindNodeToSlotAttachment(node, slot, std::string(), followRotation, followScale, offset, rotationOffset,
                                    scaleFactor);
}

void QoSkeletonAnimation::removeBindNode(const Node* node) {
    // Removes the first entry for the node, so a node bound twice needs two calls.
    const auto found = std::ranges::find_if(bindings_, [node](const Binding& each) { return each.node == node; });
    if (found != bindings_.end()) bindings_.erase(found);
}

void QoSkeletonAnimation::updateBindings() {
    // Has to come before the loop, which dereferences the node of each binding.
    std::erase_if(bindings_, [](const Binding& binding) { return !binding.node; });
    if (bindings_.empty()) return;

    const Bone& root = getSkeleton().getRootBone();
    const Affine toWorld = getNodeToWorldTransform();
    // Bone angles are subtracted here and below because they run the other way from node angles.
    // Both root values are the same for each binding, hence computed once.
    const float rootRotation = QoUtils::getNodeToWorldRotation(this) - root.getWorldRotation();
    const Vec2 rootScale = QoUtils::getNodeToWorldScale(this) * root.getWorldScale();

    for (const Binding& binding : bindings_) {
        Node& node = *binding.node;
        const Node* parent = node.getParent();
        // A node without a parent keeps its binding and starts to follow once it has been added
        // somewhere.
        if (!parent) continue;
        const Bone& bone = *binding.bone;
        // The placement goes through the bone's transform, but the offset is added afterwards, so
        // it does not turn or grow with the bone.
        const Vec2 point = withRootOffset(bone.world.apply(binding.placement.position) + binding.offset);
        // Going through world space lets the node sit under any parent, not just under this one.
        node.setPosition(parent->convertToNodeSpace(toWorld.apply(point)));
        // Bones turn counter-clockwise, nodes clockwise.
        if (binding.followRotation) {
            // Taking off the parent's rotation leaves the node's local one. With rootRotation 30,
            // bone 20, placement 5, no offset and parent 10, the node is set to -5.
            node.setRotation(rootRotation - bone.getWorldRotation() - binding.placement.rotation +
                             binding.rotationOffset - QoUtils::getNodeToWorldRotation(parent));
        }
        if (binding.followScale) {
            // The parent's scale is divided out in the same way: root 2, bone 1.5, placement and
            // factor 1 under a parent scaled by 2 give 1.5.
            node.setScaleXY(divide(rootScale * bone.getWorldScale() * binding.placement.scale * binding.scaleFactor,
                                   QoUtils::getNodeToWorldScale(parent)));
        }
    }
}

}
