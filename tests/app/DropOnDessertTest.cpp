// Letting go of a topping or a decoration where the child sees it: the piece in hand is drawn at the finger that
// carries it, and one let go on the dessert's top edge, a little past it or on its middle stays, while one let go
// beside it, or a fruit well above it, vanishes.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>

#include "ZuFramework/services/Templates.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/desserts/DessertBase.h"
#include "app/steps/kit/Props.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "tests/app/GameTest.h"
#include "tests/autoplay/modules/Toppings.h"

namespace pellora {
namespace {

constexpr std::uint8_t kOpaqueEnough = 128;
constexpr float kScanStep = 4;
/// Across the dessert, where its top edge is tried.
constexpr float kEdgeColumns[] = {.1f, .25f, .5f, .75f, .9f};
constexpr float kClearlyBeside = 200;
/// Where a piece was seen to land on the dessert though the finger was just off its picture.
constexpr float kJustPast = 4;
/// Far past the little way that a fruit's zones reach beyond its ball. A decoration's box stands far above the
/// dessert, for the tall ones, so only beside it is a decoration beyond it.
constexpr float kWellBeyond = 40;

struct DropCase {
    const char* name;
    GameNumber dessert;
    GameNumber module;
    /// The part of the dessert's layout that the piece is for; the whole dessert when null.
    const char* part = nullptr;
    /// Another cup than the recipe's, and as many balls as it holds.
    int cup = kNotChosen;
    std::size_t balls = 0;
    Size screen{1363, 768};
};

std::string labelOf(const DropCase& drop) {
    return format("%s_%dx%d", drop.name, static_cast<int>(drop.screen.width), static_cast<int>(drop.screen.height));
}

std::string nameOf(const ::testing::TestParamInfo<DropCase>& info) {
    return labelOf(info.param);
}

void PrintTo(const DropCase& drop, std::ostream* out) {
    *out << labelOf(drop);
}

/// A decoration's drop is judged in the world, where the dessert stands elsewhere on each shape of screen: 4:3, 16:9
/// and 2.4:1.
std::vector<DropCase> dropCases() {
    std::vector<DropCase> cases{{"IceCreamFruit", GameNumber::IceCream, GameNumber::FruitTopping, "icecream"},
                                {"SundaeFruit", GameNumber::IceCream, GameNumber::FruitTopping, "icecream", 3, 3}};
    const std::pair<const char*, GameNumber> decorated[] = {{"IceCreamDecoration", GameNumber::IceCream},
                                                            {"ShavedIce", GameNumber::ShavedIce},
                                                            {"Juice", GameNumber::Juice},
                                                            {"Cupcake", GameNumber::Cupcake}};
    for (const Size screen : {Size{1024, 768}, Size{1363, 768}, Size{2592, 1080}}) {
        for (const auto& [name, dessert] : decorated)
            cases.push_back({.name = name, .dessert = dessert, .module = GameNumber::Decoration, .screen = screen});
    }
    return cases;
}

/// Whether the picture of a sprite of the dessert covers the point. Its shadow on the ground is not the dessert.
bool isDessertSeenAt(const Node& node, Vec2 point) {
    if (!node.isVisible() || node.getDisplayedOpacity() == 0 || node.getName() == "shadow") return false;
    if (const auto* sprite = dynamic_cast<const QoSprite*>(&node); sprite && sprite->getTexture()) {
        const Vec2 inside = sprite->convertToNodeSpace(point);
        const Image* image = sprite->getTexture()->getImage();
        if (image && Rect::of({}, sprite->getContentSize()).contains(inside)) {
            const int column = std::min(static_cast<int>(inside.x), image->getWidth() - 1);
            const int row =
                std::min(static_cast<int>(sprite->getContentSize().height - inside.y), image->getHeight() - 1);
            if (image->getPixel(column, row).a >= kOpaqueEnough) return true;
        }
    }
    return std::ranges::any_of(node.getChildren(),
                               [point](const auto& child) { return isDessertSeenAt(*child, point); });
}

/// Where the dessert on screen shows: the box round its picture, and its top edge in any column.
class Silhouette {
public:
    explicit Silhouette(Node& dessert) : dessert_(dessert) {
        const Rect area = QoBase::convertToQoBase(&dessert)->getContentRectInWorld();
        std::optional<Rect> seen;
        for (float y = area.y; y <= area.top(); y += kScanStep) {
            for (float x = area.x; x <= area.right(); x += kScanStep) {
                if (!isDessertSeenAt(dessert, {x, y})) continue;
                const Rect dot = Rect::of({x, y}, {kScanStep, kScanStep});
                seen = seen ? seen->united(dot) : dot;
            }
        }
        bounds_ = seen.value_or(Rect{});
    }

    const Rect& getBounds() const { return bounds_; }
    Vec2 getMiddle() const { return bounds_.center(); }
    /// The highest point of the picture at that fraction of its width.
    Vec2 getTopEdge(float across) const {
        const float x = bounds_.x + bounds_.width * across;
        for (float y = bounds_.top() + kScanStep; y >= bounds_.y; y -= 1) {
            if (isDessertSeenAt(dessert_, {x, y})) return {x, y};
        }
        return {x, bounds_.y};
    }

private:
    Node& dessert_;
    Rect bounds_;
};

class DropOnDessertTest : public GameTest, public ::testing::WithParamInterface<DropCase> {
protected:
    DropOnDessertTest() : GameTest(GetParam().screen) {}

