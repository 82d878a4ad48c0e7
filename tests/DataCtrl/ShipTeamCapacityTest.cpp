// The most fleets the player may have follows the space port's level.
#include <gtest/gtest.h>

#include "DataCtrl/BuildTechFixture.h"
#include "DataCtrl/ShipInfoCtrl.h"

namespace {

using buildtest::BuildTechTest;

class ShipTeamCapacity : public BuildTechTest {
protected:
    void portAt(int level) { buildtest::post(buildList(buildtest::kHomeId, {{0, 13, level, 0, 0, 0}})); }
};

TEST_F(ShipTeamCapacity, ReadsBattleShipTeamNumOfTheSpacePortLevel) {
    ShipInfoCtrl* ships = hub->GetShipInfoCtrl();
    const struct {
        int level;
        int capacity;
    } cases[] = {{0, 2}, {1, 3}, {2, 3}, {7, 0}};  // a level the table lacks gives 0
    for (const auto& c : cases) {
        portAt(c.level);
        ASSERT_EQ(build->getBuildingLevelByID(13), c.level);
        EXPECT_EQ(ships->getShipteamCapacity(), c.capacity) << c.level;
    }
}

}  // namespace
