/*
 * Loads the celebration layout of the dessert and replaces its pictures and colours by what the
 * record holds. createEatEffect picks a fill function by dessert, and that function changes named
 * children of the layout. Fixed numbers of waves, balls or rows are filled from lists of any
 * length through cyclic, which repeats a short list. An empty list would break that, so the fill
 * functions return early when there is no choice to show.
 */
#include "app/desserts/EatEffect.h"

#include <algorithm>

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/core/IdLists.h"
#include "app/core/Pictures.h"
#include "app/core/Stage.h"
#include "app/desserts/IcecreamLayer.h"
#include "app/desserts/LiquidDessert.h"
#include "engine/core/Text.h"

namespace pellora {
namespace {

QoSprite& childOf(const Node* parent, const std::string& name) {
    return *parent->requireChild<QoSprite>(name);
}

/// For a picture of one of the steps, whatever its size there.
void showAtSameWidth(QoSprite& sprite, const std::string& picture) {
    // Measured before the new picture changes the content size. A sprite 200 wide at scale 0.5
    // shows 100; a picture 400 wide then gets scale 0.25.
    const float width = sprite.getContentSize().width * sprite.getScale();
    sprite.loadSpriteTexture(picture);
    sprite.setScale(width / sprite.getContentSize().width);
}

/// The list repeats when it is too short.
template <class T>
const T& cyclic(const std::vector<T>& values, std::size_t index) {
    // The list must not be empty, as a remainder by 0 is undefined. With three values, index 4
    // gives the second one.
    return values[index % values.size()];
}

IdList joined(const std::vector<IdList>& lists) {
    IdList all;
    for (const IdList& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

void showFruit(const Node* wave, int place, int fruit) {
    childOf(wave->requireChild("fruits"), format("fruit%d", place)).loadSpriteTexture(pictures::fruitPiece(fruit));
}

void fillIceCream(QoLayerJson& effect, const MiniGameInfo& record) {
    // The place in the joined fruit list for waves 1 to 6. With fruits {5, 7} the waves get 5, 7,
    // 5, 7, 7, 5.
    constexpr int kFruitOfWave[] = {0, 1, 2, 3, 1, 2};
    const IdList fruits = joined(record.p910FruitList);
    if (fruits.empty()) return;
    for (int i = 0; i < std::ssize(kFruitOfWave); ++i) {
        effect.getSubSprite(format("wave%d", i + 1))
            ->loadSpriteTexture(
                format("game/step_eat/effect/iceream/iceream_bg%02d.png", cyclic(fruits, kFruitOfWave[i])));
        // A ball takes the fruits of one recorded ball, while the wave pictures draw on the fruits
        // of all balls together.
        IcecreamLayer::stripeBall(*effect.getSubLayer(format("ball%d", i + 1))->requireChild("balls"),
                                  cyclic(record.p910FruitList, i));
    }
}

void fillShavedIce(QoLayerJson& effect, const MiniGameInfo& record) {
    constexpr int kBlockCount = 32;
    if (record.p911IceInfo.empty()) return;
    for (int i = 1; i <= kBlockCount; ++i) {
        effect.getSubSprite(format("ice_block%d", i))
            ->loadSpriteTexture(
                format("game/step_eat/effect/ice/ice_block%02d.png", IdLists::pickOne(record.p911IceInfo)));
    }
}

/// Calls `fill` with each wave, the flavours of its layer of juice, and those of all layers.
void fillWaves(QoLayerJson& effect, const MiniGameInfo& record, void (*fill)(Node*, const IdList&, const IdList&)) {
    const IdList all = IdLists::removeRepeateValue(joined(record.p912JuiceList));
    // This also keeps cyclic from an empty list: without layers there are no flavours either. A
    // single layer without flavours leaves its waves as drawn.
    if (all.empty()) return;
    for (int i = 0; i < LiquidDessert::kMaxJuiceLayers; ++i) {
        const IdList& flavours = cyclic(record.p912JuiceList, i);
        if (!flavours.empty()) fill(effect.getSubLayer(format("wave%d", i + 1)), flavours, all);
    }
}

void fillJuiceWave(Node* wave, const IdList& flavours, const IdList& all) {
    constexpr int kChipCount = 7;
    constexpr int kFruitCount = 4;
    for (const char* name : {"bg1", "bg2", "bg3"})
        childOf(wave->requireChild("waves"), name).setColor(DessertBase::getJuiceMixColor(flavours));
    for (int i = 1; i <= kChipCount; ++i) {
        childOf(wave->requireChild("fruitchips"), format("fruitchip%d", i))
            .loadSpriteTexture(pictures::fruitChip(IdLists::pickOne(flavours)));
    }
    // The chips come from this layer's flavours, but the fruits from those of all layers.
    for (int i = 1; i <= kFruitCount; ++i) showFruit(wave, i, IdLists::pickOne(all));
}

void fillPopWave(Node* wave, const IdList& flavours, const IdList& all) {
    constexpr int kFruitCount = 5;
    childOf(wave, "bg").setColor(DessertBase::getJuiceMixColor(flavours));
    // Three picks fill five places, so places 4 and 5 repeat 1 and 2.
    const IdList pattern{IdLists::pickOne(all), IdLists::pickOne(all), IdLists::pickOne(all)};
    for (int i = 0; i < kFruitCount; ++i) showFruit(wave, i + 1, cyclic(pattern, i));
}

void fillCupcake(QoLayerJson& effect, const MiniGameInfo& record) {
    constexpr int kBubbleCount = 8;
    if (record.p916CreamID == kNotChosen) return;
    for (int i = 1; i <= kBubbleCount; ++i) {
        showAtSameWidth(childOf(effect.getSubSprite(format("bubble%d", i)), "cream"),
                        format("game/step_cakemachine/cream/cream%02d.png", record.p916CreamID));
    }
}

void fillDonut(QoLayerJson& effect, const MiniGameInfo& record) {
    constexpr int kRowCount = 3;
    constexpr int kDonutsInARow = 5;
    constexpr int kBackgroundOfCream[] = {3, 3, 4, 1, 4, 2, 1, 2};
    if (record.p918CreamList.empty()) return;
    for (int row = 1; row <= kRowCount; ++row) {
        // With two creams the rows get the first, the second and the first again.
        const int cream = cyclic(record.p918CreamList, row - 1);
        // Creams count from 1, and the table covers 1 to 8: cream 3 reads the third entry and
        // gives background 4.
        childOf(effect.getSubLayer(format("bg%d", row)), "bg")
            .loadSpriteTexture(format("game/step_eat/effect/donut/donut_bg%02d.png", kBackgroundOfCream[cream - 1]));
        for (int i = 1; i <= kDonutsInARow; ++i) {
            QoSprite& donut = childOf(effect.getSubLayer(format("donutLayer%d", row)), format("dount%d", i));
            showAtSameWidth(donut, pictures::friedDonut(record.p901GoodsID, record.p908BottleID));
            QoSprite& icing = childOf(&donut, "donutcream");
            icing.loadSpriteTexture(pictures::donutCream(record.p901GoodsID, cream));
            // Set after the donut has its new picture, whose size decides the centre. As the
            // donut's child, the icing also follows the donut's scale.
            icing.setPosition(donut.getContentSize().center());
        }
    }
}

}

QoLayerJson* createEatEffect(const MiniGameInfo& record) {
    QoLayerJson* effect = &requireLayout(format("game/json/eat_effect/%s.json", dessertWord(record.gameNumber)));
    switch (record.gameNumber) {
        case GameNumber::IceCream: fillIceCream(*effect, record); break;
        case GameNumber::ShavedIce: fillShavedIce(*effect, record); break;
        case GameNumber::Juice: fillWaves(*effect, record, fillJuiceWave); break;
        case GameNumber::IcePop: fillWaves(*effect, record, fillPopWave); break;
        case GameNumber::Cupcake: fillCupcake(*effect, record); break;
        case GameNumber::Donut: fillDonut(*effect, record); break;
        default: break;
    }
    return effect;
}

}
