// The scene in which an ice cream is made.
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/scenes/DessertScene.h"
#include "app/steps/P910IceCreamMachine.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/p001_icecream.json";

// An ice cream scene hosted inside the layout, so its steps are placed by their rows' z orders.
class P001 : public HintedDessertScene {
public:
    static Node* createSceneNode(GameNumber param) { return build<P001>(param); }

    static void asyncLoadSceneResource() {
        preloadLayout(kLayoutFile);
        preloadChosenCup(GameNumber::IceCream);
        P910::asyncLoadSceneResource();
    }

    P001() : HintedDessertScene({GameNumber::IceCream, kLayoutFile, Hosting::InLayout, getSteps()}) {}

private:
    // Static because the constructor calls it for the base class's argument, before this object's
    // own part exists.
    static std::vector<Step> getSteps() {
        using enum GameNumber;
        // The machine row names no nested layout, so its factory receives null. When the current
        // module is Powder, the fourth row is taken: z order 160, built after the background
        // change.
        return {
            {.module = IceCreamMachine, .create = stepOf<P910>, .endsByItself = true},
            jamStep(),
            fruitToppingStep(),
            powderStep("step_p904_pwder"),
            decorationStep(),
        };
    }
};

const PLoader loader = PLoader::of<P001>(GameNumber::IceCream);

}
}
