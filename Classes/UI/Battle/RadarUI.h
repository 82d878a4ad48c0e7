// The PVP opponent search's opener and its cost, counting the searches it
// opened. Also the galaxy position
// helpers: position id, map coordinates, regions (10 x 10 positions, 42 a
// row) and zones (6 x 6 regions, 7 a row), over the geometry GalaxyMapCtrl
// keeps. Main thread only.
#pragma once

#include <cstdint>

#include "engine/Geometry.h"

// Opens the search popup (PVPSeachRival_Show(autoSearch, target)) only when
// the player has usable ships and fleets (MainUICtrl::checkShipAndFleet);
// true when it was asked to open. The first flag is not read.
bool RadarUI_ShowPVPSearchRival(bool flag1, bool autoSearch, long long target);
int RadarUI_GetPVPSearchCount();
// The cost of a search: for any opponent "PVPCost" of the radar row
// (Building type 0 at its level), for a chosen one "FightCredit" of the
// parameter row 3; 0 when the row or attribute is missing.
unsigned RadarUI_GetSearchCost(bool randomTarget);

// (id / 420, id % 420), signed 64-bit division and remainder.
engine::Vec2 RadarUI_GalaxyIDToCoordinate(int64_t id);
// x * 420 + y, computed in 32 bits.
int64_t RadarUI_CoordinateToGalaxyID(int x, int y);
// The region of a position (GalaxyMapCtrl::getStarArea).
int RadarUI_GalaxyIdToRegionID(int64_t id);
// The first position of a region and of a zone.
engine::Vec2 RadarUI_RegionOrignalPos(int region);
engine::Vec2 RadarUI_ZoneOrignalPos(int zone);
