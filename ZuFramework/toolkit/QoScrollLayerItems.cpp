// The scroll layer's items: laying them out or finding them among its children, selecting, inserting and removing.
#include <algorithm>

#include "ZuFramework/toolkit/QoScrollLayer.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/actions/Actions.h"

namespace pellora {

// Fills the scroll layer with items along one axis, rightwards for a row and downwards for a
// column, and keeps that strip in order as items come and go. initWithItems works out positions
// for the nodes it is given, while initWithSubNodes leaves the children where they are and derives
// items from their boxes. Both set contentLength_ first and reset the pages last, since pages are
// counted from it. Inserting and removing change items_ and the tags at once, but the neighbours
// slide by actions, and a timer then measures the content again.
bool QoScrollLayer::compareNodeByPositionX(const Node* a, const Node* b) {
    return a->getPositionX() < b->getPositionX();
}

bool QoScrollLayer::compareNodeByPositionY(const Node* a, const Node* b) {
    return a->getPositionY() < b->getPositionY();
}

// Each item is placed before dressItem saves its properties and before its touch rectangle is
// fitted, which depends on the node's transform. In a row with widths 100 and 60, a gap of 10 and
// a start offset of 20, the slots start 20 and 130 from the origin.
void QoScrollLayer::initWithItems(Items items, const Rect& scrollRect, const ItemOptions& options) {
    builtFromSubNodes_ = false;
    lazyLoad_ = options.lazyLoad;
    gap_ = std::max(options.gap, 0.f);
    resetItems(std::move(items));
    resetWindow(scrollRect, options.touchRect.value_or(scrollRect), options.clip && !items_.empty());
    removeAllChildren();

    Vec2 slotStart = getContentOrigin() + forward(options.startOffset);
    for (int i = 0; i < getItemCount(); ++i) {
        const QoScrollItem& item = *getItem(i);
        placeItem(item, along(slotStart));
        adoptItem(*item.getContentBase(), i);
        dressItem(*item.getContentBase(), options);
        if (options.itemTouchRect) fitTouchRectToSlot(item, along(slotStart));
        addChild(item.getContentNode());
        slotStart += forward(along(item) + gap_);
    }
    contentLength_ = getLengthOfItems(getItemCount());
    resetPages();
}

void QoScrollLayer::initWithSubNodes(bool clip) {
    builtFromSubNodes_ = true;
    resetItems({});
    resetWindow(getBoundingBox(), getBoundingBox(), clip);

    Children nodes = getChildren();
    std::ranges::stable_sort(nodes, isHScrollbox() ? compareNodeByPositionX : compareNodeByPositionY);
    // Y grows upwards, so a column has its topmost child first only after this reversal.
    if (!isHScrollbox()) std::ranges::reverse(nodes);

    // Edges are distances from the content's start, so that one walk serves rows and columns.
    const Size size = getContentSize();
    // In a column 600 high, a box from y 400 to 500 has its near edge at 100 and its far edge at
    // 200.
    const auto nearEdge = [&](const Rect& box) { return isHScrollbox() ? box.x : size.height - box.top(); };
    const auto farEdge = [&](const Rect& box) { return isHScrollbox() ? box.right() : size.height - box.y; };
    std::optional<float> previousEdge;
    float farthestEdge = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        QoBase* base = convertToQoBase(nodes[i]);
        if (!base) continue;
        // Neighbours meet halfway.
        const Rect box = nodes[i]->getBoundingBox();
        const float edge = farEdge(box);
        // Boxes from 10 to 110 and from 130 to 230 meet at 120: the first item is 120 long,
        // including the 10 before its box, and the second 110. Together they make 230, the
        // farthest edge, so the item lengths add up to the content's.
        const float start = previousEdge ? (*previousEdge + nearEdge(box)) / 2 : 0;
        const float end = i + 1 < nodes.size() ? (edge + nearEdge(nodes[i + 1]->getBoundingBox())) / 2 : edge;
        const Vec2 room = withAlong(size.toVec2(), end - start);
        // The count is read before the item joins the list, so the tag equals its index there.
        adoptItem(*base, getItemCount());
        items_.emplace_back(QoScrollItem::create(base, room.x, room.y));
        previousEdge = edge;
        farthestEdge = std::max(farthestEdge, edge);
    }
    contentLength_ = farthestEdge * getAxisScale();
    firstPagePosition_ = getPosition();
    resetPages();
}

void QoScrollLayer::resetItems(Items items) {
    items_ = std::move(items);
    selectedItem_ = kNoItem;
    previousSelectedItem_ = kNeverSelected;
}

