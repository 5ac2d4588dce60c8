// Labels in the system's font that can be tapped: all that a developer's menu needs.
// An item grows while it is pressed, and acts when the finger is lifted on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/text/Label.h"

namespace pellora {

class TextMenu : public Node {
public:
    TextMenu();

    /// `position` is the item's centre.
    Label* addItem(std::string text, Vec2 position, std::function<void()> onClick);

private:
    struct Item {
        RefPtr<Label> label;
        std::function<void()> onClick;
    };

    const Item* findItemAt(Vec2 worldPoint) const;
    /// Enlarges that item alone, and hands it back.
    const Item* highlight(const Item* pressed);

    std::vector<Item> items_;
    InputListener listener_;
};

}  // namespace pellora
