// Touches on the building maps (home and space port) as a player gives
// them: a tap on a point of a building's picture that no other building's
// picture in front of it and no notice icon takes, a tap on empty ground and
// a one-finger pan of the map. A building whose
// picture is off the window, or only near its edges where the HUD's controls
// stand, is first panned into the middle of the window (as far as the map's
// border lets it); a building no point of which can be tapped fails the
// test, naming what covers it.
// Points are window points; the touches go through engine::TouchInjector.
#pragma once

#include <string>

#include "engine/Geometry.h"

class BuildingScene;
class Kv2Build;

namespace maptouch {

// A window point on the building's picture that a tap hands to it, the map
// panned first when no such point is in the window. False (with a failure)
// when the picture has no such point.
bool pointOn(BuildingScene* map, Kv2Build* building, engine::Vec2* at);
// Taps the building at such a point; false (with a failure) when none.
bool tapBuilding(BuildingScene* map, Kv2Build* building);
// Taps a point of the window that no building's picture or icon holds,
// nearest the window centre; false (with a failure) when none.
bool tapGround(BuildingScene* map);
// Pans the map with one finger by `by` window points (clamped by the map's
// borders), starting on ground; the finger stops before it lifts, so the map
// does not coast on.
void panMap(BuildingScene* map, const engine::Vec2& by);

}  // namespace maptouch