Vec2 QoScrollLayer::getContentOrigin() const {
    return builtFromSubNodes_ ? Vec2{0, getContentSize().height} : Vec2{scrollRect_.x, scrollRect_.top()};
}

// With gaps, an item is anchored at the start of its slot.
void QoScrollLayer::placeItem(const QoScrollItem& item, float slotStart) {
    Node& node = *item.getContentNode();
    const float anchorAtStart = isHScrollbox() ? 0 : 1;
    if (gap_ > 0) node.setAnchorPoint(withAlong(node.getAnchorPoint(), anchorAtStart));
    // Without a gap the node keeps its anchor and is moved to suit it: a column item 80 high
    // anchored at 0.5 gives 80 * (0.5 - 1) = -40, which is 40 below the slot's top. With a gap the
    // anchor has just been set to the start, and this is 0.
    const float intoSlot = along(item) * (along(node.getAnchorPoint()) - anchorAtStart);
    node.setPosition(withAlong(node.getPosition(), slotStart + intoSlot));
}

// The slot is built in the layer's space and taken into the item's own by the inverse of its
// transform, so the node must already be in place. Across the scroll axis it spans the whole of
// touchRect_.
void QoScrollLayer::fitTouchRectToSlot(const QoScrollItem& item, float slotStart) {
    const Rect slot = isHScrollbox()
                          ? Rect{slotStart, touchRect_.y, item.getWidth(), touchRect_.height}
                          : Rect{touchRect_.x, slotStart - item.getHeight(), touchRect_.width, item.getHeight()};
    const Affine toItem = item.getContentNode()->getNodeToParentTransform().inverse();
    item.getContentBase()->setCustomizeTouchRect(toItem.apply(slot), true);
}

// An item hears a touch before the layer does, and passes it on.
void QoScrollLayer::adoptItem(QoBase& item, int index) {
    item.nodeInstance()->setTag(index);
    item.setTouchSwallowsTouches(false);
    if (getTouchPriority() != 0) item.setTouchPriority(getTouchPriority() - 1);
}

void QoScrollLayer::dressItem(QoBase& item, const ItemOptions& options) {
    item.saveCurrentProperties();
    item.setClickAble(options.clickAble);
    if (options.effectOpacity == kOpaque && options.effectColor == kWhite) {
        item.noClickMoveEffect();
    } else {
        item.setEffectOpacity(options.effectOpacity);
        item.setEffectColor(options.effectColor);
    }
    if (!itemSelectedPicture_.suffix.empty()) {
        item.setSelectedSpriteSuffix(itemSelectedPicture_.suffix, itemSelectedPicture_.fileName);
    }
    if (options.clickAble) item.setOnClick(guarded(this, std::bind_front(&QoScrollLayer::onItemClicked, this)));
}

// dressItem reads this, so it must be set before initWithItems for the items of that call to use
// it.
void QoScrollLayer::setSpriteItemSelectedSuffix(std::string suffix, std::string fileName) {
    itemSelectedPicture_ = {std::move(suffix), std::move(fileName)};
}

void QoScrollLayer::onItemClicked(Node* node, QoTouchEvent& event) {
    // An item may reach beyond the touch window, and a click on that part does not count.
    if (!touchRect_.contains(convertToParentSpace(event.touch.location))) return;
    // The copy lets the callback replace or clear onItemClick_ while it runs.
    if (const TouchCallback callback = onItemClick_) callback(node, event);
}

// Null for an index out of range; setSelectedItem and removeItem rely on this instead of checking
// the index themselves.
QoScrollItem* QoScrollLayer::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items_[static_cast<std::size_t>(index)].get() : nullptr;
}

// A gap is counted after each item, the last included: lengths 100 and 60 with a gap of 10 make
// 180 at scale 1. A count above the number of items is cut to it.
float QoScrollLayer::getLengthOfItems(int count) const {
    float length = 0;
    for (int i = 0; i < std::min(count, getItemCount()); ++i) length += along(*getItem(i)) + gap_;
    return length * getAxisScale();
}

void QoScrollLayer::refreshScrollContent() {
    contentLength_ = getLengthOfItems(getItemCount());
    if (!scrollPaused_) updateScrollPosition();
}

// The old item is cleared before the new one is set, so choosing the same index again leaves it
// selected. An index without an item is stored too, and then no item is selected.
void QoScrollLayer::setSelectedItem(int index) {
    previousSelectedItem_ = selectedItem_;
    if (const QoScrollItem* old = getItem(selectedItem_)) old->getContentBase()->setIsSelected(false);
    selectedItem_ = index;
    if (const QoScrollItem* item = getItem(index)) item->getContentBase()->setIsSelected(true);
}

