/*
 * Lays out a titled grid of text items and shows it in a modal dialog. Derived menus pass the
 * grid's height, place items by getCell, and finish with addBackItem.
 */
#include "app/core/debug/TestMenu.h"

#include "ZuFramework/services/ZuModalDialog.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMenu.h"

namespace pellora {
namespace {

constexpr float kTitleFontSize = 28;
/// Between the grid and the title above it, and "Back" below.
constexpr float kGap = 100;

}

TestMenu::TestMenu(const std::string& title, float gridHeight)
    : top_((getContentSize().height + gridHeight) / 2), items_(make<TextMenu>()) {
    auto* label = make<Label>(title, "", kTitleFontSize);
    label->setPosition({getContentSize().width / 2, top_ + kGap});
    addChild(label);
    addChild(items_);
}

void TestMenu::showInDialog() {
    ZuModalDialog* dialog = ZuModalDialog::create(this, true);
    Director::instance().getRunningScene()->addChild(dialog);
    dialog->show(ZuModalDialogAnimationType::BackOut);
}

Vec2 TestMenu::getCell(int index) const {
    const Vec2 first{(getContentSize().width - kColumnWidth * (kColumns - 1)) / 2, top_};
    // Index 5 is column 1, row 1: 250 to the right of the first cell and 60 below it.
    return first + Vec2{index % kColumns, index / kColumns} * Vec2{kColumnWidth, -kRowHeight};
}

void TestMenu::addItem(const std::string& text, Vec2 position, Callback onClick) {
    items_->addItem(text, position, std::move(onClick))->setName(text);
}

float TestMenu::addBackItem(int itemCount) {
    // Uses the row of the last item. With no items the index is -1, which integer division still
    // puts in row 0.
    const float y = getCell(itemCount - 1).y - kGap;
    addItem("Back", {getContentSize().width / 2, y}, [this] { onMenuItemBackClick(); });
    return y;
}

void TestMenu::onMenuItemBackClick() {
    // Does nothing unless the menu's direct parent is the dialog.
    if (auto* dialog = dynamic_cast<ZuModalDialog*>(getParent())) dialog->close();
}

}
