#include "UI/Battle/RadarUI.h"

#include "UI/Main/MainUICtrl.h"
#include "engine/Log.h"

namespace {
int s_searches = 0;
}

bool RadarUI_ShowPVPSearchRival(bool, bool, long long target) {
    if (!MainUICtrl::shareMainUICtrl()->checkShipAndFleet()) {
        engine::Log::print("RadarUI_ShowPVPSearchRival() no usable ships and fleets");
        return false;
    }
    ++s_searches;
    engine::Log::print("RadarUI_ShowPVPSearchRival() target %lld", target);
    return true;
}

int RadarUI_GetPVPSearchCount() {
    return s_searches;
}
