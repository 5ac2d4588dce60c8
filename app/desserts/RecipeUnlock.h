// The screen that celebrates a dessert made to a recipe: a photo for a new recipe, a heart for a known one.
// A new recipe, and each star that a known one earns, give the house a level point.
#pragma once

#include "ZuFramework/toolkit/QoLayer.h"
#include "app/core/GameNumber.h"

namespace pellora {

class ProgressNode;
class QoLayerJson;

class RecipeUnlock : public QoLayer {
public:
    static RecipeUnlock* create();
    RecipeUnlock();
    ~RecipeUnlock() override;

    /// The screen never removes itself: this callback changes the scene.
    void setFinishCallback(Callback callback) { finishCallback_ = std::move(callback); }

    void onEnterTransitionDidFinish() override;

private:
    struct RecipeProgress {
        int level;
        int hearts;
        int need;

        bool isAtTop() const;
        /// Whether one more heart earns a star.
        bool isOneShort() const { return !isAtTop() && hearts + 1 >= need; }
    };

    void initSceneJson(const std::string& file);
    void initHouseLevel();
    void initRecipeHearts();
    void initButtons();
    /// The buttons under the photo share it, mail it or save it to the album, each by its name.
    static void onSnapshotClick(Node* button, QoTouchEvent& event);
    RecipeProgress readProgress() const;
    void showStars(int level);
    void showRate(const RecipeProgress& progress);

    void showNewRecipe();
    void framePhoto();
    void onMaskClick(const QoTouchEvent& event);
    void closeNewRecipe();

    void showOldRecipe();
    void addRecipeHeart();
    void onHeartBarRun(bool earnedStar);
    void celebrateStar();
    void sendStarToHouse();

    /// The house's point is saved in the very frame of the recipe or star that wins it, and shown later.
    static void addLevelValue();
    void showLevelValue();
    void finish();

    GameNumber dessert_;
    int recipe_;
    RefPtr<QoLayerJson> layout_;
    RefPtr<ProgressNode> levelProgress_;
    RefPtr<ProgressNode> recipeProgress_;
    Callback finishCallback_;
    bool photoReady_ = false;
    bool closing_ = false;
};

}
