/*
 * Runs a whole menu with one touch listener. While the finger is down, the item under it is looked
 * up and enlarged; lifting it clears the highlight and runs that item's handler.
 */
#include "engine/text/TextMenu.h"

namespace pellora {
namespace {

constexpr float kItemFontSize = 26;
constexpr float kPressedScale = 1.2f;

bool isShown(const Node* node) {
    // A node shows only if all its ancestors do. The null above the topmost node counts as shown
    // and ends the climb.
    return !node || (node->isVisible() && isShown(node->getParent()));
}

}  // namespace

TextMenu::TextMenu() {
    const auto follow = [this](const Touch& touch) { return highlight(findItemAt(touch.location)) != nullptr; };
    const auto cancel = [this](const Touch&) { highlight(nullptr); };
    const auto finish = [this](const Touch& touch) {
        const Item* item = findItemAt(touch.location);
        highlight(nullptr);
        // Runs a copy, because a handler that adds items or removes the menu could destroy the
        // stored function while it runs. For the same reason the highlight is cleared first and
        // nothing touches the menu afterwards. An item with an empty handler does nothing.
        if (const auto onClick = item ? item->onClick : nullptr) onClick();
    };
    listener_ =
        InputListener::forTouch(*this, {.began = follow, .moved = follow, .ended = finish, .cancelled = cancel});
}

Label* TextMenu::addItem(std::string text, Vec2 position, std::function<void()> onClick) {
    auto* label = make<Label>(std::move(text), "", kItemFontSize);
    label->setPosition(position);
    addChild(label);
    // May move the items in memory, so a pointer from findItemAt() holds only until the next item
    // is added.
    items_.push_back({label, std::move(onClick)});
    return label;
}

const TextMenu::Item* TextMenu::findItemAt(Vec2 worldPoint) const {
    const Vec2 point = convertToNodeSpace(worldPoint);
    for (const Item& item : items_) {
        // Where items overlap, the one added first wins.
        if (isShown(item.label) && item.label->getBoundingBox().contains(point)) return &item;
    }
    return nullptr;
}

const TextMenu::Item* TextMenu::highlight(const Item* pressed) {
    // Sets every label's scale outright, replacing one that a caller gave it. Null brings all of
    // them back to 1.
    for (const Item& item : items_) item.label->setScale(&item == pressed ? kPressedScale : 1);
    return pressed;
}

}  // namespace pellora
