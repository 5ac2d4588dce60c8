// The ice pop: first a mould that fills with juice, then, frozen and turned over, the pop on its stick in a stand,
// with jam and powder. All that turns over is inside the layout's "p004a".
#pragma once

#include "ZuFramework/toolkit/QoSprite.h"
#include "app/desserts/LiquidDessert.h"
#include "engine/scene/ClippingNode.h"

namespace pellora {

class IcepopLayer : public LiquidDessert {
public:
    static IcepopLayer* create(int mouldNumber);

    void stopFruitchipAni() override;
    Node* getMakeJam() override;
    void showJam(int jamId) override;
    /// The mould's or, once frozen, the stand's.
    void showShadow() override;
    void hideShadow() override;

    float showStick() override;
    void frozenIcepop() override;
    void takeoffCup() override;
    void showIcePopBase() override;

    /// Bites spare the stick.
    void initEat() override;

private:
    void initWithGameInfo();
    void setPartsVisible(std::initializer_list<std::string_view> names, bool visible);
    static void setSpritesVisible(std::initializer_list<QoSprite*> parts, bool visible);
    void slideMouldOff();

    RefPtr<QoSprite> stickSprite_;
    /// The frozen pop.
    RefPtr<QoSprite> iceSprite_;
    /// The mould, back and front.
    RefPtr<QoSprite> cupASprite_;
    RefPtr<QoSprite> cupBSprite_;
    /// The stand under the frozen pop.
    RefPtr<QoSprite> baseASprite_;
    RefPtr<QoSprite> baseBSprite_;
    /// What is bitten in front of the stick; `eatClipNode_` holds what lies behind it.
    RefPtr<ClippingNode> frontEatClipNode_;
};

}
