#include "UI/ShipRD/ShipBlueprintViewerOpener.h"

#include "engine/Log.h"

namespace {
int64_t s_lastId = -1;
bool s_lastFlag = false;
int s_calls = 0;
}  // namespace

void ShipRDCenter_ShowShipBlueprintModelViewerWithModelId(int64_t id, bool flag) {
    s_lastId = id;
    s_lastFlag = flag;
    ++s_calls;
    engine::Log::print("ShipRDCenter_ShowShipBlueprintModelViewerWithModelId() model %lld, flag %d",
                       static_cast<long long>(id), flag ? 1 : 0);
}

int64_t ShipRDCenter_GetLastViewerModelId() {
    return s_lastId;
}

bool ShipRDCenter_GetLastViewerFlag() {
    return s_lastFlag;
}

int ShipRDCenter_GetViewerCallCount() {
    return s_calls;
}

void ShipRDCenter_ResetViewerCalls() {
    s_lastId = -1;
    s_lastFlag = false;
    s_calls = 0;
}
