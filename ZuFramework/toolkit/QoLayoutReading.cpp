/*
 * Reads typed values out of a parsed layout and puts finishing touches to the nodes built from it.
 * Every typed reader passes through one check that refuses an item of the wrong kind but accepts
 * an absent one; only required() insists on presence. The number readers build on each other, so
 * the limit on size reaches whole numbers, font sizes and colour channels as well. The functions
 * at the end act on finished nodes and do nothing to nodes of another class.
 */
#include "ZuFramework/toolkit/QoLayoutReading.h"

#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "engine/core/StrictJson.h"

namespace pellora::layout {
namespace {

// Design units or frames: far beyond a screen 1363 wide, and 27 minutes of timeline at 60 frames a second.
constexpr double kLargestNumber = 100'000;
constexpr float kLargestFontSize = 512;

/// Requires the item to be absent or of the kind that the caller wants; `problem` says what it is otherwise.
const Json& ofKind(const Json& item, bool isOfKind, std::string_view problem) {
    // Items of a list have no key, so the message calls them "an item".
    strict::require(!item || isOfKind, item.getKey().empty() ? "an item" : item.getKey(), problem);
    return item;
}

}

float number(const Json& item, float fallback) {
    // The limit itself is allowed, on either side of zero. A value that is not a number in the
    // floating-point sense fails the comparison and is refused.
    ofKind(item, item.isNumber() && std::abs(item.asFloat()) <= kLargestNumber, "not a number within reach");
    return item.asFloat(fallback);
}

// Cuts off the fraction, so 2.9 gives 2 and -2.9 gives -2. The limit in number() keeps the cast
// within an int's range. The fallback is returned unchecked.
int whole(const Json& item, int fallback) {
    return item ? static_cast<int>(number(item)) : fallback;
}

std::string text(const Json& item, std::string_view fallback) {
    std::string value = ofKind(item, item.isString(), "not a text").asString(fallback);
    // A NUL would cut the text short wherever it is shown or opened, and a file would be named by nothing.
    strict::require(value.find('\0') == std::string::npos, item.getKey(), "holds a NUL");
    return value;
}

bool flag(const Json& item, bool fallback) {
    return ofKind(item, item.isBool(), "not true or false").asBool(fallback);
}

const Json& group(const Json& item) {
    return ofKind(item, item.isObject(), "not an object");
}

const Json& list(const Json& item) {
    return ofKind(item, item.isArray(), "not a list");
}

const Json& required(const Json& object, std::string_view key) {
    const Json& item = object[key];
    strict::require(static_cast<bool>(item), key, "missing");
    return item;
}

float fontSize(const Json& item, float fallback) {
    const float size = number(item, fallback);
    // The fallback is checked too: one outside 1 to 512 is refused even though the file names no
    // size.
    strict::require(size >= 1 && size <= kLargestFontSize, item.getKey(), "not a font size");
    return size;
}

std::uint8_t readChannel(const Json& item) {
    // An absent channel counts as full. The fraction is cut before the range check, so 254.9 gives
    // 254.
    const int channel = whole(item, kOpaque);
    strict::require(channel >= 0 && channel <= kOpaque, item.getKey(), "not from 0 to 255");
    return static_cast<std::uint8_t>(channel);
}

bool isScrollKind(JsonNodeType kind) {
    return kind == JsonNodeType::ScrollView || kind == JsonNodeType::ListView || kind == JsonNodeType::PageView;
}

void buildScrollContent(Node* node) {
    if (auto* scroll = dynamic_cast<QoScrollLayer*>(node)) scroll->initWithSubNodes(scroll->isClipAreaEnabled());
}

// Moves a vertical list's items down when the first one sticks out at the top. With the first at y
// 450, 100 high and anchored at 0.5, its top is at 500; in a list 400 high that is 100 too far, so
// every item drops by 100. Only the first item is measured, without its scale.
void fitListView(Node* node) {
    const Node::Children items = node->getChildren();
    if (items.empty() || !dynamic_cast<QoVScrollLayer*>(node)) return;

    const Node& first = *items.front();
    const float top = first.getPositionY() + first.getContentSize().height * (1 - first.getAnchorPoint().y);
    const float overflow = top - node->getContentSize().height;
    if (overflow <= 0) return;
    for (Node* item : items) {
        item->setPositionY(item->getPositionY() - overflow);
        // Keeps the position that the item has saved in step with the move.
        if (QoBase* base = QoBase::convertToQoBase(item)) base->saveCurrentPosition();
    }
}

// The skin is set before the animation starts. An empty name leaves that part as it is, and loop
// counts only when an animation is named.
void startSkeleton(Node* node, const std::string& skin, const std::string& animation, bool loop) {
    auto* skeleton = dynamic_cast<QoSkeletonAnimation*>(node);
    if (!skeleton) return;
    if (!skin.empty()) skeleton->setSkin(skin);
    if (!animation.empty()) skeleton->playAnimation(animation, loop);
}

}
