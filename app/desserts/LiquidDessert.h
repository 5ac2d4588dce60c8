// What the juice and the ice pop share: a see-through container that fills with up to three layers of juice, with
// floating chips and whole pieces of fruit. The liquid shows only through render textures, where it is cut to the
// container's shape and to a wavy surface.
#pragma once

#include "app/desserts/DessertBase.h"

namespace pellora {

class RenderTexture;
class Sprite;

class LiquidDessert : public DessertBase {
public:
    static constexpr int kMaxJuiceLayers = 3;
    static constexpr int kMaxWholeFruits = 3;

    bool canDropJuice() override { return juiceCount_ < kMaxJuiceLayers; }
    bool canDropFruit() override { return fruitCount_ < kMaxWholeFruits; }
    /// Pours nothing into a full container, or from an empty list.
    float dropJuice(const IdList& flavours, bool save) override;
    /// The sprite's tag is its fruit. It is used up, even when there is no room for it.
    float dropFruit(QoSprite* fruit, bool save) override;

    void playWaveAni() override;
    void hideWaveAni() override;
    void playFruitchipAni() override;

    /// Redraws the liquid first, so that a frame that is not drawn costs nothing, and one that is is never stale.
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    /// Builds the layout. The liquid tints whatever lies between it and the part `lastUnderwater`, inclusive.
    void setUpLiquid(GameNumber dessert, int layoutNumber, std::string_view lastUnderwater);
    /// Pours and drops what the record holds. False when it holds no juice.
    bool restoreLiquid();
    std::vector<QoSprite*> getChips() const;

    RefPtr<RenderTexture> backTexture_;
    RefPtr<RenderTexture> chipTexture_;
    /// The picture of `backTexture_` once more, faintly.
    RefPtr<Sprite> frontTexture_;
    /// Its y is the surface; its saved y is the empty container.
    RefPtr<QoLayer> waveLayer_;
    RefPtr<QoLayer> droppedFruitLayer_;

private:
    QoLayer* getJuiceLayer(int number) const;
    QoLayer* getChipLayer(int number) const;
    void scatterChips(const IdList& flavours);
    void updateWaveAni();
    /// Draws the liquid into the render textures.
    void visitNode(Renderer& renderer);
    void drawInto(RenderTexture& texture, Node* contents, Renderer& renderer);

    std::string word_;
    RefPtr<QoLayer> liquidGroup_;
    RefPtr<QoLayer> chipLayer_;
    RefPtr<QoSprite> liquidMask_;
    /// The wavy surface: two tiles side by side, scrolled sideways.
    RefPtr<QoSprite> waveMask1_;
    RefPtr<QoSprite> waveMask2_;
    int juiceCount_ = 0;
    int fruitCount_ = 0;
    bool isWaving_ = false;
};

}
