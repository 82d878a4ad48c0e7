/*
 * Builds a tile map node from TMX text and answers lookups on it. createWithXML feeds the text to
 * a SAX delegate, a friend of the map, which writes size, tilesets, properties, object groups and
 * layers straight into it as elements open and close. Layer data is gathered as text or tile
 * elements, decoded to gids when the data element ends, and checked against width x height when
 * the layer ends. The first failure sticks: the half-built map is released and the caller gets
 * null.
 */
#include "engine/TileMap.h"

#include <zlib.h>

#include <cmath>
#include <cstring>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaxReader.h"
#include "engine/Stage.h"
#include "engine/TileLayer.h"

namespace engine {

namespace {

constexpr uint32_t kGidMask = 0x0FFFFFFFu;  // flip and rotation flags off

// Collects six bits per character and emits a byte whenever eight are ready. "AQAA" gives the
// bytes 1, 0, 0. Padding and whitespace are skipped wherever they stand, since layer text is
// usually indented; leftover bits short of a byte are dropped. Any other character fails the
// decode.
bool base64Decode(const std::string& in, std::string& out) {
    static const std::string kChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    out.clear();
    unsigned buf = 0;
    int bits = 0;
    for (char ch : in) {
        if (ch == '=' || ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
        size_t v = kChars.find(ch);
        if (v == std::string::npos) return false;
        buf = (buf << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buf >> bits) & 0xFF);
        }
    }
    return true;
}

// zlib or gzip (detected).
bool inflateAll(const std::string& in, std::string& out) {
    out.clear();
    z_stream zs;
    // Zeroed allocator fields make zlib use its default allocator.
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit2(&zs, 32 + MAX_WBITS) != Z_OK) return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = static_cast<uInt>(in.size());
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buf);
        zs.avail_out = sizeof buf;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(buf, sizeof buf - zs.avail_out);
        // Input is used up and the output buffer still has room, so nothing is pending: the stream
        // was cut short. With a full buffer the loop must go on, because more output may be
        // waiting.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_BUF_ERROR;
            break;
        }
    }
    inflateEnd(&zs);
    // Only a stream that reached its end marker counts; on false, out may hold partial data.
    return rc == Z_STREAM_END;
}

// A missing attribute and an empty one look the same to callers. The static empty string lets this
// return a reference in both cases.
const std::string& attr(const SaxAttributes& a, const char* name) {
    static const std::string kEmpty;
    const std::string* v = SaxReader::findAttribute(a, name);
    return v ? *v : kEmpty;
}

int attrInt(const SaxAttributes& a, const char* name, int fallback = 0) {
    const std::string& v = attr(a, name);
    return v.empty() ? fallback : leadingInt(v.c_str());
}

// Keeps the trailing slash so a relative source can be appended directly: "maps/a.tmx" gives
// "maps/", and a bare "a.tmx" gives an empty string.
std::string dirOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

// A state machine over SAX events. The m_in flags record which elements are open, so that a shared
// element name such as "property" or "tile" is read in its context. Work that needs a whole
// element waits for endElement.
class TileMapParser : public SaxDelegate {
public:
    TileMapParser(TileMap* map, const std::string& dir) : m_map(map), m_dir(dir) {}

