// The ice cream on screen: a cup with up to four balls, each striped by the three fruits that it was made of, and on
// them jam, fruit pieces, powder and decorations.
#pragma once

#include "app/desserts/DessertBase.h"

namespace pellora {

class IcecreamLayer : public DessertBase {
public:
    static IcecreamLayer* create(int layoutNumber);
    /// Gives each sprite in `ball` the picture of the next fruit. A short list repeats.
    static void stripeBall(const Node& ball, const IdList& fruits);

    /// The fruits of one more ball.
    void addFruitInfo(IdList fruitIds) { ballFruitLists_.push_back(std::move(fruitIds)); }
    void saveFruitInfo() const;
    /// Gives a ball the look of the fruits that were added last.
    void makeIcecream(Node* ballSlot, bool visible);
    void hideIcecream();

    bool isFull() override;
    /// The first ball that is still hidden; the last one when the cup is full.
    Node* getMakeBall() override;
    Node* getMakeJam() override;
    void initJamType() override;
    void showJam(int jamId) override;
    std::vector<Node*> getPutFruitBoxList() override;
    void addFruitBlockToDssert(Node* piece) override;
    void initEat() override;

private:
    Node* getBalls() const { return layout_->getSubNode("icecream"); }
    void restoreFromRecord();
    void restoreFruitPieces();

    std::vector<IdList> ballFruitLists_;
};

}
