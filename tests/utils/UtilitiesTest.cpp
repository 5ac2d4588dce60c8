// Texts, files, time, geometry and path files.
#include <gmock/gmock.h>

#include <filesystem>

#include "ZuFramework/utils/QoUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"
#include "tests/support/RecordingBridge.h"

namespace pellora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using U = QoUtils;

// Compares by distance, as sums of floats rarely meet exactly, and prints the actual place when a
// match fails.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

// Tests of nodes, files, the clock and the platform use this fixture. Those of texts and
// directions need no engine and are plain TESTs.
class UtilitiesTest : public EngineTest {
protected:
    static Node* addNode(Node* parent, const std::string& name = {}, int tag = 0) {
        Node* node = make<Node>();
        node->setContentSize({100, 100});
        node->setTag(tag);
        parent->addChild(node, 0, name);
        return node;
    }

    // Three nodes: a straight line from (0, 0) to (90, 0), then one up to (90, 90).
    std::string writePath(const std::vector<std::string>& curves, const std::string& file = "path.plist") const {
        return assets_.write(file, pathWith(curves));
    }

    // A node is its point, the control point towards the node before it and the one towards the
    // next. The controls of the two straight segments are evenly spaced, as 0, 30, 60 and 90, so
    // equal steps in time cover equal distances. The way back from the last node to the first is a
    // real curve.
    static std::string pathWith(const std::vector<std::string>& curves) {
        std::string text = R"(<plist><dict><key>points</key><array><string>{0,0}|{0,80}|{30,0}</string>
            <string>{90,0}|{60,0}|{90,30}</string><string>{90,90}|{90,60}|{0,90}</string>)";
        text += "</array><key>curves</key><array>";
        for (const std::string& curve : curves) text += "<string>" + curve + "</string>";
        return text + "</array></dict></plist>";
    }

    RecordingBridge bridge_;
};