    void startElement(void*, const std::string& name, const SaxAttributes& a) override {
        if (m_failed) return;
        if (name == "map") {
            const std::string& o = attr(a, "orientation");
            if (o == "orthogonal") {
                m_map->m_orientation = TileMap::Orientation::Orthogonal;
            } else if (o == "isometric") {
                m_map->m_orientation = TileMap::Orientation::Isometric;
            } else {
                fail("TileMap::create() unsupported orientation \"" + o + "\"");
                return;
            }
            m_mapW = attrInt(a, "width");
            m_mapH = attrInt(a, "height");
            m_map->m_mapSize = Size2(static_cast<float>(m_mapW), static_cast<float>(m_mapH));
            float scale = Stage::get().contentScaleFactor();
            // Pixels to points: 32 pixels at a scale factor of 2 become 16 points. Tileset sizes
            // further down stay in pixels.
            m_map->m_tileSize = Size2(static_cast<float>(attrInt(a, "tilewidth")) / scale,
                                      static_cast<float>(attrInt(a, "tileheight")) / scale);
            m_inMap = true;
        } else if (name == "tileset") {
            TileMap::Tileset ts;
            ts.firstGid = static_cast<uint32_t>(attrInt(a, "firstgid", 1));
            const std::string& source = attr(a, "source");
            if (!source.empty()) {
                // External tileset: parse it beside the map, keeping our first gid.
                std::string full = m_dir + source;
                // The inner parser shares the map, so its tileset lands in the same list in file
                // order. It gets the tileset file's own directory, because image paths there are
                // relative to that file.
                TileMapParser inner(m_map, dirOf(full));
                inner.m_externalFirstGid = ts.firstGid;
                inner.m_external = true;
                if (!SaxReader::parseFile(full, inner) || inner.m_failed) {
                    fail("TileMap::create() unreadable tileset " + full);
                }
                // Returns before m_inTileset is set; the tileset pushed last is already complete.
                return;
            }
            ts.name = attr(a, "name");
            // The map decides where an external tileset's gids begin, so the number from the
            // referring element replaces the one read here.
            if (m_external) ts.firstGid = m_externalFirstGid;
            ts.tileSize = Size2(static_cast<float>(attrInt(a, "tilewidth")),
                                static_cast<float>(attrInt(a, "tileheight")));
            ts.spacing = attrInt(a, "spacing");
            ts.margin = attrInt(a, "margin");
            m_map->m_tilesets.push_back(ts);
            m_inTileset = true;
        } else if (name == "image" && m_inTileset && !m_map->m_tilesets.empty()) {
            // The image belongs to the tileset pushed last, which is the one now open.
            TileMap::Tileset& ts = m_map->m_tilesets.back();
            ts.image = m_dir + attr(a, "source");
            ts.imageSize =
                Size2(static_cast<float>(attrInt(a, "width")), static_cast<float>(attrInt(a, "height")));
        } else if (name == "layer") {
            m_layerName = attr(a, "name");
            // Size falls back to the map's, so the map element has to be read before its layers.
            m_layerW = attrInt(a, "width", m_mapW);
            m_layerH = attrInt(a, "height", m_mapH);
            // Just the exact text "0" hides a layer; without the attribute it stays visible.
            m_layerVisible = attr(a, "visible") != "0";
            const std::string& op = attr(a, "opacity");
            m_layerOpacity = op.empty() ? 1.f : static_cast<float>(leadingNumber(op));
            // One buffer serves all layers, so it must start empty or the count check in
            // finishLayer would include the previous layer's tiles.
            m_gids.clear();
            m_inLayer = true;
        } else if (name == "data" && m_inLayer) {
            m_encoding = attr(a, "encoding");
            m_compression = attr(a, "compression");
            m_text.clear();
            m_inData = true;
        } else if (name == "tile" && m_inData) {
            // Read as 64 bits because a gid with its top flag bit set exceeds a signed int:
            // 2147483653 (0x80000005) is masked to 5.
            m_gids.push_back(static_cast<uint32_t>(leadingInt64(attr(a, "gid").c_str())) & kGidMask);
        } else if (name == "objectgroup") {
            TileMap::ObjectGroup g;
            g.name = attr(a, "name");
            m_map->m_groups.push_back(g);
            m_inGroup = true;
        } else if (name == "object" && m_inGroup) {
            TileMap::Properties p;
            // Attributes and later property elements share one map per object, so a property with
            // the same name overwrites the attribute.
            for (const auto& kv : a) p[kv.first] = kv.second;
            m_map->m_groups.back().objects.push_back(p);
            m_inObject = true;
        } else if (name == "property") {
            const std::string& key = attr(a, "name");
            const std::string& value = attr(a, "value");
            // The innermost owner wins: object, then group, then map. Properties of layers and
            // tilesets are dropped, so they can't leak into the map's own.
            if (m_inObject && !m_map->m_groups.back().objects.empty())
                m_map->m_groups.back().objects.back()[key] = value;
            else if (m_inGroup)
                m_map->m_groups.back().properties[key] = value;
            else if (!m_inLayer && !m_inTileset && m_inMap)
                m_map->m_properties[key] = value;
        }
    }

