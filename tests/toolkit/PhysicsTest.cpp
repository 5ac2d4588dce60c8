// The polygon guard, the shape loader and the debug drawer.
#include <box2d/box2d.h>

#include "ZuFramework/toolkit/GLESDebugDraw.h"
#include "ZuFramework/toolkit/PhysicsLoader.h"
#include "ZuFramework/toolkit/PhysicsPolygon.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/Damage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Pixels.h"

namespace pellora {
namespace {

// At 32 points a metre the pear's first and third polygons are the halves of a 2 by 1 metre
// rectangle, cut along its diagonal. The second has its three corners on one line, so it is the
// one that gets dropped. The tests below damage this text by exact pieces such as "<real>2</real>"
// or "{ 0.5,0.2 }", so a change of spacing or numbers here has to be repeated there.
constexpr char kBodies[] = R"(<key>bodies</key><dict>
  <key>pear</key><dict><key>anchorpoint</key><string>{ 0.5,0.2 }</string><key>fixtures</key><array>
    <dict><key>fixture_type</key><string>POLYGON</string><key>density</key><real>2</real>
      <key>friction</key><real>0.25</real><key>restitution</key><real>0.5</real>
      <key>filter_categoryBits</key><integer>4</integer><key>filter_groupIndex</key><integer>-3</integer>
      <key>polygons</key><array>
        <array><string>{0,0}</string><string>{64,32}</string><string>{64,0}</string></array>
        <array><string>{0,0}</string><string>{10,10}</string><string>{20,20}</string></array>
        <array><string>{0,0}</string><string>{0,32}</string><string>{64,32}</string></array></array></dict>
    <dict><key>fixture_type</key><string>CHAIN</string></dict>
    <dict><key>fixture_type</key><string>CIRCLE</string><key>isSensor</key><true/><key>circle</key>
      <dict><key>radius</key><real>16</real><key>position</key><string>{32,0}</string></dict></dict></array></dict>
  <key>empty</key><dict><key>anchorpoint</key><string>{1,1}</string><key>fixtures</key><array/></dict></dict>)";

// The ratio is pasted in as text, which lets a caller pass "", "nan" or a negative number.
// `bodies` replaces the whole entry, its key included.
std::string shapesWith(const std::string& ratio, std::string bodies = kBodies) {
    return "<plist><dict><key>metadata</key><dict><key>ptm_ratio</key><real>" + ratio + "</real></dict>" + bodies +
           "</dict></plist>";
}

std::string bodiesWith(std::string_view from, std::string_view to) {
    return shapesWith("32", replaced(kBodies, from, to));
}

/// An outline of `count` corners, the first three of which make a sound triangle.
std::string outlineOf(int count) {
    // A count of 2 skips the loop and leaves an outline without area. A count of 300 repeats the
    // third corner 298 times, so the shape stays a triangle while the number of corners grows.
    std::string outline = "<array><string>{0,0}</string><string>{64,0}</string>";
    for (int i = 2; i < count; ++i) outline += "<string>{0,64}</string>";
    return outline + "</array>";
}

class PhysicsTest : public EngineTest {
protected:
    // The loader is one instance for the whole process, so shapes left in it would reach the next
    // test.
    ~PhysicsTest() override { loader_.reset(); }

    bool load(const std::string& ratio) {
        return loader_.addShapesWithFile(assets_.write("shapes.plist", shapesWith(ratio)));
    }

    // The body is dynamic because Box2D gives a static body no mass, and the tests read the mass.
    // The world owns it.
    b2Body* addBody(b2Vec2 position = {0, 0}) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = position;
        return world_.CreateBody(&definition);
    }

    PhysicsLoader& loader_ = *PhysicsLoader::getInstance();
    b2World world_{{0, 0}};
};

