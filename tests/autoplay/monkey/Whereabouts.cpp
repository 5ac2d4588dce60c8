/*
 * Works out from the nodes on screen where the game is and what it is busy with. Nothing is
 * stored, so each answer holds for the current frame.
 */
#include "tests/autoplay/monkey/Whereabouts.h"

#include <iostream>

#include "ZuFramework/services/ZuModalDialog.h"
#include "app/core/GameManager.h"
#include "app/desserts/RecipeUnlock.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "tests/autoplay/Player.h"

namespace pellora {
namespace {

// The sign of a module's end is a retry button that is still there but disabled.
bool isEnding() {
    const QoBase* retry = QoBase::convertToQoBase(Thing("retry").find());
    return retry && !retry->isEnabled();
}

}

GameNumber lookAtStage() {
    // Dessert scenes are containers for modules, so the current module is reported in their place.
    const GameNumber scene = Player::getScene();
    return isDessert(scene) ? miniGame().currentModule : scene;
}

// The first match wins, so the order matters: a talk hides the hall's menu, and a recipe result
// hides a question. Dialogs are looked for outside modules only.
Moment lookAtMoment() {
    using enum Moment;
    const GameNumber stage = lookAtStage();
    if (stage == GameNumber::None) return Director::instance().isChangingScene() ? Fade : Loading;
    if (!isModule(stage) && Player::lookFor<ZuModalDialog>()) return Dialog;
    if (Player::sees("talk")) return Talk;
    if (stage == GameNumber::Hall)
        return Player::canTouch("menuboard") ? Menu : Player::sees("back") ? BuildMode : Play;
    if (stage == GameNumber::RecipeBook) return Thing("priceBoard").find() ? RecipePage : Play;
    if (!isModule(stage)) return Play;
    if (stage == GameNumber::Eat && Player::lookFor<RecipeUnlock>()) return Result;
    if (Player::canTouch("ok")) return Question;
    return isEnding() ? Outro : Play;
}

const char* describe(Moment moment) {
    // Indexed by the enum's value, so the names must keep the order of Moment.
    constexpr const char* kNames[] = {"play",   "loading", "fade", "outro",      "talk",       "question",
                                      "result", "dialog",  "menu", "build mode", "recipe page"};
    return kNames[static_cast<int>(moment)];
}

void note(const GameRun& run, const std::string& what) {
    if (run.getOptions().shotsDir.empty()) return;
    std::cout << format("%9.2f  %s", run.getGameSeconds(), what.c_str()) << std::endl;
}

}
