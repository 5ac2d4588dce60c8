// The cupcake on screen: a paper cup with batter or baked cake in the chosen flavour, and on it cream, powder and
// decorations.
#pragma once

#include "app/desserts/DessertBase.h"

namespace pellora {

class CupCakeLayer : public DessertBase {
public:
    static CupCakeLayer* create(int cupNumber);

    QoBase* getCup() const { return layout_->getSubBase("cupA"); }
    /// The node keeps its place on screen.
    void addNodeToLayer(Node* node, std::string_view name);

    /// The batter rises in the cup.
    void playCakeUpAni(Callback done = {});
    /// The cake rises in the oven.
    void playSwellAni();
    void showCream(int creamNumber, bool alsoPowderMask);
    /// Leaves the empty cup.
    void hide();

    Node* getMakeJam() override;
    void initJamType() override;
    void showJam(int jamId) override;
    void initEat() override;

private:
    void restoreFromRecord();
    void restoreCake(const char* name, const char* clip, bool isMade);
};

}
