// The opener of the ship model viewer from other screens, in the least
// form: it records each call (the model id and the flag) and logs it; the
// viewer dialog itself is opened by the research centre. Main thread only.
#pragma once

#include <cstdint>

void ShipRDCenter_ShowShipBlueprintModelViewerWithModelId(int64_t id, bool flag);

// What the last call asked, and how many calls there were (tests).
int64_t ShipRDCenter_GetLastViewerModelId();
bool ShipRDCenter_GetLastViewerFlag();
int ShipRDCenter_GetViewerCallCount();
void ShipRDCenter_ResetViewerCalls();
