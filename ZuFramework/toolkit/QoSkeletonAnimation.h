// The touchable skeleton node: characters, the thought bubble and animated props. Beyond playing animations it swaps
// slot pictures for dress-up, fades slots, and carries other nodes along on its bones.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ZuFramework/toolkit/QoBase.h"
#include "ZuFramework/toolkit/QoSkeletonDataCache.h"
#include "engine/skeleton/SkeletonNode.h"

namespace pellora {

class Image;
class Texture;

// An unknown slot or bone makes an operation do nothing, and a query answer false or zero.
class QoSkeletonAnimation : public SkeletonNode, public QoBase {
public:
    struct SlotInfo {
        Vec2 anchor{0, 0};
        /// In the parent's space, as if this node were neither scaled nor turned.
        Vec2 position{0, 0};
        Size size;
        /// The bone's own, counter-clockwise.
        float rotation = 0;
    };

    // ---- Creation. A factory gives null when the skeleton cannot be loaded.

    static QoSkeletonAnimation* createWithData(QoSkeletonData* data);
    static QoSkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data);
    /// Through the cache, whose skeletons all have scale 1: `scale` is not used.
    static QoSkeletonAnimation* createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                               float scale = 1);
    /// Likewise, from `name`.json and `name`.atlas.
    static QoSkeletonAnimation* createWithFile(const std::string& name, float scale = 1);
    // These two read a skeleton of the node's own, at that scale.
    static QoSkeletonAnimation* createWithFile(const std::string& jsonFile, std::shared_ptr<Atlas> atlas, float scale);
    static QoSkeletonAnimation* createUncached(const std::string& jsonFile, const std::string& atlasFile, float scale);

    // The data is not null.
    explicit QoSkeletonAnimation(QoSkeletonData* data);
    explicit QoSkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    const std::string& getSkeletonDataFile() const { return skeletonDataFile_; }
    void setSkeletonDataFile(std::string file) { skeletonDataFile_ = std::move(file); }
    const std::string& getAtlasFile() const { return atlasFile_; }
    void setAtlasFile(std::string file) { atlasFile_ = std::move(file); }
    bool isOwnsSkeletonData() const { return ownsSkeletonData_; }

    // ---- Animations. A name that the skeleton lacks is a `BrokenInstall` naming its file and the name: an entry is
    // never null.

    /// Also turns time forwards again after a reverse play.
    TrackEntry* playAnimation(const std::string& name, bool loop = false, int track = 0);
    TrackEntry* addAnimation(const std::string& name, bool loop = false, int track = 0, float delay = 0);
    /// On track 0. It never completes: a one-shot stays on its first pose.
    TrackEntry* playAnimationReverse(const std::string& name, bool loop = false);
    void stopAnimation(int track = 0) { getPlayer().clearTrack(track); }
    void stopAllAnimation() { getPlayer().clearTracks(); }
    void pauseAllAnimation() { setTimeScale(0); }
    void resumeAllAnimation(float timeScale = 1) { setTimeScale(timeScale); }
    void pauseAnimation(TrackEntry* entry) { resumeAnimation(entry, 0); }
    void resumeAnimation(TrackEntry* entry, float timeScale = 1);
    void seekAnimation(TrackEntry* entry, double time);

    /// True for an empty track too.
    bool isSkeletonAniCompleted(int track = 0) const;
    bool isAnimationLoop(int track = 0) const;
    /// "" for an empty track.
    std::string getPlayingAnimationName(int track = 0) const;
    /// The last to start on the track, also after it has ended.
    std::string getAnimationName(int track = 0) const;

    const Animation* getAnimation(const std::string& name) const;
    const Animation::Key* getEvent(const std::string& name) const;
    static constexpr int kAllTimelines = -1;
    /// The time of the first such event, which carries `text` if that is given; -1 when there is none.
    float getAnimationEventTime(const std::string& animation, const std::string& event,
                                const std::optional<std::string>& text = {}, int timeline = kAllTimelines) const;

    /// For a wait for that event, as it starts: a `BrokenInstall` naming the file and the name when the animation
    /// lacks it, since the wait would never end.
    void requireEvent(const std::string& animation, const std::string& event) const;

    void setAnimationMix(const std::string& from, const std::string& to, float duration);
    /// From each of them to each other.
    void setAnimationMix(const std::vector<std::string>& names, float duration);

    // ---- Where slots and bones are

    /// Where the slot's bone lies in the box of its picture, as an anchor point.
    Vec2 getSlotAnchorPoint(const std::string& slot);
    SlotInfo getSlotInfo(const std::string& slot);
    Vec2 getSlotPosition(const std::string& slot);
    Vec2 getSlotWorldPosition(const std::string& slot) { return convertToWorldSpace(getSlotPosition(slot)); }
    Vec2 getBonePosition(const std::string& bone);
    Vec2 getBoneWorldPosition(const std::string& bone) { return convertToWorldSpace(getBonePosition(bone)); }

    // ---- Nodes that follow a bone or a slot's picture every frame, for as long as they live

    bool bindNodeToBone(Node* node, const std::string& bone, Vec2 offset = {}, bool followRotation = false,
                        float rotationOffset = 0, bool followScale = false, float scaleFactor = 1);
    /// To the region of that name, else the one the slot shows, else its setup one. Mind the order of the arguments.
    bool bindNodeToSlotAttachment(Node* node, const std::string& slot, const std::string& attachment,
                                  bool followRotation, bool followScale, Vec2 offset = {}, float rotationOffset = 0,
                                  float scaleFactor = 1);
    bool bindNodeToSlotAttachment(Node* node, const std::string& slot, bool followRotation, bool followScale,
                                  Vec2 offset = {}, float rotationOffset = 0, float scaleFactor = 1);
    void removeBindNode(const Node* node);

    // ---- Slot opacity

    /// A running fade goes on from there.
    void setSlotOpacity(const std::string& slot, std::uint8_t opacity);
    /// Opaque for an unknown slot.
    std::uint8_t getSlotOpacity(const std::string& slot);
    /// Does nothing unless the duration is above 0.
    void slotFadeTo(const std::string& slot, float duration, std::uint8_t opacity);
    void slotFadeIn(const std::string& slot, float duration) { slotFadeTo(slot, duration, kOpaque); }
    void slotFadeOut(const std::string& slot, float duration) { slotFadeTo(slot, duration, 0); }
    void stopSlotFadeTo(const std::string& slot) { fades_.erase(findSlot(slot)); }
    void clearSlotFadeTo() { fades_.clear(); }

    // ---- Slot pictures

    /// Stretches a whole picture over the box of the slot's setup region, else of the region it shows; `flip` turns
    /// it upside down. Nothing changes when the slot has neither or the picture cannot be loaded. Unless flipped, a
    /// picture that the skeleton's atlas holds as a region named by the file is taken from there.
    void setSlotTexture(const std::string& slot, const std::string& imageFile,
                        const std::string& pixelFormat = "RGBA8888", bool flip = false);
    void setSlotTexture(const std::string& slot, Texture* texture, bool flip = false);
    /// Leaves the slot showing nothing.
    void clearSlotTexture(const std::string& slot);
    /// Writes the image's top left over the attachment's pixels in the atlas, for every node of this skeleton.
    /// Null clears them; an image that is too small is refused. An attachment is chosen as for binding.
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const Image* image);
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const std::string& imageFile);

    // ---- Bounds and touch: the box around the present pose, unless a fixed rectangle is set

    Rect getSkeletonContentRectInNode() const { return getSkeleton().getBounds(); }
    Rect getContentRectInNode() const override { return getSkeletonContentRectInNode(); }
    Rect getContentRectInWorld() const override;
    Size getContentScaleSize() const override { return getBoundingBox().size(); }
    /// A fixed touch rectangle of that size about the anchor.
    void setTouchAbleSize(Size size);

    // ---- As a carrier of the mix-in. Its pictures come from the atlas, so there is no texture to load or swap.

    QoInstanceType getQoInstanceType() const override { return QoInstanceType::Skeleton; }
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool) override {}
    void loadSpriteTextureRemoveSuffix(const std::string&, bool) override {}
    QoBase* clone(bool withCallbacks, bool cloneOtherNodes) override;
    /// A childless node of the same skeleton, which the cache does not count as a user.
    virtual QoBase* cloneWithSkeletonData(bool withProperties, bool withCallbacks);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    void onAnimationStart(int track, const Animation& animation) override;

