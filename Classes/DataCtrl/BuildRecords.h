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
    uint16_t index;  // the building's identity on its planet
    uint8_t type;    // BuildingID, 0 to 63
    int8_t level;    // -1 placed, not yet built
};
static_assert(sizeof(MSG_RESP_BUILDINFO_TEMP) == 12, "MSG_RESP_BUILDINFO_TEMP");

struct MSG_RESP_BUILDINFO {
    static constexpr int kMaxBuildings = 200;

    MsgHead head;
    uint64_t ownerId;                                // 4 guid of the planet's owner
    int16_t carried12;                               // 12
    int8_t viewState;                                // 14, 2 while a space fight is under way
    uint8_t carried15;                               // 15
    int32_t count;                                   // 16, at most 200
    MSG_RESP_BUILDINFO_TEMP entries[kMaxBuildings];  // 20
};
static_assert(sizeof(MSG_RESP_BUILDINFO) == 2420, "MSG_RESP_BUILDINFO");

// A PVP opponent's buildings (1950).
struct MSG_RESP_OPPONENT_BUILDINFO {
    static constexpr int kMaxBuildings = 200;

    MsgHead head;
    uint8_t unread4[8];                              // 4
    int32_t count;                                   // 12, at most 200
    MSG_RESP_BUILDINFO_TEMP entries[kMaxBuildings];  // 16
};
static_assert(sizeof(MSG_RESP_OPPONENT_BUILDINFO) == 2416, "MSG_RESP_OPPONENT_BUILDINFO");

// The storage capacities (1237, the reply to 1236).
struct MSG_RESP_STORAGERESOURCE {
    MsgHead head;
    int32_t unread4;      // 4
    int32_t helium3Cap;   // 8 helium-3 storage capacity (building type 1)
    int32_t unread12;     // 12
    int32_t metalCap;     // 16 metal storage capacity (building type 2)
    int32_t unread20;     // 20
    int32_t fundsCap;     // 24 funds storage capacity (building type 3)
    int32_t creditLevel;  // 28 second key of building type 4's row ("CreditValue")
};
static_assert(sizeof(MSG_RESP_STORAGERESOURCE) == 32, "MSG_RESP_STORAGERESOURCE");

// 1201: a building created or an upgrade started.
struct MSG_RESP_CREATEBUILD {
    MsgHead head;
    int32_t type;         // 4
    int32_t level;        // 8, -1 for a new building
    int32_t index;        // 12
    int32_t secondsLeft;  // 16
};
static_assert(sizeof(MSG_RESP_CREATEBUILD) == 20, "MSG_RESP_CREATEBUILD");

// 1204: a construction or upgrade finished.
struct MSG_RESP_BUILDCOMPLETE {
    MsgHead head;
    uint64_t ownerId;  // 4
    int32_t index;     // 12
};
static_assert(sizeof(MSG_RESP_BUILDCOMPLETE) == 16, "MSG_RESP_BUILDCOMPLETE");

#pragma pack(pop)
