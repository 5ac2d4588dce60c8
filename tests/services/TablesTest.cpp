/*
 * Tests how XML tables are read from disk, looked up by key and reloaded for the chosen language,
 * and what is logged when a file, a row or a field is bad. Some tests use XmlTable directly on a
 * file, others go through the template classes, which find the file themselves. Tables are written
 * before the first lookup, because a template keeps what it has loaded until the language changes
 * or Release is called.
 */
#include <gmock/gmock.h>

#include <optional>

#include "ZuFramework/services/XmlTable.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/Damage.h"

namespace pellora {
namespace {

using testing::ElementsAre;
using testing::Key;
using TablesTest = ServicesTest;

void speak(Language language) {
    ConfigLanguageSetting::instance()->setCurLanguage(language);
}

// The first attribute is the key whatever its name, so the d element is row b and its Key is just
// a column. The c element has no attribute and gives no row, and the second row 9 loses to the
// first. Byte order puts "10" before "9" and capitals before small letters.
TEST_F(TablesTest, RowsAreKeyedByTheirFirstAttributeInByteOrder) {
    writeTable("t", R"(<a Key="9" v="first &amp; best"/><!-- note --><b Key="10"/><c/>
                       <a Key="9" v="second"/><d Id="b" Key="unused"/><a Key="Z"/>)");
    XmlTable table;
    table.parse("configXml/t.xml");

    EXPECT_EQ(table.queryAttribute("9")->convertToString("v"), "first & best");
    EXPECT_EQ(table.queryAttribute("unused"), nullptr);
    EXPECT_THAT(table.queryAttributes(), ElementsAre(Key("10"), Key("9"), Key("Z"), Key("b")));
}

TEST_F(TablesTest, ABrokenFileIsAnEmptyTable) {
    // In turn: no text, a wrong root, one attribute given twice, and a cut before the first row
    // closes.
    for (const char* text :
         {"", "<OTHER><R Key='a'/></OTHER>", "<XML_TABLE><R Key='a' Key='b'/></XML_TABLE>", "<XML_TABLE><R Key='a'"}) {
        XmlTable table;
        table.parse(assets_.write("t.xml", text));
        EXPECT_TRUE(table.queryAttributes().empty()) << text;
    }
}

TEST_F(TablesTest, ADamagedFileIsReportedByItsName) {
    assets_.write("configXml/folder.xml/inside.xml", "<XML_TABLE/>");
    // Without a text no file is written: absent does not exist, and folder.xml is a directory
    // because a file was put inside it. 2147483648 is one above the largest 32-bit int, and
    // 1000001 is one above the million that ColumnsConvertLeniently still accepts. In notUtf8 the
    // byte c3 needs a continuation byte and gets a bracket. tooBig is one byte over the limit for
    // its name.
    const std::pair<const char*, std::optional<std::string>> kCases[] = {
        {"absent", std::nullopt},
        {"folder", std::nullopt},
        {"empty", ""},
        {"cut", "<XML_TABLE><R Key='a' value='1'/><R Key="},
        {"rootOnly", "<XML_TABLE/>"},
        {"otherRoot", "<OTHER><R Key='a' value='1'/></OTHER>"},
        {"bare", "<XML_TABLE><R/><R/></XML_TABLE>"},
        {"keyless", "<XML_TABLE><R Key='' value='1'/></XML_TABLE>"},
        {"textNumber", "<XML_TABLE><R Key='a' value='seven'/></XML_TABLE>"},
        {"hugeNumber", "<XML_TABLE><R Key='a' value='2147483648'/></XML_TABLE>"},
        {"farNumber", "<XML_TABLE><R Key='a' value='1000001'/></XML_TABLE>"},
        {"farNegativeNumber", "<XML_TABLE><R Key='a' value='-1000001'/></XML_TABLE>"},
        {"notUtf8", "<XML_TABLE><R Key='a' value='1' note='\xc3('/></XML_TABLE>"},
        {"hugeFraction", "<XML_TABLE><R Key='a' value='1e60'/></XML_TABLE>"},
        {"tooBig", padded("<XML_TABLE><R Key='a' value='1'/></XML_TABLE>", Files::mostBytes("tooBig.xml") + 1)},
    };
    for (const auto& [name, text] : kCases) {
        SCOPED_TRACE(name);
        const std::string file = std::string("configXml/") + name + ".xml";
        if (text) assets_.write(file, *text);
        log_.clear();
        XmlTable table;
        table.parse(file);
        // Rows that survive may be read, but a number out of range must not wrap or be passed on.
        for (const auto& [key, row] : table.queryAttributes()) {
            EXPECT_THAT(row.convertToInt("value"), testing::AnyOf(0, 1));
            EXPECT_THAT(row.convertToFloat("value"), testing::AnyOf(0, 1));
        }
        EXPECT_GE(countLogged(file), 1);
    }
}

TEST_F(TablesTest, AFaultAfterTheTableKeepsEveryRow) {
    // The comment holds a row and the CDATA holds an end tag. Neither may count: x must not
    // appear, and the table must not end inside b.
    const std::string table =
        "<?xml version='1.0'?><XML_TABLE><R Key='a' v='&gt;'/><!-- <R Key='x'/> -->"
        "<R Key='b'><![CDATA[</XML_TABLE>]]></R></XML_TABLE>";
    for (const char* tail : {"<R Key='c'", "<XML_TABLE><R Key='c'/>", "<!-- open", "&bad;"}) {
        XmlTable rows;
        rows.parse(assets_.write("t.xml", table + tail));
        EXPECT_THAT(rows.queryAttributes(), ElementsAre(Key("a"), Key("b"))) << tail;
        ASSERT_NE(rows.queryAttribute("a"), nullptr) << tail;
        EXPECT_EQ(rows.queryAttribute("a")->convertToString("v"), ">");
    }
}

TEST_F(TablesTest, ATableCutShortKeepsTheRowsBeforeTheCut) {
    const std::string whole =
        "<?xml version='1.0'?>\n<XML_TABLE>\n<R Key='a' v='1'/>\n<R Key='b'><!-- </XML_TABLE> --></R>\n"
        "<R Key='c' v='3'/>\n</XML_TABLE>\n";
    // The cut and all that follows it are removed. The text then ends on the line break after row
    // b, inside c's first attribute, or right after b's end tag. The end tag in b's comment must
    // not be taken for the table's.
    for (const char* cut : {"<R Key='c' v=", "='c' v='3'/>", "\n<R Key='c'"}) {
        XmlTable rows;
        rows.parse(assets_.write("t.xml", whole.substr(0, whole.rfind(cut))));
        EXPECT_THAT(rows.queryAttributes(), ElementsAre(Key("a"), Key("b"))) << cut;
    }
    // A fault inside the table keeps what closed before it too.
    XmlTable rows;
    rows.parse(assets_.write("t.xml", "<XML_TABLE><R Key='a'/><R Key='b'></XML_TABLE>"));
    EXPECT_THAT(rows.queryAttributes(), ElementsAre(Key("a")));
}

TEST_F(TablesTest, ColumnsConvertLeniently) {
    // Reading stops at the first character that does not fit: " +12kg" is 12, and "2e2" is 2 as an
    // int but 200 as a float. Truth is a whole part other than 0, or the exact word true, so "0.5"
    // and "TRUE" are false.
    const struct {
        const char* text;
        int whole;
        float fraction;
        bool truth;
    } cases[] = {{"", 0, 0, false},
                 {"1.5", 1, 1.5f, true},
                 {" +12kg", 12, 12, true},
                 {"-1", -1, -1, true},
                 {"0.5", 0, 0.5f, false},
                 {"2e2", 2, 200, true},
                 {"true", 0, 0, true},
                 {"TRUE", 0, 0, false},
                 {"1000000", 1'000'000, 1e6f, true},
                 {"-1000000", -1'000'000, -1e6f, true}};
    for (const auto& [text, whole, fraction, truth] : cases) {
        const XmlTableAttributes row({{std::string("v"), text}});
        EXPECT_EQ(row.convertToInt("v"), whole) << text;
        EXPECT_EQ(row.convertToFloat("v"), fraction) << text;
        EXPECT_EQ(row.convertToBool("v"), truth) << text;
    }
}

TEST_F(TablesTest, AFieldThatIsNoNumberIsLoggedOnceWithItsFileAndRow) {
    writeTable("t", "<R Key='cake' Price='three' Scale='big' Count='7'/><R Key='pie' Price=''/>");
    XmlTable table;
    table.parse("configXml/t.xml");
    const XmlTableAttributes& cake = *table.queryAttribute("cake");
    // The fields are read twice, yet each bad one is logged once. The empty Price of pie reads as
    // 0 and is not logged at all.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(cake.convertToInt("Price"), 0);
        EXPECT_EQ(cake.convertToFloat("Scale"), 0);
        EXPECT_EQ(cake.convertToInt("Count"), 7);
        EXPECT_EQ(table.queryAttribute("pie")->convertToInt("Price"), 0);
    }
    EXPECT_EQ(countLogged("configXml/t.xml, row cake, field Price: \"three\" is no number"), 1);
    EXPECT_EQ(countLogged("configXml/t.xml, row cake, field Scale"), 1);
    EXPECT_EQ(countLogged("row pie"), 0);
}

TEST_F(TablesTest, AColumnThatARowLacksOrTextThatIsNoUtf8IsLoggedWithTheTableRowAndColumn) {
    writeTable(
        "SoundTemplate",
        "<R Key='whole' Name='a.ogg' PlayMode='Order' Duration='0' Delay='0' IsLoop='false' Mutex='' Volume='1'/>"
        "<R Key='typo' Name='a.ogg' PlayMod='Order' Duration='0' Delay='0' IsLoop='false' Mutex='' Volume='1'/>");
    // The byte ff never occurs in UTF-8, and e4 b8 is a three byte character without its last
    // byte. The text of hi is still returned byte for byte.
    writeTable("MessageTemplate", "<R Key='hi' Text='h\xffi'/><R Key='\xe4\xb8' Text='yo'/>");
    speak(Language::English);

    EXPECT_EQ(SoundTemplate::get("typo").playMode, "");
    EXPECT_EQ(MessageTemplate::get("hi").text, "h\xffi");
    EXPECT_EQ(countBroken("table", "configXml/SoundTemplate.xml, row typo (PlayMode: missing)"), 1);
    EXPECT_EQ(countBroken("table", "configXml/MessageTemplate.xml, row hi (Text: not UTF-8)"), 1);
    EXPECT_EQ(countBroken("table", "configXml/MessageTemplate.xml, row \xe4\xb8 (Key: not UTF-8)"), 1);
    EXPECT_EQ(countLogged("row whole"), 0);
}

TEST_F(TablesTest, ATableReloadsWhenTheLanguageChangesAndOnlyThen) {
    for (const std::string suffix : {"", "_Chinese", "_French", "_Korean"}) {
        writeTable("MessageTemplate" + suffix, "<R Key='hi' Text='hi" + suffix + "'/>");
    }
    // No Dutch file is written, so Dutch falls back to the table without a suffix.
    for (const auto& [language, text] : {std::pair{Language::Chinese, "hi_Chinese"},
                                         {Language::French, "hi_French"},
                                         {Language::Dutch, "hi"},
                                         {Language::Korean, "hi_Korean"}}) {
        speak(language);
        EXPECT_EQ(MessageTemplate::get("hi").text, text);
    }

    // Rewriting the file and choosing Korean again changes nothing, since the language is the
    // same. It takes Release to make the next lookup read the new file.
    writeTable("MessageTemplate_Korean", "<R Key='hi' Text='new'/>");
    speak(Language::Korean);
    EXPECT_EQ(MessageTemplate::get("hi").text, "hi_Korean");
    MessageTemplate::Release();
    EXPECT_EQ(MessageTemplate::get("hi").text, "new");
}

TEST_F(TablesTest, OnlyAChosenLanguageIsSaved) {
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguage(), getDeviceLanguage());
    EXPECT_EQ(Settings::instance().getInt("LanguageType", -1), -1);

