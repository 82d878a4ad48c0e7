// The building records kept by the building controller.
// Packed, little-endian, in wire order; offsets are counted from the head.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

struct MSG_RESP_BUILDINFO_TEMP {
    int32_t secondsLeft;  // > 0 while being built or upgraded
    uint16_t x;
    uint16_t y;
    uint16_t index;       // the building's identity on its planet
    uint8_t type;         // BuildingID, 0 to 63
    int8_t level;         // -1 placed, not yet built
};
static_assert(sizeof(MSG_RESP_BUILDINFO_TEMP) == 12, "MSG_RESP_BUILDINFO_TEMP");

struct MSG_RESP_BUILDINFO {
    static constexpr int kMaxBuildings = 200;

    MsgHead head;
    uint64_t ownerId;     // 4 guid of the planet's owner
    int16_t carried12;    // 12
    int8_t viewState;     // 14, 2 while a space fight is under way
    uint8_t carried15;    // 15
    int32_t count;        // 16, at most 200
    MSG_RESP_BUILDINFO_TEMP entries[kMaxBuildings];  // 20
};
static_assert(sizeof(MSG_RESP_BUILDINFO) == 2420, "MSG_RESP_BUILDINFO");

#pragma pack(pop)
