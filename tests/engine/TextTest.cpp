/*
 * Checks text mostly by drawing it and looking at the pixels. A test puts a label in the scene
 * with a colour for each part it wants to find; findInk draws the scene and returns the box that
 * colour fills, which is compared with the size the label reports or with worked-out positions.
 * Line breaking, menu clicks and UTF-8 splitting are tested without looking at pixels. Broken
 * fonts are written into assets_ and judged by the size or pointer that comes back and by the
 * lines in log_.
 */
#include <algorithm>
#include <filesystem>
#include <optional>

#include "engine/core/Files.h"
#include "engine/text/Label.h"
#include "engine/text/RichText.h"
#include "engine/text/TextMenu.h"
#include "engine/text/Utf8.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace pellora {
namespace {

class TextTest : public EngineTest {
protected:
    // The link puts the font at Font::kBundledFile among the test's assets. create_symlink throws
    // if it cannot make the link, which fails the test before its body runs.
    TextTest() { std::filesystem::create_symlink(PELLORA_FONT_FILE, assets_.path(Font::kBundledFile)); }

    /// The box around the pixels of that colour, in world space.
    static Rect findInk(Rgba color) {
        const Image* picture = drawScene();
        const int height = picture->getHeight();
        std::optional<Rect> ink;
        // The search covers x from 0 to 399 and y from 0 to 199, so text must lie inside that area
        // to be found whole.
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 400; ++x) {
                // Image rows count down from the top while world y counts up, hence the flipped
                // row. The match is exact, so blended edge pixels are left out and the box can be
                // slightly smaller than the drawn shape.
                if (picture->getPixel(x, height - 1 - y) != color) continue;
                const Rect pixel = Rect::of({x, y}, {1, 1});
                ink = ink ? ink->united(pixel) : pixel;
            }
        }
        return ink.value_or(Rect());
    }
};

TEST_F(TextTest, EveryLanguageIsMeasuredAtOnceAndDrawnInsideItsBox) {
    auto* label = add(make<Label>("", "", 40));
    label->setPosition({200, 100});
    label->setTextColor(kRedPixel.rgb());
    EXPECT_EQ(label->getContentSize(), Size());

    for (const char* text : {"Crème", "冰淇淋", "아이스", "two\nlines"}) {
        label->setString(text);
        // The box is read before findInk draws, so a new string has to be measured without a frame
        // in between.
        const Rect box = label->getBoundingBox();
        const Rect ink = findInk(kRedPixel);
        // The union equals the box only if no ink sticks out of it. The two lower bounds below
        // catch text that is not drawn or drawn far too small.
        EXPECT_EQ(box.united(ink), box) << text;
        EXPECT_GT(ink.width, box.width * 0.8f) << text;
        EXPECT_GT(ink.height, box.height * 0.5f) << text;
    }
    EXPECT_TRUE(log_.empty());
}

TEST_F(TextTest, AMissingOrBrokenFontIsLoggedAndTheBundledOneStandsIn) {
    assets_.write("fonts/broken.ttf", "no font");
    const Size bundled = make<Label>("Nuba", "", 30)->getContentSize();
    for (const char* font : {"fonts/absent.ttf", "fonts/broken.ttf", "Sans"}) {
        EXPECT_EQ(make<Label>("Nuba", font, 30)->getContentSize(), bundled) << font;
    }
    EXPECT_EQ(countLogged("absent.ttf"), 1);
    EXPECT_EQ(countLogged("broken.ttf"), 1);
    // The two lines counted above are the whole log, so "Sans" falls back without being logged.
    EXPECT_EQ(log_.size(), 2u);
}

TEST_F(TextTest, LinesBreakBetweenWordsAndIdeographsAndInsideWordsThatAreTooLong) {
    using Lines = std::vector<std::string>;
    const Font* font = Font::findTrueType("", 20, "");
    // The limit is given as a text whose measured width is allowed, so the expected breaks need no
    // pixel widths of the font.
    const auto breakAt = [font](const char* text, const char* widest) {
        return font->breakIntoLines(text, font->measure(widest));
    };
    // The space at a break is dropped, and the empty line between two newlines is kept.
    EXPECT_EQ(breakAt("one two three\n\nfour", "one two th"), Lines({"one two", "three", "", "four"}));
    EXPECT_EQ(breakAt("冰淇淋好吃", "冰淇"), Lines({"冰淇", "淋好", "吃"}));
    // The first two ideographs would fit together, but then the comma would open the next line, so
    // the second one moves down with it.
    EXPECT_EQ(breakAt("冰淇，好", "冰淇"), Lines({"冰", "淇，", "好"}));
    EXPECT_EQ(breakAt("i mmmmm", "mm"), Lines({"i", "mm", "mm", "m"}));
    // Even a limit narrower than one letter leaves one character on each line; otherwise breaking
    // would never advance.
    EXPECT_EQ(breakAt("WW", "i"), Lines({"W", "W"}));
}