    speak(Language::Korean);
    // The next instance has to take the language from Settings, where Korean is stored as 8.
    ConfigLanguageSetting::release();
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Korean");
    EXPECT_EQ(Settings::instance().getInt("LanguageType"), 8);
}

TEST_F(TablesTest, LisMatchesWholeSegmentsOfTheKey) {
    writeTable("SoundTemplate", "<R Key='a:2'/><R Key='ab'/><R Key='a'/><R Key='a:1:x'/><R Key='a:10'/>");
    const auto list = [](const std::string& prefix) {
        std::string keys;
        for (const SoundTemplate* row : SoundTemplate::Lis(prefix)) keys += row->key + " ";
        return keys;
    };
    // A prefix takes the key itself and keys that go on with a colon, so a leaves out ab, and a:1
    // leaves out a:10. A trailing colon changes nothing, and an empty prefix finds nothing. The
    // digit 0 sorts below the colon, which puts a:10 ahead of a:1:x.
    EXPECT_EQ(list("a"), "a a:10 a:1:x a:2 ");
    EXPECT_EQ(list("a:"), "a a:10 a:1:x a:2 ");
    EXPECT_EQ(list("a:1"), "a:1:x ");
    EXPECT_EQ(list(""), "");
}

TEST_F(TablesTest, AMissingRowIsReportedByGetButNotByHas) {
    writeTable("MessageTemplate", "");
    speak(Language::English);
    EXPECT_FALSE(MessageTemplate::has("no:such"));
    EXPECT_EQ(countLogged("no:such"), 0);
    EXPECT_EQ(MessageTemplate::get("no:such").text, "");
    EXPECT_EQ(countLogged("no:such"), 1);
    EXPECT_TRUE(MessageTemplate::getRows().empty());
}

