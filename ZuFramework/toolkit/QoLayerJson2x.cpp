// The walk over a layout file's tree, and the format's value objects.
#include "ZuFramework/toolkit/QoLayerJson2x.h"

#include <array>
#include <cmath>

#include "ZuFramework/toolkit/QoLayoutReading.h"
#include "ZuFramework/toolkit/QoSpriteImageView.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TileMap.h"

namespace pellora {
namespace {

using Kind = JsonNodeType;

// Builds a node tree from a layout document, depth first, with the layout itself as the root.
// initFromJson refuses a document without a root object, reads the tree and then its timeline, and
// sets the timeline to frame 0. For each object the options are read first, because they settle
// which node is used, and then its children are read and added to that node. A nested layout comes
// back into initFromJson for its own file, and the chain of OpenFile records finds a file that
// contains itself. The parseJson functions turn the format's value objects into engine values for
// the option readers.
constexpr auto kKinds = std::to_array<layout::Named<Kind>>({
    {"SpriteObjectData", Kind::Sprite},
    {"ZuSpriteObjectData", Kind::Sprite},
    {"ImageViewObjectData", Kind::ImageView},
    {"PanelObjectData", Kind::Layer},
    {"LayerObjectData", Kind::Layer},
    {"SingleNodeObjectData", Kind::Layer},
    {"ZuKobrelObjectData", Kind::Skeleton},
    {"ButtonObjectData", Kind::Button},
    {"TextObjectData", Kind::Label},
    {"TextBMFontObjectData", Kind::BitmapLabel},
    {"ListViewObjectData", Kind::ListView},
    {"ScrollViewObjectData", Kind::ScrollView},
    {"PageViewObjectData", Kind::PageView},
    {"ParticleObjectData", Kind::Particle},
    {"ProjectNodeObjectData", Kind::NestedLayout},
    {"GameMapObjectData", Kind::TileMap},
});

// Children get the orders 10, 20, 30 and so on, which leaves nine free places between two
// neighbours.
constexpr int kChildZOrderStep = 10;

// These kinds need something from the object, such as a file or a scroll direction, before their
// node can be made. createAndReadJsonNode passes null for them, and their option readers make the
// node. A nested layout is not among them: it is made empty and loads its file later.
bool isMadeByItsReader(Kind kind) {
    return kind == Kind::Skeleton || kind == Kind::Particle || kind == Kind::TileMap || layout::isScrollKind(kind);
}

// A file that is being read right now. They form a chain, from the innermost nested layout outward.
class OpenFile {
public:
    // Links this record in as the innermost and walks outward over the files still open. When
    // a.json holds b.json, which holds a.json again, the second record of a.json marks itself and
    // the first one, but not b.json. The inner reading is then refused at once, and the outer one
    // sees its mark when the walk comes back. The name is kept by reference, so the string must
    // outlive the record.
    explicit OpenFile(const std::string& name) : name_(name), outer_(std::exchange(innermost_, this)) {
        for (OpenFile* open = outer_; open; open = open->outer_) {
            if (open->name_ == name_) nestsItself_ = open->nestsItself_ = true;
        }
    }
    // Records must end in the reverse order of their making. As a local variable each one does,
    // also when an exception leaves the reading.
    ~OpenFile() { innermost_ = outer_; }

    bool nestsItself() const { return nestsItself_; }

private:
    // One chain serves all layouts, so that a nested layout finds the files of those around it. It
    // has no lock, so layouts must be read on one thread at a time.
    static inline OpenFile* innermost_ = nullptr;

