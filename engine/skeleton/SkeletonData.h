// All that a skeleton's files say, shared by every node that shows it: the setup pose, attachments and animations.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Attachment.h"

namespace pellora {

class Atlas;

struct BoneData {
    std::string name;
    /// The index of an earlier bone; the root has none.
    std::optional<std::size_t> parent;
    Placement setup;
};

struct SlotData {
    std::string name;
    std::size_t bone = 0;
    /// The name of what the setup pose shows; empty for nothing.
    std::string attachment;
    glm::vec4 color{1};
    /// For each of the skeleton's skins, this slot's attachments by name.
    std::vector<std::map<std::string, Attachment, std::less<>>> skins;
};

struct SkeletonData {
    static constexpr std::size_t kDefaultSkin = 0;

    /// Reads the JSON that docs/formats.md describes, with its lengths multiplied by `scale`. Safe on any thread.
    /// Null, with the reason in `error` and in the log, when the file is missing or breaks a rule.
    static std::shared_ptr<SkeletonData> read(const std::string& file, std::shared_ptr<Atlas> atlas, float scale,
                                              std::string& error);

    const Animation* findAnimation(std::string_view name) const;
    /// The first key, in any animation, of the event of that name.
    const Animation::Key* findEvent(std::string_view name) const;

    std::vector<BoneData> bones;
    /// Back to front.
    std::vector<SlotData> slots;
    std::vector<std::string> skins{"default"};
    std::vector<Animation> animations;
    std::shared_ptr<Atlas> atlas;
    /// What it was read from, to name it when it lacks a name that the code asks for.
    std::string file;
};

}
