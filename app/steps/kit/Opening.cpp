/*
 * Chooses when the opening voice is heard: at once without a recipe or past its first step,
 * otherwise when the board's dialog closes.
 */
#include "app/steps/kit/Opening.h"

#include "app/characters/TalkNode.h"
#include "app/core/GameManager.h"
#include "app/core/Stage.h"
#include "app/desserts/RecipeHint.h"
#include "engine/core/Settings.h"

namespace pellora {
namespace {

constexpr char kFirstRecipeKey[] = "isFirstRecipeShow";
constexpr int kTalkZOrder = 1003;

void explainFirstRecipe(Stage* scene) {
    // A missing setting counts as true, so the explanation shows on a fresh install; the flag is
    // cleared below once it has been shown.
    if (!Settings::instance().getBool(kFirstRecipeKey, true)) return;
    TalkNode* talk = TalkNode::create();
    scene->addChild(talk, kTalkZOrder);
    talk->show(TalkNode::TalkType::FirstFollowMenu);
    Settings::instance().setBool(kFirstRecipeKey, false);
}

}

void greetCook(Stage* scene, RecipeHint* board, const std::string& voice) {
    // The dialog may close late, so the voice is bound to the scene still being on stage.
    const auto speak = scene->whileOnStage([scene, voice] { scene->playOwnSound(voice); });
    if (!miniGame().isFollowRecipe) return speak();
    explainFirstRecipe(scene);
    board->isFirstStep() ? board->setOnDialogClose(speak) : speak();
}

}
