// The reader of the newer layout format, which every screen uses, and the playback of its timeline.
// The game reaches it through QoLayerJson::create. docs/formats.md shows the format.
#pragma once

#include "ZuFramework/toolkit/QoLayerJson.h"
#include "engine/render/Blend.h"
#include "engine/text/Label.h"

namespace pellora {

class QoLayerJson2x : public QoLayerJson {
public:
    static QoLayerJson2x* create(const std::string& file);
    /// False for a document that is no layout, and for a layout that nests itself.
    bool initFromJson(const Json& document, const std::string& file) override;

    QoActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, Node* target = nullptr,
                                       const TimelineCallback& started = {}) override;
    /// An empty name plays the whole timeline, without calling `started`.
    QoActionTimeline* playAnimation(std::string_view name, bool stopOthers = false, bool loop = false,
                                    Node* target = nullptr, const TimelineCallback& started = {}) override;
    QoActionTimeline* playAnimationOnly(std::string_view name, bool stopOthers = false, bool loop = false,
                                        Node* target = nullptr, const TimelineCallback& started = {}) override;
    QoActionTimeline* playAnimationFramesOnly(std::string_view name, bool stopOthers = false, bool loop = false,
                                              Node* target = nullptr, const TimelineCallback& started = {}) override;
    virtual QoActionTimeline* playAnimationFramesOnly(std::string_view name, bool stopOthers, bool loop, Node* target,
                                                      const TimelineCallback& started, bool trimFrames);
    QoActionTimeline* playAnimationRelative(Node* target, std::string_view name, bool stopTargetActions = false,
                                            bool loop = false, const TimelineCallback& started = {}) override;
    void stopAllAnimation() override { stopAllActionsByTag(kTimelineTag); }
    float getAnimationDuration(std::string_view name) const override;
    bool hasAnimation(std::string_view name) const override { return timeline_ && timeline_->findClip(name); }
    QoActionTimeline* getActionTimeline() const override { return timeline_; }

    // The format's value objects. Numbers are cut to two decimals. An absent object gives its default; a present one
    // must hold each of its keys, as the builder writes them all. Each throws a `strict::Refusal` for a key that is
    // missing, for an item of the wrong kind, and for a number beyond any screen.
    static JsonNodeType getJsonNodeType(const Json& object);
    static float parseJsonNumber(const Json& number, float fallback = 0);
    /// The two numbers of a value object; both are required when it is present.
    static Vec2 parseJsonPair(const Json& pair, std::string_view x, std::string_view y, float fallback = 0);
    static Vec2 parseJsonPosition(const Json& point);
    static std::optional<Size> parseJsonSize(const Json& size);
    static Vec2 parseJsonScale(const Json& scale);
    static Vec2 parseJsonAnchorPoint(const Json& anchor);
    static Color parseJsonColor(const Json& color);
    /// Empty when there is no file.
    static std::string parseJsonFilePath(const Json& file);
    static BlendFunc parseJsonBlendFunc(const Json& blend);
    static TextHAlignment parseJsonTextHAlignment(const Json& object);
    static TextVAlignment parseJsonTextVAlignment(const Json& object);

    // The preload scan. It makes no node, and runs on the preloader's workers.
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo& result, const Json& document);
    static void parseJsonPreloadNode(const Json& object, PreloadJsonResourceInfo& result, bool skipFiles);
    static void parseJsonPreloadNodeFilePath(const Json& object, std::string_view key, PreloadJsonResourceInfo& result,
                                             bool skipFiles);
    static void parseJsonPreloadNodeAnimations(const Json& timelines, PreloadJsonResourceInfo& result);

protected:
    Node* createJsonNodeByType(const std::string& key, JsonNodeType kind, const std::string& file = {},
                               const std::string& file2 = {}, bool flag = false) override;

    // A kind's reader answers the node to use, or null to drop it with its subtree.
    // Those that take a key make the node themselves, from a file that the object names.
    virtual void readJsonNodeOptionsGeneral(const Json& object, Node* node, JsonNodeType kind);
    virtual Node* readJsonNodeOptionsLayer(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsSprite(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsImageView(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsButton(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsParticle(const Json& object, const std::string& key);
    virtual Node* readJsonNodeOptionsKobrel(const Json& object, const std::string& key);
    virtual Node* readJsonNodeOptionsLabel(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsBMFont(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsScrollLayer(const Json& object, const std::string& key, JsonNodeType kind);
    virtual Node* readJsonNodeOptionsTMXTiledMap(const Json& object, const std::string& key);
    virtual Node* readJsonNodeOptionsLayerJson(const Json& object, Node* node);

private:
    static std::string atlasFileOf(const std::string& skeletonFile);

    Node* createAndReadJsonNode(const Json& object);
    /// `node` is null for the kinds that their option readers make.
    Node* readJsonNode(const Json& object, Node* node);
    Node* readJsonNodeOptions(const Json& object, Node* node, JsonNodeType kind);
    Node* readKindOptions(const Json& object, Node* node, JsonNodeType kind, const std::string& key);

    /// Null without a timeline.
    QoActionTimeline* cloneTimeline(bool stopOthers);
    /// An empty name plays every frame.
    QoActionTimeline* run(QoActionTimeline* clone, std::string_view name, bool loop, Node* target,
                          const TimelineCallback& started);
    void requireKnownClip(std::string_view name) const;

    RefPtr<QoActionTimeline> timeline_;
};

}
