// The reader of the older layout format, whose root is "widgetTree". Positions count from the parent's anchor, pictures
// may come from sprite sheets, and in place of a timeline there are named sets of actions.
#pragma once

#include <map>

#include "ZuFramework/toolkit/QoJsonAnimation.h"
#include "ZuFramework/toolkit/QoLayerJson.h"

namespace pellora {

class QoLayerJson1x : public QoLayerJson {
public:
    static QoLayerJson1x* create(const std::string& file);
    bool initFromJson(const Json& document, const std::string& file) override;

    // The file says whether an animation loops, and there is no timeline: these use only `stopOthers`, and answer null.
    QoActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, Node* target = nullptr,
                                       const TimelineCallback& started = {}) override;
    QoActionTimeline* playAnimation(std::string_view name, bool stopOthers = false, bool loop = false,
                                    Node* target = nullptr, const TimelineCallback& started = {}) override;
    void stopAllAnimation() override;
    float getAnimationDuration(std::string_view name) const override;
    bool hasAnimation(std::string_view name) const override { return animations_.contains(name); }
    virtual void stopAnimation(std::string_view name) { getAnimation(name).stopAnimation(); }
    virtual bool isAnimationLoop(std::string_view name) const { return getAnimation(name).loop; }
    virtual bool isAnimationPlaying(std::string_view name) const { return getAnimation(name).isAnimationPlaying(); }

    static JsonNodeType getJsonNodeType(const Json& object);
    /// Empty when there is no picture.
    static std::string getJsonOptionsPath(const Json& options, std::string_view key);

    // The preload scan. It makes no node, and runs on the preloader's workers.
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo& result, const Json& document, const std::string& file);
    static void parseJsonPreloadNode(const Json& object, PreloadJsonResourceInfo& result, bool skipImages);

protected:
    Node* createJsonNodeByType(const std::string& key, JsonNodeType kind, const std::string& file = {},
                               const std::string& file2 = {}, bool flag = false) override;

private:
    struct SpriteSheet {
        std::string listFile;
        std::string imageFile;
    };

    static std::vector<SpriteSheet> listSpriteSheets(const Json& document, const std::string& file);
    static Json readCustomProperty(const Json& options);

    Node* createAndReadJsonNode(const Json& object);
    void readJsonNode(const Json& object, Node* node);
    void readJsonNodeOptions(const Json& options, Node* node, JsonNodeType kind);
    Node* createSkeleton(const std::string& key, const Json& options);
    void readButtonOptions(const Json& options, QoButton& button) const;
    void readSpriteOptions(const Json& options, std::string_view pictureKey, QoSprite& sprite) const;

    void readAllJsonAnimation(const Json& animation);
    void readJsonAnimation(const Json& object);
    /// Null without frames. Raises `duration` to the action's length.
    static Action* readJsonNodeAnimation(Node* node, const Json& object, bool loop, float unitTime, float& duration);
    static Action* readJsonNodeAnimationFrame(Node* node, const Json& frame, float seconds);
    /// An unknown name is a `BrokenInstall`.
    const QoJsonAnimation& getAnimation(std::string_view name) const;

    bool usesSpriteFrames_ = false;
    std::map<std::string, QoJsonAnimation, std::less<>> animations_;
};

}
