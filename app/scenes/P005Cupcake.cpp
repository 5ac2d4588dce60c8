// The scene in which a baked cupcake gets its cream and its toppings.
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/scenes/DessertScene.h"
#include "app/steps/P916CreamMachine.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/p005_cupcake.json";

class P005 : public HintedDessertScene {
public:
    static Node* createSceneNode(GameNumber param) { return build<P005>(param); }

    // Loads the scene's layout, the layout of the cup that initDessert will ask for, and what the
    // cream machine needs.
    static void asyncLoadSceneResource() {
        preloadLayout(kLayoutFile);
        preloadChosenCup(GameNumber::Cupcake);
        P916::asyncLoadSceneResource();
    }

    P005() : HintedDessertScene({GameNumber::Cupcake, kLayoutFile, Hosting::InLayout, getSteps()}) {}

private:
    static std::vector<Step> getSteps() {
        using enum GameNumber;
        // The cream row keeps the dessert on screen when the machine leaves, as the jam row does.
        // There is no fruit row, so with FruitTopping as the current module gotoNextStep would
        // build nothing.
        return {
            {.module = CreamMachine, .create = stepOf<P916>, .endsByItself = true, .dessertStays = true},
            jamStep(),
            powderStep("step_p904_powder"),
            decorationStep(),
        };
    }
};

const PLoader loader = PLoader::of<P005>(GameNumber::Cupcake);

}
}
