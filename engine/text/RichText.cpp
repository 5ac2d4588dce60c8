/*
 * Makes each piece a child Label and sets the children in a row. Adding or removing a piece runs
 * layOut(), which places them all anew.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include "engine/text/Label.h"

namespace pellora {

RichText::RichText() {
    setAnchorPoint({0.5f, 1});
    // The labels do the drawing, so the row's own colour and opacity must be handed down to them.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void RichText::pushBackElement(std::string text, const TextStyle& style) {
    auto* label = make<Label>(std::move(text), style.fontName, style.fontSize);
    // With the anchor at the lower left corner, layOut() can set the left edge directly, and y = 0
    // puts the piece on the bottom edge.
    label->setAnchorPoint({0, 0});
    label->setTextColor(style.color);
    label->setOpacity(style.opacity);
    addChild(label);
    layOut();
}

void RichText::popBackElement() {
    if (getChildrenCount() > 0) removeChild(getChildren().back());
    layOut();
}

void RichText::layOut() {
    Size size;
    for (Node* element : getChildren()) {
        // Pieces 30 and 50 wide land at 0 and 30, and the row becomes 80 wide and as high as its
        // tallest piece.
        element->setPositionX(size.width);
        size.width += element->getContentSize().width;
        size.height = std::max(size.height, element->getContentSize().height);
    }
    setContentSize(size);
}

}  // namespace pellora
