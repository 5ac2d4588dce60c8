// The scene in which an ice pop is made.
#include "app/core/PLoader.h"
#include "app/core/Preload.h"
#include "app/scenes/DessertScene.h"
#include "app/steps/P904Powder.h"
#include "app/steps/P912Juicer.h"
#include "app/steps/P914Freezer.h"

namespace pellora {
namespace {

constexpr char kLayoutFile[] = "game/json/p004_icepop.json";

class P004 : public DessertScene {
public:
    static Node* createSceneNode(GameNumber param) { return build<P004>(param); }
    static void asyncLoadSceneResource() { preloadLayout(kLayoutFile); }

    P004() : DessertScene({GameNumber::IcePop, kLayoutFile, Hosting::OverLayout, getSteps()}) {}

private:
    static std::vector<Step> getSteps() {
        using enum GameNumber;
        return {
            {.module = PopJuicer, .create = stepOf<P913>, .subLayout = "step_p913_popmachine", .showsSubLayout = true},
            {.module = Freeze,
             .create = stepOf<P914>,
             .subLayout = "step_p914_frozen",
             .showsSubLayout = true,
             .endsByItself = true},
            jamStep(),
            {.module = Powder,
             .create = stepOf<P904>,
             .subLayout = "step_p904_powder",
             .showsSubLayout = true,
             .afterBgChange = true},
        };
    }
};

const PLoader loader = PLoader::of<P004>(GameNumber::IcePop);

}
}