TEST_F(TextTest, TheOutlineSurroundsTheLettersAndTheShadowLiesBehindBoth) {
    auto* label = add(make<Label>("HEH", "", 80));
    label->setPosition({200, 100});
    label->enableOutline(kRedPixel.rgb(), 4);
    label->enableShadow(kBluePixel.rgb(), {6, -9});

    const Rect letters = findInk(kWhitePixel);
    const Rect outline = findInk(kRedPixel);
    const Rect shadow = findInk(kBluePixel);
    EXPECT_NEAR(outline.x, letters.x - 4, 1);
    EXPECT_NEAR(outline.right(), letters.right() + 4, 1);
    EXPECT_NEAR(outline.y, letters.y - 4, 1);
    EXPECT_NEAR(outline.top(), letters.top() + 4, 1);
    // The shadow is cast by the outlined letters: its right edge lies 4 + 6 = 10 beyond the bare
    // letters and its bottom 4 + 9 = 13 below them.
    EXPECT_NEAR(shadow.right(), outline.right() + 6, 1);
    EXPECT_NEAR(shadow.y, outline.y - 9, 1);
}

TEST_F(TextTest, BitmapGlyphsArePlacedByTheirMetricsAndAlignedInTheDimensions) {
    Image sheet(32, 16);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            sheet.setPixel(x, y, kRedPixel);
            sheet.setPixel(x + 16, y + 8, kGreenPixel);
        }
    }
    writePicture("fonts/num.png", sheet);
    assets_.write("fonts/num.fnt",
                  "common lineHeight=20\npage id=0 file=\"num.png\"\nchars count=2\n"
                  "char id=43 x=0 y=0 width=10 height=8 xoffset=0 yoffset=0 xadvance=12\n"
                  "char id=49 x=16 y=8 width=10 height=8 xoffset=2 yoffset=5 xadvance=14\n");
    EXPECT_EQ(Label::createWithBitmapFont("fonts/absent.fnt", "+1"), nullptr);
    EXPECT_EQ(countLogged("absent.fnt"), 1);

    // The font has no glyph for the question mark, which adds no width: 12 + 14 = 26.
    Label* label = add(Label::createWithBitmapFont("fonts/num.fnt", "+?1"));
    label->setAnchorPoint({0, 0});
    EXPECT_EQ(label->getContentSize(), Size(26, 20));
    // yoffset counts down from the top of the line, so red starts at y = 20 - 0 - 8 = 12. Green
    // starts at x = 12 + 2 = 14 and y = 20 - 5 - 8 = 7.
    EXPECT_EQ(findInk(kRedPixel), Rect(0, 12, 10, 8));
    EXPECT_EQ(findInk(kGreenPixel), Rect(14, 7, 10, 8));

    label->setDimensions({126, 60});
    label->setAlignment(TextHAlignment::Right, TextVAlignment::Center);
    // Right alignment shifts the text by 126 - 26 = 100, and centring lifts it by (60 - 20) / 2 =
    // 20, so y becomes 12 + 20 = 32.
    EXPECT_EQ(findInk(kRedPixel), Rect(100, 32, 10, 8));
}

