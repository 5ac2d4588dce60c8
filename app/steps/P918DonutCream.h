// Icing the donut. A cream bag is pulled out of the shelf to the left, and paints its cream wherever its nozzle
// passes. The Next button comes with the first stroke, and ends the step; the painting is saved for later screens.
// Each cream is a ready-made picture seen through a mask that the pen rubs away; when the cream changes, what shows
// of it is added to the creams before, and the mask is whole again.
#pragma once

#include "app/steps/DonutStep.h"
#include "app/steps/kit/Shelf.h"

namespace pellora {

class QoCanvas;
class RenderTexture;
class Sprite;

class P918 : public DonutStep {
public:
    static P918* create(QoLayerJson* layout, DessertBase* dessert) { return make<P918>(layout, dessert); }
    P918(QoLayerJson* layout, DessertBase* dessert);

    GameNumber getGameNumber() const override { return GameNumber::DonutCream; }
    void onEnterTransitionDidFinish() override;
    void stepFinishStart(const Callback& done) override;

private:
    /// Readies the bags, numbered by their creams.
    void initWithGameInfo() override;
    std::string getCreamPicture() const;

    bool onCreamTouchAble(QoSprite* bag, QoTouchEvent& event);
    bool onCreamWillMoveTo(QoSprite* bag, QoTouchEvent& event);
    void onCreamTouchEnd(QoSprite* bag, QoTouchEvent& event);
    void takeBagOut(QoSprite* bag, QoTouchEvent& event);
    void paintWith(QoSprite* held, const QoTouchEvent& event);
    void addUsedCreamNo(int cream);

    // ---- The painting, over the donut's "cream", in its parent and at its size
    void initCanvas();
    /// Shows the current cream where the mask is rubbed away. Runs every frame while a bag is held.
    void visitNode(float dt);
    /// Adds the current cream to the creams before and makes the mask whole, for the cream now chosen.
    void reCreateCanvas();
    RenderTexture* addSheet(int zOffset) const;
    /// Carries the stroke on to that point, and answers whether it lies within the painting.
    bool paintAt(Vec2 world);

    int cream_ = 1;
    Shelf shelf_;
    RefPtr<Node> creamPlace_;
    RefPtr<RenderTexture> earlierCreams_;
    RefPtr<RenderTexture> currentCream_;
    // Neither of these is in the scene.
    RefPtr<Sprite> wholeCream_;
    RefPtr<QoCanvas> mask_;
    bool bagsTouchable_ = false;
    /// By the bag in hand, since it was taken.
    bool hasPainted_ = false;
};

}
