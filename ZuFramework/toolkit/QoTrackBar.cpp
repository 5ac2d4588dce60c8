#include "ZuFramework/toolkit/QoTrackBar.h"

#include "ZuFramework/toolkit/QoSprite.h"

namespace pellora {
namespace {

// The tag of a dot is its index.
constexpr int kMarkerTag = -1;
constexpr int kDotZOrder = 0;
constexpr int kMarkerZOrder = 1;

}

QoTrackBar::QoTrackBar() {
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorCenter);
}

void QoTrackBar::setSpriteFile(std::string dotFile, std::string selectedFile, float scale, float spacing) {
    dotFile_ = std::move(dotFile);
    selectedFile_ = std::move(selectedFile);
    dotScale_ = scale;
    spacing_ = spacing;
    recreateSprites();
}

void QoTrackBar::setCount(int count) {
    if (count <= 0) return;
    count_ = count;
    recreateSprites();
    setSelectIndex(1);
}

void QoTrackBar::setSelectIndex(int index) {
    if (index < 0 || index >= count_) return;
    if (Node* oldDot = selectedIndex_ >= 0 ? getChildByTag(selectedIndex_) : nullptr) oldDot->setVisible(true);
    selectedIndex_ = index;
    Node* dot = getChildByTag(index);
    if (!dot || !marker_) return;
    marker_->setVisible(true);
    marker_->setPosition(dot->getPosition());
    dot->setVisible(false);
}

QoBase* QoTrackBar::clone(bool, bool) {
    QoTrackBar* copy = make<QoTrackBar>();
    copyProperties(this, copy, true);
    copy->count_ = count_;
    copy->setSpriteFile(dotFile_, selectedFile_, dotScale_, spacing_);
    copy->setSelectIndex(selectedIndex_);
    return copy;
}

void QoTrackBar::recreateSprites() {
    removeAllChildren();
    marker_ = nullptr;
    if (count_ < 1 || dotFile_.empty()) return;

    marker_ = addSprite(selectedFile_, kMarkerZOrder, kMarkerTag);
    marker_->setVisible(false);
    const Size size = marker_->getBoundingBox().size();
    const float pitch = size.width + spacing_;
    setContentSize({static_cast<float>(count_) * pitch - spacing_, size.height});
    for (int i = 0; i < count_; ++i)
        addSprite(dotFile_, kDotZOrder, i)->setPosition({static_cast<float>(i) * pitch, 0});
}

Node* QoTrackBar::addSprite(const std::string& file, int zOrder, int tag) {
    QoSprite* sprite = QoSprite::create();
    sprite->initWithFile(file);
    sprite->setScale(dotScale_);
    sprite->setAnchorPoint({0, 0});
    addChild(sprite, zOrder, tag);
    return sprite;
}

}