TEST_F(TextTest, ABrokenBitmapFontIsRefusedByName) {
    constexpr std::string_view kFont =
        "common lineHeight=20\npage file=\"sheet.png\"\nchars count=2\n"
        "char id=43 x=0 y=0 width=10 height=8 xoffset=0 yoffset=0 xadvance=12\n"
        "char id=49 x=16 y=8 width=10 height=8 xoffset=2 yoffset=5 xadvance=14\n";
    // Replaces the first match in the good font. The text must occur there, since find would
    // otherwise return npos and replace would throw.
    const auto with = [&](std::string_view from, std::string_view to) {
        std::string text(kFont);
        return text.replace(text.find(from), from.size(), to);
    };
    writePicture("fonts/sheet.png", 32, 16);
    // Writing a file below it makes folder.fnt a directory, a name that exists but is no font
    // file.
    assets_.write("fonts/folder.fnt/inside.fnt", kFont);
    // Without a text nothing is written for the case. 2147483648 is one more than a signed 32-bit
    // number holds, and a width of 17 at x = 16 ends at 33, one past the 32 pixel sheet.
    const std::pair<const char*, std::optional<std::string>> kCases[] = {
        {"absent.fnt", std::nullopt},
        {"folder.fnt", std::nullopt},
        {"empty.fnt", ""},
        {"halfALine.fnt", std::string(kFont.substr(0, kFont.size() - 20))},
        {"halfTheLines.fnt", std::string(kFont.substr(0, kFont.rfind("char")))},
        {"countless.fnt", with("chars count=2\n", "")},
        {"hugeCount.fnt", with("count=2", "count=2147483648")},
        {"textNumber.fnt", with("x=16", "x=sixteen")},
        {"hugeId.fnt", with("id=49", "id=2147483648")},
        {"twice.fnt", with("id=49", "id=43")},
        {"farAway.fnt", with("x=16", "x=2147483648")},
        {"wide.fnt", with("width=10 height=8 xoffset=2", "width=17 height=8 xoffset=2")},
        {"hugeAdvance.fnt", with("xadvance=14", "xadvance=2147483648")},
        {"lineless.fnt", with("lineHeight=20", "lineHeight=0")},
        {"pageless.fnt", with("sheet.png", "gone.png")},
        {"tooBig.fnt", padded(std::string(kFont), Files::mostBytes("tooBig.fnt") + 1, '\n')},
        {"absolutePage.fnt", with("sheet.png", assets_.path("fonts/sheet.png"))},
        {"outsidePage.fnt", with("sheet.png", writePictureOutside("fonts", "outside.png"))},
    };
    for (const auto& [name, text] : kCases) {
        SCOPED_TRACE(name);
        const std::string file = std::string("fonts/") + name;
        if (text) assets_.write(file, *text);
        log_.clear();
        EXPECT_EQ(Label::createWithBitmapFont(file, "+1"), nullptr);
        // The line must start with the font's own path, even where the page is what fails.
        EXPECT_EQ(std::ranges::count_if(
                      log_, [&](const LogLine& line) { return line.tag == "font" && line.text.starts_with(file); }),
                  1);
    }
}

TEST_F(TextTest, RichTextSetsItsPiecesSideBySide) {
    auto* line = add(make<RichText>());
    line->setPosition({200, 150});
    line->pushBackElement("HH", {"", 40, kRedPixel.rgb()});
    const Size first = line->getContentSize();
    line->pushBackElement("H", {"", 80, kGreenPixel.rgb()});

    // Letters of size 80 are twice as large as those of 40, so one "H" is as wide as the "HH"
    // before it. The pieces therefore meet at the line's centre, x = 200.
    EXPECT_NEAR(line->getContentSize().width, first.width * 2, 2);
    EXPECT_NEAR(line->getContentSize().height, first.height * 2, 2);
    EXPECT_LT(findInk(kRedPixel).right(), 200);
    EXPECT_GT(findInk(kGreenPixel).x, 200);
    line->popBackElement();
    EXPECT_EQ(line->getContentSize(), first);
}

TEST_F(TextTest, AMenuItemActsWhenTheFingerLiftsOnItAndMayRemoveTheMenu) {
    std::string clicks;
    auto* menu = add(make<TextMenu>());
    const Label* first = menu->addItem("First", {100, 100}, [&] { clicks += "first "; });
    menu->addItem("Back", {100, 200}, [&] {
        // The menu goes while its own callback runs, and the callback still uses its capture
        // afterwards, so the function must outlive the removal.
        menu->removeFromParent();
        clicks += "back";
    });

    press({100, 100});
    EXPECT_GT(first->getScale(), 1);
    // Lifting away from the item restores its scale and adds no click.
    lift({500, 100});
    EXPECT_EQ(first->getScale(), 1);
    menu->setVisible(false);
    tap({100, 100});
    menu->setVisible(true);
    for (const float y : {100, 200, 100}) tap({100, y});
    EXPECT_EQ(clicks, "first back");
}

TEST(Utf8Test, SplitsSequencesOfEveryLengthAndSurvivesBrokenOnes) {
    std::u32string codes;
    // The input has sequences of one to four bytes, a stray continuation byte, and a three-byte
    // sequence cut after two, which yields a single replacement character.
    for (const Utf8Character& character : splitUtf8("aé冰🍩\x80z\xe5\x86")) codes += character.code;
    EXPECT_TRUE(codes == U"aé冰🍩\ufffdz\ufffd");
}

}
}
