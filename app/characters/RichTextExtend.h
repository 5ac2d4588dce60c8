// Shows a short piece of markup on several lines, at once or typed out character by character. FONT (with FONTNAME,
// COLOR, OPACITY and FONTSIZE) styles what it encloses, and BR breaks the line. It is anchored at its top left corner.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/text/RichText.h"

namespace pellora {

struct XmlNode;

class RichTextExtend : public Node {
public:
    RichTextExtend();

    /// A line then ends with the character that takes it past that width.
    RichTextExtend* setAutoLineFeed(float width);
    /// With `typewriter`, the widget takes the size of the text but stays empty until `print`.
    void renderHTML(const std::string& markup, bool typewriter);
    void print();
    bool isPrint() const { return printing_; }
    /// Also stops the typing.
    void clear();

    static int getUTF8StringLength(std::string_view text);

private:
    /// A run of text in one font, or a line break.
    struct PrintInfo {
        bool isBreak = false;
        std::string text{};
        TextStyle font{};
    };

    /// The last font added is the one in use.
    void addFont(const TextStyle& font);
    /// Renders a node and the siblings that follow it.
    void renderNode(std::span<const XmlNode> nodes);
    /// The same, and notes what is to be typed.
    void renderNodeEx(std::span<const XmlNode> nodes);
    void renderText(std::string text);
    /// How many bytes of the text take the current line past the line-feed width; nothing when all of it fits.
    std::optional<std::size_t> findLineEnd(const std::string& text, const TextStyle& font);
    void renderPiece(const PrintInfo& piece);

    void addNewLine();
    void removeLines();
    void updateLine();

    void startNextRun();
    void updatePrint();

    std::vector<TextStyle> fonts_;
    std::vector<RefPtr<RichText>> lines_;
    std::optional<float> lineFeedWidth_;
    /// What is still to be typed, the run in hand first.
    std::deque<PrintInfo> printQueue_;
    std::size_t typedBytes_ = 0;
    bool recordsPrint_ = false;
    bool printing_ = false;
};

}
