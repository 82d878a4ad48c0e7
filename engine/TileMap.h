// A tile map parsed from TMX (orthogonal or isometric; anything else logs
// and gives null): map size in tiles, tile size (pixels to points),
// tilesets (first gid, tile size, spacing, margin, image and its size;
// external tileset files resolved beside the map), layers (CSV, base64,
// base64 + zlib, base64 + gzip or per-tile elements; data without exactly
// width x height entries fails the map), properties, and object groups kept
// by name, not drawn. Layers are children in file order (z = index).
// Content size = (map width x tile width, map height x tile height).
// Tile positions (lower-left corner of the tile's box), W x H the map size:
//   orthogonal (c x tw, (H - r - 1) x th);
//   isometric (tw / 2 x (W + c - r - 1), th / 2 x (2H - c - r - 2)).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class TileLayer;

class TileMap : public Node {
public:
    enum class Orientation { Orthogonal, Isometric };

    struct Tileset {
        std::string name;
        uint32_t firstGid = 1;
        Size2 tileSize;  // pixels
        int spacing = 0;
        int margin = 0;
        std::string image;  // resolved beside the map
        Size2 imageSize;    // pixels
    };
    using Properties = std::map<std::string, std::string>;
    struct ObjectGroup {
        std::string name;
        Properties properties;
        std::vector<Properties> objects;  // each object's attributes and properties
    };

    // Autoreleased; null (one log line) when the file is missing or malformed.
    static TileMap* create(const std::string& file);
    static TileMap* createWithXML(const std::string& xml, const std::string& resourcePath);

    Orientation getOrientation() const { return m_orientation; }
    Size2 getMapSize() const { return m_mapSize; }
    Size2 getTileSize() const { return m_tileSize; }  // points
    const std::vector<Tileset>& getTilesets() const { return m_tilesets; }
    // Null when absent.
    TileLayer* layerNamed(const std::string& name) const;
    const std::vector<TileLayer*>& getLayers() const { return m_layers; }
    const Properties& getProperties() const { return m_properties; }
    std::string propertyNamed(const std::string& name) const;
    // Null when absent.
    const ObjectGroup* objectGroupNamed(const std::string& name) const;

    Vec2 tilePosition(int column, int row) const;
    // The tileset holding a gid (null for 0 or an unknown gid).
    const Tileset* tilesetForGid(uint32_t gid) const;

private:
    friend class TileMapParser;
    std::string m_file;
    Orientation m_orientation = Orientation::Orthogonal;
    Size2 m_mapSize;
    Size2 m_tileSize;
    std::vector<Tileset> m_tilesets;
    std::vector<TileLayer*> m_layers;  // children
    Properties m_properties;
    std::vector<ObjectGroup> m_groups;
};

}  // namespace engine
