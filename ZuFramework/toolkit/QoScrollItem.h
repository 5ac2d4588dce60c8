// One entry of a scroll layer: a node and the room it takes up.
#pragma once

#include <string>
#include <vector>

#include "ZuFramework/toolkit/QoBase.h"

namespace pellora {

class QoScrollItem : public Object {
public:
    static QoScrollItem* create(QoBase* content, float width, float height);
    // One sprite for each picture that can be loaded, all at (x, y).
    static std::vector<RefPtr<QoScrollItem>> create(const std::vector<std::string>& files, float x, float y,
                                                    float scale = 1);

    QoScrollItem(QoBase* content, float width, float height);

    QoBase* getContentBase() const { return QoBase::convertToQoBase(getContentNode()); }
    Node* getContentNode() const { return content_.get(); }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }

private:
    RefPtr<Node> content_;
    float width_;
    float height_;
};

}
