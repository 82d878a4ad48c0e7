// The technology record kept by the technology controller: the researched
// technologies and the research queue, copied from the server's records.
// Packed, little-endian, in field order.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

// One researched technology.
struct CLIENT_TECH_TEMP {
    int16_t techId;
    int16_t level;  // 1 and up for a researched technology
};
static_assert(sizeof(CLIENT_TECH_TEMP) == 4, "CLIENT_TECH_TEMP");

// One research queue entry.
struct CLIENT_TECHQUEUE_TEMP {
    int32_t secondsLeft;  // 0 remaining research time when received
    int16_t techId;       // 4, -1 marks a cleared entry
    int16_t second;       // 6 kept from the server's queue record, not read
    int32_t receiptSec;   // 8 engine time of receipt
    int32_t receiptUsec;  // 12
};
static_assert(sizeof(CLIENT_TECHQUEUE_TEMP) == 16, "CLIENT_TECHQUEUE_TEMP");

struct CLIENT_TECHINFO {
    static constexpr int kMaxTechs = 150;
    static constexpr int kMaxQueue = 20;

    int32_t techCount;                       // 0, 0 to 150
    CLIENT_TECH_TEMP techs[kMaxTechs];       // 4
    int16_t incTechPercent;                  // 604 research speed-up
    CLIENT_TECHQUEUE_TEMP queue[kMaxQueue];  // 606
    int32_t queueCount;                      // 926, 0 to 20
};
static_assert(sizeof(CLIENT_TECHINFO) == 930, "CLIENT_TECHINFO");

#pragma pack(pop)