    void SetUp() override {
        const DropCase& drop = GetParam();
        Plan plan = planOfRecipe(drop.dessert, 1);
        if (drop.cup != kNotChosen) {
            plan.p901GoodsID = drop.cup;
            plan.p910FruitList.resize(drop.balls, plan.p910FruitList.front());
        }
        startModule(drop.module, plan);
        player_.waitUntilSeen("next");
        player_.wait(1.5f);
        if (isDecorating()) {
            const DecoTemplate& row = DecoTemplate::get(format("%d:1", toInt(drop.dessert)));
            decoration_ = row.name;
            slot_ = row.type;
        }
        auto* dessert = Player::lookFor<DessertBase>();
        ASSERT_NE(dessert, nullptr);
        target_ = drop.part ? lookAtDessertPart(drop.part) : dessert->getLayout();
    }

    bool isDecorating() const { return GetParam().module == GameNumber::Decoration; }

    /// Takes a piece out of the first bowl or off the top of the shelf, and answers it.
    Node* takePiece() {
        if (!isDecorating()) {
            Node* bowl = &player_.look("bowl01");
            player_.grab(bowl);
            player_.wait(0.2f);
            return props::getCopy(bowl);
        }
        Node* item = scrollToDecoration(player_, decoration_);
        player_.grab(item);
        player_.slideTo(player_.getFinger() - Vec2{60, 0});
        player_.wait(0.2f);
        return props::getCopy(item);
    }

    /// Carries the piece in hand to the point and lets go there.
    void dropAt(Vec2 point) {
        player_.slideTo(point);
        player_.wait(0.1f);
        player_.lift();
        player_.wait(0.8f);
    }

    int countKept() const {
        if (!isDecorating()) return static_cast<int>(miniGame().p903FruitInfo.size());
        return miniGame().p905DecoIDs[slot_ - 1] == decoration_ ? 1 : 0;
    }

    /// A decoration that stayed is taken off again, so that the next one has an empty slot to go to.
    void clearDessert(Vec2 aside) {
        if (!isDecorating() || countKept() == 0) return;
        player_.drag(lookAtDessertPart(format("deco%d", slot_)), aside);
        player_.wait(0.8f);
        ASSERT_EQ(countKept(), 0);
    }

    /// What the piece is meant to land on.
    Node* target_ = nullptr;
    int decoration_ = kNotChosen;
    int slot_ = kNotChosen;
};

TEST_P(DropOnDessertTest, APieceLetGoOnTheDessertStaysAndOneBesideItVanishes) {
    const Silhouette dessert(*target_);
    ASSERT_GT(dessert.getBounds().width, 100);
    const Vec2 beside = dessert.getMiddle() - Vec2{dessert.getBounds().width / 2 + kClearlyBeside, 0};
    const Vec2 top = dessert.getTopEdge(.5f);

    std::vector<std::pair<std::string, Vec2>> misses{{"beside", beside}};
    if (!isDecorating()) misses.emplace_back("well above the top", top + Vec2{0, kWellBeyond});
    for (const auto& [spot, point] : misses) {
        const WeakPtr<Node> missed = takePiece();
        ASSERT_TRUE(missed);
        dropAt(point);
        EXPECT_EQ(countKept(), 0) << "let go " << spot;
        player_.wait(0.5f);
        EXPECT_TRUE(!missed || !missed->getParent() || !missed->isVisible()) << spot << " is still to be seen";
    }

    // Just past the top before the top itself: a fruit kept there would hold the next one let go on it.
    std::vector<std::pair<std::string, Vec2>> spots{{"just above the top", top + Vec2{0, kJustPast}}};
    for (const float across : kEdgeColumns)
        spots.emplace_back(format("top edge at %.2f", across), dessert.getTopEdge(across));
    spots.emplace_back("middle", dessert.getMiddle());
    for (const auto& [spot, point] : spots) {
        const int before = countKept();
        takePiece();
        dropAt(point);
        EXPECT_EQ(countKept(), before + 1) << spot << " (" << point.x << ", " << point.y << ")";
        clearDessert(beside);
    }
}

TEST_P(DropOnDessertTest, ThePieceInHandIsDrawnAtTheFinger) {
    Node* piece = takePiece();
    ASSERT_NE(piece, nullptr);
    const Vec2 middle = Silhouette(*target_).getMiddle();
    for (const Vec2& way : {Vec2{-150, 40}, Vec2{-100, -60}}) {
        player_.slideTo(middle + way);
        player_.wait(0.2f);
        const Vec2 drawn = player_.centreOf(piece);
        EXPECT_NEAR(drawn.x, player_.getFinger().x, 2) << "finger at " << player_.getFinger().x;
        EXPECT_NEAR(drawn.y, player_.getFinger().y, 2) << "finger at " << player_.getFinger().y;
    }
    player_.lift();
}

INSTANTIATE_TEST_SUITE_P(Desserts, DropOnDessertTest, ::testing::ValuesIn(dropCases()), nameOf);

}
}
