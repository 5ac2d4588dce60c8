// The shaved ice: up to three portions heaped in a cup, with jam, grains and two decorations, in a cold mist.
#pragma once

#include "app/desserts/DessertBase.h"

namespace pellora {

class IceLayer : public DessertBase {
public:
    static constexpr int kPortions = 3;

    static IceLayer* create(int cup);

    /// The next portion rises in that flavour, unless the cup is full.
    void makeIce(int flavour);
    /// Counts only the portions that were made on this very layer.
    bool isFull() override { return iceCount_ >= kPortions; }
    /// The flavours of the portions made on this layer, bottom first: each made portion carries its flavour as tag.
    IdList getMadeFlavours() const;

    Node* getMakeJam() override { return layout_->getSubNode("jam"); }
    void showJam(int jamId) override;
    void initEat() override;
    void eat() override;

private:
    void hideIce();
    void initGameInfo();
    QoSprite* showPortion(int portion, int flavour);
    void playIceUpAnim(int portion, int flavour);
    void addMist(std::string name);

    int iceCount_ = 0;
};

}