TEST_F(TablesTest, EveryTableReadsItsOwnColumns) {
    speak(Language::French);
    writeTable("TalkTemplate_French", "<R Key='k' Text='t' effect='e' AniName='a' sound='s'/>");
    writeTable("RecipeTemplate", "<R Key='k' module='901' data='d' order='true' recipeModule='r'/>");
    writeTable("LevelTemplate", "<R Key='k' value='7'/>");
    writeTable("DecoTemplate", "<R Key='k' type='2' name='11'/>");
    writeTable("LoadingTemplate", "<R Key='k' change1='a' change5='e'/>");

    const TalkTemplate& talk = TalkTemplate::get("k");
    EXPECT_EQ(talk.text + talk.effect + talk.aniName + talk.sound, "teas");
    const RecipeTemplate& recipe = RecipeTemplate::get("k");
    EXPECT_EQ(recipe.module + recipe.data + recipe.recipeModule, "901dr");
    EXPECT_TRUE(recipe.order);
    EXPECT_EQ(LevelTemplate::get("k").value, 7);
    EXPECT_EQ(DecoTemplate::get("k").type, 2);
    EXPECT_EQ(DecoTemplate::get("k").name, 11);
    // The columns change1 and change5 fill slots 0 and 4, and the absent ones between them stay as
    // empty strings.
    EXPECT_THAT(LoadingTemplate::get("k").changes, ElementsAre("a", "", "", "", "e"));
}

TEST_F(TablesTest, TheStoreConstantsSurviveTheBridge) {
    for (const Language language : {Language::Chinese, Language::English}) {
        speak(language);
        EXPECT_EQ(CommonTemplate::getRows().size(), 21u);
        for (const auto& [key, row] : CommonTemplate::getRows()) {
            // The whole value must match. A share value is two fields between pipes, the second
            // with a %s to fill in. Feedback is an address, a pipe and a text. Any other value has
            // no comma, percent sign or pipe.
            const char* shape = key.ends_with("SHARE")      ? R"(\|[^|]+\|[^|]*%s[^|]*\|)"
                                : key.ends_with("FEEDBACK") ? R"([^|]+@example\.org\|[^|]+)"
                                                            : "[^,%|]+";
            EXPECT_THAT(row.value, testing::MatchesRegex(shape)) << key;
        }
    }
}

}
}
