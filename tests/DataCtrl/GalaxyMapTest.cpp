// The galaxy-map store: area geometry, the area queue, the kept block
// records and the view after a release.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/HubTestSupport.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "support/EngineReset.h"

using hubtest::Rec;

namespace {

// Feeds the galaxy-map store with posted records, as the connection would, and reads back what it
// kept. Area records go into a bounded queue and leave it through getFrontMapData(), which hands
// the oldest to the caller to delete, or null when none is left. The block records overwrite a
// single kept copy each. The store is a shared instance, so the fixture releases it around each
// test to keep queue, counters and view from leaking into the next.
class GalaxyMap : public ::testing::Test {
protected:
    void SetUp() override {
        GalaxyMapCtrl::releaseGalaxyMapCtrl();
        map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    }
    void TearDown() override { GalaxyMapCtrl::releaseGalaxyMapCtrl(); }
    // An area record with `count` in byte 6 and one marker byte per entry.
    Rec area(int count, int marker, size_t size = 2207) {
        // The full size is 7 + 22 * 100 = 2207. All 22 entries are filled whatever `count` says,
        // so a test can tell a clamped count from missing data; the guid takes the last 8 bytes of
        // each entry.
        Rec r(1251, 2207);
        r.u8(6, count);
        for (int i = 0; i < 22; ++i) r.u8(7 + 100 * i, marker + i).i64(7 + 100 * i + 92, 1000 + i);
        return r.cut(size);
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the store is created
    // and released within its lifetime.
    engine::testing::EngineGuard guard;
    GalaxyMapCtrl* map = nullptr;
};

// Area = (row / 10) * 42 + column / 10, with 420 stars to a row. Star 4215 is row 10, column 15,
// which gives 42 + 1 = 43; star 420 is back in area 0 because it only starts the second row.
TEST_F(GalaxyMap, StarAreaGroupsTenByTenStarsFortyTwoAcross) {
    const struct {
        int64_t id;
        int area;
    } cases[] = {{0, 0},
                 {9, 0},
                 {10, 1},
                 {419, 41},
                 {420, 0},
                 {4200, 42},
                 {4215, 43},
                 {4200 * 2 + 419, 2 * 42 + 41},
                 {420LL * 420 - 1, 41 * 42 + 41}};
    for (const auto& c : cases) EXPECT_EQ(+(map->getStarArea(c.id)), c.area) << c.id;
    EXPECT_EQ(+(map->getStarsPerRow()), 420);
    EXPECT_EQ(+(map->getAreasPerRow()), 42);
    EXPECT_EQ(+(map->getAreaWidth()), 10);
    EXPECT_EQ(+(map->getAreaHeight()), 10);
}

TEST_F(GalaxyMap, AreasComeOutInArrivalOrderThenNull) {
    hubtest::post(area(2, 10));
    hubtest::post(area(3, 50));
    std::unique_ptr<MSG_RESP_MAPAREA> first(map->getFrontMapData());
    std::unique_ptr<MSG_RESP_MAPAREA> second(map->getFrontMapData());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(+(first->count), 2);
    EXPECT_EQ(+(first->entries[0].carried[0]), 10);
    EXPECT_EQ(+(second->entries[21].carried[0]), 71);
    EXPECT_EQ(+(second->entries[21].ownerGuid), 1021);
    EXPECT_EQ(map->getFrontMapData(), nullptr);
}

TEST_F(GalaxyMap, ShortAreaFillsWhatItCarriesAndCountIsClamped) {
    hubtest::post(area(22, 1, 7 + 100 * 3 + 40));  // three whole entries and part of a fourth
    std::unique_ptr<MSG_RESP_MAPAREA> got(map->getFrontMapData());
    ASSERT_TRUE(got);
    // The count of 22 is cut down to the entries that arrived whole: 347 bytes less the 7 in front
    // hold three, with 40 bytes over.
    EXPECT_EQ(+(got->count), 3);
    EXPECT_EQ(+(got->entries[2].ownerGuid), 1002);
    EXPECT_EQ(+(got->entries[3].carried[0]), 4);  // the carried part of the fourth
    EXPECT_EQ(+(got->entries[3].ownerGuid), -1);  // beyond: as a new entry
    EXPECT_EQ(+(got->entries[21].value84), 0xFF);
    EXPECT_EQ(+(got->head.usSize), 2207);

    hubtest::post(area(200, 1));  // a count beyond the capacity
    got.reset(map->getFrontMapData());
    ASSERT_TRUE(got);
    EXPECT_EQ(+(got->count), 22);

    // The count is byte 6, so six bytes end just before it; such a record is logged and never
    // queued.
    hubtest::post(Rec(1251, 6));  // no count byte
    EXPECT_EQ(map->getFrontMapData(), nullptr);
    EXPECT_TRUE(engine::Log::contains("GalaxyMapCtrl::appendMapData() short area record"));
}

TEST_F(GalaxyMap, AreaQueueIsBoundedDroppingTheOldest) {
    const int pushed = static_cast<int>(GalaxyMapCtrl::kMaxQueuedAreas) + 6;
    for (int i = 0; i < pushed; ++i) hubtest::post(area(1, i));
    EXPECT_EQ(+(map->getQueuedMapDataCount()), GalaxyMapCtrl::kMaxQueuedAreas);
    std::unique_ptr<MSG_RESP_MAPAREA> oldest(map->getFrontMapData());
    ASSERT_TRUE(oldest);
    // Markers 0 to 5 belonged to the six records pushed out, so the front is now marker 6.
    EXPECT_EQ(+(oldest->entries[0].carried[0]), 6);
    EXPECT_TRUE(engine::Log::contains("GalaxyMapCtrl::appendMapData() queue full"));
}

TEST_F(GalaxyMap, BlockRecordsAreCopiedWholeShortOnesZeroFilled) {
    Rec count(1061, 8);
    count.i32(4, 77);
    hubtest::post(count);
    EXPECT_EQ(+(map->blockCount), 77);
    hubtest::post(Rec(1061, 6));
    EXPECT_EQ(+(map->blockCount), 77);

    Rec fight(1256, 2010);
    fight.u8(2009, 0xAB).u8(100, 3);
    hubtest::post(fight);
    // The body begins after the 4-byte head, so record byte 2009 is body[2005] and byte 100 is
    // body[96].
    EXPECT_EQ(+(map->getMSG_RESP_MAPBLOCKFIGHT()->body[2005]), 0xAB);
    Rec shortFight(1256, 2010);
    shortFight.u8(100, 4).cut(200);
    hubtest::post(shortFight);
    EXPECT_EQ(+(map->getMSG_RESP_MAPBLOCKFIGHT()->body[96]), 4);
    // The 0xAB of the previous record must be gone: a short record clears the tail instead of
    // leaving old bytes there.
    EXPECT_EQ(+(map->getMSG_RESP_MAPBLOCKFIGHT()->body[2005]), 0);

    Rec user(1258, 84);
    user.u8(83, 0xCD);
    hubtest::post(user);
    EXPECT_EQ(+(map->getMSG_RESP_MAPBLOCKUSERINFO()->body[79]), 0xCD);
    // Bytes past the 84 that the kept record holds are ignored, and byte 83 is still taken.
    Rec longUser(1258, 120);
    longUser.u8(83, 0x11).u8(119, 0x22);
    hubtest::post(longUser);
    EXPECT_EQ(+(map->getMSG_RESP_MAPBLOCKUSERINFO()->body[79]), 0x11);
}

TEST_F(GalaxyMap, AReleasedStoreStopsObservingAndTheNextStartsAtHome) {
    map->isVisiting = true;
    map->placeKind = 3;
    map->viewGalaxyId = 99;
    hubtest::post(area(1, 1));
    GalaxyMapCtrl::releaseGalaxyMapCtrl();
    Rec count(1061, 8);
    count.i32(4, 5);
    hubtest::post(count);  // nobody observes: no crash
    GalaxyMapCtrl* fresh = GalaxyMapCtrl::shareGalaxyMapCtrl();
    EXPECT_FALSE(fresh->isVisiting);
    EXPECT_EQ(+(fresh->placeKind), 4);
    EXPECT_EQ(+(fresh->blockCount), 0);
    EXPECT_EQ(fresh->getFrontMapData(), nullptr);
    // The record that went unheard above now arrives, which shows that the new store registered
    // its own observers.
    hubtest::post(count);
    EXPECT_EQ(+(fresh->blockCount), 5);
}

}  // namespace