    void endElement(void*, const std::string& name) override {
        if (m_failed) return;
        if (name == "tileset") {
            m_inTileset = false;
        } else if (name == "data" && m_inData) {
            m_inData = false;
            decodeData();
        } else if (name == "layer" && m_inLayer) {
            m_inLayer = false;
            finishLayer();
        } else if (name == "objectgroup") {
            m_inGroup = false;
        } else if (name == "object") {
            m_inObject = false;
        }
    }

    // A parser may deliver one text run in several pieces, so they are joined and decoded when the
    // data element ends.
    void textHandler(void*, const std::string& text) override {
        if (m_inData) m_text += text;
    }

    bool failed() const { return m_failed; }

private:
    // Logs the first failure and ignores later ones, which keeps a bad map to one log line. The
    // handlers do nothing once this is set.
    void fail(const std::string& line) {
        if (!m_failed) Log::print("%s", line.c_str());
        m_failed = true;
    }

    // Appends the layer's gids to m_gids from CSV or base64 text. Tile elements have already
    // filled it when there is no encoding. The number of gids is not judged here but in
    // finishLayer.
    void decodeData() {
        if (m_encoding.empty()) return;  // per-tile elements
        if (m_encoding == "csv") {
            const char* p = m_text.c_str();
            while (*p) {
                while (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t' || *p == ',') ++p;
                if (!*p) break;
                size_t used = 0;
                // A double holds all 32-bit unsigned values exactly, so the range test can run
                // before the narrowing cast, which would be undefined for a value out of range.
                double v = leadingNumber(p, &used);
                // A gid is an unsigned 32-bit number; anything else fails the layer.
                if (used == 0 || !std::isfinite(v) || v < 0.0 || v > 4294967295.0) {
                    fail("TileMap::create() bad CSV data in layer " + m_layerName);
                    return;
                }
                m_gids.push_back(static_cast<uint32_t>(v) & kGidMask);
                p += used;
            }
            return;
        }
        if (m_encoding != "base64") {
            fail("TileMap::create() unknown encoding " + m_encoding);
            return;
        }
        std::string bytes;
        if (!base64Decode(m_text, bytes)) {
            fail("TileMap::create() bad base64 data in layer " + m_layerName);
            return;
        }
        // One call serves both names, since inflateAll detects the header itself.
        if (m_compression == "zlib" || m_compression == "gzip") {
            std::string raw;
            if (!inflateAll(bytes, raw)) {
                fail("TileMap::create() cannot inflate layer " + m_layerName);
                return;
            }
            bytes.swap(raw);
        } else if (!m_compression.empty()) {
            fail("TileMap::create() unknown compression " + m_compression);
            return;
        }
        // A 10 x 10 layer needs 400 bytes. 398 bytes fail here; 396 pass as 99 gids and are
        // refused by finishLayer.
        if (bytes.size() % 4 != 0) {
            fail("TileMap::create() layer data not whole gids in " + m_layerName);
            return;
        }
        // Read as unsigned bytes, since a signed char would spread its sign bit over the gid.
        // Assembling low byte first gives the same result on any host: 01 02 00 00 is 513.
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
        for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
            m_gids.push_back((uint32_t(b[i]) | uint32_t(b[i + 1]) << 8 | uint32_t(b[i + 2]) << 16 |
                              uint32_t(b[i + 3]) << 24) &
                             kGidMask);
    }

    void finishLayer() {
        // The sides are tested for sign before the cast, which would turn a negative into a huge
        // count. Casting before multiplying avoids signed overflow.
        if (m_layerW <= 0 || m_layerH <= 0 ||
            m_gids.size() != static_cast<size_t>(m_layerW) * static_cast<size_t>(m_layerH)) {
            fail("TileMap::create() layer " + m_layerName + " has " + std::to_string(m_gids.size()) +
                 " tiles, not width x height");
            return;
        }
        TileLayer* layer = TileLayer::create(m_map, m_layerName, m_layerW, m_layerH, m_gids);
        layer->setVisible(m_layerVisible);
        // Adding 0.5 rounds to nearest: opacity 0.5 passes 128 to the clamp.
        layer->setOpacity(clampToByte(m_layerOpacity * 255.f + 0.5f));
        // The z order is taken before the layer is appended, so it equals the layer's index,
        // starting at 0.
        m_map->addChild(layer, static_cast<int>(m_map->m_layers.size()));
        m_map->m_layers.push_back(layer);
    }

    TileMap* m_map;
    std::string m_dir;
    bool m_failed = false;
    // Set on the nested parser that reads an external tileset file; m_externalFirstGid counts only
    // then.
    bool m_external = false;
    uint32_t m_externalFirstGid = 1;
    bool m_inMap = false, m_inTileset = false, m_inLayer = false, m_inData = false, m_inGroup = false,
         m_inObject = false;
    // Integer copy of the map size, used as the default for layers.
    int m_mapW = 0, m_mapH = 0;
    std::string m_layerName;
    int m_layerW = 0, m_layerH = 0;
    bool m_layerVisible = true;
    float m_layerOpacity = 1.f;
    std::string m_encoding, m_compression, m_text;
    std::vector<uint32_t> m_gids;
};

TileMap* TileMap::create(const std::string& file) {
    std::string xml;
    if (!Files::get().read(file, xml)) {
        Log::print("TileMap::create() missing file %s", file.c_str());
        return nullptr;
    }
    return createWithXML(xml, dirOf(Files::get().fullPath(file)));
}

// Parses into a new map and hands it over autoreleased, or releases it on failure. resourcePath is
// put before relative sources as it stands, so a non-empty one needs its trailing slash.
TileMap* TileMap::createWithXML(const std::string& xml, const std::string& resourcePath) {
    TileMap* map = new TileMap();
    map->init();
    TileMapParser parser(map, resourcePath);
    bool ok = SaxReader::parse(xml, parser);
    // The size test also catches well-formed XML without a map element, which leaves the size
    // unset.
    if (!ok || parser.failed() || map->m_mapSize.width <= 0.f || map->m_mapSize.height <= 0.f) {
        if (!parser.failed()) Log::print("TileMap::create() malformed map");
        map->release();
        return nullptr;
    }
    map->setContentSize(
        Size2(map->m_mapSize.width * map->m_tileSize.width, map->m_mapSize.height * map->m_tileSize.height));
    map->autorelease();
    return map;
}

// With duplicate names the first layer in file order wins.
TileLayer* TileMap::layerNamed(const std::string& name) const {
    for (TileLayer* l : m_layers)
        if (l->getLayerName() == name) return l;
    return nullptr;
}

// An absent property and one with an empty value both give an empty string.
std::string TileMap::propertyNamed(const std::string& name) const {
    auto it = m_properties.find(name);
    return it == m_properties.end() ? std::string() : it->second;
}

// The pointer refers into the map's own list, so it must not outlive the map.
const TileMap::ObjectGroup* TileMap::objectGroupNamed(const std::string& name) const {
    for (const ObjectGroup& g : m_groups)
        if (g.name == name) return &g;
    return nullptr;
}

// Rows count down from the top while y grows upward, hence the subtraction from H. Orthogonal, 10
// x 8 tiles of 32 x 32: (2, 1) gives (64, 192). Isometric, 10 x 10 tiles of 64 x 32: (0, 0) gives
// (288, 288), and one more column moves 32 right and 16 down.
Vec2 TileMap::tilePosition(int c, int r) const {
    const float tw = m_tileSize.width, th = m_tileSize.height;
    const float W = m_mapSize.width, H = m_mapSize.height;
    const float cf = static_cast<float>(c), rf = static_cast<float>(r);
    if (m_orientation == Orientation::Isometric)
        return Vec2(tw / 2.f * (W + cf - rf - 1.f), th / 2.f * (2.f * H - cf - rf - 2.f));
    return Vec2(cf * tw, (H - rf - 1.f) * th);
}

// Picks the highest first gid not above the gid, so the order of the tilesets doesn't matter. With
// first gids 1 and 101, gid 100 belongs to the first and 150 to the second.
const TileMap::Tileset* TileMap::tilesetForGid(uint32_t gid) const {
    if (gid == 0) return nullptr;
    const Tileset* best = nullptr;
    for (const Tileset& t : m_tilesets)
        if (t.firstGid <= gid && (!best || t.firstGid > best->firstGid)) best = &t;
    return best;
}

}  // namespace engine
