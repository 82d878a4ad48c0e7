// Instance records kept by the instance controller. Packed wire layouts.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// Instance state after a battle (id 1135).
struct MSG_RESP_ECTYPESTATE {
    MsgHead head;
    int16_t ectypeId;  // 1000 = the league
    uint8_t carried6;
    uint8_t state;

    MSG_RESP_ECTYPESTATE() { initRequest(*this, 1135); }
};
static_assert(sizeof(MSG_RESP_ECTYPESTATE) == 8, "MSG_RESP_ECTYPESTATE");

#pragma pack(pop)
