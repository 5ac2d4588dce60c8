// The scene in which a shaved ice is made.
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/scenes/DessertScene.h"
#include "app/steps/P911IceCrusher.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/p002_ice.json";

// Differs from the other scenes hosted in the layout mainly in its first row, whose machine plays
// on a nested layout of the kitchen.
class P002 : public HintedDessertScene {
public:
    static Node* createSceneNode(GameNumber param) { return build<P002>(param); }

    static void asyncLoadSceneResource() {
        preloadLayout(kLayoutFile);
        preloadSkeleton(P911::kIceSkeleton);
        preloadSkeleton(P911::kSyrupSkeleton);
    }

    P002() : HintedDessertScene({GameNumber::ShavedIce, kLayoutFile, Hosting::InLayout, getSteps()}) {}

private:
    static std::vector<Step> getSteps() {
        using enum GameNumber;
        // The crusher is raised from the default z order 140 to 160, level with the powder step.
        // Its row leaves showsSubLayout false, so buildStep hands the nested layout over without
        // touching its visibility.
        return {
            {.module = IceCrusher,
             .create = stepOf<P911>,
             .subLayout = "step_p911_icemachine",
             .endsByItself = true,
             .zOrder = 160},
            jamStep(),
            fruitToppingStep(),
            powderStep("step_p904_pwder"),
            decorationStep(),
        };
    }
};

const PLoader loader = PLoader::of<P002>(GameNumber::ShavedIce);

}
}
