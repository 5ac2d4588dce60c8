// A model's file, as docs/formats.md describes it: rigid meshes, and animations that move and turn them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/model/Draw3D.h"

namespace pellora {

struct Model {
    struct Mesh {
        std::string name;
        bool visible = true;
        std::vector<MeshVertex> vertices;
        std::vector<std::uint16_t> triangles;
    };

    struct Key {
        float time = 0;
        Vec3 position{0};
        /// Degrees about x, then y, then z.
        Vec3 rotation{0};
    };

    struct Animation {
        /// The named mesh's place in the model at that time; nothing for a mesh that the animation leaves alone.
        std::optional<Mat4> getPose(const std::string& mesh, float time) const;

        std::string name;
        float duration = 0;
        /// By mesh name; in order of time, and never empty.
        std::map<std::string, std::vector<Key>> keys;
    };

    /// Nothing, and a line in the log, when the file is missing or breaks a rule.
    static std::optional<Model> read(const std::string& file);

    /// "" stands for the first. Null when there is none.
    const Animation* findAnimation(const std::string& name) const;

    /// A picture's file, or "".
    std::string texture;
    std::vector<Mesh> meshes;
    std::vector<Animation> animations;
};

}
