// A layer built from a layout file: its parts are found by name, and its clips played by name.
//     auto* layout = QoLayerJson::create("game/json/kitchen.json");
//     layout->playFramesThen("shelfIn", [layout] { layout->getSubSprite("milk")->setEnabled(true); });
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZuFramework/toolkit/QoActionTimeline.h"
#include "ZuFramework/toolkit/QoLayer.h"
#include "engine/core/Json.h"

namespace pellora {

class Label;
class ParticleSystem;
class QoButton;
class QoScrollLayer;
class QoSkeletonAnimation;
class QoSprite;
class QoSpriteImageView;
class TileMap;
struct PreloadJsonResourceInfo;

enum class JsonNodeType {
    Unknown,
    Layer,
    Sprite,
    Button,
    Label,
    Skeleton,
    BitmapLabel,
    ScrollView,
    ListView,
    PageView,
    ImageView,
    Particle,
    NestedLayout,
    TileMap,
};

class QoLayerJson : public QoLayer {
public:
    using TimelineCallback = std::function<void(QoActionTimeline*)>;
    enum class ClickEffect { None, Default, Unchanged };

    /// The action tag of every playing clip, until its caller gives it another.
    static constexpr int kTimelineTag = 32019;

    /// Reads either generation of the format. Null, and a line in the log, for a missing or broken file.
    static QoLayerJson* create(const std::string& file);
    /// False for the absent document, of a file that was refused as it was read.
    virtual bool initFromJson(const Json& document, const std::string& file);
    bool initFromJsonFile(const std::string& file);
    const std::string& getJsonFileName() const { return jsonFileName_; }
    std::string getSourceFile() const override { return jsonFileName_; }
    /// Puts the layout's middle in the middle of the window, whatever its shape: the layouts are made for the design
    /// size, whose middle lies elsewhere on a wider or a narrower screen.
    void centreInWindow();
    /// False for a nested layout whose file could not be read: it is kept, empty, where the file would have been.
    bool isComplete() const { return complete_; }
    /// The files of a skeleton node that could not be made, for a message that names them; empty for any other key.
    std::string getUnmadeSkeletonFiles(std::string_view key) const;

    // ---- Named nodes. The first of a name in the file's order is found, wherever it has been moved, while it lives.
    // A name that the file lacks, or gives to a node of another kind, is a `BrokenInstall` naming the file and the
    // name: the getters never give null, bar for a node that the game has let die.

    Node* getSubNode(std::string_view key) const;
    QoBase* getSubBase(std::string_view key) const;
    QoSprite* getSubSprite(std::string_view key) const;
    QoSpriteImageView* getSubImageView(std::string_view key) const;
    QoLayer* getSubLayer(std::string_view key) const;
    QoButton* getSubButton(std::string_view key) const;
    Label* getSubLabel(std::string_view key) const;
    QoSkeletonAnimation* getSubSkeleton(std::string_view key) const;
    QoScrollLayer* getSubScrollLayer(std::string_view key) const;
    ParticleSystem* getSubParticle(std::string_view key) const;
    QoLayerJson* getSubLayerJson(std::string_view key) const;
    TileMap* getSubTMXTiledMap(std::string_view key) const;

    /// For a node that the game goes on without: whether it is there, and a line in the log when the file lacks it,
    /// unless its own files have been named already.
    bool expectSubNode(std::string_view key) const;
    /// These report nothing: they are for nodes that a layout may do without.
    bool hasSubNode(std::string_view key) const { return findSubNode(key) != nullptr; }
    template <class T = Node>
    T* findSubNode(std::string_view key) const {
        return dynamic_cast<T*>(getSubNodeByIndex(getSubNodeIndexByKey(key)));
    }
    /// The living nodes of that kind whose names begin with `prefix`, in the file's order.
    template <class T = Node>
    std::vector<T*> findSubNodes(std::string_view prefix) const {
        std::vector<T*> found;
        for (const SubNode& entry : subNodes_) {
            T* node = entry.key.starts_with(prefix) ? dynamic_cast<T*>(entry.node.get()) : nullptr;
            if (node) found.push_back(node);
        }
        return found;
    }

    int getSubNodeCount() const { return static_cast<int>(subNodes_.size()); }
    /// -1 for an absent name.
    int getSubNodeIndexByKey(std::string_view key) const;
    Node* getSubNodeByIndex(int index) const;
    const std::string& getSubKeyByIndex(int index) const { return subNodes_.at(index).key; }
    std::optional<std::string> getSubKeyByNode(const Node* node) const;

    QoBase* setSubNodeOnClick(std::string_view key, TouchCallback callback, ClickEffect effect = ClickEffect::Unchanged,
                              int touchPriority = 0, bool swallow = true);
    /// These two change only the names, not the tree.
    void addSubNode(std::string key, Node* node);
    void setSubNode(std::string key, Node* node);
    /// `node` takes the old one's name and place in the tree; with `copyProperties` its position and look too.
    void replaceSubNode(std::string_view key, Node* node, bool copyProperties = true);
    void removeSubNode(std::string_view key, bool cleanup = true);

