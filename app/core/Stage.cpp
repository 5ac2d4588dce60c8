/*
 * Gives scenes and steps their shared footing: loading layouts and skeletons, playing clips, and
 * tracking sounds. The require functions throw when an asset is unusable, while
 * createCentredLayout leaves a null for the caller to handle. A stage holds one layout, and
 * callbacks given to its clips are wrapped so that they run only while it is on stage.
 */
#include "app/core/Stage.h"

#include "ZuFramework/toolkit/QoSkeletonAnimation.h"
#include "app/core/Common.h"
#include "app/desserts/RecipeHint.h"
#include "engine/core/Settings.h"
#include "engine/scene/View.h"

namespace pellora {

namespace {

QoLayerJson& centred(QoLayerJson& layout) {
    layout.centreInWindow();
    return layout;
}

}

std::string skeletonFiles(const std::string& name) {
    return name + ".json or " + name + ".atlas";
}

QoLayerJson& requireLayout(const std::string& file) {
    return required(QoLayerJson::create(file), file);
}

QoLayerJson& requireSubLayout(const QoLayerJson& layout, std::string_view key) {
    // The key must name a nested layout, since the result is dereferenced at once. The exception
    // names the nested file, not the outer one.
    QoLayerJson& nested = *layout.getSubLayerJson(key);
    if (!nested.isComplete()) throw BrokenInstall(nested.getJsonFileName());
    return nested;
}

QoSkeletonAnimation& requireSkeleton(const std::string& name) {
    return required(QoSkeletonAnimation::createWithFile(name), skeletonFiles(name));
}

QoSkeletonAnimation& requireSkeleton(const QoLayerJson& layout, std::string_view key) {
    return *layout.getSubSkeleton(key);
}

QoLayerJson& requireCentredLayout(const std::string& file) {
    return centred(requireLayout(file));
}

QoLayerJson* createCentredLayout(const std::string& file) {
    QoLayerJson* layout = QoLayerJson::create(file);
    return layout ? &centred(*layout) : nullptr;
}

Stage::Stage()
    : winSize_(View::instance().getWinSize()),
      visibleSize_(View::instance().getVisibleSize()),
      visibleOrigin_(View::instance().getVisibleOrigin()),
      visibleRect_(View::instance().getVisibleRect()) {}

std::string Stage::getGameName() const {
    return Common::getGameName(getGameNumber());
}

void Stage::initSceneJson(const std::string& file) {
    // A step that was handed its host's layout also stops here, so that layout is neither rebuilt
    // nor added to a second parent.
    if (sceneLayout_) return;
    sceneLayout_ = &requireCentredLayout(file);
    addChild(sceneLayout_, 0);
}

void Stage::testKeyBoard() {
    constexpr float kPollInterval = 0.2f;
    if (!DEBUG_APP) return;
    const auto poll = [this] { gameDebug_ = Settings::instance().getBool(kGameDebugKey); };
    // Reads the setting once right away, so the flag is correct before the first 0.2 s interval
    // has passed.
    poll();
    runActionRepeatForever(kPollInterval, poll);
}

void Stage::recipeCheckCurrentStep() {
    if (recipeHint_) recipeHint_->checkCurrentStep();
}

QoActionTimeline* Stage::playThen(std::string_view clip, Callback done) {
    // An empty callback is passed on as it is; wrapped, it would look set and then call nothing.
    return sceneLayout_->playOnlyThen(clip, done ? whileOnStage(done) : done);
}

QoActionTimeline* Stage::playFramesThen(std::string_view clip, Callback done) {
    return sceneLayout_->playFramesThen(clip, done ? whileOnStage(done) : done);
}

void Stage::playOwnSound(const std::string& key) {
    ownSounds_.insert(key);
    Common::sound.play(key);
}

void Stage::stopOwnSounds() {
    // The set is emptied before the loop runs, so a second call, such as the one from onExit after
    // a step has left, finds nothing to stop.
    for (const std::string& key : std::exchange(ownSounds_, {})) Common::sound.stop(key);
}

void Stage::onExit() {
    stopOwnSounds();
    QoLayer::onExit();
}

}