TEST(TextUtilsTest, BuildsAndCutsTextsAndFileNames) {
    const std::string longPrefix(300, 'p');
    // The less plain cases: a number is never cut to its width, and "%s" in a prefix is plain
    // text. A suffix is sought after the last slash, and one is added just before a file ending,
    // so "a_1" stays. Removing "ab" from "aabb" joins a new "ab", which goes too, while a
    // replacement that holds the sought text is not searched again.
    const std::pair<std::string, std::string> cases[] = {
        {U::createFileName("p", 7, 3), "p007.png"},
        {U::createFileNameSuffix("p", 1, 2, 2), "p01-02.png"},
        {U::createFileList(longPrefix, 2, 9, 2).at(1), longPrefix + "10.png"},
        {U::stringAddInt("%s", 123, 2), "%s123"},
        {U::stringAddInt("", 1, 10), "         1"},
        {U::getFilePath("a/b/c.png"), "a/b/"},
        {U::getFilePath("c.png"), ""},
        {U::getFileName("c.png"), "c.png"},
        {U::getEffectKeyByFileName("a/b/c.d.ogg"), "c.d"},
        {U::getEffectKeyByFileName("a.b/c"), "c"},
        {U::getEffectKeyByFileName("a/.ogg"), ""},
        {U::removeFileSuffix("a_1_2.png", "_"), "a_1.png"},
        {U::removeFileSuffix("a_b/c.png", "_"), "a_b/c.png"},
        {U::removeFileSuffix("a.png_2", "_"), "a.png"},
        {U::addFileSuffix("a_1.png", "_", 2), "a_2.png"},
        {U::addFileSuffix("a_b/c.png", "_", "down"), "a_b/c_down.png"},
        {U::addFileSuffix("a_1", "_", 2), "a_1"},
        {U::replace("a-b-c", "-", "+"), "a+b-c"},
        {U::replaceAll("%s and %s", "%s", "link"), "link and link"},
        {U::replaceAll("aabb", "ab", ""), ""},
        {U::replaceAll("%s %s", "%s", "a%sb"), "a%sb a%sb"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_EQ(U::getFileNameNo("a/12.png"), 12);
    // A name without a folder gives -1, even if it is a number.
    EXPECT_EQ(U::getFileNameNo("12.png"), -1);
}

TEST(TextUtilsTest, SplitsAndParses) {
    // Separators in a row count as one and one at the end adds nothing, but one at the start
    // yields an empty first part.
    EXPECT_THAT(U::split("a,;b,", ",;"), ElementsAre("a", "b"));
    EXPECT_THAT(U::split(",a", ","), ElementsAre("", "a"));
    EXPECT_THAT(U::split("", ","), ElementsAre(""));

    std::vector<int> numbers;
    // Each call appends to numbers. An empty number counts as 0 and ends the parse, so "7,,8"
    // gives 7 and 0 and never reaches the 8.
    for (const char* text : {"12,3,-45", "", "1,2,", "7,,8"}) U::parseIntString(text, numbers);
    EXPECT_THAT(numbers, ElementsAre(12, 3, -45, 1, 2, 7, 0));

    Vec2 point;
    U::parsePositionCString("(10.5, -3)", point.x, point.y);
    // One number is not a point, so the values read before stay.
    U::parsePositionCString("{7}", point.x, point.y);
    EXPECT_THAT(point, IsAt(10.5f, -3));

    // 384 does not fit a byte and wraps to 384 - 256 = 128.
    EXPECT_EQ(U::parseColorString("255|384|1"), (Color{255, 128, 1}));
    EXPECT_EQ(U::parseColorString("255,128,0"), kBlack);
}

TEST_F(UtilitiesTest, TheTapFilterCountsFromTheLastTapThatPassed) {
    const std::int64_t start = U::millisecond();
    // The tap at 500 fails because more than 500 milliseconds must have passed. The refused taps
    // do not restart the count, so 501 passes, measured from 0. A clock set back to -9000 must not
    // lock the button, and the count starts again from there.
    const std::pair<int, bool> taps[] = {{0, true},   {400, false},  {500, false},
                                         {501, true}, {-9000, true}, {-8900, false}};
    for (const auto& [time, passes] : taps) {
        Clock::freeze(start + time);
        EXPECT_EQ(U::canClick("back", 500), passes) << time;
    }
    EXPECT_TRUE(U::canClick("camera", 500));
}

TEST_F(UtilitiesTest, StampsTheLocalTime) {
    std::tm time{};
    strptime("2031-02-03 04:05:06", "%F %T", &time);
    // Lets mktime find out whether summer time applies, so the stamp reads 04:05 in any time zone.
    time.tm_isdst = -1;
    Clock::freeze(std::mktime(&time) * 1000);
    EXPECT_EQ(U::getSystemYMDHMS(), "20310203040506");
    EXPECT_EQ(U::getSystemYMD(), "20310203");
}

TEST_F(UtilitiesTest, AFailedCopyLeavesTheTargetAlone) {
    const std::string folder = U::getWritableFolderPath("a/b");
    ASSERT_TRUE(folder.ends_with("/a/b/") && std::filesystem::is_directory(folder));
    // The length is given because the text holds a zero byte, where it would otherwise end.
    const std::string bytes("pic\0ture", 8);
    const std::string target = folder + "copy";

    EXPECT_TRUE(U::copyFile(assets_.write("source", bytes), target));
    EXPECT_FALSE(U::copyFile(folder + "missing", target));
    EXPECT_FALSE(U::copyFile(target, folder + "no/such/folder"));
    // Its result is left open; what counts is that copying a file onto itself does not empty it.
    U::copyFile(target, target);
    EXPECT_EQ(Files::instance().read(target), bytes);
    EXPECT_EQ(U::deleteFile(target), 0);
    EXPECT_FALSE(U::fileExists(target));
}

TEST_F(UtilitiesTest, ListsAFolderThroughThePlatform) {
    // The last entry has no closing bar, so it counts as cut off and is dropped. The entry already
    // in the list stays and is sorted in with the new ones.
    bridge_.answers[BridgeAction::ListFolder] = "c.png|a.png|cut off";
    std::vector<std::string> files{"x/b"};
    U::getFolderFiles("x", files, ".png", U::SortMode::Ascending);
    EXPECT_THAT(files, ElementsAre("x/a.png", "x/b", "x/c.png"));

    bridge_.answers.clear();
    U::getFolderFiles("x", files, "", U::SortMode::Reversed);
    // This folder is not asked for at all, as the arguments below show, and the list is not even
    // sorted anew.
    U::getFolderFiles("/data/data/unreadable", files, "", U::SortMode::Ascending);
    EXPECT_THAT(files, ElementsAre("x/c.png", "x/b", "x/a.png"));
    EXPECT_THAT(bridge_.getArguments(BridgeAction{28}), ElementsAre("x|.png", "x|"));
}

TEST(GeometryUtilsTest, MeasuresDirections) {
    const std::pair<Vec2, float> cases[] = {{{1, 0}, 0},    {{1, 1}, 45},   {{0, 1}, 90},
                                            {{-1, 1}, 135}, {{-1, 0}, 180}, {{-1, -1}, 225},
                                            {{0, -1}, 270}, {{1, -1}, 315}, {{0, 0}, 180}};
    // The angle runs anticlockwise from the second point to the first, between 0 and 360. Two
    // equal points have no direction and give 180.
    for (const auto& [way, degrees] : cases) EXPECT_NEAR(U::twoPointDegreeNormal(way + 5.f, {5, 5}), degrees, 1e-3);
    EXPECT_EQ(U::subDegree(10, 350), 20);
    EXPECT_EQ(U::subDegree(350, 10), 20);
    EXPECT_EQ(U::subDegree(0, 90), 90);
}

TEST_F(UtilitiesTest, MeasuresNodesInTheWorld) {
    Node* parent = addNode(&scene());
    Node* child = addNode(parent);
    parent->setPosition({10, 20});
    parent->setScaleXY({2, 3});
    child->setPosition({100, 0});
    child->setScale(0.5f);
    // The child's corner lies at x = 10 + 2 * 100 = 210, and its size is 100 * 0.5 * 2 by 100 *
    // 0.5 * 3.
    EXPECT_EQ(U::calculateAABBInWorld(child), (Rect{210, 20, 100, 150}));
    Rect box = U::combineAABBInWorld({parent, child});
    EXPECT_EQ(box, (Rect{10, 20, 300, 300}));
    // Grows about the centre (160, 170), so 300 becomes 600 and the corner moves by 150 each way.
    U::zoomRect(box, 2);
    EXPECT_EQ(box, (Rect{-140, -130, 600, 600}));

    parent->setRotationXY({10, 20});
    child->setRotation(5);
    EXPECT_THAT(U::getNodeToWorldScale(child), IsAt(1, 1.5f));
    EXPECT_THAT(U::getNodeToWorldRotationXY(child), IsAt(15, 25));
}

TEST_F(UtilitiesTest, ANewAnchorLeavesThePictureInPlace) {
    Node* node = addNode(&scene());
    node->setAnchorPoint(kAnchorCenter);
    node->setPosition({200, 200});
    node->setScale(2);
    // The picture's corner lies 50 * 2 = 100 below and left of the centre at (200, 200), and the
    // new anchor is that corner.
    U::setNodeAnchorPoint(node, {0, 0});
    EXPECT_THAT(node->getPosition(), IsAt(100, 100));

    node->setRotation(30);
    // Once the node is turned, one point of the picture is followed instead: its place in the
    // world must not change.
    const Vec2 before = node->convertToWorldSpace({70, 10});
    U::setNodeAnchorPoint2(node, {1, 0.25f});
    EXPECT_THAT(node->convertToWorldSpace({70, 10}), IsAt(before.x, before.y));
}

TEST_F(UtilitiesTest, ShowsASceneThroughTheFadeThatItIsGiven) {
    const struct {
        std::function<void(Scene*)> show;
        Rgba midway;
    } cases[] = {{[](Scene* next) { U::showScene(next, 1); }, kBlackPixel},
                 {[](Scene* next) { U::showScene(TransitionScene::create(1, next, kWhite)); }, kWhitePixel},
                 {[](Scene* next) { U::showScene(next); }, kRedPixel}};
    for (const auto& [show, midway] : cases) {
        Scene* next = Scene::holding(make<ColorLayer>(Color{255, 0, 0}));
        show(next);
        step();
        wait(0.5f);
        // Halfway through, the fade covers both scenes with its colour. Without a fade the new red
        // scene must already be there.
        EXPECT_THAT(pixelAt({50, 50}), IsNear(midway));
        wait(0.6f);
        EXPECT_EQ(Director::instance().getRunningScene(), next);
        EXPECT_FALSE(Director::instance().isChangingScene());
    }
}

TEST_F(UtilitiesTest, SearchesOwnChildrenBeforeTheirChildren) {
    Node* first = addNode(&scene(), "shelf", 1);
    Node* deep = addNode(first, "item1", 2);
    Node* deeper = addNode(deep, "lid", 3);
    Node* second = addNode(&scene(), "item2", 2);
    // "item1" has the same tag and is met first when going down through the shelf, but a direct
    // child wins over a grandchild.
    EXPECT_EQ(U::findChildByTag(&scene(), 2), second);
    EXPECT_EQ(U::findChildByTag(&scene(), 3), deeper);
    EXPECT_EQ(U::findChildByTag(&scene(), 4), nullptr);
    EXPECT_EQ(U::findChildByNameStartWith(&scene(), "item"), second);

    first->setVisible(false);
    // The node's own flag is still set; it is the shelf two levels up that hides it.
    EXPECT_FALSE(U::isVisibleInParent(deeper));
    EXPECT_TRUE(U::isVisibleInParent(second));
}

TEST_F(UtilitiesTest, SamplesPaths) {
    // Two samples measure half of each 90-point segment: 4 points a segment.
    const std::string file = writePath({"0,1,2", "1"});
    const auto curves = U::readBezierPonitsFromPlist(file, 10, 0);
    // The measured 45 points at a spacing of 10 give 4 steps a segment, each 90 / 4 = 22.5 long.
    // Two segments and the end point make 9. A curve of a single node has no segment and stays
    // empty, but keeps its place in the list.
    ASSERT_THAT(curves, ElementsAre(SizeIs(9), IsEmpty()));
    EXPECT_THAT(curves[0][1], IsAt(22.5f, 0));
    EXPECT_THAT(curves[0][4], IsAt(90, 0));
    EXPECT_THAT(curves[0][8], IsAt(90, 90));
    // The spacing is longer than a segment, so no step fits and just the end point is left.
    EXPECT_THAT(U::readBezierPonitsFromPlist(file, 100, 8)[0], ElementsAre(IsAt(90, 90)));
    EXPECT_THAT(U::readBezierPonitsFromPlist("missing.plist", 10, 8), IsEmpty());
}

TEST_F(UtilitiesTest, ADamagedPathFileGivesNoCurvesAndIsLoggedByName) {
    const std::string whole = pathWith({"0,1,2"});
    std::string manyNodes;
    for (int i = 0; i < 300; ++i) manyNodes += "<string>{0,0}|{0,0}|{0,0}</string>";
    std::string longCurve = "0";
    for (int i = 0; i < 99; ++i) longCurve += ",1";
    std::vector<Damage> damages = commonDamages(whole);
    damages.insert(
        damages.end(),
        {
            {"points that are no list",
             replaced(whole, "<key>points</key><array>", "<key>points</key><string/><key>no</key><array>")},
            {"a node that is a number", replaced(whole, "<string>{0,0}|{0,80}|{30,0}</string>", "<real>1</real>")},
            {"a node of two points", replaced(whole, "{0,0}|{0,80}|{30,0}", "{0,0}|{0,80}")},
            {"a point of text", replaced(whole, "{0,80}", "{zero,80}")},
            {"a point of no number", replaced(whole, "{0,80}", "{nan,80}")},
            {"a point at 2^31", replaced(whole, "{0,80}", "{2147483648,80}")},
            {"300 nodes", replaced(whole, "<key>points</key><array>", "<key>points</key><array>" + manyNodes)},
            {"a curve that is a number", replaced(whole, "<string>0,1,2</string>", "<integer>0</integer>")},
            {"a curve beyond the nodes", pathWith({"0,1,3"})},
            {"a curve with a negative index", pathWith({"0,-1"})},
            {"a curve of text", pathWith({"0,one"})},
            {"a curve of 2^31", pathWith({"0,2147483648"})},
            {"a curve of 100 nodes", pathWith({longCurve})},
            {"20 curves", pathWith(std::vector<std::string>(20, "0,1"))},
            {"an empty curve", pathWith({""})},
        });
    for (size_t i = 0; i < damages.size(); ++i) {
        const Damage& damage = damages[i];
        SCOPED_TRACE(damage.name);
        // Each damage gets a file name of its own. The two reads below must log the file once
        // between them, so a shared name could hide a damage that is not noticed.
        const std::string file = format("damaged%zu.plist", i);
        damage.putAt(assets_, file);
        log_.clear();

        EXPECT_THAT(U::readBezierPonitsFromPlist(file, 10, 8), IsEmpty());
        EXPECT_THAT(U::readBezierActionPlist(file, 1, true), IsEmpty());
        EXPECT_EQ(countBroken("plist", file), 1);
    }
}

TEST_F(UtilitiesTest, MovesANodeRoundAClosedPath) {
    const std::string file = writePath({"0,1,2,0"});
    // With false a closed path still counts as a curve, but has no moves.
    EXPECT_THAT(U::readBezierActionPlist(file, 1, false), ElementsAre(IsEmpty()));

    const auto moves = U::readBezierActionPlist(file, 1, true).at(0);
    ASSERT_THAT(moves, SizeIs(4));
    Node* node = addNode(&scene());
    // Far from the path, so the first check shows that the moves do not start from where the node
    // happens to be.
    node->setPosition({500, 500});
    node->runAction(act::sequence(std::vector<Action*>(moves.begin(), moves.end())));
    // Each segment takes 1 second, so the checks fall on its middle and its end. Halfway back to
    // the first node x is 90 / 8 = 11.25 and y is (90 + 3 * 90 + 3 * 80) / 8 = 75.
    for (const Vec2& expected : {Vec2{45, 0}, {90, 0}, {90, 45}, {90, 90}, {11.25f, 75}, {0, 0}}) {
        wait(0.5f);
        EXPECT_THAT(node->getPosition(), IsAt(expected.x, expected.y));
    }
}

}
}
