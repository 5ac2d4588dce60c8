/*
 * Builds a tree of plain nodes and sprites from a JSON map: the map holds layers, and a layer
 * holds one sprite for each cell that names a tile. The file's tile size and picture are checked
 * before the map is made, so a failure leaves nothing half built. One `Tileset` is passed to the
 * layers to cut their tiles.
 */
#include "engine/scene/TileMap.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace pellora {
namespace {

struct Tileset {
    Texture* picture;
    Size tile;

    // Numbers count from 1, row by row from the top left. Null for one that names no tile.
    Sprite* makeTile(int number) const {
        // The casts round down, so a strip too narrow for a whole tile is not counted: a picture
        // 100 wide with tiles of 32 has 3 columns.
        const int columns = static_cast<int>(picture->getContentSize().width / tile.width);
        const int rows = static_cast<int>(picture->getContentSize().height / tile.height);
        if (number < 1 || number > columns * rows) return nullptr;

        // With 4 columns, number 6 is column 1 of row 1, which starts at pixel (32, 32) for tiles
        // of 32x32.
        const Vec2 cell((number - 1) % columns, (number - 1) / columns);
        auto* sprite = make<Sprite>();
        sprite->initWithTexture(picture, Rect::of(cell * tile.toVec2(), tile), false);
        // The position set in `makeLayer` then means the tile's bottom left corner, not its
        // centre.
        sprite->setAnchorPoint({0, 0});
        return sprite;
    }
};

Node* makeLayer(const Json& description, const Tileset& tileset) {
    auto* layer = make<Node>();
    layer->setName(description["name"].asString());
    layer->setCascadeColorEnabled(true);
    layer->setCascadeOpacityEnabled(true);

    const Json& rows = description["rows"];
    std::size_t columns = 0;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // The file lists its top row first while y grows upwards, so the rows are read from the
        // last: of 3 rows, y = 0 takes row 2.
        const Json& row = rows.at(rows.size() - 1 - y);
        // Rows may differ in length; the longest sets the layer's width.
        columns = std::max(columns, row.size());
        for (std::size_t x = 0; x < row.size(); ++x) {
            Sprite* tile = tileset.makeTile(row.at(x).asInt());
            if (!tile) continue;
            tile->setPosition(Vec2(x, y) * tileset.tile.toVec2());
            layer->addChild(tile);
        }
    }
    layer->setContentSize({columns * tileset.tile.width, rows.size() * tileset.tile.height});
    return layer;
}

}

TileMap* TileMap::create(const std::string& file) {
    const Json document = readJson(file);
    if (!document) return nullptr;

    const Size tile{document["tileWidth"].asFloat(), document["tileHeight"].asFloat()};
    const auto tileset = Files::siblingOf(file, document["tileset"].asString());
    // `makeTile` divides by the tile size, so sizes below 1 are turned away here.
    if (tile.width < 1 || tile.height < 1 || !document["tileset"].isString() || !tileset) {
        logMissing("map", file);
        return nullptr;
    }
    Texture* picture = TextureCache::instance().addImage(*tileset);
    if (!picture) return nullptr;

    auto* map = make<TileMap>();
    Rect bounds;
    for (const Json& description : document["layers"]) {
        Node* layer = makeLayer(description, {picture, tile});
        map->addChild(layer);
        bounds = bounds.united(layer->getBoundingBox());
    }
    map->setContentSize(bounds.size());
    return map;
}

}