TEST_F(PhysicsTest, OnlySoundPolygonsAreMade) {
    // A count of 0 stands for a refusal. The accepted sets cover corners out of order, and
    // doubled, collinear, inner and nearly equal points that are dropped until a triangle is left.
    // The refused ones have too few distinct points, almost no area, a coordinate that is no
    // number, or, in the last case, nine points on a parabola: all are true corners, one more than
    // the eight Box2D allows by default.
    const struct {
        std::vector<b2Vec2> points;
        int corners;
    } cases[] = {
        {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 4},
        {{{0, 0}, {0, 0}, {1, 0}, {2, 0}, {0, 2}, {0.5f, 0.5f}, {0.001f, 2}}, 3},
        {{{5, 5}, {5.06f, 5}, {5, 5.06f}}, 3},
        {{}, 0},
        {{{0, 0}, {1, 0}}, 0},
        {{{1, 1}, {1, 1}, {1, 1}}, 0},
        {{{0, 0}, {1, 1.001f}, {2, 2}, {3, 3}}, 0},
        {{{0, 0}, {1, 0}, {NAN, 1}}, 0},
        {{{50, 50}, {50.02f, 50}, {50, 50.02f}}, 0},
        {{{0, 0}, {1, 1}, {2, 4}, {3, 9}, {4, 16}, {5, 25}, {6, 36}, {7, 49}, {8, 64}}, 0},
    };
    // The loop variable must stay a reference: the case number is its distance from the start of
    // the array.
    for (const auto& each : cases) {
        const auto polygon = makePhysicsPolygon(each.points);
        EXPECT_EQ(polygon ? polygon->m_count : 0, each.corners) << "case " << &each - cases;
    }
}

