// The scene in which an ice pop is made.
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/scenes/DessertScene.h"
#include "app/steps/P902JamMachine.h"
#include "app/steps/P904Powder.h"
#include "app/steps/P912Juicer.h"
#include "app/steps/P914Freezer.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/p004_icepop.json";

// Hosted over the layout, so the z orders of the rows play no part here.
class P004 : public DessertScene {
public:
    static Node* createSceneNode(GameNumber param) { return build<P004>(param); }
    static void asyncLoadSceneResource() { preloadLayout(kLayoutFile); }

    P004() : DessertScene({GameNumber::IcePop, kLayoutFile, Hosting::OverLayout, getSteps()}) {}

protected:
    void initDessert() override { initCup(); }
    /// The ice pop starts as an empty mould.
    void initCup() { DessertScene::initDessert(); }

private:
    static std::vector<Step> getSteps() {
        using enum GameNumber;
        // The jam row keeps endsByItself and dessertStays from jamStep and gains a factory and a
        // nested layout. The powder row is written out because powderStep leaves showsSubLayout
        // false, and here the layout must be made visible first. The juicer and the powder wait
        // for Next, while the freezer and the jam end by themselves.
        return {
            {.module = PopJuicer, .create = stepMakeJuice, .subLayout = "step_p913_popmachine", .showsSubLayout = true},
            {.module = Freeze,
             .create = stepFrozen,
             .subLayout = "step_p914_frozen",
             .showsSubLayout = true,
             .endsByItself = true},
            jamStep().builtBy(stepJam, "step_p902_jammachine"),
            {.module = Powder,
             .create = stepPowder,
             .subLayout = "step_p904_powder",
             .showsSubLayout = true,
             .afterBgChange = true},
        };
    }

    static constexpr StepFactory stepMakeJuice = stepOf<P913>;
    static constexpr StepFactory stepFrozen = stepOf<P914>;
    /// The jam machine brings its own layout, so the kitchen's stand-in for it goes.
    static StepBase* stepJam(QoLayerJson* kitchenMachine, DessertBase* dessert) {
        // The nested layout comes from the row's "step_p902_jammachine" and is only hidden. It is
        // not passed on, since createNode takes just the dessert.
        if (kitchenMachine) kitchenMachine->setVisible(false);
        return P902::createNode(dessert);
    }
    static constexpr StepFactory stepPowder = stepOf<P904>;
};

const PLoader loader = PLoader::of<P004>(GameNumber::IcePop);

}
}
