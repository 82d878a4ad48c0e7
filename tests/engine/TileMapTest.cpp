// Tile maps: isometric and orthogonal positions, encodings, null tiles,
// external tilesets, malformed maps.
#include <gtest/gtest.h>

#include <string>

#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TileLayer.h"
#include "engine/TileMap.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

class TileMapTest : public ::testing::Test {
protected:
    void SetUp() override { Files::get().setSearchPaths({std::string(VOSTREL_FIXTURES) + "/engine/"}); }
    engine::testing::EngineGuard guard;
};

uint32_t expectedGid(int c, int r, int seed) {
    return static_cast<uint32_t>((c * 7 + r * 3 + seed) % 5);
}

struct PosCase {
    int c, r;
    Vec2 want;
};

TEST_F(TileMapTest, IsometricTilesSitWhereTheRuleSays) {
    TileMap* map = TileMap::create("iso_csv.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getOrientation(), TileMap::Orientation::Isometric);
    EXPECT_EQ(map->getContentSize(), Size2(29 * 200, 29 * 100));
    TileLayer* apron = map->layerNamed("ApronLayer");
    ASSERT_NE(apron, nullptr);
    // tw/2 (W + c - r - 1), th/2 (2H - c - r - 2)
    const PosCase cases[] = {
        {0, 1, {2700, 2750}}, {26, 1, {5300, 1450}}, {26, 28, {2600, 100}}, {1, 27, {200, 1400}}};
    for (const PosCase& pc : cases) {
        SCOPED_TRACE(pc.c * 100 + pc.r);
        EXPECT_EQ(apron->positionAt(pc.c, pc.r), pc.want);
        Sprite* tile = apron->tileAt(pc.c, pc.r);
        if (expectedGid(pc.c, pc.r, 1) == 0) {
            EXPECT_EQ(tile, nullptr);
            continue;
        }
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getPosition(), pc.want);
        EXPECT_EQ(tile->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(tile->getParent(), apron);
        EXPECT_EQ(apron->tileAt(pc.c, pc.r), tile) << "cached";
    }
    Log::clear();
    EXPECT_EQ(apron->tileAt(40, 40), nullptr);
    EXPECT_EQ(apron->tileAt(-1, 0), nullptr);
    EXPECT_EQ(apron->tileGIDAt(2, 0), 0u);
    EXPECT_EQ(apron->tileAt(2, 0), nullptr) << "gid 0";
    EXPECT_FALSE(Log::contains("Assert failed"));
    EXPECT_EQ(map->layerNamed("Nope"), nullptr);
    EXPECT_EQ(map->getLayers().size(), 3u);
    EXPECT_EQ(map->getLayers()[2]->getLayerName(), "StarGate");
    EXPECT_EQ(map->getLayers()[2]->getZOrder(), 2);
    EXPECT_EQ(map->propertyNamed("kind"), "apron");
    const TileMap::ObjectGroup* gates = map->objectGroupNamed("Gates");
    ASSERT_NE(gates, nullptr);
    ASSERT_EQ(gates->objects.size(), 1u);
    EXPECT_EQ(gates->objects[0].at("to"), "5");
}

TEST_F(TileMapTest, CsvAndBase64ZlibGiveTheSameGids) {
    TileMap* a = TileMap::create("iso_csv.tmx");
    TileMap* b = TileMap::create("iso_zlib.tmx");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (const char* name : {"ApronLayer", "GridLayer", "StarGate"}) {
        TileLayer* la = a->layerNamed(name);
        TileLayer* lb = b->layerNamed(name);
        ASSERT_NE(lb, nullptr);
        for (int r = 0; r < 29; ++r)
            for (int c = 0; c < 29; ++c)
                ASSERT_EQ(la->tileGIDAt(c, r), lb->tileGIDAt(c, r)) << name << c << "," << r;
    }
    EXPECT_EQ(b->layerNamed("GridLayer")->tileGIDAt(3, 4), expectedGid(3, 4, 2));
}

TEST_F(TileMapTest, OrthogonalExternalTilesetGzipAndTileElements) {
    TileMap* map = TileMap::create("ortho.tmx");
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getContentSize(), Size2(2000, 1000));
    ASSERT_EQ(map->getTilesets().size(), 1u);
    EXPECT_EQ(map->getTilesets()[0].spacing, 2);
    EXPECT_EQ(map->getTilesets()[0].firstGid, 1u);
    TileLayer* ground = map->layerNamed("Ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->tileGIDAt(5, 0), 2u) << "flip bits masked";
    EXPECT_EQ(ground->positionAt(3, 0), Vec2(300, 900));
    Sprite* t = ground->tileAt(2, 0);  // gid 2: the second cell
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getTextureRect(), Rect2(103, 1, 100, 100));
    TileLayer* marks = map->layerNamed("Marks");
    ASSERT_NE(marks, nullptr);
    EXPECT_FALSE(marks->isVisible());
    EXPECT_EQ(marks->tileGIDAt(1, 0), 1u);

    map->visit();
    const DrawRecord* r = DrawRecorder::get().recordOf(ground);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 200 - 67) << "non-empty tiles";
    EXPECT_TRUE(DrawRecorder::get().wasDrawn(t));
    EXPECT_FALSE(DrawRecorder::get().wasDrawn(marks));
}

TEST_F(TileMapTest, MalformedMapsGiveNull) {
    EXPECT_EQ(TileMap::create("short.tmx"), nullptr);
    EXPECT_TRUE(Log::contains("has 3 tiles, not width x height"));
    EXPECT_EQ(TileMap::create("hex.tmx"), nullptr);
    EXPECT_TRUE(Log::contains("unsupported orientation"));
    EXPECT_EQ(TileMap::create("missing.tmx"), nullptr);
}

// Gids are unsigned 32-bit numbers; anything out of that range fails the layer.
TEST_F(TileMapTest, CsvGidsOutsideTheUnsignedRangeFailTheLayer) {
    struct CsvCase {
        const char* data;
        bool loads;
    };
    const CsvCase cases[] = {
        {"1,2", true},   {"1,4294967295", true},  {"1,1e30", false},
        {"1,-1", false}, {"1,4294967296", false}, {"1,-1e300", false},
    };
    for (const CsvCase& c : cases) {
        SCOPED_TRACE(c.data);
        Log::clear();
        std::string xml =
            "<map version=\"1.0\" orientation=\"orthogonal\" width=\"2\" height=\"1\" tilewidth=\"10\" "
            "tileheight=\"10\"><layer name=\"Big\" width=\"2\" height=\"1\"><data encoding=\"csv\">" +
            std::string(c.data) + "</data></layer></map>";
        TileMap* map = TileMap::createWithXML(xml, "");
        EXPECT_EQ(map != nullptr, c.loads);
        EXPECT_EQ(Log::contains("TileMap::create() bad CSV data in layer Big"), !c.loads);
        if (map) {
            EXPECT_EQ(map->layerNamed("Big")->tileGIDAt(0, 0), 1u);
        }
    }
}

}  // namespace
