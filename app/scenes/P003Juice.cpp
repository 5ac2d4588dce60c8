// The scene in which a glass of juice is made.
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/scenes/DessertScene.h"
#include "app/steps/P905Decoration.h"
#include "app/steps/P912Juicer.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/p003_juice.json";

class P003 : public DessertScene {
public:
    static Node* createSceneNode(GameNumber param) { return build<P003>(param); }
    static void asyncLoadSceneResource() { preloadLayout(kLayoutFile); }

    P003() : DessertScene({GameNumber::Juice, kLayoutFile, Hosting::OverLayout, getSteps()}) {}

protected:
    // DessertScene::init calls this virtually, after the layout is loaded. The OverLayout hosting
    // makes the base version show only the cup, at z order 999.
    void initDessert() override { initCup(); }
    /// The juice starts as an empty glass.
    void initCup() { DessertScene::initDessert(); }

private:
    static std::vector<Step> getSteps() {
        using enum GameNumber;
        // The juicer row leaves endsByItself false, so the step gets no finished callback and
        // waits for Next. The decoration row swaps only its factory: builtBy without a second
        // argument keeps "step_p905_deco" and the background change.
        return {
            {.module = Juicer, .create = stepMakeJuice, .subLayout = "step_p912_juicemachine", .showsSubLayout = true},
            decorationStep().builtBy(stepDeco),
        };
    }

    // These can stand below getSteps because member function bodies see the whole class.
    static constexpr StepFactory stepMakeJuice = stepOf<P912>;
    static constexpr StepFactory stepDeco = stepOf<P905>;
};

const PLoader loader = PLoader::of<P003>(GameNumber::Juice);

}
}
