// What whole scenes and step layers have in common: one layout, the window's geometry, the recipe hint board,
// and the few verbs in which their stories are told.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "app/core/BrokenInstall.h"
#include "app/core/GameNumber.h"

namespace pellora {

class QoSkeletonAnimation;
class RecipeHint;

/// By these a step drives its scene's Next button. The second carries 0 or 1.
inline constexpr char kShowNextEvent[] = "notifi_nextStep";
inline constexpr char kNextTouchableEvent[] = "notifi_nextTouchable";
inline constexpr char kChangeBackgroundEvent[] = "notifi_changeEvent";

inline constexpr char kGameDebugKey[] = "isGameDebug";

/// The JSON and the atlas of the skeleton of that name, for a message that names them.
std::string skeletonFiles(const std::string& name);

/// Builds a layout that the game cannot do without, or throws `BrokenInstall`.
QoLayerJson& requireLayout(const std::string& file);
/// A nested layout of `layout` that the screen cannot do without, or a `BrokenInstall` naming the file at fault.
QoLayerJson& requireSubLayout(const QoLayerJson& layout, std::string_view key);
/// A skeleton that the screen cannot do without, or a `BrokenInstall` naming its files.
QoSkeletonAnimation& requireSkeleton(const std::string& name);
QoSkeletonAnimation& requireSkeleton(const QoLayerJson& layout, std::string_view key);
/// The same, with its middle at the window's.
QoLayerJson& requireCentredLayout(const std::string& file);
/// Builds a layout and puts its middle at the window's. Null when the file is missing or broken.
QoLayerJson* createCentredLayout(const std::string& file);

class Stage : public QoLayer {
public:
    virtual GameNumber getGameNumber() const = 0;
    std::string getGameName() const;
    QoLayerJson* getSceneLayout() const { return sceneLayout_; }
    bool isGameDebug() const { return gameDebug_; }

    /// Has the hint board compare the choices made so far with the recipe.
    void recipeCheckCurrentStep();

    /// The callback does nothing once this stage has left the scene, on whatever node it was left behind.
    template <class Function>
    auto whileOnStage(Function function) {
        return guarded(this, [this, function = std::move(function)](auto&&... args) {
            using Result = decltype(function(args...));
            return isRunning() ? function(args...) : Result();
        });
    }
    /// Each plays a clip of the layout once, beside any others, and calls `done` at its last frame: the first with
    /// all tracks that reach into the clip, the second with only the keys inside it.
    QoActionTimeline* playThen(std::string_view clip, Callback done = {});
    QoActionTimeline* playFramesThen(std::string_view clip, Callback done = {});
    Action* after(float seconds, Callback done) { return runActionDelay(seconds, std::move(done)); }

    /// For a sound that must not outlast this stage: a machine's hum, a pour, a voice.
    void playOwnSound(const std::string& key);
    void stopOwnSounds();

    void onExit() override;

protected:
    Stage();

    /// Builds the layout, centred in the window, or throws `BrokenInstall`; a second call changes nothing.
    virtual void initSceneJson(const std::string& file);
    /// In debug builds, follows the setting "isGameDebug" from now on.
    void testKeyBoard();

    Size winSize_;
    Size visibleSize_;
    Vec2 visibleOrigin_;
    Rect visibleRect_;
    RefPtr<QoLayerJson> sceneLayout_;
    RefPtr<RecipeHint> recipeHint_;
    bool gameDebug_ = false;

private:
    std::set<std::string> ownSounds_;
};

}
