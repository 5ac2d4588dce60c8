/*
 * Pairs a node with the width and height it takes up in a scroll layer, and can make such pairs
 * from a list of picture files.
 */
#include "ZuFramework/toolkit/QoScrollItem.h"

#include "ZuFramework/toolkit/QoSprite.h"

namespace pellora {

QoScrollItem* QoScrollItem::create(QoBase* content, float width, float height) {
    return make<QoScrollItem>(content, width, height);
}

std::vector<RefPtr<QoScrollItem>> QoScrollItem::create(const std::vector<std::string>& files, float x, float y,
                                                       float scale) {
    std::vector<RefPtr<QoScrollItem>> items;
    for (const std::string& file : files) {
        QoSprite* sprite = QoSprite::create(file);
        // The tag is the item's index in the result, which is how a scroll layer finds an item
        // from its node.
        sprite->setTag(static_cast<int>(items.size()));
        sprite->setPosition({x, y});
        sprite->setScale(scale);
        const Size size = sprite->getContentScaleSize();
        items.emplace_back(create(sprite, size.width, size.height));
    }
    return items;
}

// The item holds a reference to the content's node, so the content must not be null.
QoScrollItem::QoScrollItem(QoBase* content, float width, float height)
    : content_(content->nodeInstance()), width_(width), height_(height) {}

}
