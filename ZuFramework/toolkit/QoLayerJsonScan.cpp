// The preload scans of both layout formats. They run on worker threads: they read the document and ask whether files
// exist, and write only the result that they are given.
#include "ZuFramework/toolkit/QoLayerJson1x.h"
#include "ZuFramework/toolkit/QoLayerJson2x.h"
#include "ZuFramework/toolkit/QoLayerJsonPreload.h"
#include "ZuFramework/toolkit/QoLayoutReading.h"
#include "ZuFramework/utils/QoUtils.h"
#include "engine/core/Files.h"

namespace pellora {
namespace {

// A picture that is named but does not exist is left out without complaint, so it is never asked
// of the texture cache.
void notePicture(const std::string& file, PreloadJsonResourceInfo& result) {
    if (!file.empty() && Files::instance().exists(file)) result.pictures.insert(file);
}

// Takes the font's picture to lie beside it under the same name: "fonts/score.fnt" gives
// "fonts/score.png". A font whose picture is named otherwise adds nothing.
void noteBitmapFont(const std::string& fontFile, PreloadJsonResourceInfo& result) {
    notePicture(QoUtils::replace(fontFile, ".fnt", ".png"), result);
}

// Needs both files named. The atlas pages are added to the pictures here, while the skeleton is
// only noted, with no check that it exists. If a skeleton file turns up again with another atlas,
// the first pairing stays.
void noteSkeleton(const std::string& skeletonFile, const std::string& atlasFile, PreloadJsonResourceInfo& result) {
    if (skeletonFile.empty() || atlasFile.empty()) return;
    if (QoLayerJsonPreload::parseAtlasFile(atlasFile, result)) result.skeletons.emplace(skeletonFile, atlasFile);
}

}

void QoLayerJson2x::parseJsonPreloadRoot(PreloadJsonResourceInfo& result, const Json& document) {
    const Json& content = document["Content"]["Content"];
    parseJsonPreloadNode(content["ObjectData"], result, false);
    // Pictures that a timeline swaps in are named only in its frames, so the walk over the nodes
    // would miss them.
    parseJsonPreloadNodeAnimations(content["Animation"]["Timelines"], result);
}

void QoLayerJson2x::parseJsonPreloadNode(const Json& object, PreloadJsonResourceInfo& result, bool skipFiles) {
    using enum JsonNodeType;
    const JsonNodeType kind = getJsonNodeType(layout::group(object));
    // Returns before the children are reached, so everything below such a sprite or skeleton is
    // left out too. The flags are not looked at on other kinds.
    if ((kind == Sprite || kind == Skeleton) &&
        (layout::flag(object["EditorOnly"]) || layout::flag(object["LayoutOnly"])))
        return;

    switch (kind) {
        case Layer:
        case Sprite:
        case ImageView: parseJsonPreloadNodeFilePath(object, "FileData", result, skipFiles); break;
        case Button:
            for (const char* key : {"NormalFileData", "PressedFileData", "DisabledFileData"}) {
                parseJsonPreloadNodeFilePath(object, key, result, skipFiles);
            }
            break;
        case Skeleton: {
            const std::string file = parseJsonFilePath(object["JsonFile"]);
            // This format names only the skeleton file; the atlas is worked out from it.
            noteSkeleton(file, atlasFileOf(file), result);
            break;
        }
        case BitmapLabel: noteBitmapFont(parseJsonFilePath(object["LabelBMFontFile_CNB"]), result); break;
        // Only noted, not opened: the preloader makes a separate request for each, and guards
        // there against layouts that nest themselves.
        case NestedLayout:
            if (const auto file = parseJsonFilePath(object["FileData"]); !file.empty())
                result.nestedLayouts.insert(file);
            break;
        // Kinds without files of their own still have their children scanned below.
        default: break;
    }
    for (const Json& child : layout::list(object["Children"])) parseJsonPreloadNode(child, result, skipFiles);
}

void QoLayerJson2x::parseJsonPreloadNodeFilePath(const Json& object, std::string_view key,
                                                 PreloadJsonResourceInfo& result, bool skipFiles) {
    if (!skipFiles) notePicture(parseJsonFilePath(object[key]), result);
}

void QoLayerJson2x::parseJsonPreloadNodeAnimations(const Json& timelines, PreloadJsonResourceInfo& result) {
    for (const Json& track : layout::list(timelines)) {
        // Tracks that change anything else, such as a position, name no pictures. In a FileData
        // track every frame may name a different one.
        if (layout::text(track["Property"]) != "FileData") continue;
        for (const Json& frame : layout::list(track["Frames"]))
            parseJsonPreloadNodeFilePath(frame, "TextureFile", result, false);
    }
}

// Works all or nothing: as soon as the layout lists one sprite sheet, the sheets' pictures are
// noted and the single pictures of sprites, buttons and bitmap fonts are passed over throughout
// the tree. With no sheets, each node's own pictures are noted.
void QoLayerJson1x::parseJsonPreloadRoot(PreloadJsonResourceInfo& result, const Json& document,
                                         const std::string& file) {
    const std::vector<SpriteSheet> sheets = listSpriteSheets(document, file);
    for (const SpriteSheet& sheet : sheets) notePicture(sheet.imageFile, result);
    parseJsonPreloadNode(document["widgetTree"], result, !sheets.empty());
}

void QoLayerJson1x::parseJsonPreloadNode(const Json& object, PreloadJsonResourceInfo& result, bool skipImages) {
    const JsonNodeType kind = getJsonNodeType(object);
    const Json& options = layout::group(object["options"]);
    // Stands outside the skipImages test, so skeletons and their atlas pages are noted even when
    // the layout uses sprite sheets.
    if (kind == JsonNodeType::Skeleton) {
        // Both paths come from the node's custom property here, so the atlas may have any name. If
        // either is empty, noteSkeleton() drops the pair.
        const Json custom = readCustomProperty(options);
        noteSkeleton(layout::text(custom["JsonFile"]), layout::text(custom["AtlasFile"]), result);
    } else if (!skipImages) {
        if (kind == JsonNodeType::Sprite) notePicture(getJsonOptionsPath(options, "fileNameData"), result);
        if (kind == JsonNodeType::BitmapLabel) noteBitmapFont(getJsonOptionsPath(options, "fileNameData"), result);
        if (kind == JsonNodeType::Button) {
            for (const char* key : {"normalData", "pressedData", "disabledData"}) {
                notePicture(getJsonOptionsPath(options, key), result);
            }
        }
    }
    for (const Json& child : layout::list(object["children"])) parseJsonPreloadNode(child, result, skipImages);
}

}