    // ---- Clips. A play answers the running clone of the timeline, or null when the layout has none. `stopOthers`
    // first stops the other clips and the animated nodes' own actions; a `target` is driven by every track in place of
    // the layout's nodes; `started` gets the clone before it plays. A clip that the file lacks is a `BrokenInstall`
    // naming the file and the clip, as a missing node is.

    virtual QoActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, Node* target = nullptr,
                                               const TimelineCallback& started = {}) = 0;
    /// Every track plays, also those of other clips, which show their first or last value.
    virtual QoActionTimeline* playAnimation(std::string_view name, bool stopOthers = false, bool loop = false,
                                            Node* target = nullptr, const TimelineCallback& started = {}) = 0;
    /// Only the tracks whose keys reach into the clip or span it.
    virtual QoActionTimeline* playAnimationOnly(std::string_view name, bool stopOthers = false, bool loop = false,
                                                Node* target = nullptr, const TimelineCallback& started = {});
    /// Only the keys inside the clip.
    virtual QoActionTimeline* playAnimationFramesOnly(std::string_view name, bool stopOthers = false, bool loop = false,
                                                      Node* target = nullptr, const TimelineCallback& started = {});
    /// Plays the clip's keys on `target`, with positions taken as offsets from where it stands.
    virtual QoActionTimeline* playAnimationRelative(Node* target, std::string_view name, bool stopTargetActions = false,
                                                    bool loop = false, const TimelineCallback& started = {});
    /// Stops the clips that run on the layout itself and still have `kTimelineTag`.
    virtual void stopAllAnimation() = 0;
    /// Seconds; an empty name is the whole timeline.
    virtual float getAnimationDuration(std::string_view name) const = 0;
    /// Reports nothing.
    virtual bool hasAnimation(std::string_view name) const = 0;
    /// The stored timeline, which stands at frame 0 and never runs.
    virtual QoActionTimeline* getActionTimeline() const { return nullptr; }

    // Short forms that leave the other clips running. `done` is called at the last frame.
    QoActionTimeline* playOnlyThen(std::string_view name, std::function<void()> done);
    QoActionTimeline* playFramesThen(std::string_view name, std::function<void()> done);
    QoActionTimeline* loopOnly(std::string_view name) { return playAnimationOnly(name, false, true); }
    QoActionTimeline* loopFrames(std::string_view name) { return playAnimationFramesOnly(name, false, true); }
    /// Puts the clip that runs under this tag, if any, back on its first frame and stops it.
    void rewindAndStopByTag(int tag);

    // ---- Documents. These touch no node, so the preloader's workers may call them.

    static std::string readJsonFileData(const std::string& file);
    /// Absent, and reported as missing, when the file cannot be read or parsed.
    static Json readJsonFromFile(const std::string& file);
    static void disposeJson(Json& document) { document = {}; }
    static bool isJson1x(const Json& document) { return static_cast<bool>(document["widgetTree"]); }
    static const Json* Json_getItemAt(const Json& object, int index);
    static bool Json_getBool(const Json& object, std::string_view key, bool fallback);
    /// Adds the pictures, skeletons and nested layouts that a layout file of either generation needs.
    static void scanForPreload(const std::string& file, PreloadJsonResourceInfo& result);

protected:
    /// `flag` asks a scrolling kind for a row instead of a column. Null for a kind that this reader does not know.
    virtual Node* createJsonNodeByType(const std::string& key, JsonNodeType kind, const std::string& file = {},
                                       const std::string& file2 = {}, bool flag = false);
    /// Called once a node has its options and its children.
    virtual void readJsonNodeCompleted(const std::string& /*key*/, Node* /*node*/) {}

    /// Lets the node's colour and opacity reach its children, and hands it back.
    static Node* cascading(Node* node);
    /// A `BrokenInstall` naming the file and the clip unless `found`.
    void requireClip(std::string_view name, bool found) const;
    /// Reports a file as no usable layout, and why when that is known, and answers false.
    static bool refuse(const std::string& file, std::string_view reason = {});
    /// Runs `read`, which walks the file's document, and refuses the file when it meets an item that it cannot take.
    static bool readTree(const std::string& file, const std::function<void()>& read);
    /// Drops the nodes and names that a reading made.
    void clearTree();

private:
    struct SubNode {
        std::string key;
        WeakPtr<Node> node;
    };

    template <class T>
    T* require(std::string_view key) const;

    std::string jsonFileName_;
    std::vector<SubNode> subNodes_;
    std::map<std::string, std::string, std::less<>> unmadeSkeletons_;
    bool complete_ = true;
};

}
