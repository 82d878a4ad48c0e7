// The time-queue and server-time records kept or decoded by the player hub.
// Packed, little-endian, in wire order; offsets are counted from the head.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// One timed effect. The type is a row of the Buff table: 0 extra build
// queue, 1 to 4 protection shields, 5 metal, 6 helium-3 and 7 gold boosts,
// 9 to 11 VIP levels.
struct MSG_RESP_TIMEQUEUE_TEMP {
    int32_t type;
    int32_t secondsLeft;  // at receipt
    int32_t value;
};
static_assert(sizeof(MSG_RESP_TIMEQUEUE_TEMP) == 12, "MSG_RESP_TIMEQUEUE_TEMP");

// The time queue (1225): a count, then the entries.
struct MSG_RESP_TIMEQUEUE {
    MsgHead head;
    int32_t count;  // 4
    // 8: count x MSG_RESP_TIMEQUEUE_TEMP
};
static_assert(sizeof(MSG_RESP_TIMEQUEUE) == 8, "MSG_RESP_TIMEQUEUE");

// The server time sent at login (1977).
struct MSG_RESP_SERVER_TIME {
    MsgHead head;
    uint64_t seconds;  // 4
};
static_assert(sizeof(MSG_RESP_SERVER_TIME) == 12, "MSG_RESP_SERVER_TIME");

#pragma pack(pop)
