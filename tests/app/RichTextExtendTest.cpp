/*
 * Checks how RichTextExtend turns markup into lines of labels: which tags count, how styles are
 * inherited, where lines break and how text is typed out over time. The fixture puts one text node
 * in an empty scene, and getLines() reads its children back as plain strings.
 */
#include "app/characters/RichTextExtend.h"

#include <gmock/gmock.h>

#include "ZuFramework/services/ConfigLanguageSetting.h"
#include "ZuFramework/services/Templates.h"
#include "engine/text/Label.h"
#include "tests/app/GameTest.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;

class RichTextExtendTest : public GameTest {
protected:
    // Members are initialised before this body runs, so text_ already exists here.
    RichTextExtendTest() { startEmptyScene().addChild(text_); }

    std::vector<std::string> getLines() const {
        std::vector<std::string> lines;
        for (const Node* line : text_->getChildren()) {
            lines.emplace_back();
            // Relies on each piece of a line being a Label; the cast does not check it.
            for (Node* piece : line->getChildren()) lines.back() += static_cast<Label*>(piece)->getString();
        }
        return lines;
    }

    RefPtr<RichTextExtend> text_ = make<RichTextExtend>();
};

TEST_F(RichTextExtendTest, ShowsTextAndBreaksAndNothingElse) {
    // Tabs and newlines vanish, the second break leaves an empty line, and the unknown tag goes
    // together with its content. Tag names work in either case.
    text_->renderHTML("a\tb\n<br/><BR/>c<IMG>hidden</IMG><!-- note --><Font>d</Font>", false);
    EXPECT_THAT(getLines(), ElementsAre("ab", "", "cd"));

    text_->renderHTML("<FONT>unclosed", false);
    EXPECT_THAT(getLines(), ElementsAre(""));
}

TEST_F(RichTextExtendTest, AFontInheritsWhatItDoesNotSet) {
    // An opacity of 384 keeps only its low byte, 384 - 256 = 128. A colour without "#" turns black
    // rather than being inherited, and "c" outside the tags has the default style.
    text_->renderHTML(
        R"(<font fontsize="20" opacity="384"><FONT COLOR="#10ff80">a</FONT><FONT COLOR="10ff80">b</FONT></font>c)",
        false);
    const auto pieces = Player::lookFor([](Node& node) { return dynamic_cast<Label*>(&node) != nullptr; });
    std::vector<std::tuple<Color, float, int>> styles;
    for (Node* piece : pieces) {
        const auto* label = static_cast<Label*>(piece);
        styles.emplace_back(label->getTextColor(), label->getFontSize(), label->getOpacity());
    }
    EXPECT_THAT(styles, ElementsAre(std::tuple(Color{16, 255, 128}, 20, 128), std::tuple(Color{0, 0, 0}, 20, 128),
                                    std::tuple(Color{117, 41, 17}, 40, 255)));
}

TEST_F(RichTextExtendTest, ALineEndsWithTheCharacterThatOverflowsIt) {
    // Two characters take 80 of 100; the third reaches 120, stays and ends the line. The count
    // runs on across the font tag.
    text_->setAutoLineFeed(100)->renderHTML("一二<FONT>三四五六七</FONT>", false);  // each is 40 wide
    EXPECT_THAT(getLines(), ElementsAre("一二三", "四五六", "七"));
}

TEST_F(RichTextExtendTest, TypesCharacterByCharacterWithSpacesFree) {
    const std::string markup = "é b<BR/>你";
    text_->renderHTML(markup, false);
    const Size whole = text_->getContentSize();
    text_->renderHTML(markup, true);
    // The full size is known before the first character is typed, while there are no children yet.
    EXPECT_EQ(text_->getContentSize(), whole);
    EXPECT_EQ(text_->getChildrenCount(), 0u);

    std::vector<std::string> stages;
    for (text_->print(); text_->isPrint(); player_.runFrame()) {
        // Notes the last line each time it changes. A space costs no turn of its own, so "é" is
        // followed directly by "é b", and the break shows as an empty line.
        if (stages.empty() || stages.back() != getLines().back()) stages.push_back(getLines().back());
    }
    EXPECT_THAT(stages, ElementsAre("", "é", "é b", "", "你"));
    EXPECT_EQ(text_->getContentSize(), whole);
}

TEST_F(RichTextExtendTest, NoTalkLineIsWrappedInMidWord) {
    constexpr float kTalkWidth = 450;
    for (const Language language : {Language::Chinese, Language::French, Language::Korean, Language::English}) {
        ConfigLanguageSetting::instance()->setCurLanguage(language);
        for (const auto& [key, row] : TalkTemplate::getRows()) {
            text_->renderHTML(row.text, false);
            // No automatic line feed is set, so lines end only at the markup's own breaks. A width
            // within the limit means that wrapping would never need to cut in.
            EXPECT_LE(text_->getContentSize().width, kTalkWidth) << row.text;
            EXPECT_EQ(getLines().front().empty(), row.text.empty()) << row.text;
        }
    }
}

}
}
