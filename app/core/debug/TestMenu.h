// What the two developer menus share: a modal dialog with a title, a grid of text items, and "Back".
#pragma once

#include "ZuFramework/toolkit/QoLayer.h"

namespace pellora {

class TextMenu;

class TestMenu : public QoLayer {
protected:
    static constexpr int kColumns = 4;
    static constexpr float kColumnWidth = 250;
    static constexpr float kRowHeight = 60;

    /// The grid is `gridHeight` high, in the middle of the window.
    TestMenu(const std::string& title, float gridHeight);

    void showInDialog();
    /// The place of the item with that index, counted from 0 along the rows.
    Vec2 getCell(int index) const;
    void addItem(const std::string& text, Vec2 position, Callback onClick);
    /// Answers the height of its row.
    float addBackItem(int itemCount);

private:
    void onMenuItemBackClick();

    float top_;
    RefPtr<TextMenu> items_;
};

}
