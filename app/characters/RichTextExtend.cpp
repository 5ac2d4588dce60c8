/*
 * Parses markup as XML, walks it with a stack of fonts and builds one RichText child per line. For
 * the typewriter, the same walk also queues each piece in printQueue_; the lines are then thrown
 * away and only their size is kept. print replays the queue on a timer, with updateLine restacking
 * the lines as they grow. It has something to type only after a typewriter rendering, and clear
 * empties lines, fonts and queue but keeps the line-feed width.
 */
#include "app/characters/RichTextExtend.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Xml.h"
#include "engine/text/Utf8.h"

namespace pellora {
namespace {

constexpr char kTypingTimer[] = "typing";
constexpr float kSecondsPerCharacter = 0.03f;

TextStyle defaultFont() {
    return {.fontName = "fonts/system.ttf", .fontSize = 40, .color = {117, 41, 17}};
}

std::string toUpper(std::string text) {
    // toupper is undefined for negative values, which a plain char above 127 may have, hence the
    // unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// Reads as far as the digits go; 0 when there are none.
int readInt(std::string_view text, int base = 10) {
    // This 0 also survives a number too large for an int, as from_chars then writes nothing.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, base);
    return value;
}

/// "#RRGGBB"; any other length gives black.
Color charToColor3B(std::string_view text) {
    // The length counts the leading sign, which is skipped unread. "#752911" splits into 0x75,
    // 0x29 and 0x11, that is 117, 41 and 17.
    const int rgb = text.size() == 7 ? readInt(text.substr(1), 16) : 0;
    const auto byteAt = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    return {byteAt(16), byteAt(8), byteAt(0)};
}

TextStyle withAttributes(TextStyle font, const XmlNode& element) {
    for (const auto& [key, value] : element.attributes) {
        const std::string name = toUpper(key);
        if (name == "FONTNAME") font.fontName = value;
        if (name == "COLOR") font.color = charToColor3B(value);
        if (name == "OPACITY") font.opacity = static_cast<std::uint8_t>(readInt(value));
        if (name == "FONTSIZE") font.fontSize = static_cast<float>(readInt(value));
    }
    return font;
}

}

RichTextExtend::RichTextExtend() {
    setAnchorPoint({0, 1});
    // Lets a fade of the whole widget reach its lines, which are child nodes.
    setCascadeOpacityEnabled(true);
    clear();
}

RichTextExtend* RichTextExtend::setAutoLineFeed(float width) {
    // Read while text is being rendered, so it must be set before renderHTML; lines already built
    // do not change.
    lineFeedWidth_ = width;
    return this;
}

void RichTextExtend::clear() {
    removeLines();
    fonts_.clear();
    // Rendering takes the last font and the last line without checking, so one of each must be in
    // place before it starts.
    addFont(defaultFont());
    addNewLine();
    printQueue_.clear();
    printing_ = false;
    unschedule(kTypingTimer);
}

int RichTextExtend::getUTF8StringLength(std::string_view text) {
    return static_cast<int>(splitUtf8(text).size());
}

// ---- From markup to lines

void RichTextExtend::renderHTML(const std::string& markup, bool typewriter) {
    clear();
    // Bare text is no XML document.
    const auto document = parseXml("<root>" + markup + "</root>");
    // Markup that does not parse is treated as having no nodes, and the widget shows nothing.
    const XmlNode* root = document ? document->findElement() : nullptr;
    const std::span<const XmlNode> nodes = root ? root->children : std::span<const XmlNode>{};
    if (!typewriter) return renderNode(nodes);

    renderNodeEx(nodes);
    // The content size set by updateLine stays, so the widget can be placed before typing begins.
    // The fonts can go too, since each queued run carries its own copy.
    removeLines();
    fonts_.clear();
}

void RichTextExtend::addFont(const TextStyle& font) {
    fonts_.push_back(font);
}

void RichTextExtend::renderNode(std::span<const XmlNode> nodes) {
    for (const XmlNode& node : nodes) {
        const std::string name = toUpper(node.name);
        if (!node.isElement()) renderText(node.text);
        if (name == "FONT") {
            // Starts from the enclosing font, so a nested FONT changes just the attributes it
            // names; the pop below restores the outer font for the siblings that follow.
            addFont(withAttributes(fonts_.back(), node));
            renderNode(node.children);
            fonts_.pop_back();
        }
        // Any element other than FONT and BR is passed over together with what it encloses.
        if (name == "BR") renderPiece({.isBreak = true});
    }
    updateLine();
}

void RichTextExtend::renderNodeEx(std::span<const XmlNode> nodes) {
    // While this is set, renderPiece queues the automatic line breaks as well, so print need not
    // measure anything again.
    recordsPrint_ = true;
    renderNode(nodes);
    recordsPrint_ = false;
}

void RichTextExtend::renderText(std::string text) {
    const TextStyle& font = fonts_.back();
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
    // With a width of 100 and characters 30 wide, "abcdef" overflows at the fourth, 120: "abcd"
    // ends this line and "ef" goes on the next. Each pass takes at least one character, so the
    // loop ends.
    while (const auto end = findLineEnd(text, font)) {
        renderPiece({.text = text.substr(0, *end), .font = font});
        renderPiece({.isBreak = true});
        text.erase(0, *end);
    }
    renderPiece({.text = std::move(text), .font = font});
}

std::optional<std::size_t> RichTextExtend::findLineEnd(const std::string& text, const TextStyle& font) {
    if (!lineFeedWidth_) return {};
    RichText& line = *lines_.back();
    for (const Utf8Character& character : splitUtf8(text)) {
        // Measured on the real line, so that pieces already there count towards the width; the pop
        // leaves the line as it was.
        line.pushBackElement(text.substr(0, character.end), font);
        const bool overflows = line.getContentSize().width > *lineFeedWidth_;
        line.popBackElement();
        if (overflows) return character.end;
    }
    return {};
}

void RichTextExtend::renderPiece(const PrintInfo& piece) {
    if (recordsPrint_) printQueue_.push_back(piece);
    if (piece.isBreak) {
        addNewLine();
    } else {
        lines_.back()->pushBackElement(piece.text, piece.font);
    }
}

// ---- The lines

void RichTextExtend::addNewLine() {
    addChild(lines_.emplace_back(make<RichText>()));
}

void RichTextExtend::removeLines() {
    removeAllChildren();
    lines_.clear();
}

void RichTextExtend::updateLine() {
    Size total;
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
        const Size size = (*line)->getContentSize();
        total = {std::max(total.width, size.width), total.height + size.height};
        (*line)->setPosition({size.width / 2, total.height});
    }
    setContentSize(total);
}

// ---- The typewriter

void RichTextExtend::print() {
    printing_ = true;
    addNewLine();
    // Scheduled before the first run is looked for, because startNextRun stops the timer again
    // when there is nothing to type.
    schedule(kTypingTimer, kSecondsPerCharacter, [this](float) { updatePrint(); });
    startNextRun();
}

void RichTextExtend::startNextRun() {
    // Breaks are used up at once and cost no tick of their own.
    for (; !printQueue_.empty() && printQueue_.front().isBreak; printQueue_.pop_front()) addNewLine();
    if (printQueue_.empty()) {
        printing_ = false;
        unschedule(kTypingTimer);
        return;
    }
    typedBytes_ = 0;
    // An empty placeholder, because updatePrint pops the last element before it pushes the longer
    // text.
    lines_.back()->pushBackElement({}, printQueue_.front().font);
}

void RichTextExtend::updatePrint() {
    const PrintInfo& run = printQueue_.front();
    // Tested before a character is taken, since a run can be empty. The reference to the run is
    // dead after the pop, hence the immediate return.
    if (typedBytes_ == run.text.size()) {
        printQueue_.pop_front();
        startNextRun();
        return;
    }
    const std::string_view rest = std::string_view(run.text).substr(typedBytes_);
    // Advances by a whole character, which may be several bytes, so a partly typed text is still
    // valid UTF-8.
    typedBytes_ += splitUtf8(rest).front().end;
    lines_.back()->popBackElement();
    lines_.back()->pushBackElement(run.text.substr(0, typedBytes_), run.font);
    updateLine();
    if (rest.front() == ' ') updatePrint();  // a space costs no time
}

}
