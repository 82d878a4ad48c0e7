// Records of the radar store. Packed wire layouts in wire order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Clock.h"

#pragma pack(push, 1)

// One zone scanned by the radar (entries of 1260); kept whole.
struct MSG_RESP_MAPZONE_TMP {
    uint8_t bytes[19];
};
static_assert(sizeof(MSG_RESP_MAPZONE_TMP) == 19, "MSG_RESP_MAPZONE_TMP");

// One fleet in flight (entries of 1403).
struct MSG_RESP_JUMPSHIPTEAMINFO_TEMP {
    int64_t ownerGuid;
    char ownerName[32];
    int64_t shipTeamId;
    int64_t fromGalaxyId;
    int64_t toGalaxyId;
    int32_t time64;  // the flight's times
    int32_t time68;
    uint8_t carried72[52];
};
static_assert(sizeof(MSG_RESP_JUMPSHIPTEAMINFO_TEMP) == 124, "MSG_RESP_JUMPSHIPTEAMINFO_TEMP");
static_assert(offsetof(MSG_RESP_JUMPSHIPTEAMINFO_TEMP, time64) == 64, "MSG_RESP_JUMPSHIPTEAMINFO_TEMP times");

#pragma pack(pop)

// A jump entry with the local time it was received.
struct MSG_RESP_JUMPSHIPTEAMINFO_TEMP_EX {
    MSG_RESP_JUMPSHIPTEAMINFO_TEMP info;
    engine::Clock::TimeOfDay received;
};
