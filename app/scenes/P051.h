// The recipe book: five recipes for each dessert, with their stars, and the house's way to its next level.
// A recipe's page shows what it needs, sells it for hearts while it is closed, and starts making it.
#pragma once

#include "app/core/PBase.h"

namespace pellora {

class P051 : public PBase {
public:
    /// `param` is the dessert to open the book at.
    static Node* createSceneNode(GameNumber param) { return build<P051>(param); }
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::RecipeBook; }
    void onEnterTransitionDidFinish() override;

private:
    void init() override;

    // ---- Frames and tabs
    QoSprite* getFrame(int recipe) const;
    void initFrame(int recipe);
    void initTab(GameNumber dessert);
    void showRecipe(GameNumber dessert, bool withIntro);
    void fillFrame(int recipe);
    void celebrateNewRecipes(GameNumber dessert);
    void onMarkClick(GameNumber dessert);
    void onFrameClick(int recipe);
    void onMakeClick(int recipe);
    static bool onFrameTouchable(Node* frame, QoTouchEvent& event);
    static void onFrameTouchEnd(Node* frame, QoTouchEvent& event);
    void hideRecipe();

    // ---- The house panel
    void initHousePanel();
    void openHousePanel();
    /// Sees every touch first; true swallows it.
    bool closeHousePanel(const QoTouchEvent& event);

    // ---- A recipe's page
    void showRecipeDetail(GameNumber dessert, int recipe);
    void fillDetailBoard();
    int getPrice() const;
    void onRecipeCloseClick();
    void onPriceBtnClick();
    void onRecipePlayClick();
    void makeSelectedRecipe();

    GameNumber tab_ = GameNumber::IceCream;
    int selectedRecipe_ = 1;
    RefPtr<QoLayerJson> detailBoard_;
    bool housePanelOut_ = false;
};

}
