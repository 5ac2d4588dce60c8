/*
 * Keeps the parts of the liquid hidden in the layout and, on each visit, draws them into two
 * render textures that are cut to the container and its surface. `setUpLiquid` must run before
 * anything else, as it finds the parts and makes the textures. `dropJuice` and `dropFruit` raise
 * the counters that pick the next layer or place. With `save` they also write to the record and
 * animate; without it they jump to the end state, which is how `restoreLiquid` replays a record.
 */
#include "app/desserts/LiquidDessert.h"

#include "ZuFramework/toolkit/QoActions.h"
#include "ZuFramework/toolkit/QoSprite.h"
#include "app/characters/NubaUtils.h"
#include "app/core/GameManager.h"
#include "app/core/IdLists.h"
#include "app/core/Pictures.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/RenderTexture.h"

namespace pellora {
namespace {

// Out of 255, so a fifth of full strength.
constexpr std::uint8_t kFrontOpacity = 51;
constexpr int kChipsPerLayer = 6;

constexpr float kBlendSeconds = 1;
constexpr float kRiseSeconds = 1;
constexpr float kSinkSeconds = 1;

constexpr char kWaveTimer[] = "wave";
constexpr float kWaveTileWidth = 295;
// Units per call, not per second: at 60 frames a second the wave moves 12 units a second.
constexpr float kWaveStep = 0.2f;

// Runs two endless actions side by side. The drift goes out and back, so a chip returns to its
// start after each round, and the random wait and times keep the chips out of step.
void floatAbout(QoSprite& chip) {
    Random& random = Random::shared();
    const Vec2 drift{random.between(-5.f, 5.f), static_cast<float>(random.between(-20, 20))};
    const float seconds = random.between(2.f, 3.f);
    chip.runAction(act::forever(act::sequence(
        {QoActionDelayTimeRandom::create(0.5f, 2), act::moveBy(seconds, drift), act::moveBy(seconds, -drift)})));

    const float fullTurn = random.between(0, 1) == 1 ? 360 : -360;
    chip.runAction(act::forever(act::rotateBy(random.between(30.f, 60.f), fullTurn)));
}

}

void LiquidDessert::setUpLiquid(GameNumber dessert, int layoutNumber, std::string_view lastUnderwater) {
    initLayout(dessert, layoutNumber);

    word_ = dessertWord(dessert);
    liquidGroup_ = layout_->getSubLayer(word_);
    chipLayer_ = layout_->getSubLayer("fruitchip");
    liquidMask_ = layout_->getSubSprite("mask");
    waveLayer_ = layout_->getSubLayer("waveMaskLayer");
    waveMask1_ = layout_->getSubSprite("wavemask");
    waveMask2_ = layout_->getSubSprite("wavemask2");
    droppedFruitLayer_ = layout_->getSubLayer("fruit");

    // These stay invisible on screen; `drawInto` shows each one just while it is drawn into a
    // texture.
    for (Node* part : std::initializer_list<Node*>{liquidGroup_, chipLayer_, liquidMask_, waveLayer_})
        part->setVisible(false);
    for (int n = 1; n <= kMaxJuiceLayers; ++n) {
        getJuiceLayer(n)->setVisible(false);
        getChipLayer(n)->setVisible(false);
    }
    for (int n = 1; n <= kMaxWholeFruits; ++n) layout_->getSubNode(format("fruitpos%d", n))->setVisible(false);

    // Both blends act on what the texture already holds: the mask keeps the liquid inside the
    // container, and the wave tiles erase what they cover.
    liquidMask_->setBlendFunc(kBlendMask);
    for (QoSprite* tile : {waveMask1_.get(), waveMask2_.get()}) tile->setBlendFunc(kBlendErase);

    const Size size = liquidMask_->getContentSize();
    backTexture_ = make<RenderTexture>(static_cast<int>(size.width), static_cast<int>(size.height));
    chipTexture_ = make<RenderTexture>(static_cast<int>(size.width), static_cast<int>(size.height));
    // Shares the texture of `backTexture_`, so it needs no drawing of its own. A render texture's
    // picture is upside down when used by a sprite, hence the flip.
    frontTexture_ = Sprite::createWithTexture(backTexture_->getTexture());
    frontTexture_->setFlippedY(true);
    frontTexture_->setOpacity(kFrontOpacity);

    const auto layOverMask = [this](Node* picture, int zOrder, const char* name) {
        picture->setPosition(liquidMask_->getPosition());
        liquidGroup_->getParent()->addChild(picture, zOrder, name);
    };
    layOverMask(backTexture_, liquidGroup_->getLocalZOrder(), "juiceBack");
    layOverMask(chipTexture_, chipLayer_->getLocalZOrder(), "fruitChipRender");
    // One above the last part under the surface, so that the faint copy tints that part too.
    layOverMask(frontTexture_, layout_->getSubNode(lastUnderwater)->getLocalZOrder() + 1, "juiceFront");

    playWaveAni();
}

bool LiquidDessert::restoreLiquid() {
    const MiniGameInfo& record = miniGame();
    if (record.p912JuiceList.empty()) return false;

    // `save` must be false here: saving would push onto the very list that this loop is walking.
    for (const IdList& flavours : record.p912JuiceList) dropJuice(flavours, false);
    for (const int fruit : record.p912FruitIDs) {
        QoSprite* piece = QoSprite::create(pictures::fruitPiece(fruit));
        // `dropFruit` expects a sprite that has a parent and carries its fruit as the tag, and it
        // removes the sprite when done.
        addChild(piece, 0, fruit);
        dropFruit(piece, false);
    }
    return true;
}

QoLayer* LiquidDessert::getJuiceLayer(int number) const {
    return layout_->getSubLayer(word_ + format("%02d", number));
}

QoLayer* LiquidDessert::getChipLayer(int number) const {
    return layout_->getSubLayer(format("fruitchipLayer%d", number));
}

// ---- Filling

float LiquidDessert::dropJuice(const IdList& flavours, bool save) {
    // A result of 0 means that there is nothing to wait for.
    if (flavours.empty() || !canDropJuice()) return 0;
    if (save) miniGame().p912JuiceList.push_back(flavours);

    QoLayer* layer = getJuiceLayer(++juiceCount_);
    auto* band = layer->requireChild<QoSprite>(word_ + "layerA");
    band->setColor(getJuiceMixColor(flavours));
    layer->setVisible(true);
    scatterChips(flavours);

    const float middle = band->getPositionInNode(waveLayer_->getParent()).y;
    // The top edge of the new band: its middle plus half its scaled height. With a middle of 120,
    // a height of 80 and a scale of 0.5, the surface is at 120 + 20 = 140.
    const Vec2 surface{waveLayer_->getPositionX(), middle + layer->getScaleY() * band->getContentSize().height / 2};
    if (!save) {
        waveLayer_->setPosition(surface);
        return 0;
    }

    layer->setOpacity(0);
    // The first layer has nothing below it to blend with and shows at once. Later ones fade in for
    // a second while the surface still stands at its old height, and then it rises. The result is
    // 2 seconds in either case.
    layer->runAction(act::sequence({act::fadeIn(juiceCount_ == 1 ? 0 : kBlendSeconds), act::call([this, surface] {
                                        waveLayer_->runAction(
                                            act::ease(act::moveTo(kRiseSeconds, surface), easing::kSineIn));
                                    })}));
    return kBlendSeconds + kRiseSeconds;
}

void LiquidDessert::scatterChips(const IdList& flavours) {
    QoLayer* chips = getChipLayer(juiceCount_);
    chips->setVisible(true);
    // Each chip draws its own flavour, so a mixed pour shows a mix of chips. The cast requires
    // every child of a chip layer to be a `QoSprite`.
    for (Node* chip : chips->getChildren())
        static_cast<QoSprite*>(chip)->loadSpriteTexture(pictures::fruitChip(IdLists::pickOne(flavours)));
}

float LiquidDessert::dropFruit(QoSprite* fruit, bool save) {
    if (!canDropFruit()) {
        fruit->removeFromParent();
        return 0;
    }

    QoSprite* place = layout_->getSubSprite(format("fruitpos%d", ++fruitCount_));
    // The layout's own sprite takes over the picture, so the name must be read before the dropped
    // sprite is removed.
    const auto settle = [fruit, place] {
        place->loadSpriteTexture(fruit->getSpriteFileName());
        place->setVisible(true);
        fruit->removeFromParent();
    };
    if (!save) {
        settle();
        return 0;
    }

    miniGame().p912FruitIDs.push_back(fruit->getTag());
    // Moved into the layer of the places first, so that the scale and x copied from `place` hold
    // in the same space. With x set at once, the fruit sinks straight down.
    NubaUtils::layerChange(fruit, droppedFruitLayer_, place->getLocalZOrder());
    fruit->setScale(place->getScale());
    fruit->setPositionX(place->getPositionX());
    fruit->runAction(act::sequence(
        {act::ease(act::moveTo(kSinkSeconds, place->getPosition()), easing::kSineOut), act::call(settle)}));
    return kSinkSeconds;
}

// ---- The wave and the chips

void LiquidDessert::playWaveAni() {
    isWaving_ = true;
    schedule(kWaveTimer, 0, [this](float) { updateWaveAni(); });
}

void LiquidDessert::hideWaveAni() {
    isWaving_ = false;
    unschedule(kWaveTimer);
}

void LiquidDessert::updateWaveAni() {
    for (QoSprite* tile : {waveMask1_.get(), waveMask2_.get()}) {
        const float x = tile->getPositionX() + kWaveStep;
        // A tile that reaches 295 jumps back by two widths: 295.1 becomes -294.9. The other tile
        // is then near 0, so the two still lie one width apart and the wave has no gap.
        tile->setPositionX(x >= kWaveTileWidth ? x - 2 * kWaveTileWidth : x);
    }
}

std::vector<QoSprite*> LiquidDessert::getChips() const {
    std::vector<QoSprite*> chips;
    for (int layer = 1; layer <= kMaxJuiceLayers; ++layer) {
        for (int n = 1; n <= kChipsPerLayer; ++n) {
            // A layer may have fewer than six chips; missing ones are skipped.
            if (auto* chip = dynamic_cast<QoSprite*>(getChipLayer(layer)->getChildByName(format("fruitchip%d", n))))
                chips.push_back(chip);
        }
    }
    return chips;
}

void LiquidDessert::playFruitchipAni() {
    for (QoSprite* chip : getChips()) floatAbout(*chip);
}

// ---- Drawing

void LiquidDessert::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Until the first pour the textures are as they were made: clear.
    if (isVisible() && juiceCount_ > 0) visitNode(renderer);
    DessertBase::visit(renderer, parentToWorld);
}

void LiquidDessert::visitNode(Renderer& renderer) {
    drawInto(*backTexture_, liquidGroup_, renderer);
    // Cut to the container as well, or a drifting chip would pass through a narrow glass.
    drawInto(*chipTexture_, chipLayer_, renderer);
}

void LiquidDessert::drawInto(RenderTexture& texture, Node* contents, Renderer& renderer) {
    // Shifts the drawing so that the mask's centre falls on the texture's centre. For a mask of
    // 200 by 500 at (300, 400) the shift is (-200, -150), which takes its centre to (100, 250).
    const Affine toTexture{.origin = liquidMask_->getContentSize().center() - liquidMask_->getPosition()};
    const auto draw = [&](Node* part) {
        part->setVisible(true);
        part->visit(renderer, toTexture);
        part->setVisible(false);
    };

    texture.beginWithClear();
    draw(contents);
    // The order matters, since mask and wave only cut what was drawn before them. Once the wave is
    // stopped, as in a frozen pop, the contents are cut by the mask alone.
    draw(liquidMask_);
    if (isWaving_) draw(waveLayer_);
    texture.end();
}

}
