#include "ZuFramework/toolkit/QoLayoutReading.h"

#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"

namespace pellora::layout {

std::uint8_t readChannel(const Json& item) {
    return static_cast<std::uint8_t>(std::clamp<int>(item.asInt(kOpaque), 0, kOpaque));
}

bool isScrollKind(JsonNodeType kind) {
    return kind == JsonNodeType::ScrollView || kind == JsonNodeType::ListView || kind == JsonNodeType::PageView;
}

void buildScrollContent(Node* node) {
    if (auto* scroll = dynamic_cast<QoScrollLayer*>(node)) scroll->initWithSubNodes(scroll->isClipAreaEnabled());
}

void fitListView(Node* node) {
    const Node::Children items = node->getChildren();
    if (items.empty() || !dynamic_cast<QoVScrollLayer*>(node)) return;

    const Node& first = *items.front();
    const float top = first.getPositionY() + first.getContentSize().height * (1 - first.getAnchorPoint().y);
    const float overflow = top - node->getContentSize().height;
    if (overflow <= 0) return;
    for (Node* item : items) {
        item->setPositionY(item->getPositionY() - overflow);
        if (QoBase* base = QoBase::convertToQoBase(item)) base->saveCurrentPosition();
    }
}

void startSkeleton(Node* node, const std::string& skin, const std::string& animation, bool loop) {
    auto* skeleton = dynamic_cast<QoSkeletonAnimation*>(node);
    if (!skeleton) return;
    if (!skin.empty()) skeleton->setSkin(skin);
    if (!animation.empty()) skeleton->playAnimation(animation, loop);
}

}