    const std::string& name_;
    OpenFile* outer_;
    bool nestsItself_ = false;
};

}

QoLayerJson2x* QoLayerJson2x::create(const std::string& file) {
    auto* layout = make<QoLayerJson2x>();
    return layout->initFromJsonFile(file) ? layout : nullptr;
}

bool QoLayerJson2x::initFromJson(const Json& document, const std::string& file) {
    if (!QoLayerJson::initFromJson(document, file)) return false;
    // Dropped before anything can be refused below, so that a second reading that fails does not
    // keep the timeline of the earlier tree.
    timeline_ = nullptr;
    const Json& content = document["Content"]["Content"];
    const Json& root = content["ObjectData"];

    OpenFile open(file);
    if (!root.isObject() || open.nestsItself()) return refuse(file);
    const bool read = readTree(file, [&] {
        readJsonNode(root, this);
        // A nested file may have marked this one during the walk. The layout is then refused
        // below, so its timeline is not made.
        if (!open.nestsItself()) timeline_ = QoActionTimeline::createActionTimeline(content);
    });
    if (!read) clearTree();
    if (!read || open.nestsItself()) return false;

    if (timeline_) {
        timeline_->setTag(kTimelineTag);
        timeline_->gotoFrame(this, 0);
    }
    return true;
}

Node* QoLayerJson2x::createJsonNodeByType(const std::string& key, Kind kind, const std::string& file,
                                          const std::string& file2, bool flag) {
    switch (kind) {
        case Kind::ImageView: return cascading(QoSpriteImageView::create());
        case Kind::Particle: return cascading(ParticleSystem::create(file));
        case Kind::NestedLayout: return cascading(make<QoLayerJson2x>());
        case Kind::TileMap: return cascading(TileMap::create(file));
        default: return cascading(QoLayerJson::createJsonNodeByType(key, kind, file, file2, flag));
    }
}

Node* QoLayerJson2x::createAndReadJsonNode(const Json& object) {
    const Kind kind = getJsonNodeType(layout::group(object));
    if (kind == Kind::Unknown) return nullptr;

    const std::string key = layout::text(layout::required(object, "Name"));
    // The node that comes back may differ from the one passed in, or be null, so only the answer
    // is used from here on. The completed call runs when the node has its children, but before it
    // is added to its own parent.
    Node* node = readJsonNode(object, isMadeByItsReader(kind) ? nullptr : createJsonNodeByType(key, kind));
    if (node) readJsonNodeCompleted(key, node);
    return node;
}

Node* QoLayerJson2x::readJsonNode(const Json& object, Node* node) {
    const Kind kind = getJsonNodeType(object);
    // The root is the layout itself: it can only take a layer's options.
    if (node != this || kind == Kind::Layer) node = readJsonNodeOptions(object, node, kind);
    if (!node) return nullptr;

    int zOrder = 0;
    for (const Json& childObject : layout::list(object["Children"])) {
        Node* child = createAndReadJsonNode(childObject);
        if (!child) continue;
        // The order is raised only here, so a child that was dropped uses up no number.
        node->addChild(child, zOrder += kChildZOrderStep);
        // Saved only now, when the child has its options and its own children and stands in its
        // parent.
        if (QoBase* base = QoBase::convertToQoBase(child)) base->saveCurrentProperties();
        layout::buildScrollContent(child);
    }
    // The list can be fitted only after the loop, when all its items are in.
    if (kind == Kind::ListView) layout::fitListView(node);
    return node;
}

Node* QoLayerJson2x::readJsonNodeOptions(const Json& object, Node* node, Kind kind) {
    const std::string key = layout::text(layout::required(object, "Name"));
    node = readKindOptions(object, node, kind, key);
    if (!node) return nullptr;

    node->setName(key);
    readJsonNodeOptionsGeneral(object, node, kind);
    // The root is not registered as a sub node of itself. A nested layout is registered here under
    // the name from the outer file, while the nodes inside it register with the nested layout.
    if (node != this) addSubNode(key, node);
    return node;
}

Node* QoLayerJson2x::readKindOptions(const Json& object, Node* node, Kind kind, const std::string& key) {
    switch (kind) {
        case Kind::Layer: return readJsonNodeOptionsLayer(object, node);
        case Kind::Sprite: return readJsonNodeOptionsSprite(object, node);
        case Kind::Button: return readJsonNodeOptionsButton(object, node);
        case Kind::Label: return readJsonNodeOptionsLabel(object, node);
        case Kind::Skeleton: return readJsonNodeOptionsKobrel(object, key);
        case Kind::BitmapLabel: return readJsonNodeOptionsBMFont(object, node);
        case Kind::ScrollView:
        case Kind::ListView:
        case Kind::PageView: return readJsonNodeOptionsScrollLayer(object, key, kind);
        case Kind::ImageView: return readJsonNodeOptionsImageView(object, node);
        case Kind::Particle: return readJsonNodeOptionsParticle(object, key);
        case Kind::NestedLayout: return readJsonNodeOptionsLayerJson(object, node);
        case Kind::TileMap: return readJsonNodeOptionsTMXTiledMap(object, key);
        case Kind::Unknown: break;
    }
    return nullptr;
}

// An object without a ctype is refused, while a ctype that the table does not know gives Unknown,
// and createAndReadJsonNode then skips it with its subtree.
Kind QoLayerJson2x::getJsonNodeType(const Json& object) {
    return layout::lookUp(kKinds, layout::required(object, "ctype"), Kind::Unknown);
}

std::string QoLayerJson2x::atlasFileOf(const std::string& skeletonFile) {
    return QoUtils::replace(skeletonFile, ".json", ".atlas");
}

float QoLayerJson2x::parseJsonNumber(const Json& number, float fallback) {
    // One step away from zero first: the float nearest to 0.53 lies just below it, and must not be cut to 0.52.
    const float value = layout::number(number, fallback);
    // Doubling the value keeps its sign, so the step goes away from zero on both sides, and 0
    // stays 0. The cut goes toward zero: 0.537 becomes 0.53 and -0.537 becomes -0.53.
    return static_cast<float>(std::trunc(std::nextafter(value, value * 2) * 100.0) / 100);
}

std::string QoLayerJson2x::parseJsonFilePath(const Json& file) {
    return layout::group(file) ? layout::text(layout::required(file, "Path")) : std::string();
}

Vec2 QoLayerJson2x::parseJsonPair(const Json& pair, std::string_view x, std::string_view y, float fallback) {
    if (!layout::group(pair)) return Vec2(fallback);
    return {parseJsonNumber(layout::required(pair, x)), parseJsonNumber(layout::required(pair, y))};
}

Vec2 QoLayerJson2x::parseJsonPosition(const Json& point) {
    return parseJsonPair(point, "X", "Y");
}

std::optional<Size> QoLayerJson2x::parseJsonSize(const Json& size) {
    // No value means that the object is absent, which lets a caller tell this from a written size
    // of 0 by 0.
    if (!layout::group(size)) return std::nullopt;
    const Vec2 sides = parseJsonPair(size, "X", "Y");
    return Size{sides.x, sides.y};
}

Vec2 QoLayerJson2x::parseJsonScale(const Json& scale) {
    return parseJsonPair(scale, "ScaleX", "ScaleY", 1);
}

Vec2 QoLayerJson2x::parseJsonAnchorPoint(const Json& anchor) {
    return parseJsonPair(anchor, "ScaleX", "ScaleY");
}

Color QoLayerJson2x::parseJsonColor(const Json& color) {
    if (!layout::group(color)) return kWhite;
    const auto channel = [&](std::string_view key) { return layout::readChannel(layout::required(color, key)); };
    return {channel("R"), channel("G"), channel("B")};
}

BlendFunc QoLayerJson2x::parseJsonBlendFunc(const Json& blend) {
    if (!layout::group(blend)) return kBlendPremultiplied;
    const auto factor = [&](std::string_view key) {
        // The number is taken over as it stands, so the file has to use the numbering of
        // BlendFactor.
        return static_cast<BlendFactor>(layout::whole(layout::required(blend, key)));
    };
    return {factor("Src"), factor("Dst")};
}

TextHAlignment QoLayerJson2x::parseJsonTextHAlignment(const Json& object) {
    const Json& alignment = object["HorizontalAlignmentType"];
    // The default is known by its absence: no key is Left, HT_Center is Center, and any other text
    // is Right. The vertical alignment below works the same way, with Top as its default.
    if (!alignment) return TextHAlignment::Left;
    return layout::text(alignment) == "HT_Center" ? TextHAlignment::Center : TextHAlignment::Right;
}

TextVAlignment QoLayerJson2x::parseJsonTextVAlignment(const Json& object) {
    const Json& alignment = object["VerticalAlignmentType"];
    if (!alignment) return TextVAlignment::Top;
    return layout::text(alignment) == "VT_Center" ? TextVAlignment::Center : TextVAlignment::Bottom;
}

}
