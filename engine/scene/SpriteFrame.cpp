/*
 * Reads a sheet's property list into named frames that share one texture, and hands them out by
 * name. Loading finds the list, then the picture, and only then makes frames, so a failure at
 * either adds none. The frames hold references to their sheet, and clearing out unused ones relies
 * on counting exactly those.
 */
#include "engine/scene/SpriteFrame.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace pellora {
namespace {

/// "{{x, y}, {width, height}}"
Rect parseRect(std::string_view text) {
    // For "{{2, 4}, {30, 50}}" the last opening brace is at 9 and the first closing one at 6,
    // which yields "{2, 4}" and "{30, 50}". Text without a second opening brace gives an empty
    // rectangle.
    const size_t second = text.rfind('{');
    if (second == std::string_view::npos || second == 0) return {};
    const Vec2 origin = parsePoint(text.substr(1, text.find('}'))).value_or(Vec2{});
    const Vec2 size = parsePoint(text.substr(second, text.find('}', second) - second + 1)).value_or(Vec2{});
    return {origin.x, origin.y, size.x, size.y};
}

SpriteFrame* readFrame(const Value& entry, Texture* sheet) {
    auto* frame = make<SpriteFrame>();
    frame->texture = sheet;
    frame->rect = parseRect(entry["frame"].asString());
    frame->rotated = entry["rotated"].asBool();
    frame->offset = parsePoint(entry["offset"].asString()).value_or(Vec2{});
    const Vec2 untrimmed = parsePoint(entry["sourceSize"].asString()).value_or(Vec2{});
    // A list that gives no source size describes an untrimmed picture, whose margins come out as 0
    // unless it has an offset.
    frame->originalSize = entry["sourceSize"] ? Size{untrimmed.x, untrimmed.y} : frame->rect.size();
    return frame;
}

std::optional<std::string> sheetOf(const Value& list, const std::string& listFile) {
    const std::string named = list["metadata"]["textureFileName"].asString();
    // "ui/icons.plist" leads to "ui/icons.png".
    if (named.empty()) return std::filesystem::path(listFile).replace_extension(".png").string();
    auto sheet = Files::siblingOf(listFile, named);
    if (!sheet) logMissing("plist", listFile);
    return sheet;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& listFile, const std::string& imageFile) {
    const Value list = readPropertyList(listFile);
    if (!list) return;
    const auto sheetFile = imageFile.empty() ? sheetOf(list, listFile) : imageFile;
    auto* sheet = sheetFile ? TextureCache::instance().addImage(*sheetFile) : nullptr;
    if (!sheet) return;
    // A name that is already taken keeps its first frame, so reading a list again does not replace
    // frames in use.
    for (const Value& entry : list["frames"]) frames_.try_emplace(entry.getKey(), readFrame(entry, sheet));
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::unordered_map<Texture*, int> framesOfSheet;
    for (const auto& [name, frame] : frames_) ++framesOfSheet[frame->texture];
    std::erase_if(frames_, [&](const auto& entry) {
        Texture* sheet = entry.second->texture;
        // A sheet with 3 frames that nothing else holds has a count of 4, which is not above 3 +
        // 1, so it goes; one sprite makes it 5 and it stays. The frames are counted beforehand
        // because erasing them can lower the reference count. That only keeps the test true, so a
        // sheet's frames go or stay together.
        return sheet->getReferenceCount() <= framesOfSheet[sheet] + 1;  // one more is the texture cache's
    });
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto entry = frames_.find(name);
    if (entry != frames_.end()) return entry->second;
    logMissing("sprite frame", name);
    return nullptr;
}

}  // namespace pellora
