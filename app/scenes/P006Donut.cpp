// The scene in which a donut is made.
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/scenes/DessertScene.h"
#include "app/steps/P917RollingPin.h"
#include "app/steps/P918DonutCream.h"
#include "app/steps/P921DonutPowder.h"
#include "app/steps/P923FryDonut.h"
#include "app/steps/P924DonutShape.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/p006_donut.json";

// Keeps the base initDessert, so the dessert starts as a cup alone in front of the layout, and the
// steps lie over both as children of the scene.
class P006 : public DessertScene {
public:
    static Node* createSceneNode(GameNumber param) { return build<P006>(param); }
    static void asyncLoadSceneResource() { preloadLayout(kLayoutFile); }

    P006() : DessertScene({GameNumber::Donut, kLayoutFile, Hosting::OverLayout, getSteps()}) {}

private:
    static std::vector<Step> getSteps() {
        using enum GameNumber;
        constexpr bool kShow = true;
        constexpr bool kEndsByItself = true;
        // These rows are filled by position: module, create, subLayout, showsSubLayout,
        // endsByItself. A field added or moved among those in Step would shift the values here.
        // The last two rows stop after kShow, so endsByItself stays false and Next ends them.
        return {
            {RollingPin, stepRolling, "step_p917_rollingpin", kShow, kEndsByItself},
            {DonutShape, stepShape, "step_p924_donutshape", kShow, kEndsByItself},
            {Fry, stepFry, "step_p923_frydonut", kShow, kEndsByItself},
            {DonutCream, stepCream, "step_p918_donutcream", kShow},
            {DonutPowder, stepPowder, "step_p921_donutpowder", kShow},
        };
    }

    // Each factory must match the nested layout named in its row, since stepOf may pass that
    // layout on to the step class.
    static constexpr StepFactory stepRolling = stepOf<P917>;
    static constexpr StepFactory stepCream = stepOf<P918>;
    static constexpr StepFactory stepPowder = stepOf<P921>;
    static constexpr StepFactory stepFry = stepOf<P923>;
    static constexpr StepFactory stepShape = stepOf<P924>;
};

const PLoader loader = PLoader::of<P006>(GameNumber::Donut);

}
}
