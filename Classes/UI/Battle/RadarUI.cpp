/*
 * Opens the rival search after checking the fleet, prices it from the static tables, and converts
 * between galaxy ids and map coordinates. In the conversions x is the row and y the place within
 * it.
 */
#include "UI/Battle/RadarUI.h"

#include <cstdlib>

#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Battle/PVPSeachRival.h"
#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"

namespace {
int s_searches = 0;
}

bool RadarUI_ShowPVPSearchRival(bool, bool autoSearch, long long target) {
    if (!MainUICtrl::shareMainUICtrl()->checkShipAndFleet()) {
        engine::Log::print("RadarUI_ShowPVPSearchRival() no usable ships and fleets");
        return false;
    }
    // Counts requests that passed the fleet check, even if the popup then could not be built.
    ++s_searches;
    PVPSeachRival_Show(autoSearch, target);
    return true;
}

unsigned RadarUI_GetSearchCost(bool randomTarget) {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const char* cost = nullptr;
    if (randomTarget) {
        // The price follows the building's present level, so it has to be asked again for each
        // search and not stored.
        const int level = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->getBuildingLevelByID(0);
        cost = source->FindAttribute(StaticTableSlot::Building, 0, level, "PVPCost");
    } else {
        cost = source->FindAttribute(StaticTableSlot::SysParam, 3, 0, "FightCredit");
    }
    // A missing attribute makes the search cost 0, which any balance covers.
    return cost ? static_cast<unsigned>(std::atoi(cost)) : 0u;
}

int RadarUI_GetPVPSearchCount() {
    return s_searches;
}

namespace {
constexpr int64_t kPositionsPerRow = 420;
constexpr int kZoneRegions = 6;  // a zone is 6 x 6 regions
constexpr int kZonesPerRow = 7;
}  // namespace

engine::Vec2 RadarUI_GalaxyIDToCoordinate(int64_t id) {
    // Id 1265 gives (3, 5), as 3 * 420 = 1260; RadarUI_CoordinateToGalaxyID(3, 5) leads back to
    // 1265.
    return engine::Vec2(static_cast<float>(id / kPositionsPerRow), static_cast<float>(id % kPositionsPerRow));
}

int64_t RadarUI_CoordinateToGalaxyID(int x, int y) {
    // Wraps like the 32-bit product it stands for, without signed overflow.
    const uint32_t id =
        static_cast<uint32_t>(x) * static_cast<uint32_t>(kPositionsPerRow) + static_cast<uint32_t>(y);
    // The sign comes back before the value widens to 64 bits: x = 6000000 gives 2520000000, which
    // wraps to -1774967296.
    return static_cast<int32_t>(id);
}

int RadarUI_GalaxyIdToRegionID(int64_t id) {
    return GalaxyMapCtrl::shareGalaxyMapCtrl()->getStarArea(id);
}

engine::Vec2 RadarUI_RegionOrignalPos(int region) {
    const GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // Avoids a division by zero while the map reports no row length.
    const int perRow = map->getAreasPerRow() > 0 ? map->getAreasPerRow() : 1;
    // With 42 regions a row of 10 x 10 positions, region 85 is row 2, column 1 and starts at (20,
    // 10).
    return engine::Vec2(static_cast<float>(static_cast<int64_t>(region / perRow) * map->getAreaHeight()),
                        static_cast<float>(static_cast<int64_t>(region % perRow) * map->getAreaWidth()));
}

engine::Vec2 RadarUI_ZoneOrignalPos(int zone) {
    const GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    // With the same regions, zone 9 is row 1, column 2 and starts at (60, 120). The first factor
    // is widened so that the products are worked out in 64 bits.
    return engine::Vec2(
        static_cast<float>(static_cast<int64_t>(zone / kZonesPerRow) * map->getAreaHeight() * kZoneRegions),
        static_cast<float>(static_cast<int64_t>(zone % kZonesPerRow) * map->getAreaWidth() * kZoneRegions));
}