Vec2 QoScrollLayer::insertItem(int index, QoScrollItem* item, float duration, LayerCallback done, float delay) {
    index = std::clamp(index, 0, getItemCount());
    // This needs the list as it was, because getInsertPosition knows the last place by the item
    // count. The shift also comes before the insertion, or it would move the new item along with
    // the others.
    const Vec2 position = getInsertPosition(index, *item);
    shiftItems(index, 1, along(*item), duration, delay);
    items_.emplace(items_.begin() + index, item);
    item->getContentNode()->setTag(index);

    // The node joins only when the others have made room. The reference keeps the item alive until
    // then, even if it has left the list.
    auto join = [this, joining = RefPtr(item), position] {
        Node* node = joining->getContentNode();
        if (node->getParent() != this) addChild(node);
        node->setPosition(withAlong(node->getPosition(), along(position)));
        joining->getContentBase()->saveCurrentPosition();
    };
    finishChangeAfter(delay + duration, "scrollInsertItemKey", join, std::move(done));
    return position;
}

Vec2 QoScrollLayer::addItem(QoScrollItem* item, float duration, LayerCallback done, float delay) {
    return insertItem(getItemCount(), item, duration, std::move(done), delay);
}

// The first item lies against the start of its slot, the last against the end, any other in the middle.
Vec2 QoScrollLayer::getInsertPosition(int index, const QoScrollItem& item) const {
    const float halfPicture = along(item.getContentBase()->getContentScaleSize().toVec2()) / 2;
    // The distance is to the middle of the picture. For an item 80 long with a picture of 60, put
    // among two items of 100, it comes to 30 at index 0, 140 at index 1 and 250 at index 2. In an
    // empty list the first case wins.
    float distance = index == 0 ? halfPicture : index == getItemCount() ? along(item) - halfPicture : along(item) / 2;
    for (int i = 0; i < index; ++i) distance += along(*getItem(i));
    return withAlong(item.getContentNode()->getPosition(), along(getContentOrigin() + forward(distance)));
}

void QoScrollLayer::removeItem(int index, float duration, bool removeNode, LayerCallback done) {
    const QoScrollItem* item = getItem(index);
    // Nothing is scheduled in this case, so `done` is not called.
    if (!item) return;
    items_.erase(items_.begin() + index);
    shiftItems(index, -1, -(along(*item) + gap_), duration, 0);
    if (removeNode) item->getContentNode()->removeFromParent();
    finishChangeAfter(duration, "scrollRemoveItemKey", {}, std::move(done));
}

void QoScrollLayer::removeItem(const QoScrollItem* item, float duration, bool removeNode, LayerCallback done) {
    const auto found = std::ranges::find(items_, item, &RefPtr<QoScrollItem>::get);
    // An item that is not found gives the item count as its index, which the overload above
    // ignores.
    removeItem(static_cast<int>(found - items_.begin()), duration, removeNode, std::move(done));
}

void QoScrollLayer::removeItem(const Node* node, float duration, bool removeNode, LayerCallback done) {
    removeItem(getItemIndex(node), duration, removeNode, std::move(done));
}

// `from` is the first item behind the change: insertion calls this before the list grows, removal
// after it has shrunk. Tags change at once, so they match the indices while the nodes are still
// moving.
void QoScrollLayer::shiftItems(int from, int tagChange, float distance, float duration, float delay) {
    for (int i = from; i < getItemCount(); ++i) {
        QoBase* base = getItem(i)->getContentBase();
        Node* node = base->nodeInstance();
        node->setTag(node->getTag() + tagChange);
        node->runAction(act::sequence({act::delay(delay), act::moveBy(duration, forward(distance)),
                                       act::call([base] { base->saveCurrentPosition(); })}));
    }
}

void QoScrollLayer::finishChangeAfter(float delay, const char* keyPrefix, Callback change, LayerCallback done) {
    // The running number gives each change a timer key of its own, so that changes which overlap
    // in time all get finished.
    scheduleOnce(QoUtils::stringAddInt(keyPrefix, ++s_scheduleNo, 1), delay,
                 [this, change = std::move(change), done = std::move(done)] {
                     if (change) change();
                     // Measured after the change and before `done`, so the caller's callback finds
                     // the new content length.
                     refreshScrollContent();
                     if (done) done(this);
                 });
}

}
