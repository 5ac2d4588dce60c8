/*
 * Checks how named files and plain text become data, and what comes back when they cannot. Some
 * tests write their input through assets_ and read it back by relative name, others hand text to
 * the parse functions directly. Failure is a value here: an empty optional, a result that tests
 * false or a node without children, with the reason in a fault string or the log. The locale test
 * stands apart and works on an environment variable.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Language.h"
#include "engine/core/PropertyList.h"
#include "engine/core/Xml.h"
#include "tests/support/EngineTest.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using FileReadersTest = EngineTest;

TEST_F(FileReadersTest, SearchPathsComeBeforeTheRootAndAbsoluteNamesAreNotSearched) {
    Files& files = Files::instance();
    const std::string atRoot = assets_.write("title.txt", "root");
    assets_.write("fr-fr/title.txt", "french");
    assets_.write("zh-cn/title.txt", "chinese");
    // The explicit length 3 keeps the zero byte; built from the literal alone, the string would
    // end after the a and no binary content would be tested.
    assets_.write("only/here.bin", std::string("a\0b", 3));
    assets_.write("empty.txt", "");
    files.setSearchPaths({"zh-cn/", "fr-fr"});

    EXPECT_EQ(files.read("title.txt"), "chinese");
    EXPECT_EQ(files.read(atRoot), "root");
    EXPECT_EQ(files.read("only/here.bin"), std::string("a\0b", 3));
    // An empty file gives an optional that holds no bytes, which callers can tell from the nullopt
    // for an empty name, a folder or an absent file below.
    EXPECT_EQ(files.read("empty.txt"), "");
    EXPECT_EQ(files.findFullPath("only/../only/here.bin"), files.findFullPath("only/here.bin"));
    for (const char* name : {"", "only", "absent.txt"}) {
        EXPECT_FALSE(files.exists(name)) << name;
        EXPECT_EQ(files.read(name), std::nullopt) << name;
    }
}

TEST_F(FileReadersTest, AFileLargerThanItsKindMayBeIsRefusedBeforeItIsRead) {
    // The shift needs the wide type, as 64 << 30 overflows an int. Where the file system keeps
    // sparse files, growing a file this far writes no data, but a reader that loaded it before
    // checking its size would need 64 GiB of memory.
    constexpr std::uintmax_t kFarTooBig = std::uintmax_t{64} << 30;
    Files& files = Files::instance();
    const std::pair<const char*, std::uintmax_t> kinds[] = {
        {"a.png", 8 << 20},   {"a.JPG", 8 << 20},     {"a.jpeg", 8 << 20},   {"a.ogg", 8 << 20},  {"a.json", 1 << 20},
        {"a.xml", 256 << 10}, {"a.plist", 256 << 10}, {"a.atlas", 64 << 10}, {"a.fnt", 64 << 10}, {"a.ttf", 32 << 20},
    };
    for (const auto& [name, most] : kinds) {
        EXPECT_EQ(Files::mostBytes(name), most) << name;
        const std::string path = assets_.write(name, "");
        std::filesystem::resize_file(path, most);
        EXPECT_EQ(files.read(name).value_or("").size(), most) << name;
        // One byte over the limit pins the boundary: for a.json 1048576 bytes are read and 1048577
        // are refused.
        for (const std::uintmax_t size : {most + 1, kFarTooBig}) {
            std::filesystem::resize_file(path, size);
            EXPECT_EQ(files.read(name), std::nullopt) << name << " of " << size;
        }
        std::filesystem::remove(path);
    }
}

TEST_F(FileReadersTest, JsonNestedDeeperThanAnyFileNeedsIsRefusedWithoutDeepeningTheStack) {
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + "7" + std::string(depth, ']'); };
    // Depth 2 gives {"k0": {"k1": true}}; the numbered keys let the walk below show that each
    // level holds its own child.
    const auto nestedObjects = [](std::size_t depth) {
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += R"({"k)" + std::to_string(i) + R"(": )";
        return text + "true" + std::string(depth, '}');
    };
    std::string fault = "left";

    const Json arrays = parseJson(nested(kMostJsonDepth), &fault);
    EXPECT_EQ(fault, "");
    const Json* item = &arrays;
    for (std::size_t depth = 0; depth < kMostJsonDepth; ++depth) item = &item->at(0);
    EXPECT_EQ(item->asInt(), 7);
    const Json objects = parseJson(nestedObjects(kMostJsonDepth));
    item = &objects;
    for (std::size_t depth = 0; depth < kMostJsonDepth; ++depth) item = &(*item)["k" + std::to_string(depth)];
    EXPECT_TRUE(item->asBool());

    // The last text is never closed, yet its fault is still the depth: the limit is met before the
    // missing end matters.
    for (const std::string& text : {nested(kMostJsonDepth + 1), nestedObjects(kMostJsonDepth + 1), nested(1'000'000),
                                    std::string(100'000, '[')}) {
        EXPECT_FALSE(parseJson(text, &fault));
        EXPECT_EQ(fault, "nested more than 256 deep");
    }
    // The variable still holds the depth message from the loop, so the empty string shows that a
    // plain syntax error clears it.
    EXPECT_FALSE(parseJson("[1, 2", &fault));
    EXPECT_EQ(fault, "") << "a text that is no JSON";
}

TEST_F(FileReadersTest, JsonFindsTheFirstKeyOfAnyCaseAndGivesDefaultsForTheRest) {
    const Json json = parseJson(R"({"Size": {"x": -2.9, "X": 7}, "name": "\u00e9", "List": [1, "true", true, null]})");

    // x and X both match when case is ignored and the earlier one wins, so even the exact spelling
    // X gives -2.9 and not 7.
    EXPECT_FLOAT_EQ(json["SIZE"]["X"].asFloat(), -2.9f);
    EXPECT_EQ(json["size"]["x"].asInt(), -2);
    EXPECT_EQ(json["Name"].asString(), "é");
    EXPECT_EQ(json.at(2).getKey(), "List");
    EXPECT_EQ(json["absent"]["deeper"].at(3).asInt(5), 5);
    EXPECT_EQ(json["name"].asInt(5), 5);
    EXPECT_TRUE(json["absent"].asBool(true));

    std::vector<bool> truths;
    // The default true serves an absent value only: 1, the string and null are present and give
    // false. asInt differs, as the present string above gave its default 5.
    for (const Json& item : json["list"]) truths.push_back(item.asBool(true));
    EXPECT_THAT(truths, ElementsAre(false, false, true, false));
}

TEST_F(FileReadersTest, XmlKeepsOrderAndTextAndDecodesEntities) {
    const auto document = parseXml(R"(Hi <FONT b="&lt;&#x4e2d;" a=" 1 ">you<!-- no --> two</FONT><BR/>)");

    ASSERT_TRUE(document);
    EXPECT_EQ(document->children.at(0).text, "Hi ");
    EXPECT_EQ(document->getElements().size(), 2u);
    EXPECT_THAT(document->findElement()->attributes, ElementsAre(Pair("b", "<中"), Pair("a", " 1 ")));
    EXPECT_EQ(document->findElement("FONT")->getInnerText(), "you two");
}

TEST_F(FileReadersTest, PropertyListsNestAndHoldPoints) {
    const Value root = parsePropertyList(R"(<?xml version="1.0"?><!DOCTYPE plist><plist version="1.0"><dict>
        <key>ratio</key><real> 32.5 </real> <key>sensor</key><true/> <key>mask</key><integer>-1</integer>
        <key>shapes</key><array><array><string>{ 1.5, -2 }</string></array><dict/><string/></array>
        </dict></plist>)");

    EXPECT_EQ(root["ratio"].asFloat(), 32.5f);
    EXPECT_TRUE(root["sensor"].asBool());
    EXPECT_EQ(root["mask"].asInt(), -1);
    EXPECT_EQ(root["shapes"].size(), 3u);
    EXPECT_EQ(parsePoint(root["shapes"].at(0).at(0).asString()), Vec2(1.5f, -2));
    // 1e39 would fit a double but not a float, whose largest value is about 3.4e38, so it is
    // refused like inf.
    for (const char* odd : {"7", "{7}", "{1, x}", "{nan, 1}", "{1, inf}", "{1e39, 0}", "1, 2", "{1, 2"}) {
        EXPECT_EQ(parsePoint(odd), std::nullopt) << odd;
    }
}

TEST_F(FileReadersTest, APropertyListWithANumberThatIsNoneIsRefusedWhole) {
    for (const char* number : {"<real>abc</real>", "<real>nan</real>", "<integer>1e999</integer>", "<real/>",
                               "<integer>12 monkeys</integer>"}) {
        EXPECT_FALSE(parsePropertyList(std::string("<plist><dict><key>ratio</key>") + number + "</dict></plist>"))
            << number;
    }
}

TEST_F(FileReadersTest, AMissingOrMalformedFileIsEmptyAndLoggedOnceByName) {
    assets_.write("cut.json", R"({"a": [1, 2)");
    assets_.write("cut.xml", "<a><b></a>");
    assets_.write("other.plist", "<html><dict/></html>");

    // The second round reads the same names again, so a count of 1 below shows that the repeat is
    // silent.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(readJson("cut.json"));
        EXPECT_FALSE(readJson("absent.json"));
        EXPECT_TRUE(readXml("cut.xml").children.empty());
        EXPECT_FALSE(readPropertyList("other.plist"));
    }
    for (const char* name : {"cut.json", "absent.json", "cut.xml", "other.plist"}) EXPECT_EQ(countLogged(name), 1);
}

TEST_F(FileReadersTest, ALongDamagedXmlKeepsEveryRowBeforeItsFault) {
    constexpr int kRows = 50'000;
    constexpr int kGoodRows = 40'000;
    std::string rows;
    // Repeating an attribute is a fault in XML. It sits in row 40000 counted from 0, so exactly
    // 40000 good rows come before it.
    for (int row = 0; row < kRows; ++row) rows += row == kGoodRows ? "<r a='1' a='2'/>" : "<r/>";
    // The second text also loses its last two characters and the closing tag and ends in <r; the
    // earlier fault still decides how many rows stay.
    for (const std::string& text : {"<t>" + rows + "</t>", "<t>" + rows.substr(0, rows.size() - 2)}) {
        const XmlNode document = readXml(assets_.write("long.xml", text));
        ASSERT_NE(document.findElement("t"), nullptr);
        EXPECT_EQ(document.findElement("t")->getElements().size(), kGoodRows);
    }
}

TEST(LanguageTest, FollowsTheLocale) {
    // kok_IN starts with ko but is another language: the code before the underscore has to match
    // whole, or it would pass for Korean.
    const std::pair<const char*, Language> cases[] = {{"zh_CN.UTF-8", Language::Chinese},
                                                      {"ko", Language::Korean},
                                                      {"ar_SA", Language::Arabic},
                                                      {"kok_IN", Language::English},
                                                      {"C.UTF-8", Language::English}};
    for (const auto& [locale, language] : cases) {
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(getDeviceLanguage(), language) << locale;
    }
    // The variable belongs to the whole process and would otherwise reach tests that run later.
    unsetenv("LC_ALL");
}

}
}
