/*
 * Checks animated skeletons from file to screen: loading through a cache shared by all nodes,
 * playing and reversing animations, dressing slots, binding other nodes to bones, touches and
 * clones. Nodes made from the same file share one skeleton, so many tests place a second node to
 * see whether a change stays with the first. Positions and colours are read from drawn pixels, and
 * most changes to a pose need a frame to pass before they can be seen. The cache lives as long as
 * the process and is emptied after each test.
 */
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Damage.h"
#include "tests/support/Endings.h"
#include "tests/support/SkeletonFixture.h"

namespace pellora {
namespace {

class QoSkeletonTest : public SkeletonFixture {
protected:
    ~QoSkeletonTest() override { cache_.removeAllSkeletonData(); }

    // The name has no extension; the skeleton loaded is the one cached under kJsonFile.
    QoSkeletonAnimation* addFox(Vec2 position = {300, 300}) {
        QoSkeletonAnimation* fox = add(QoSkeletonAnimation::createWithFile("fox/fox"));
        fox->setPosition(position);
        return fox;
    }

    QoSkeletonDataCache& cache_ = *QoSkeletonDataCache::getInstance();
};

TEST_F(QoSkeletonTest, TheCacheSharesASkeletonAndDropsItWithItsPagesOnceUnused) {
    QoSkeletonAnimation* fox = addFox();
    // The cache looks up the skeleton's path alone. On a hit the atlas path is not even opened, so
    // a missing one does no harm.
    EXPECT_EQ(cache_.addSkeletonData(kJsonFile, "never/read.atlas")->getSkeletonData(), fox->getSkeleton().getData());
    // Paths are compared as written, so this spelling makes a second entry. No node uses it, and
    // the next call removes it.
    cache_.addSkeletonData("./fox/fox.json", kAtlasFile);
    cache_.removeUnusedSkeletonData();
    EXPECT_TRUE(cache_.getSkeletonData(kJsonFile));
    EXPECT_FALSE(cache_.getSkeletonData("./fox/fox.json"));

    fox->removeFromParent();
    // The node lets go of its skeleton only when a frame has passed. After that the order matters:
    // the skeleton must leave the cache before the purge can drop the textures it held.
    step();
    cache_.removeUnusedSkeletonData();
    Director::instance().purgeCachedData();
    EXPECT_FALSE(cache_.getSkeletonData(kJsonFile));
    EXPECT_FALSE(TextureCache::instance().getTextureForKey("fox/body.png"));

    addFox();
    // The entry goes although a node is using it. The node holds a reference of its own and is
    // still drawn below.
    cache_.removeSkeletonData(kJsonFile);
    Director::instance().purgeCachedData();
    step();
    EXPECT_FALSE(cache_.getSkeletonData(kJsonFile));
    EXPECT_THAT(pixelAt({300, 300}), IsNear(kRedPixel));
}

/// `levels` lists, one inside the other, around a list of the time's keys.
std::string nestedKeys(std::size_t levels) {
    return std::string(levels, '[') + R"([{"time": 0, "value": -90}])" + std::string(levels, ']');
}

TEST_F(QoSkeletonTest, ASkeletonAsLargeAndDeepAsItMayBeIsReadAndOneDeeperIsRefusedSayingWhy) {
    const std::size_t keysDepth = 7;  // the depth of the keys of a bone's rotation in the file
    const auto nestingTo = [&](std::size_t depth) {
        // The added lists sit beside the keys, under a name the loader has no use for. The
        // innermost key of n lists is n + 7 deep, so the limit of 256 takes 249 lists.
        return replaced(kJson, "\"keys\": [{\"time\": 0, \"value\": -90}]",
                        "\"keys\": [{\"time\": 0, \"value\": -90}], \"note\": " + nestedKeys(depth - keysDepth));
    };
    // Size and depth are both at their limit in this one file, and the atlas is as large as it may
    // be.
    assets_.write(kJsonFile, padded(nestingTo(kMostJsonDepth), Files::mostBytes(kJsonFile)));
    assets_.write(kAtlasFile, padded(kAtlas, Files::mostBytes(kAtlasFile)));
    assets_.write("fox/deeper.json", nestingTo(kMostJsonDepth + 1));

    EXPECT_TRUE(QoSkeletonAnimation::createWithFile(kJsonFile, kAtlasFile));
    EXPECT_EQ(countLogged("fox"), 0);
    EXPECT_FALSE(QoSkeletonAnimation::createWithFile("fox/deeper.json", kAtlasFile));
    EXPECT_EQ(countLogged("fox/deeper.json (file: nested more than 256 deep)"), 1);
}

TEST_F(QoSkeletonTest, ABrokenFileGivesNullAndIsReportedOnceByName) {
    // The first match is replaced. If `from` is not in the text, replace() throws, so a case
    // cannot quietly turn into a test of an undamaged file.
    const auto with = [](std::string text, std::string_view from, std::string_view to) {
        return text.replace(text.find(from), from.size(), to);
    };
    std::string manyBones;
    for (int i = 0; i < 1'001; ++i) manyBones += format(", {\"name\": \"b%d\", \"parent\": \"root\"}", i);
    std::string manyKeys = "[{\"time\": 0, \"value\": 0}";
    // With the key above, the list holds 65536 keys.
    for (int i = 0; i < 65'535; ++i) manyKeys += ", {\"time\": 1, \"value\": 0}";
    manyKeys += "]";
    // A case without text is never written: two of the files are missing, and folder.atlas is a
    // folder. The ending decides which of the two files is the broken one; its partner is the good
    // one from the fixture.
    const std::pair<const char*, std::optional<std::string>> kCases[] = {
        {"missing.json", std::nullopt},
        {"empty.json", ""},
        {"truncated.json", std::string(kJson, 200)},
        {"list.json", "[1]"},
        {"boneless.json", "{}"},
        {"typed.json", with(kJson, "\"x\": 100", "\"x\": \"far\"")},
        {"huge.json", with(kJson, "\"x\": 100", "\"x\": 1e60")},
        {"null.json", with(kJson, "\"x\": 100", "\"x\": null")},
        {"nan.json", with(kJson, "\"x\": 100", "\"x\": NaN")},
        {"far.json", with(kJson, "\"x\": 100", "\"x\": 2147483648")},
        {"wide.json", with(kJson, "\"width\": 20", "\"width\": 2147483648")},
        {"nullName.json", with(kJson, "\"name\": \"droop\"", "\"name\": null")},
        {"skinObject.json", with(kJson, "[\"green\", \"Empty\"]", "{\"green\": \"Empty\"}")},
        {"keysObject.json", with(kJson, "\"keys\": [{\"time\": 0, \"value\": -90}]", "\"keys\": {\"time\": 0}")},
        {"late.json", with(kJson, "\"time\": 1, \"name\": \"last\"", "\"time\": 2147483648, \"name\": \"last\"")},
        {"anHourLate.json", with(kJson, "\"time\": 1, \"name\": \"last\"", "\"time\": 3600.01, \"name\": \"last\"")},
        {"early.json", with(kJson, "[{\"time\": 0, \"value\": -90}]", "[{\"time\": -0.01, \"value\": -90}]")},
        {"endless.json", with(kJson, "\"duration\": 1", "\"duration\": 90000")},
        {"manyBones.json", with(kJson, "{\"name\": \"root\"}", "{\"name\": \"root\"}" + manyBones)},
        {"manyKeys.json", with(kJson, "[{\"time\": 0, \"value\": -90}]", manyKeys)},
        {"orphan.json", with(kJson, "\"parent\": \"root\"", "\"parent\": \"hand\"")},
        {"doubled.json", with(kJson, "\"name\": \"droop\"", "\"name\": \"raise\"")},
        {"region.json", with(kJson, "\"region\": \"cap\"", "\"region\": \"crown\"")},
        {"corner.json", with(kJson, "[[0, 1, 2]]", "[[0, 1, 3]]")},
        {"keyless.json", with(kJson, "[{\"time\": 0, \"value\": -90}]", "[]")},
        {"unsorted.json", with(kJson, "\"time\": 0.25", "\"time\": 0.9")},
        {"ease.json", with(kJson, "\"step\"", "\"wobble\"")},
        {"tooBig.json", padded(kJson, Files::mostBytes("tooBig.json") + 1)},
        {"tooDeep.json", with(kJson, "[{\"time\": 0, \"value\": -90}]", nestedKeys(100'000))},
        {"missing.atlas", std::nullopt},
        {"empty.atlas", ""},
        {"truncated.atlas", std::string(kAtlas, 26)},
        {"typed.atlas", with(kAtlas, "40, 60", "wide, 60")},
        {"outside.atlas", with(kAtlas, "xy: 10", "xy: 11")},
        {"pageless.atlas", with(kAtlas, "hats.png", "gone.png")},
        {"absolutePage.atlas", with(kAtlas, "hats.png", assets_.path("fox/hats.png"))},
        {"outsidePage.atlas", with(kAtlas, "hats.png", writePictureOutside("fox", "outside.png"))},
        {"folder.atlas", std::nullopt},
        {"flat.atlas", with(kAtlas, "40, 60", "40, 0")},
        {"farAway.atlas", with(kAtlas, "xy: 10, 0", "xy: 2147483648, 0")},
        {"hugeSize.atlas", with(kAtlas, "40, 60", "2147483648, 60")},
        {"hugeOriginal.atlas", with(kAtlas, "40, 60", "40, 60\n  orig: 2147483648, 60")},
        {"smallOriginal.atlas", with(kAtlas, "40, 60", "40, 60\n  orig: 20, 60")},
        {"hugeOffset.atlas", with(kAtlas, "40, 60", "40, 60\n  offset: 0, 2147483648")},
        {"tooBig.atlas", padded(kAtlas, Files::mostBytes("tooBig.atlas") + 1)},
    };
    // Writing a file below this path makes a folder where the loader expects an atlas.
    assets_.write("fox/folder.atlas/inside.atlas", kAtlas);
    for (const auto& [name, text] : kCases) {
        SCOPED_TRACE(name);
        const std::string file = std::string("fox/") + name;
        if (text) assets_.write(file, *text);
        const bool isAtlas = file.ends_with(".atlas");
        log_.clear();
        // The atlas cases all use the same skeleton path, so an entry left in the cache would
        // answer for it and the broken atlas would never be read.
        cache_.removeAllSkeletonData();

        EXPECT_FALSE(QoSkeletonAnimation::createWithFile(isAtlas ? kJsonFile : file, isAtlas ? file : kAtlasFile));
        EXPECT_FALSE(cache_.getSkeletonData(isAtlas ? kJsonFile : file));
        EXPECT_EQ(countLogged(isAtlas ? "atlas failed" : "data failed"), 1);
        // Debug lines may repeat the name. What remains must name the file exactly once.
        std::erase_if(log_, [](const LogLine& line) { return line.level == LogLevel::Debug; });
        EXPECT_EQ(countLogged(file), 1);
    }
}

// A key or event may come an hour into its animation, and no later (above).
TEST_F(QoSkeletonTest, AnEventAnHourIntoItsAnimationIsRead) {
    constexpr std::string_view kLast = "\"time\": 1, \"name\": \"last\"";
    std::string json = kJson;
    json.replace(json.find(kLast), kLast.size(), "\"time\": 3600, \"name\": \"last\"");
    assets_.write("fox/hour.json", json);
    EXPECT_TRUE(QoSkeletonAnimation::createWithFile("fox/hour.json", kAtlasFile));
    EXPECT_EQ(countLogged("hour.json"), 0);
}

TEST_F(QoSkeletonTest, TracksTellWhatPlaysAndWhatPlayedLast) {
    QoSkeletonAnimation* fox = addFox();
    // A track on which nothing has played counts as completed.
    EXPECT_TRUE(fox->isSkeletonAniCompleted(1));
    EXPECT_EQ(fox->playAnimation("slide", false, 1)->getDuration(), 0.5f);
    fox->addAnimation("droop", false, 1);
    // The missing animation is noticed before the track is touched: "slide" still plays and
    // "droop" still waits behind it.
    EXPECT_THROW(fox->playAnimation("fly", false, 1), BrokenInstall);
    EXPECT_FALSE(fox->isSkeletonAniCompleted(1));
    EXPECT_EQ(fox->getAnimationName(1), "slide");
    // "slide" ends after 0.5 seconds, so "droop" is halfway into the second wait's start when this
    // returns.
    wait(1);
    EXPECT_EQ(fox->getPlayingAnimationName(1), "droop");
    wait(1);
    // With the track at rest nothing is playing, but the other getter still names what played
    // last.
    EXPECT_EQ(fox->getPlayingAnimationName(1), "");
    EXPECT_EQ(fox->getAnimationName(1), "droop");

    EXPECT_EQ(fox->getAnimationEventTime("raise", "give"), 0.25f);
    // The last argument counts matching events from 1, so 0 and 9 both find nothing and give -1.
    EXPECT_EQ(fox->getAnimationEventTime("raise", "give", "heart", 1), 0.75f);
    EXPECT_EQ(fox->getAnimationEventTime("raise", "give", {}, 0), -1);
    EXPECT_EQ(fox->getAnimationEventTime("raise", "give", {}, 9), -1);
}

TEST_F(QoSkeletonTest, AnAnimationOrAnEventThatTheCodeNeedsAndTheFileLacksEndsTheGameNamingBoth) {
    QoSkeletonAnimation* fox = addFox();
    // Each entry pairs an action with the message it must end on; a null message means that it has
    // to return normally. "give" exists in "raise" but not in "slide", so an event is looked for
    // in the animation named and not in the whole file.
    expectEndings({
        {[&] { fox->playAnimation("Slide"); }, "the animation fox/fox.json:Slide is missing"},
        {[&] { fox->addAnimation("fly", true, 1, 2); }, "the animation fox/fox.json:fly is missing"},
        {[&] { fox->playAnimationReverse("fly"); }, "the animation fox/fox.json:fly is missing"},
        {[&] {
             fox->setAnimationMix({"slide", "droop", "fly"}, 0.1f);
         },
         "the animation fox/fox.json:fly is missing"},
        // A wait for an event that never comes is decided as it starts.
        {[&] { fox->requireEvent("raise", "take"); }, "the event fox/fox.json:take is missing"},
        {[&] { fox->requireEvent("slide", "give"); }, "the event fox/fox.json:give is missing"},
        {[&] { fox->requireEvent("fly", "give"); }, "the animation fox/fox.json:fly is missing"},
        {[&] { fox->requireEvent("raise", "give"); }, nullptr},
        {[&] { fox->requireEvent("raise", "last"); }, nullptr},
    });
    // Nothing was left half done.
    EXPECT_TRUE(fox->isSkeletonAniCompleted(1));
    // A reverse play that failed must not leave its direction behind for the next animation.
    EXPECT_EQ(fox->getTimeScale(), 1);
}

TEST_F(QoSkeletonTest, AReversePlayRunsFromTheEndAndTheNextPlayRunsForwards) {
    QoSkeletonAnimation* fox = addFox();
    // The reference follows the live bone, so it shows the new angle after each wait.
    const float& angle = fox->findBone("arm")->rotation;
    int completions = 0;
    fox->setCompleteListener([&](int, int) { ++completions; });

    EXPECT_TRUE(fox->playAnimationReverse("raise"));
    wait(0.5f);
    // "raise" turns the arm by 90 degrees in one second. The value 44.1 is 90 * 0.49 and not 45,
    // so a reverse play begins 0.01 seconds short of the end.
    EXPECT_NEAR(angle, 44.1, 0.01);
    wait(1);
    EXPECT_EQ(angle, 0);
    fox->playAnimationReverse("raise", true);
    wait(2.5f);
    // Looping, the time runs from 0.99 back by 2.5 to -1.51, which wraps to 0.49 and the same
    // angle as before.
    EXPECT_NEAR(angle, 44.1, 0.01);
    EXPECT_EQ(completions, 0);

    // Seeking poses the bone at once, without a frame. The half second after it reaches the end
    // going forwards, and only that calls the listener; the reverse plays above never did.
    fox->seekAnimation(fox->playAnimation("raise"), 0.5);
    EXPECT_NEAR(angle, 45, 0.01);
    wait(0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(QoSkeletonTest, DressingASlotChangesOneNodeAndSurvivesABadPicture) {
    QoSkeletonAnimation* fox = addFox();
    addFox({300, 500});
    // The two halves differ in colour, so a picture drawn upside down can be told from one drawn
    // upright.
    writePicture("crown.png", *makeHalves(8, 8, kWhitePixel, kRedPixel, /*sideBySide=*/false));
    const Vec2 top{450, 345};

    fox->setSlotTexture("hat", "crown.png");
    // The missing picture leaves the crown in place, and so do the change of skin and the purge
    // below.
    fox->setSlotTexture("hat", "gone.png");
    fox->setSlotTexture("cape", "crown.png");
    fox->setSkin("Empty");
    Director::instance().purgeCachedData();
    step();
    EXPECT_THAT(pixelAt(top), IsNear(kWhitePixel));
    EXPECT_THAT(pixelAt({450, 315}), IsNear(kRedPixel));
    // The second fox stands 200 higher and still wears its own hat.
    EXPECT_THAT(pixelAt({450, 545}), IsNear(kBluePixel));

    // The last argument turns the picture over, which brings the red half to the top.
    fox->setSlotTexture("hat", "crown.png", "RGBA8888", true);
    EXPECT_THAT(pixelAt(top), IsNear(kRedPixel));
    // The skin "Empty" has nothing for this slot, so with the replacement gone the background
    // shows.
    fox->clearSlotTexture("hat");
    EXPECT_THAT(pixelAt(top), IsNear(kBlackPixel));
    fox->setSlotTexture("hat", make<Texture>(make<Image>(2, 2, kGreenPixel)));
    step();
    EXPECT_THAT(pixelAt(top), IsNear(kGreenPixel));
}

TEST_F(QoSkeletonTest, APictureThatThePageHoldsIsDrawnFromItInTheSameCall) {
    // The body's page also holds the white picture's twin, in red, under the file's name.
    const std::string atlas = kAtlas;
    // The new region goes in just before the line break that leads to the second page. The empty
    // line between the pages is kept, and the region belongs to the first page.
    assets_.write(kAtlasFile, atlas.substr(0, atlas.find("\nhats.png")) + "fox/white.png\n  size: 10, 10\n" +
                                  atlas.substr(atlas.find("\nhats.png")));
    writePicture("fox/white.png", 10, 10, kWhitePixel);
    QoSkeletonAnimation* fox = addFox();
    const Vec2 top{450, 345};
    const auto countDrawCalls = [] {
        drawScene();
        return Renderer::instance().getDrawCallCount();
    };

    fox->setSlotTexture("hat", "fox/white.png");
    EXPECT_THAT(pixelAt(top), IsNear(kRedPixel));
    // Red shows that the page's region was taken and not the file. It shares the body's texture,
    // so everything fits in one draw call.
    EXPECT_EQ(countDrawCalls(), 1);

    // Asked for with a format and turned over, the picture comes from the file itself, and its own
    // texture costs a second draw call.
    fox->setSlotTexture("hat", "fox/white.png", "RGBA8888", true);
    EXPECT_THAT(pixelAt(top), IsNear(kWhitePixel));
    EXPECT_EQ(countDrawCalls(), 2);
}

TEST_F(QoSkeletonTest, AReplacementLendsItsPlaceToTheNextAndToABinding) {
    QoSkeletonAnimation* fox = addFox();
    // Without a setup attachment, only the replacement knows the place.
    fox->findSlot("cape")->attachment = fox->findSlot("hat")->attachment;
    // This replacement takes its place from the attachment set above and passes it on to the
    // binding and to the next picture.
    fox->setSlotTexture("cape", writePicture("a.png", 4, 4, kWhitePixel));
    Node* pin = add(make<Node>());
    EXPECT_TRUE(fox->bindNodeToSlotAttachment(pin, "cape", false, false));
    fox->setSlotTexture("cape", writePicture("b.png", 4, 4, kGreenPixel));
    EXPECT_THAT(pixelAt({300, 345}), IsNear(kGreenPixel));

    fox->clearSlotTexture("cape");
    step();
    // The place is 30 above the fox's position. The bound node keeps it after the replacement has
    // been cleared.
    EXPECT_THAT(pin->getPosition(), IsAt(300, 330));
}

TEST_F(QoSkeletonTest, WritingARegionChangesEveryNodeAndNoOtherRegion) {
    QoSkeletonAnimation* fox = addFox();
    QoSkeletonAnimation* green = addFox({300, 500});
    green->setSkin("green");

    // A picture must have the size of the region it is written to, 20 by 10 here. A wrong size, a
    // missing file and a slot without a picture are refused, and the pixel below is still green.
    EXPECT_FALSE(fox->setSlotAttachmentTexture("hat", "cap", writePicture("small.png", 10, 9)));
    EXPECT_FALSE(fox->setSlotAttachmentTexture("hat", "cap", "gone.png"));
    EXPECT_FALSE(fox->setSlotAttachmentTexture("clickBox", "", nullptr));
    EXPECT_THAT(pixelAt({450, 530}), IsNear(kGreenPixel));
    // The call goes to the first fox, but the second one changes: the write lands in the texture
    // that both share.
    EXPECT_TRUE(fox->setSlotAttachmentTexture("hat", "cap", makeHalves(20, 10, kRedPixel, kWhitePixel, true)));
    EXPECT_THAT(pixelAt({450, 530}), IsNear(kRedPixel));
    // A null picture empties the region. "cape" draws the same region as the green skin's hat, so
    // that hat vanishes, while the first fox's hat has another region and stays blue.
    EXPECT_TRUE(fox->setSlotAttachmentTexture("cape", "cape", nullptr));
    EXPECT_THAT(pixelAt({450, 530}), IsNear(kBlackPixel));
    EXPECT_THAT(pixelAt({450, 330}), IsNear(kBluePixel));
}

TEST_F(QoSkeletonTest, ASlotFadesToItsTargetAndThenLetsGo) {
    QoSkeletonAnimation* fox = addFox();
    // A fade of no length has already let go by the next frame and leaves the slot as it was.
    fox->slotFadeOut("hat", 0);
    step();
    EXPECT_EQ(fox->getSlotOpacity("hat"), 255);
    fox->slotFadeOut("hat", 0.5f);
    wait(0.25f);
    // Half of 255 is 127.5, which is cut to 127.
    EXPECT_EQ(fox->getSlotOpacity("hat"), 127);
    wait(0.3f);
    EXPECT_EQ(fox->getSlotOpacity("hat"), 0);

    // Opacity is given and read as a whole number. Each of the 256 values must come back
    // unchanged, so no rounding on the way may lose a step.
    for (int opacity = 0; opacity <= 255; ++opacity) {
        fox->setSlotOpacity("hat", opacity);
        step();
        ASSERT_EQ(fox->getSlotOpacity("hat"), opacity);
    }
    fox->slotFadeOut("hat", 1);
    // A stopped fade gives way to the opacity set last, 255 from the end of the loop.
    fox->stopSlotFadeTo("hat");
    step();
    EXPECT_EQ(fox->getSlotOpacity("hat"), 255);
}

TEST_F(QoSkeletonTest, ABoundNodeFollowsAcrossSpacesUntilItDies) {
    QoSkeletonAnimation* fox = addFox();
    fox->setScale(2);
    Node* tray = add(make<Node>());
    // The parent is scaled and turned so that the binding has to convert from the skeleton's space
    // to another one.
    tray->setScale(4);
    tray->setRotation(90);
    auto* dish = make<Node>();
    tray->addChild(dish);
    // A bone that the skeleton lacks is refused without binding the node.
    EXPECT_FALSE(fox->bindNodeToBone(dish, "tail"));
    EXPECT_TRUE(fox->bindNodeToBone(dish, "hand", {5, 0}, true, 10, true, 3));

    fox->playAnimation("raise");
    wait(1);
    // The arm starts 100 right of the fox and is 50 long. Raised, the hand is at (100, 50),
    // doubled by the fox's scale and added to (300, 300).
    EXPECT_THAT(fox->getBoneWorldPosition("hand"), IsAt(500, 400));
    // The offset of 5 is doubled too but does not turn with the bone, so the dish lies 10 to the
    // right of the hand.
    EXPECT_THAT(dish->convertToWorldSpace({}), IsAt(510, 400));
    // Node angles run clockwise, so the raised arm gives -90. The requested 10 is added and the
    // parent's own 90 taken off.
    EXPECT_NEAR(dish->getRotation(), -90 + 10 - 90, 0.01);
    // The scale is 3 * 2 / 4: the requested one times the fox's, divided by the parent's.
    EXPECT_THAT(dish->getScaleXY(), IsAt(1.5f, 1.5f));

    // A parent scaled to 0 has no inverse. The node must get a scale of 0 and finite numbers, not
    // the result of a division by zero.
    tray->setScale(0);
    step();
    EXPECT_THAT(dish->getScaleXY(), IsAt(0, 0));
    EXPECT_TRUE(std::isfinite(dish->getPositionX()));
    // The binding must notice that its node is gone; the frames below would otherwise write to a
    // dead one.
    dish->removeFromParent();
    step(2);
}

TEST_F(QoSkeletonTest, ItIsTouchedOnItsPicturesWhicheverWayItFaces) {
    QoSkeletonAnimation* fox = addFox();
    int clicks = 0;
    fox->setOnClick([&](Node*, QoTouchEvent&) { ++clicks; });
    const auto isHit = [&](Vec2 point) {
        tap(point);
        // The count is set back to 0 with each reading, so one helper serves all points, and two
        // clicks for one tap would count as a miss.
        return std::exchange(clicks, 0) == 1;
    };
    EXPECT_THAT(fox->getSlotAnchorPoint("hat"), IsAt(0.5f, -0.25f));
    EXPECT_TRUE(isHit({450, 330}));
    EXPECT_FALSE(isHit({150, 330}));
    fox->setScaleX(-1);
    EXPECT_TRUE(isHit({150, 330}));
    // The skeleton spans -20 to 160 in its own space. Mirrored around x = 300 that becomes 140 to
    // 320.
    EXPECT_EQ(fox->getContentRectInWorld(), (Rect{140, 270, 180, 80}));
    fox->setScale(0);
    // The rectangle in the node's own space does not depend on its scale, even at 0, where no tap
    // can hit.
    EXPECT_EQ(fox->getContentRectInNode(), (Rect{-20, -30, 180, 80}));
    EXPECT_FALSE(isHit({300, 300}));

    fox->setScale(1);
    // The given size takes the place of the pictures. It reaches right and up from the node's
    // position, so (305, 490) lies at (5, 190) within 10 by 200, and the hat no longer counts.
    fox->setTouchAbleSize({10, 200});
    EXPECT_TRUE(isHit({305, 490}));
    EXPECT_FALSE(isHit({450, 330}));
}

TEST_F(QoSkeletonTest, ClonesShareTheSkeletonAndOutliveTheirSource) {
    const auto asSkeleton = [](QoBase* clone) { return static_cast<QoSkeletonAnimation*>(clone); };
    QoSkeletonAnimation* own = QoSkeletonAnimation::createUncached(kJsonFile, kAtlasFile, 2);
    own->setOpacity(100);
    // The scale of 2 is built into this skeleton's data, and the hand is at 300 instead of 150.
    EXPECT_THAT(own->getBonePosition("hand"), IsAt(300, 0));
    EXPECT_FALSE(cache_.getSkeletonData(kJsonFile));

    // This clone shares the uncached data and its scale of 2. The plain clone below goes through
    // the cache and gets the skeleton at its normal size.
    QoSkeletonAnimation* raw = add(asSkeleton(own->cloneWithSkeletonData(false, false)));
    QoSkeletonAnimation* cached = add(asSkeleton(own->clone(false, false)));
    EXPECT_EQ(cached->getOpacity(), 100);
    EXPECT_THAT(cached->getBonePosition("hand"), IsAt(150, 0));
    cached->clone(false, false);
    // The references are the cache's and those of the two plain clones; the last one was never
    // added to the scene but is still alive within this frame.
    EXPECT_EQ(cache_.getSkeletonData(kJsonFile)->getReferenceCount(), 3);

    raw->playAnimation("slide");
    // The source was never added to the scene and does not outlive these frames, while its clone
    // plays on. "slide" moves the hand by 60, doubled to 120 by the scale.
    wait(1);
    EXPECT_THAT(raw->getBonePosition("hand"), IsAt(420, 0));
}

}
}
