/*
 * Reads a model's file into meshes and animation tracks, and works out where a mesh stands at a
 * given time. The readers refuse bad data by throwing, and the one catch in `read` turns that into
 * a log line and no model, so a half-read model never gets out. Tracks are checked for order as
 * they are read, because `getPose` searches them by time.
 */
#include "engine/model/Model.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/StrictJson.h"

namespace pellora {
namespace {

Model::Mesh readMesh(const Json& json) {
    Model::Mesh mesh;
    mesh.name = strict::text(json, "name");
    mesh.visible = json["visible"].asBool(true);
    for (const Json& item : strict::list(json, "vertices")) {
        float vertex[5];
        strict::fill(vertex, item, "vertices");
        mesh.vertices.push_back({{vertex[0], vertex[1], vertex[2]}, {vertex[3], vertex[4]}});
    }
    mesh.triangles = strict::triangles(json, mesh.vertices.size());
    return mesh;
}

Vec3 readVec3(const Json& json, std::string_view key) {
    // A key that leaves out its position or rotation gets zeros, not the value of the key before
    // it.
    return json[key] ? strict::vector<Vec3>(json[key], key) : Vec3(0);
}

Model::Animation readAnimation(const Json& json) {
    Model::Animation animation;
    animation.name = strict::text(json, "name");
    for (const Json& item : strict::list(json, "keys")) {
        const Model::Key key{strict::number(item, "time"), readVec3(item, "position"), readVec3(item, "rotation")};
        auto& keys = animation.keys[strict::text(item, "mesh")];
        // Equal times are allowed and make a jump. The list just created for a new mesh is empty,
        // so `back` must not be asked first.
        strict::require(keys.empty() || keys.back().time <= key.time, "keys", "not in order of time");
        keys.push_back(key);
        animation.duration = std::max(animation.duration, key.time);
    }
    return animation;
}

}

std::optional<Mat4> Model::Animation::getPose(const std::string& mesh, float time) const {
    const auto found = keys.find(mesh);
    if (found == keys.end()) return std::nullopt;
    const std::vector<Key>& track = found->second;
    // The first key later than `time`. With keys at 0, 1, 1 and 3, time 2 lies halfway between the
    // second key at 1 and the one at 3. Before the first key or after the last, both ends are the
    // same key, and the pose holds still.
    const auto next = std::ranges::upper_bound(track, time, {}, &Key::time);
    const Key& from = next == track.begin() ? *next : *std::prev(next);
    const Key& to = next == track.end() ? from : *next;
    const float progress = &from == &to ? 0 : (time - from.time) / (to.time - from.time);

    // The angles are mixed before they become a quaternion, so going from 0 to 350 degrees turns
    // the long way round.
    const glm::quat turn(glm::radians(glm::mix(from.rotation, to.rotation, progress)));
    return glm::translate(Mat4(1), glm::mix(from.position, to.position, progress)) * glm::mat4_cast(turn);
}

std::optional<Model> Model::read(const std::string& file) {
    try {
        const Json root = strict::document(file);
        Model model;
        if (root["texture"]) {
            auto texture = Files::siblingOf(file, strict::text(root, "texture"));
            strict::require(texture.has_value(), "texture", "outside the model's folder");
            model.texture = std::move(*texture);
        }
        for (const Json& mesh : strict::list(root, "meshes")) model.meshes.push_back(readMesh(mesh));
        for (const Json& item : strict::list(root, "animations")) model.animations.push_back(readAnimation(item));
        return model;
    } catch (const strict::Refusal& refusal) {
        logMissing("model", file + " (" + refusal.what() + ")");
        return std::nullopt;
    }
}

const Model::Animation* Model::findAnimation(const std::string& name) const {
    const auto found = name.empty() ? animations.begin() : std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}
