// Creating and cloning the node, its animations and its bounds.
#include "ZuFramework/toolkit/QoSkeletonAnimation.h"

#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/AskedNames.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Atlas.h"

namespace pellora {
namespace {

/// How many passes a loop has before it to run backwards through.
constexpr double kReversePasses = 10000;
/// A reverse play starts this many seconds before the end, which it must not reach: that would complete it.
constexpr float kReverseMargin = 0.01f;

}

// Leaves holder_ null and ownsSkeletonData_ false: the node shares the data without holding a
// cache entry. createOwning sets the flag afterwards.
QoSkeletonAnimation::QoSkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : SkeletonNode(std::move(data)), QoBase(this) {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

QoSkeletonAnimation::QoSkeletonAnimation(QoSkeletonData* data) : QoSkeletonAnimation(data->getSkeletonData()) {
    // Holds on to the cache entry for the node's lifetime, and lets clone() hand the same entry to
    // a copy.
    holder_ = data;
}

QoSkeletonAnimation* QoSkeletonAnimation::createWithData(QoSkeletonData* data) {
    // Null data and an entry without a skeleton both give null, so createWithFile can pass on the
    // cache's answer unchecked.
    return data && data->getSkeletonData() ? make<QoSkeletonAnimation>(data) : nullptr;
}

QoSkeletonAnimation* QoSkeletonAnimation::createWithData(std::shared_ptr<const SkeletonData> data) {
    return data ? make<QoSkeletonAnimation>(std::move(data)) : nullptr;
}

QoSkeletonAnimation* QoSkeletonAnimation::createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float /*scale*/) {
    return createWithData(QoSkeletonDataCache::getInstance()->addSkeletonData(jsonFile, atlasFile));
}

QoSkeletonAnimation* QoSkeletonAnimation::createWithFile(const std::string& name, float scale) {
    return createWithFile(name + ".json", name + ".atlas", scale);
}

QoSkeletonAnimation* QoSkeletonAnimation::createWithFile(const std::string& jsonFile, std::shared_ptr<Atlas> atlas,
                                                         float scale) {
    // Without its pages the atlas is of no use, so this fails before the skeleton file is read.
    // The text in `error` is dropped, and the caller learns of a failure only by the null.
    if (!atlas || !atlas->loadPages()) return nullptr;
    std::string error;
    return createOwning(SkeletonData::read(jsonFile, std::move(atlas), scale, error));
}

QoSkeletonAnimation* QoSkeletonAnimation::createUncached(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale) {
    std::shared_ptr<SkeletonData> data = QoSkeletonDataCache::readFiles(jsonFile, atlasFile, scale);
    if (!QoSkeletonDataCache::loadPages(data.get(), jsonFile, atlasFile)) return nullptr;
    QoSkeletonAnimation* node = createOwning(std::move(data));
    // clone() loads a node that owns its data again by these two names, so they have to be
    // recorded.
    node->skeletonDataFile_ = jsonFile;
    node->atlasFile_ = atlasFile;
    return node;
}

QoSkeletonAnimation* QoSkeletonAnimation::createOwning(std::shared_ptr<const SkeletonData> data) {
    QoSkeletonAnimation* node = createWithData(std::move(data));
    if (node) node->ownsSkeletonData_ = true;
    return node;
}

QoBase* QoSkeletonAnimation::clone(bool withCallbacks, bool cloneOtherNodes) {
    QoSkeletonAnimation* copy = nullptr;
    if (ownsSkeletonData_) {
        copy = createWithFile(skeletonDataFile_, atlasFile_);
    } else {
        // The copy shares this node's data, and holds the cache entry too if this node does.
        // Neither call can give null here, since a node is not built without data.
        copy = (holder_ ? createWithData(holder_) : createWithData(getSkeleton().getData()))->withFileNamesOf(*this);
    }
    if (!copy) return nullptr;
    copyLookTo(*copy, withCallbacks);
    cloneSubNodes(this, copy, withCallbacks, cloneOtherNodes);
    return copy;
}

// Goes by the data alone and not by holder_, even when there is one. Without `withProperties`,
// `withCallbacks` has no effect.
QoBase* QoSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool withCallbacks) {
    QoSkeletonAnimation* copy = createWithData(getSkeleton().getData())->withFileNamesOf(*this);
    if (withProperties) copyLookTo(*copy, withCallbacks);
    return copy;
}

// Returns the node itself, so that it can be chained to a factory call.
QoSkeletonAnimation* QoSkeletonAnimation::withFileNamesOf(const QoSkeletonAnimation& source) {
    skeletonDataFile_ = source.skeletonDataFile_;
    atlasFile_ = source.atlasFile_;
    return this;
}

void QoSkeletonAnimation::copyLookTo(QoSkeletonAnimation& copy, bool withCallbacks) const {
    copyProperties(this, &copy, withCallbacks);
    copy.setOpacity(getOpacity());
    copy.setColor(getColor());
}

void QoSkeletonAnimation::onEnter() {
    doOnEnter();
    SkeletonNode::onEnter();
}

void QoSkeletonAnimation::onExit() {
    doOnExit();
    SkeletonNode::onExit();
}

// The pose advances first, so that bound nodes follow the bones of this frame and not of the one
// before. Fades advance only when time does.
void QoSkeletonAnimation::update(float dt) {
    SkeletonNode::update(dt);
    updateBindings();
    if (dt > 0) updateFades(dt);
}

TrackEntry* QoSkeletonAnimation::playAnimation(const std::string& name, bool loop, int track) {
    const Animation& animation = requireAnimation(name);
    // playAnimationReverse leaves the scale at -1, and this makes it 1 again. A scale of 0 stays
    // 0, so a node stopped by pauseAllAnimation stays paused. The name is checked first, so a
    // missing animation leaves the scale as it was.
    setTimeScale(std::abs(getTimeScale()));
    return getPlayer().play(track, animation, loop);
}

