// The galaxy position helpers: ids, map coordinates, regions and zones.
#include <gtest/gtest.h>

#include <cstdint>

#include "DataCtrl/GalaxyMapCtrl.h"
#include "UI/Battle/RadarUI.h"
#include "support/EngineReset.h"

namespace {

// Checks the conversions between galaxy ids, map coordinates, regions and zones against tables of
// fixed cases. An id is x * 420 + y, a region spans 10 by 10 positions and a zone 60 by 60, both
// numbered along y first. The tests feed one helper's result into another, so the conversions must
// also agree with each other.
class RadarUITest : public ::testing::Test {
protected:
    void TearDown() override { GalaxyMapCtrl::releaseGalaxyMapCtrl(); }
    engine::testing::EngineGuard guard;
};

TEST_F(RadarUITest, PositionIdToCoordinateAndRegion) {
    struct Case {
        int64_t id;
        float x, y;
        int region;
    };
    // Id 4215 is 10 * 420 + 15, so x is 10 and y 15; its region is 1 * 42 + 1 = 43.
    const Case cases[] = {
        {0, 0, 0, 0},
        {421, 1, 1, 0},
        {845, 2, 5, 0},
        {4200, 10, 0, 42},
        {4215, 10, 15, 43},
        {419, 0, 419, 41},
        // Signed division: toward zero, the remainder takes the id's sign.
        {-421, -1, -1, -1},
        {-4200, -10, 0, -42},
        // Beyond 32 bits.
        {5000000000LL, 11904761, 380, 1190476 * 42 + 38},
    };
    for (const Case& c : cases) {
        const engine::Vec2 at = RadarUI_GalaxyIDToCoordinate(c.id);
        EXPECT_EQ(at.x, c.x) << c.id;
        EXPECT_EQ(at.y, c.y) << c.id;
        EXPECT_EQ(RadarUI_GalaxyIdToRegionID(c.id), c.region) << c.id;
    }
}

TEST_F(RadarUITest, CoordinateToPositionId) {
    struct Case {
        int x, y;
        int64_t id;
    };
    // In the last case 5113198 * 420 is 2147543160, just above the 32-bit maximum, so the expected
    // id is -2147424136.
    const Case cases[] = {{0, 0, 0},
                          {2, 5, 845},
                          {1, 1, 421},
                          {419, 419, 176399},
                          {-1, -1, -421},
                          // The 32-bit product wraps.
                          {5113198, 0, static_cast<int32_t>(static_cast<uint32_t>(5113198u * 420u))}};
    for (const Case& c : cases) {
        EXPECT_EQ(RadarUI_CoordinateToGalaxyID(c.x, c.y), c.id) << c.x << "," << c.y;
        // Only ids on the 420 by 420 map are converted back: a wrapped id no longer holds its
        // coordinates.
        if (c.id >= 0 && c.id < 420 * 420) {
            const engine::Vec2 back = RadarUI_GalaxyIDToCoordinate(c.id);
            EXPECT_EQ(back.x, c.x);
            EXPECT_EQ(back.y, c.y);
        }
    }
}

TEST_F(RadarUITest, RegionAndZoneOrigins) {
    struct Case {
        int index;
        float x, y;
    };
    // Region 43 is 1 * 42 + 1, so it starts at x 10, y 10.
    const Case regions[] = {{0, 0, 0}, {41, 0, 410}, {42, 10, 0}, {43, 10, 10}, {1763, 410, 410}};
    for (const Case& c : regions) {
        const engine::Vec2 at = RadarUI_RegionOrignalPos(c.index);
        EXPECT_EQ(at.x, c.x) << c.index;
        EXPECT_EQ(at.y, c.y) << c.index;
        // The origin lies in its region.
        EXPECT_EQ(RadarUI_GalaxyIdToRegionID(
                      RadarUI_CoordinateToGalaxyID(static_cast<int>(at.x), static_cast<int>(at.y))),
                  c.index);
    }
    // Seven zones fill a column: 48 is 6 * 7 + 6, which gives 360, 360.
    const Case zones[] = {{0, 0, 0}, {6, 0, 360}, {7, 60, 0}, {8, 60, 60}, {48, 360, 360}};
    for (const Case& c : zones) {
        const engine::Vec2 at = RadarUI_ZoneOrignalPos(c.index);
        EXPECT_EQ(at.x, c.x) << c.index;
        EXPECT_EQ(at.y, c.y) << c.index;
    }
}

}  // namespace