TEST_F(PhysicsTest, SliversAndCrumbsNeverAbortTheLibrary) {
    Random random(1);
    // The exponent is drawn evenly, so sizes from 0.001 to 10 metres come up equally often in each
    // decade. Width and height are drawn apart, which gives slivers up to thousands of times
    // longer than they are wide.
    const auto magnitude = [&] { return std::pow(10.f, random.between(-3.f, 1.f)); };
    int made = 0;
    for (int i = 0; i < 50'000; ++i) {
        const b2Transform place({random.between(0.f, 20.f), random.between(0.f, 20.f)},
                                b2Rot(random.between(0.f, kPi)));
        const b2Vec2 size{magnitude(), magnitude()};
        std::vector<b2Vec2> points(random.between(3, 8));
        for (b2Vec2& point : points)
            point = b2Mul(place, b2Vec2{random.between(0.f, size.x), random.between(0.f, size.y)});
        if (const auto polygon = makePhysicsPolygon(points)) {
            b2Body* body = addBody();
            // Box2D works out the mass here and asserts that the area is not tiny, which would
            // abort the whole test program. The fixture keeps a copy of the shape.
            body->CreateFixture(&*polygon, 1);
            ASSERT_TRUE(polygon->Validate() && body->GetMass() > 0);
            world_.DestroyBody(body);
            ++made;
        }
    }
    // Without this a guard that refused everything would pass too.
    EXPECT_GT(made, 10'000);
}

TEST_F(PhysicsTest, PutsTheShapesOfAFileOnABodyInMetres) {
    ASSERT_TRUE(load("32"));
    EXPECT_EQ(countLogged("unsound polygon of pear"), 1);
    EXPECT_EQ(loader_.getAnchorPointForShape("pear"), Vec2(0.5f, 0.2f));
    // The file gives this body the anchor {1,1}, but a body without fixtures answers with the
    // default.
    EXPECT_EQ(loader_.getAnchorPointForShape("empty"), Vec2());

    b2Body* body = addBody();
    loader_.addFixturesToBodyWithFilter(body, "pear");
    EXPECT_FLOAT_EQ(body->GetMass(), 4);               // 2 by 1 metres of density 2
    const b2Fixture* circle = body->GetFixtureList();  // the newest comes first
    // The radius is 16 / 32 = 0.5 metres around (32 / 32, 0), so a point 0.49 below the centre is
    // inside and one 0.51 below is outside.
    EXPECT_TRUE(circle->IsSensor() && circle->TestPoint({1, -0.49f}) && !circle->TestPoint({1, -0.51f}));
    // The chain stands between the polygons and the circle in the file. Finding a polygon next to
    // the circle shows that the chain was skipped.
    const b2Fixture* polygon = circle->GetNext();
    EXPECT_EQ(polygon->GetFriction(), 0.25f);
    EXPECT_EQ(polygon->GetRestitution(), 0.5f);
    const auto filterOf = [](const b2Fixture* fixture) {
        // The names bind to the members of b2Filter in the order of their declaration.
        const auto& [category, mask, group] = fixture->GetFilterData();
        return std::vector<int>{category, mask, group};
    };
    // The file names no mask, and that reads as 0, not as Box2D's own default of 0xFFFF.
    EXPECT_EQ(filterOf(polygon), (std::vector{4, 0, -3}));

    // This call takes the filter from its arguments instead of the file. Its fixtures join the
    // earlier ones and come first in the list.
    loader_.addFixturesToBody(body, "pear", 1, 0xFFFF, -1);
    EXPECT_EQ(filterOf(body->GetFixtureList()), (std::vector{1, 0xFFFF, -1}));
}

TEST_F(PhysicsTest, AFileWithoutARatioAddsNothing) {
    ASSERT_TRUE(load("16"));
    loader_.reset();
    for (const char* ratio : {"", "0", "-32"}) EXPECT_FALSE(load(ratio));
    EXPECT_FALSE(loader_.addShapesWithFile("missing.plist"));
    // The ratio of 16 outlives both reset() and the refused loads, while the shapes are gone, as
    // the empty body below shows.
    EXPECT_EQ(loader_.getPtmRatio(), 16);

    b2Body* body = addBody();
    loader_.addFixturesToBody(body, "pear", 1, 0xFFFF, 0);
    EXPECT_EQ(body->GetFixtureList(), nullptr);
}

TEST_F(PhysicsTest, ADamagedFileIsRefusedByNameAndChangesNothing) {
    const std::string whole = shapesWith("32");
    // This has to match the first outline in kBodies letter for letter to be found and replaced.
    const std::string polygon = "<array><string>{0,0}</string><string>{64,32}</string><string>{64,0}</string></array>";
    std::string manyFixtures;
    for (int i = 0; i < 300; ++i) manyFixtures += "<dict><key>fixture_type</key><string>CHAIN</string></dict>";
    std::vector<Damage> damages = commonDamages(whole);
    // The numbers sit just past a limit: 2^31 is the first value beyond a signed 32-bit integer,
    // 65536 the first beyond 16 bits. The last case differs from the pear, which loads with one
    // bad polygon among good ones: here no fixture of the body is left.
    damages.insert(
        damages.end(),
        {
            {"a ratio that is text", replaced(whole, "<real>32</real>", "<string>32</string>")},
            {"a ratio of no number", shapesWith("nan")},
            {"a ratio of 2^31", shapesWith("2147483648")},
            {"bodies that are a list", shapesWith("32", "<key>bodies</key><array/>")},
            {"fixtures that are a dictionary", bodiesWith("<array/>", "<dict/>")},
            {"a point at 2^31", bodiesWith("{64,32}", "{2147483648,32}")},
            {"a point of no number", bodiesWith("{64,32}", "{nan,32}")},
            {"a point that is no point", bodiesWith("{64,32}", "{64}")},
            {"a point that is a number", bodiesWith("<string>{64,32}</string>", "<real>64</real>")},
            {"an anchor far away", bodiesWith("{ 0.5,0.2 }", "{1e9,0}")},
            {"a radius of 0", bodiesWith("<real>16</real>", "<real>0</real>")},
            {"a negative radius", bodiesWith("<real>16</real>", "<real>-16</real>")},
            {"a radius of 2^31", bodiesWith("<real>16</real>", "<real>2147483648</real>")},
            {"a radius that is text", bodiesWith("<real>16</real>", "<string>16</string>")},
            {"a density that is text", bodiesWith("<real>2</real>", "<string>2</string>")},
            {"a category of 2^31", bodiesWith("<integer>4</integer>", "<integer>2147483648</integer>")},
            {"a category beyond 16 bits", bodiesWith("<integer>4</integer>", "<integer>65536</integer>")},
            {"a sensor that is text", bodiesWith("<true/>", "<string>yes</string>")},
            {"a type that is a number", bodiesWith("<string>CHAIN</string>", "<integer>1</integer>")},
            {"an outline of 300 corners", bodiesWith(polygon, outlineOf(300))},
            {"300 fixtures", bodiesWith("<key>fixtures</key><array>", "<key>fixtures</key><array>" + manyFixtures)},
            {"a body with no sound shape",
             shapesWith("32",
                        "<key>bodies</key><dict><key>flat</key><dict><key>anchorpoint</key><string>{0,0}</string>"
                        "<key>fixtures</key><array><dict><key>fixture_type</key><string>POLYGON</string>"
                        "<key>polygons</key><array>" +
                            outlineOf(2) + "</array></dict></array></dict></dict>")},
        });
    for (size_t i = 0; i < damages.size(); ++i) {
        const Damage& damage = damages[i];
        SCOPED_TRACE(damage.name);
        // A good file at another ratio goes first, so anything taken over from the damaged one
        // would show in the ratio or the mass.
        ASSERT_TRUE(load("16"));
        const std::string file = format("damaged%zu.plist", i);
        damage.putAt(assets_, file);
        // The good file logs its own unsound polygon, so the log is emptied only after it has
        // loaded.
        log_.clear();

        EXPECT_FALSE(loader_.addShapesWithFile(file));
        EXPECT_EQ(countBroken("plist", file), 1);
        EXPECT_EQ(loader_.getPtmRatio(), 16);
        EXPECT_EQ(loader_.getAnchorPointForShape("pear"), Vec2(0.5f, 0.2f));
        b2Body* body = addBody();
        EXPECT_TRUE(loader_.addFixturesToBodyWithFilter(body, "pear"));
        EXPECT_FLOAT_EQ(body->GetMass(), 16);  // 4 by 2 metres at 16 points a metre
        world_.DestroyBody(body);
    }
}

TEST_F(PhysicsTest, TheDebugDrawerShowsShapesInPoints) {
    GLESDebugDraw drawer(32);
    drawer.SetFlags(b2Draw::e_shapeBit);
    world_.SetDebugDraw(&drawer);
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    addBody({1, 2})->CreateFixture(&box, 1);

    auto* target = make<RenderTexture>(128, 128);
    const auto draw = [&] {
        target->beginWithClear();
        // The shift of half a point puts an edge at x = 48 in the middle of pixel 48.
        drawer.draw(&world_, Renderer::instance(), {.origin = {0.5f, 0.5f}});
        target->end();
        return target->newImage(false);
    };
    const b2Vec2 particle{3, 3};
    // Both shapes are drawn ahead of the frame, so the drawer has to keep them until draw().
    drawer.DrawParticles(&particle, 0.05f, &kRedPixel, 1);
    drawer.DrawSolidCircle({3, 1}, 0.5f, {0, 1}, {0, 1, 0});
    const Image* image = draw();
    // The box is centred on (1, 2) metres, which is (32, 64) in points, and reaches 16 points to
    // each side. Its inside is half opaque, its outline at 48 is solid, and 50 lies outside.
    EXPECT_NEAR(image->getPixel(32, 64).a, 128, 1);
    EXPECT_EQ(image->getPixel(48, 64).a, 255);
    EXPECT_EQ(image->getPixel(50, 64), kClearPixel);
    // The circle's centre is at (96, 32). Its axis points up and crosses y = 40 in solid green,
    // while y = 24 shows the half opaque filling alone.
    EXPECT_EQ(image->getPixel(96, 40), kGreenPixel);
    EXPECT_THAT(image->getPixel(96, 24), IsNear({0, 128, 0, 128}));
    EXPECT_NEAR(image->getPixel(100, 100).r, 89, 1);
    // The circle was drawn by hand and not by the world, so it lasts for one draw only.
    EXPECT_EQ(draw()->getPixel(96, 40), kClearPixel);
}

}
}