TrackEntry* QoSkeletonAnimation::addAnimation(const std::string& name, bool loop, int track, float delay) {
    return getPlayer().queue(track, requireAnimation(name), loop, delay);
}

// Winds the entry close to its end and then lets time run backwards from there. A loop of 2
// seconds is set to 19998 and advanced by 1.99, to 19999.99, which leaves thousands of passes to
// run back through; a one-shot starts back from 1.99.
TrackEntry* QoSkeletonAnimation::playAnimationReverse(const std::string& name, bool loop) {
    TrackEntry* entry = playAnimation(name, loop, 0);
    if (loop) entry->setTime((kReversePasses - 1) * entry->getDuration());
    // The wind-up must advance by exactly the time given below. The scale kept by playAnimation
    // could be 0, which would not move it, or 2, which would carry it past the end.
    setTimeScale(1);
    update(entry->getDuration() - kReverseMargin);
    setTimeScale(-1);
    return entry;
}

void QoSkeletonAnimation::resumeAnimation(TrackEntry* entry, float timeScale) {
    // This is the entry's own scale, apart from the node's, so one track can pause while the
    // others run. pauseAnimation comes here with 0.
    if (entry) entry->setTimeScale(timeScale);
}

void QoSkeletonAnimation::seekAnimation(TrackEntry* entry, double time) {
    if (!entry) return;
    entry->setTime(time);
    // Applies the new time at once, so the skeleton shows it without waiting for an update.
    getPlayer().pose();
}

bool QoSkeletonAnimation::isSkeletonAniCompleted(int track) const {
    const TrackEntry* entry = getCurrent(track);
    return !entry || entry->hasReachedEnd();
}

bool QoSkeletonAnimation::isAnimationLoop(int track) const {
    const TrackEntry* entry = getCurrent(track);
    return entry && entry->isLoop();
}

std::string QoSkeletonAnimation::getPlayingAnimationName(int track) const {
    const TrackEntry* entry = getCurrent(track);
    return entry ? entry->getAnimation().name : "";
}

std::string QoSkeletonAnimation::getAnimationName(int track) const {
    const auto found = startedAnimations_.find(track);
    return found == startedAnimations_.end() ? "" : found->second->name;
}

void QoSkeletonAnimation::onAnimationStart(int track, const Animation& animation) {
    // Replaced by the next start on the track and not erased at the end, which is why
    // getAnimationName still answers after the track is empty. The pointer leads into the skeleton
    // data, which the node keeps alive.
    startedAnimations_[track] = &animation;
}

const Animation* QoSkeletonAnimation::getAnimation(const std::string& name) const {
    return getSkeleton().getData()->findAnimation(name);
}

const Animation& QoSkeletonAnimation::requireAnimation(const std::string& name) const {
    const Animation* animation = getAnimation(name);
    // Does not return when the animation is missing, which is what makes the dereference below
    // valid.
    requireName(animation != nullptr, {getSkeleton().getData()->file, "animation", name});
    return *animation;
}

void QoSkeletonAnimation::requireEvent(const std::string& animation, const std::string& event) const {
    // Checked first because getAnimationEventTime gives -1 for a missing animation as well, and
    // the error would then name the event instead.
    requireAnimation(animation);
    requireName(getAnimationEventTime(animation, event) >= 0, {getSkeleton().getData()->file, "event", event});
}

const Animation::Key* QoSkeletonAnimation::getEvent(const std::string& name) const {
    return getSkeleton().getData()->findEvent(name);
}

// Searches in timeline order, so with a match at 0.8 in one timeline and at 0.3 in a later one the
// answer is 0.8. `timeline` is an index among all the animation's timelines, not just those with
// events; one of another type, or out of range, gives -1. So does an unknown animation.
float QoSkeletonAnimation::getAnimationEventTime(const std::string& animation, const std::string& event,
                                                 const std::optional<std::string>& text, int timeline) const {
    const Animation* found = getAnimation(animation);
    for (int i = 0; found && i < std::ssize(found->timelines); ++i) {
        const Animation::Timeline& each = found->timelines[i];
        if (each.type != Animation::Timeline::Type::Event || (timeline != kAllTimelines && timeline != i)) continue;
        for (const Animation::Key& key : each.keys) {
            if (key.name == event && (!text || key.text == text)) return key.time;
        }
    }
    return -1;
}

// Sets one direction only; the way back from `to` to `from` needs a call of its own.
void QoSkeletonAnimation::setAnimationMix(const std::string& from, const std::string& to, float duration) {
    getPlayer().setMix(requireAnimation(from), requireAnimation(to), duration);
}

void QoSkeletonAnimation::setAnimationMix(const std::vector<std::string>& names, float duration) {
    for (const std::string& from : names) {
        for (const std::string& to : names) {
            // Compares addresses, not texts: three entries make six ordered pairs, and a name
            // listed twice also gets a mix with itself.
            if (&from != &to) setAnimationMix(from, to, duration);
        }
    }
}

Rect QoSkeletonAnimation::getContentRectInWorld() const {
    return QoUtils::calculateAABBInWorld(this);
}

void QoSkeletonAnimation::setTouchAbleSize(Size size) {
    // With the anchor at (0.5, 0), a size of 200 by 300 covers x from -100 to 100 and y from 0 to
    // 300 in the node's space. The anchor is read now, so changing it later does not move the
    // rectangle.
    setCustomizeTouchRect(Rect::of(-size.toVec2() * getAnchorPoint(), size), true);
}

}
