// One line of text whose pieces differ in font, size, colour and opacity. They stand side by side on its bottom edge.
// It is anchored at the middle of its top edge, and its content size is right as soon as a piece comes or goes.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace pellora {

struct TextStyle {
    /// A TrueType file, or the name of a system font.
    std::string fontName;
    float fontSize = 0;
    Color color;
    std::uint8_t opacity = kOpaque;
};

class RichText : public Node {
public:
    RichText();

    void pushBackElement(std::string text, const TextStyle& style);
    /// Removes the piece that was added last, if any.
    void popBackElement();

private:
    void layOut();
};

}  // namespace pellora
