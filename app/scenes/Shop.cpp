/*
 * Holds the two steps shared by the hall and the recipe book. A dessert is started by filling the
 * one mini game record from the order and then asking the game manager for the next scene. The
 * hearts popup is a named child of the given scene, and that name is what keeps a second one from
 * being added.
 */
#include "app/scenes/Shop.h"

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "app/core/Common.h"
#include "app/core/GameManager.h"
#include "app/core/Loading.h"
#include "engine/text/Label.h"

namespace pellora {

void startDessert(const Order& order) {
    if (Loading::isLoading()) return;
    MiniGameInfo& record = miniGame();
    // Clears the previous dessert first, so its recipe cannot linger when none is read below.
    record.reset();
    record.modelName = order.customer;
    record.isFromRecipeBook = order.customer == ModelName::Nobody;
    record.wantGameNumber = order.wantedDessert;
    record.wantRecipeNo = order.wantedRecipe;
    // Set before getNextScene is asked below, so that the scene is chosen for this dessert.
    gameManager().setMiniGameNumber(order.dessert);
    // If recipe 2 of one dessert is wanted but another dessert is being made, recipeInfo stays as
    // reset left it.
    if (order.dessert == order.wantedDessert && gameManager().isUnlockRecipe(order.dessert, order.wantedRecipe)) {
        record.recipeInfo = GameManager::readRecipeToFollow(order.dessert, order.wantedRecipe);
    }
    Loading::gotoScene(gameManager().getNextScene());
}

void showNeedHearts(Node& scene, Vec2 position) {
    constexpr char kName[] = "needheartjson";
    constexpr int kZOrder = 1004;
    constexpr float kRemovalDelay = 0.01f;

    Common::sound.play("P101:sfx_08");
    Common::sound.play("P101:vo_07");
    // The sounds come before this test, so repeated taps are heard each time while only one popup
    // is shown.
    if (scene.getChildByName(kName)) return;
    QoLayerJson* popup = QoLayerJson::create("game/json/needheart.json");
    if (!popup) return;
    popup->getSubLabel("needheart")->setString(Common::getMessage("P101:needheart"));
    popup->setPosition(position);
    scene.addChild(popup, kZOrder, kName);
    // The popup is removed a moment after its last frame, not within its own callback.
    popup->playFramesThen("heartHint", [popup] { popup->runActionDelayRemoveSelf(kRemovalDelay); });
}

}
