/*
 * Picks a random theme, loads its layout and swaps the pictures of named sprites in it. The
 * dessert themes draw their ingredients first and derive the finished dessert from the same
 * numbers, so that both halves of the picture agree. The other themes show a row from a table or
 * the current time. Each fill function depends on the sprite names in its own layout, so the two
 * must be changed together.
 */
#include "app/core/LoadingPictures.h"

#include "ZuFramework/services/Templates.h"
#include "ZuFramework/toolkit/QoLayerJson.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/Stage.h"
#include "app/desserts/DessertBase.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

constexpr int kFlavours = 8;
constexpr int kCupcakeStyles = 6;
constexpr int kFruitPlaces = 3;

// Out of a hundred; the clock gets the rest.
constexpr int kDessertChance = 60;
// 60 and 30 leave 10 in a hundred for the clock.
constexpr int kPictureSetChance = 30;

// Both ends are included, to suit pictures that are numbered from 1.
int drawUpTo(int last) {
    return Random::shared().between(1, last);
}

void show(QoLayerJson& layout, const std::string& sprite, const std::string& picture) {
    layout.getSubSprite(sprite)->loadSpriteTexture("game/p251_loading/" + picture + ".png");
}

/// Fills the first `count` places with random fruits and marks the others as empty.
IdList showFruits(QoLayerJson& layout, int count) {
    IdList fruits;
    for (int place = 1; place <= kFruitPlaces; ++place) {
        // Drawn for an empty place as well, but then neither kept nor shown. With a count of 2,
        // "change3" gets the picture "dot2" and the result holds two fruits.
        const int fruit = drawUpTo(kFlavours);
        if (place <= count) fruits.push_back(fruit);
        show(layout, format("change%d", place), place <= count ? format("fruit%d", fruit) : "dot2");
    }
    return fruits;
}

void fillIceCream(QoLayerJson& layout) {
    IdList fruits = showFruits(layout, drawUpTo(kFruitPlaces));
    // There are always three balls, so the last fruit is repeated: {3, 5} becomes {3, 5, 5} and
    // gives ball3A, ball5B and ball5C. back() is valid because at least one fruit is drawn.
    fruits.resize(kFruitPlaces, fruits.back());
    for (int i = 0; i < kFruitPlaces; ++i)
        show(layout, format("ball%d", i + 1), format("icecream/ball%d%c", fruits[i], 'A' + i));
}

void fillShavedIce(QoLayerJson& layout) {
    const IdList fruits = showFruits(layout, kFruitPlaces);
    for (int i = 0; i < kFruitPlaces; ++i)
        show(layout, format("ice%d", i + 1), format("ice/ice%d_%d", fruits[i], i + 1));
}

void fillWithJuice(QoLayerJson& layout, const char* liquid) {
    // The colour is mixed from just the fruits on show. `liquid` names the sprite to be tinted,
    // which differs between the two layouts.
    layout.getSubSprite(liquid)->setColor(DessertBase::getJuiceMixColor(showFruits(layout, drawUpTo(kFruitPlaces))));
}

void fillCupcake(QoLayerJson& layout) {
    // The name is padded to two digits, as in "cream04", unlike the cup's.
    const std::string cream = format("cupcake/cream%02d", drawUpTo(kCupcakeStyles));
    const std::string cup = format("cupcake/cup%d", drawUpTo(kCupcakeStyles));
    show(layout, "change1", cream);
    show(layout, "cream", cream);
    show(layout, "change3", cup + "A");
    show(layout, "cupA", cup + "A");
    show(layout, "cupB", cup + "B");
}

void fillDonut(QoLayerJson& layout) {
    const int cream = drawUpTo(kFlavours);
    const int dough = drawUpTo(kFlavours);
    show(layout, "change1", format("dount/colorpour%d", dough));
    show(layout, "dount", format("dount/dount%d", dough));
    show(layout, "change3", format("dount/creambag%d", cream));
    show(layout, "donutcream", format("dount/donutcream%d", cream));
}

void fillPictureSet(QoLayerJson& layout) {
    // Rows are fetched by their number as text, so the table's keys must run from "1" to the
    // number of rows without a gap.
    const int row = drawUpTo(static_cast<int>(LoadingTemplate::getRows().size()));
    int place = 0;
    for (const std::string& picture : LoadingTemplate::get(std::to_string(row)).changes) {
        show(layout, format("change%d", ++place), picture);
    }
}

void fillClock(QoLayerJson& layout) {
    // At 09:05 the four digits are 0, 9, 0 and 5. "change3" is left as the layout has it.
    const std::tm now = Clock::localTime();
    show(layout, "change1", std::to_string(now.tm_hour / 10));
    show(layout, "change2", std::to_string(now.tm_hour % 10));
    show(layout, "change4", std::to_string(now.tm_min / 10));
    show(layout, "change5", std::to_string(now.tm_min % 10));
}

struct Theme {
    const char* layout;
    void (*fill)(QoLayerJson&);
};

constexpr Theme kDessertThemes[] = {
    {"icecream", fillIceCream},
    {"ice", fillShavedIce},
    {"juice", [](QoLayerJson& layout) { fillWithJuice(layout, "water"); }},
    {"icepop", [](QoLayerJson& layout) { fillWithJuice(layout, "ice"); }},
    {"cupcake", fillCupcake},
    {"donut", fillDonut},
};

Theme drawTheme() {
    const int roll = drawUpTo(100);
    // Rolls 1 to 60 give a dessert, 61 to 90 the picture set and 91 to 100 the clock. The draw
    // starts at 1, hence the -1 for the index.
    if (roll <= kDessertChance) return kDessertThemes[drawUpTo(std::size(kDessertThemes)) - 1];
    return roll <= kDessertChance + kPictureSetChance ? Theme{"special", fillPictureSet} : Theme{"time", fillClock};
}

}

QoLayerJson* createLoadingPicture() {
    const Theme theme = drawTheme();
    QoLayerJson* layout = &requireLayout(format("game/json/loading/%s.json", theme.layout));
    theme.fill(*layout);
    return layout;
}

}
