// The research screens' shared lookups and the openers of the ship model
// viewer (dialog type 82). A blueprint id is also the id of the ship model it
// designs. The openers keep the current dialog on the back stack (the
// viewer's return leads back to it) and show the viewer alone from the bare
// home view. Main thread only.
#pragma once

#include <cstdint>

int ShipRDCenter_GetShipModelIdByBlueprintId(int blueprintId);
// "BodyId" of the design's ShipModel row; 0 without one.
int ShipRDCenter_GetShipBodyIdByBlueprintId(int blueprintId);
// The viewer in blueprint mode.
void ShipRDCenter_ShowShipBlueprintModelViewer(int blueprintId, bool withTech);
// The viewer in model mode.
void ShipRDCenter_ShowShipBlueprintModelViewerWithModelId(int64_t modelId, bool withTech);
