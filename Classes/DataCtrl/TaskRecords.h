// The task records kept by the task controller.
// Packed, little-endian, in wire order; offsets are counted from the head.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

struct MSG_RESP_TASKINFO_TEMP {
    int16_t taskId;
    int32_t progress;
    uint8_t kind;  // 0 main, 1 side, 2 daily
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
    int16_t taskCount;                        // 4, at most 80
    int16_t chestCount;                       // 6, at most 24
    uint8_t chests[kMaxChests];               // 8
    MSG_RESP_TASKINFO_TEMP tasks[kMaxTasks];  // 32
};
static_assert(sizeof(MSG_RESP_TASKINFO) == 912, "MSG_RESP_TASKINFO");

// One item of a task reward.
struct TASKGAIN_PROPS_TEMP {
    int32_t propsId;
    int32_t num;
};
static_assert(sizeof(TASKGAIN_PROPS_TEMP) == 8, "TASKGAIN_PROPS_TEMP");

// A task reward taken (1067): the fixed part; the items follow, within the record.
struct MSG_RESP_TASKGAIN {
    MsgHead head;
    int32_t unread4[4];  // 4
    int32_t awards[7];   // 20, shown by the task dialog
    int32_t propsCount;  // 48
    // 52: propsCount x TASKGAIN_PROPS_TEMP
};
static_assert(sizeof(MSG_RESP_TASKGAIN) == 52, "MSG_RESP_TASKGAIN");

// A daily chest taken (1069).
struct MSG_RESP_GAINDAILYAWARD {
    MsgHead head;
    int32_t chestId;  // 4, its low byte is stored
};
static_assert(sizeof(MSG_RESP_GAINDAILYAWARD) == 8, "MSG_RESP_GAINDAILYAWARD");

// A task accepted (1096).
struct MSG_RESP_ACCEPTTASK {
    MsgHead head;
    int16_t taskId;  // 4
    int32_t result;  // 6, 0 accepted
};
static_assert(sizeof(MSG_RESP_ACCEPTTASK) == 10, "MSG_RESP_ACCEPTTASK");

#pragma pack(pop)
