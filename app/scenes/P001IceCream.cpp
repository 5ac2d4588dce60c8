// The scene in which an ice cream is made.
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/scenes/DessertScene.h"
#include "app/steps/P902JamMachine.h"
#include "app/steps/P903PutFruit.h"
#include "app/steps/P904Powder.h"
#include "app/steps/P905Decoration.h"
#include "app/steps/P910IceCreamMachine.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/p001_icecream.json";

class P001 : public DessertScene {
public:
    static Node* createSceneNode(GameNumber param) { return build<P001>(param); }

    static void asyncLoadSceneResource() {
        preloadLayout(kLayoutFile);
        preloadChosenCup(GameNumber::IceCream);
        P910::asyncLoadSceneResource();
    }

    P001() : DessertScene({GameNumber::IceCream, kLayoutFile, Hosting::InLayout, getSteps()}) {}

private:
    static std::vector<Step> getSteps() {
        using enum GameNumber;
        return {
            {.module = IceCreamMachine, .create = stepOf<P910>, .endsByItself = true},
            {.module = Jam, .create = stepOf<P902>, .endsByItself = true, .dessertStays = true},
            {.module = FruitTopping, .create = stepOf<P903>, .afterBgChange = true},
            {.module = Powder,
             .create = stepOf<P904>,
             .subLayout = "step_p904_pwder",
             .afterBgChange = true,
             .zOrder = 160},
            {.module = Decoration, .create = stepOf<P905>, .subLayout = "step_p905_deco", .afterBgChange = true},
        };
    }
};

const PLoader loader = PLoader::of<P001>(GameNumber::IceCream);

}
}
