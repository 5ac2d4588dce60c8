// Turns a skeleton's JSON into its data, and checks everything that playing and drawing take for granted.
#include <algorithm>
#include <array>
#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/core/StrictJson.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace pellora {
namespace {

using strict::require;
using Timeline = Animation::Timeline;

/// Far more than any skeleton has of each (tens of bones, slots and animations): this bounds the work of finding
/// an item by its name.
constexpr std::size_t kMostNamed = 1'000;
/// In seconds: no animation lasts longer, so that one played once comes to its end.
constexpr strict::Range kTime{0, 3'600};

/// In the order of `Timeline::Type`.
constexpr std::array<std::string_view, 6> kTimelineTypes{"position", "rotation",   "scale",
                                                         "color",    "attachment", "event"};

// Compares `name` with each item, or with what `nameOf` takes from it, and gives the place of the
// first match. An unknown name is refused, so a returned index is valid for `items`.
template <class Items, class Name = std::identity>
std::size_t indexOf(const Items& items, std::string_view name, Name nameOf = {}) {
    const auto found = std::ranges::find(items, name, nameOf);
    require(found != items.end(), name, "not defined");
    return static_cast<std::size_t>(found - items.begin());
}

// The caller adds the new item only after this returns, so the item is not compared with itself.
template <class Item>
std::string readNewName(const Json& json, const std::vector<Item>& earlier) {
    std::string name = strict::text(json, "name");
    require(std::ranges::count(earlier, name, &Item::name) == 0, name, "defined twice");
    return name;
}

Animation::Ease readEase(const Json& json) {
    using enum Animation::Ease::Type;
    // A missing ease counts as "linear", and both give the default `Ease`.
    if (!json || json.asString() == "linear") return {};
    if (json.asString() == "step") return {.type = Step};
    const auto curve = strict::vector<glm::vec4>(json, "ease");
    // The numbers are x, y, x, y of two control points. Only x is bounded, so that time cannot run
    // back along the curve; y is free to overshoot. So 0.3, -0.5, 0.7, 1.5 is accepted, and a
    // first number of 1.2 is not.
    require(std::min(curve[0], curve[2]) >= 0 && std::max(curve[0], curve[2]) <= 1, "ease", "an x outside 0 to 1");
    return {Bezier, {curve[0], curve[1]}, {curve[2], curve[3]}};
}

// Fills the data section by section, turning names into indices and pointers as it goes. A broken
// rule ends the whole read with a `Refusal`, which leaves the data half filled;
// `SkeletonData::read` then drops it.
class Reader {
public:
    Reader(SkeletonData& data, float scale) : data_(data), scale_(scale) {}

    void read(const Json& root) {
        // The order of the sections matters, since each name is looked up in what has been read so
        // far. A bone is added after it is read, so it cannot name itself or a later bone as its
        // parent, and `updateWorldTransforms` relies on that.
        for (const Json& bone : strict::list(root, "bones", kMostNamed)) data_.bones.push_back(readBone(bone));
        require(!data_.bones.empty(), "bones", "none");
        for (const Json& skin : strict::list(root, "skins", kMostNamed)) {
            require(skin.isString(), "skins", "not a text");
            // These follow the "default" that the list begins with, so the default skin keeps
            // index 0. They must all be known before the slots, which make room for each skin.
            data_.skins.push_back(skin.asString());
        }
        for (const Json& slot : strict::list(root, "slots", kMostNamed)) data_.slots.push_back(readSlot(slot));
        for (const Json& attachment : strict::list(root, "attachments", kMostNamed)) addAttachment(attachment);
        for (const Json& animation : strict::list(root, "animations", kMostNamed)) {
            data_.animations.push_back(readAnimation(animation));
        }
    }

private:
    std::size_t findBone(const Json& json, std::string_view key) const {
        return indexOf(data_.bones, strict::text(json, key), &BoneData::name);
    }

    std::size_t findSlot(const Json& json) const {
        return indexOf(data_.slots, strict::text(json, "slot"), &SlotData::name);
    }

    // The region's name falls back to the attachment's own. The reference points into the atlas,
    // which the data shares, so attachments may keep its address for as long as the data lives.
    const AtlasRegion& findRegion(const Json& json) const {
        const std::string name = strict::text(json, "region", strict::text(json, "name"));
        const AtlasRegion* region = data_.atlas->findRegion(name);
        require(region != nullptr, name, "not in the atlas");
        return *region;
    }

    Placement readPlacement(const Json& json) const {
        // Only lengths are scaled: at a `scale_` of 0.5, x 100 becomes 50, while the rotation and
        // the bone's own scale stay as written.
        return {Vec2(strict::number(json, "x", 0), strict::number(json, "y", 0)) * scale_,
                strict::number(json, "rotation", 0),
                {strict::number(json, "scaleX", 1), strict::number(json, "scaleY", 1)}};
    }

    BoneData readBone(const Json& json) const {
        BoneData bone{readNewName(json, data_.bones), std::nullopt, readPlacement(json)};
        // The first bone may do without a parent, and naming one fails as there is none yet to
        // find. Each later bone must name one, so the root is the first bone and the only one.
        if (!data_.bones.empty() || json["parent"]) bone.parent = findBone(json, "parent");
        return bone;
    }

    SlotData readSlot(const Json& json) const {
        SlotData slot;
        slot.name = readNewName(json, data_.slots);
        slot.bone = findBone(json, "bone");
        // Not checked against the attachments, which are read later. A name that no skin has shows
        // nothing in the setup pose.
        slot.attachment = strict::text(json, "attachment", "");
        // Drawing multiplies bytes by these values, so they must not leave 0 to 1.
        if (json["color"]) slot.color = glm::clamp(strict::vector<glm::vec4>(json["color"], "color"), 0.f, 1.f);
        // One map for each skin, even if it stays empty, because `Skeleton` indexes this list by
        // skin without a check.
        slot.skins.resize(data_.skins.size());
        return slot;
    }

    void addAttachment(const Json& json) {
        const std::string name = strict::text(json, "name");
        const std::string type = strict::text(json, "type", "region");
        // Must come before the choice below, where whatever is neither a region nor a mesh is read
        // as a polygon.
        require(type == "region" || type == "mesh" || type == "polygon", type, "not a type of attachment");
        Attachment attachment = type == "region" ? readRegion(json)
                                : type == "mesh" ? readMesh(json)
                                                 : readPolygon(json);
        attachment.name = name;

        auto& skin = data_.slots[findSlot(json)].skins[indexOf(data_.skins, strict::text(json, "skin", "default"))];
        // A name has to be unique only within one slot and skin. The same name in another skin is
        // what lets `setSkin` swap one picture for the other.
        require(skin.emplace(name, std::move(attachment)).second, name, "defined twice");
    }

    Attachment readRegion(const Json& json) const {
        const AtlasRegion& region = findRegion(json);
        // Width and height default to the untrimmed picture in pixels and are scaled either way:
        // 80 by 40 at a `scale_` of 0.5 gives 40 by 20.
        const Size size{strict::number(json, "width", region.original.width) * scale_,
                        strict::number(json, "height", region.original.height) * scale_};
        return Attachment::makeRegion({}, region, readPlacement(json), size);
    }

    Attachment readMesh(const Json& json) const {
        Attachment mesh;
        mesh.type = Attachment::Type::Mesh;
        mesh.region = &findRegion(json);
        for (const Json& item : strict::list(json, "vertices")) {
            const auto vertex = strict::vector<glm::vec4>(item, "vertices");
            // A vertex is x, y, u, v; the first two are lengths and get scaled, the uv does not.
            mesh.points.push_back(Vec2(vertex) * scale_);
            mesh.uvs.emplace_back(vertex[2], vertex[3]);
        }
        // Comes after the loop, as it needs the final number of points.
        mesh.triangles = strict::triangles(json, mesh.points.size());
        return mesh;
    }

    Attachment readPolygon(const Json& json) const {
        Attachment polygon;
        polygon.type = Attachment::Type::Polygon;
        for (const Json& point : strict::list(json, "points")) {
            polygon.points.push_back(strict::vector<Vec2>(point, "points") * scale_);
        }
        // `Slot::polygonContains` takes the last point without asking whether there is one.
        require(polygon.points.size() >= 3, "points", "fewer than three");
        return polygon;
    }

    Animation readAnimation(const Json& json) const {
        Animation animation;
        animation.name = readNewName(json, data_.animations);
        animation.duration = strict::number(json, "duration", kTime, 0);
        for (const Json& item : strict::list(json, "timelines", kMostNamed)) {
            const Timeline& timeline = animation.timelines.emplace_back(readTimeline(item));
            // The duration covers the last key of each timeline: 1 second with a key at 1.5
            // becomes 1.5. Both numbers are held to `kTime`, so the result is too. `readTimeline`
            // refuses an empty list of keys, so there is a last one.
            animation.duration = std::max(animation.duration, timeline.keys.back().time);
            if (timeline.type == Timeline::Type::Event) {
                animation.events.insert(animation.events.end(), timeline.keys.begin(), timeline.keys.end());
            }
        }
        // Events from several timelines end up in one list. The sort is stable, so those at the
        // same time keep the order of the file.
        std::ranges::stable_sort(animation.events, {}, &Animation::Key::time);
        return animation;
    }

    Timeline readTimeline(const Json& json) const {
        using enum Timeline::Type;
        Timeline timeline;
        // The position in the table is the enum's value, so "scale", at index 2, becomes the type
        // whose value is 2. A change to either order must be made in both.
        timeline.type = static_cast<Timeline::Type>(indexOf(kTimelineTypes, strict::text(json, "type")));
        // `target` is an index into the slots for these two types and into the bones for the rest,
        // except events, which have none.
        if (timeline.type == Color || timeline.type == Attachment) {
            timeline.target = findSlot(json);
        } else if (timeline.type != Event) {
            timeline.target = findBone(json, "bone");
        }
        for (const Json& key : strict::list(json, "keys")) timeline.keys.push_back(readKey(key, timeline.type));
        require(!timeline.keys.empty(), "keys", "none");
        // Keys at the same time are allowed. The order makes the last key the latest, which
        // `readAnimation` uses for the duration.
        require(std::ranges::is_sorted(timeline.keys, {}, &Animation::Key::time), "keys", "not in order of time");
        return timeline;
    }

    Animation::Key readKey(const Json& json, Timeline::Type type) const {
        using enum Timeline::Type;
        Animation::Key key;
        key.time = strict::number(json, "time", kTime);
        key.ease = readEase(json["ease"]);
        switch (type) {
            // Positions are the only key values that are lengths, so they alone are scaled. Types
            // with fewer than four numbers fill `value` from x on.
            case Position: key.value = {strict::vector<Vec2>(json["value"], "value") * scale_, 0, 0}; break;
            case Rotation: key.value.x = strict::number(json, "value"); break;
            case Scale: key.value = {strict::vector<Vec2>(json["value"], "value"), 0, 0}; break;
            case Color: key.value = strict::vector<glm::vec4>(json["value"], "value"); break;
            // Attachment and event keys both carry a name instead of a value.
            case Attachment:
            case Event: key.name = strict::text(json, "name"); break;
        }
        if (json["text"]) key.text = strict::text(json, "text");
        return key;
    }

    SkeletonData& data_;
    float scale_;
};

}

std::shared_ptr<SkeletonData> SkeletonData::read(const std::string& file, std::shared_ptr<Atlas> atlas, float scale,
                                                 std::string& error) {
    auto data = std::make_shared<SkeletonData>();
    // Set before the reader runs, because it looks up regions through `data->atlas`.
    data->atlas = std::move(atlas);
    data->file = file;
    try {
        // Opening the document is inside the try as well, so its refusals are logged and returned
        // in the same way. `error` is written only on failure, and other exceptions pass through
        // to the caller.
        Reader(*data, scale).read(strict::document(file));
    } catch (const strict::Refusal& refusal) {
        error = refusal.what();
        logMissing("skeleton", file + " (" + error + ")");
        return nullptr;
    }
    return data;
}

}
