// The task records kept by the task controller.
// Packed, little-endian, in wire order; offsets are counted from the head.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

struct MSG_RESP_TASKINFO_TEMP {
    int16_t taskId;
    int32_t progress;
    uint8_t kind;       // 0 main, 1 side, 2 daily
    int8_t step;
    uint8_t finished;
    uint8_t rewarded;
    uint8_t accepted;
};
static_assert(sizeof(MSG_RESP_TASKINFO_TEMP) == 11, "MSG_RESP_TASKINFO_TEMP");

struct MSG_RESP_TASKINFO {
    static constexpr int kMaxTasks = 80;
    static constexpr int kMaxChests = 24;

    MsgHead head;
    int16_t taskCount;               // 4, at most 80
    int16_t chestCount;              // 6, at most 24
    uint8_t chests[kMaxChests];      // 8
    MSG_RESP_TASKINFO_TEMP tasks[kMaxTasks];  // 32
};
static_assert(sizeof(MSG_RESP_TASKINFO) == 912, "MSG_RESP_TASKINFO");

#pragma pack(pop)
