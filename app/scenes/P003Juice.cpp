// The scene in which a glass of juice is made.
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/scenes/DessertScene.h"
#include "app/steps/P912Juicer.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/p003_juice.json";

class P003 : public DessertScene {
public:
    static Node* createSceneNode(GameNumber param) { return build<P003>(param); }
    static void asyncLoadSceneResource() { preloadLayout(kLayoutFile); }

    P003() : DessertScene({GameNumber::Juice, kLayoutFile, Hosting::OverLayout, getSteps()}) {}

private:
    static std::vector<Step> getSteps() {
        using enum GameNumber;
        return {
            {.module = Juicer, .create = stepOf<P912>, .subLayout = "step_p912_juicemachine", .showsSubLayout = true},
            decorationStep(),
        };
    }
};

const PLoader loader = PLoader::of<P003>(GameNumber::Juice);

}
}
