// Ship records kept by the ship controller. Packed wire layouts.
#pragma once

#include <cstdint>

#include "DataCtrl/ShipTeamTypes.h"
#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// The saved fleet formations (id 1374).
struct MSG_RESP_TEAMMODELINFO {
    static constexpr int kCapacity = 3;

    MsgHead head;
    int32_t count;  // 0 to 3
    TeamModel models[kCapacity];

    MSG_RESP_TEAMMODELINFO() {
        initRequest(*this, 1374);
        for (auto& m : models) m = TeamModel();
    }
};
static_assert(sizeof(MSG_RESP_TEAMMODELINFO) == 428, "MSG_RESP_TEAMMODELINFO");

#pragma pack(pop)