private:
    struct Replacement {
        std::shared_ptr<Atlas> atlas;
        Attachment attachment;
    };
    struct Binding {
        WeakPtr<Node> node;
        const Bone* bone = nullptr;
        Vec2 offset{0, 0};
        bool followRotation = false;
        float rotationOffset = 0;
        bool followScale = false;
        float scaleFactor = 1;
        /// Of the attachment on the bone. A copy, since a replacement picture may go first.
        Placement placement;
    };
    struct Fade {
        /// Alpha a second, signed.
        float speed = 0;
        float target = 0;
    };

    static QoSkeletonAnimation* createOwning(std::shared_ptr<const SkeletonData> data);
    QoSkeletonAnimation* withFileNamesOf(const QoSkeletonAnimation& source);
    void copyLookTo(QoSkeletonAnimation& copy, bool withCallbacks) const;
    const Animation& requireAnimation(const std::string& name) const;
    const Attachment* chooseAttachment(const Slot* slot, const std::string& name) const;
    Vec2 withRootOffset(Vec2 point) const { return getSkeleton().getRootBone().getWorldPosition() + point; }
    void updateBindings();
    void updateFades(float dt);

    std::string skeletonDataFile_;
    std::string atlasFile_;
    bool ownsSkeletonData_ = false;
    RefPtr<QoSkeletonData> holder_;
    std::map<const Slot*, Replacement> replacements_;
    std::vector<Binding> bindings_;
    std::map<Slot*, Fade> fades_;
    std::map<int, const Animation*> startedAnimations_;
};

}
