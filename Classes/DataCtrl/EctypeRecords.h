// Instance records kept by the instance controller. Packed wire layouts.
#pragma once

#include <cstddef>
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

// One instance's progress (element of 1436; also the body of 1940).
struct PassEctypeInfo {
    int32_t ectypeId;
    int32_t kind;      // 3 normal, 6 elite; 0 or below ends a list
    int32_t passFlag;  // 1 passed, 0 not yet, 2 not challenged
    int32_t stars;
    int32_t used;  // challenges used today
    int32_t carried20;
    int32_t resets;
};
static_assert(sizeof(PassEctypeInfo) == 28, "PassEctypeInfo");

// Progress list part (id 1436): entries from 9, as many as the length holds.
struct MSG_RESP_ECTYPEPASS {
    MsgHead head;
    uint8_t lastPart;  // 4, 0 = more parts follow
    int32_t count;     // 5
};
static_assert(sizeof(MSG_RESP_ECTYPEPASS) == 9, "MSG_RESP_ECTYPEPASS");

// One instance's progress changed (id 1940).
struct MSG_RESP_ECTYPEUPDATE {
    MsgHead head;
    PassEctypeInfo info;  // 4
};
static_assert(sizeof(MSG_RESP_ECTYPEUPDATE) == 32, "MSG_RESP_ECTYPEUPDATE");

// Stage passed (id 1136).
struct MSG_RESP_PASS_TOLLGATE {
    MsgHead head;
    int32_t tollgateId;  // 4
};
static_assert(sizeof(MSG_RESP_PASS_TOLLGATE) == 8, "MSG_RESP_PASS_TOLLGATE");

// League fleet set-up status (id 1457).
struct MSG_RESP_MATCHSHIPTEAM_FLAG {
    MsgHead head;
    int32_t status;  // 4
};
static_assert(sizeof(MSG_RESP_MATCHSHIPTEAM_FLAG) == 8, "MSG_RESP_MATCHSHIPTEAM_FLAG");

// League match info (id 1447), kept whole for the league page.
struct MSG_RESP_MATCHINFO {
    MsgHead head;
    int32_t searchWait;  // 4, seconds, -1 no wait
    int32_t rank;        // 8, -1 not ranked
    uint8_t carried12[2];
    int8_t resultA;       // 14
    int8_t resultB;       // 15
    int8_t resultC;       // 16
    int8_t level;         // 17
    int8_t searchesLeft;  // 18
    uint8_t carried19;

    MSG_RESP_MATCHINFO() { initRequest(*this, 1447); }
};
static_assert(sizeof(MSG_RESP_MATCHINFO) == 20, "MSG_RESP_MATCHINFO");

// League match page (id 1449), kept whole; the league screen reads it.
struct MSG_RESP_MATCHPAGE {
    MsgHead head;
    uint8_t body[412];

    MSG_RESP_MATCHPAGE() { initRequest(*this, 1449); }
};
static_assert(sizeof(MSG_RESP_MATCHPAGE) == 416, "MSG_RESP_MATCHPAGE");

// One prize of a mop-up.
struct MopUpPrize {
    int32_t propsId;
    int32_t count;
    int32_t flag;  // not 0: add to the item's second count
};
static_assert(sizeof(MopUpPrize) == 12, "MopUpPrize");

// One commander's experience from a mop-up.
struct MopUpCommanderExp {
    int64_t commanderId;
    int32_t exp;
};
static_assert(sizeof(MopUpCommanderExp) == 12, "MopUpCommanderExp");

// Mop-up result (id 1939): prizes, the resources won, then the commanders'
// part from 1245 (entries from 1249, as many as the length holds).
struct MSG_RESP_MOPUP_ECTYPE {
    static constexpr int kMaxPrizes = 100;
    static constexpr int kPrizesAt = 21;
    static constexpr int kCommandersAt = 1249;

    MsgHead head;
    int32_t result;  // 4, 0 = success
    uint8_t carried8[3];
    uint8_t times;   // 11, sweeps done
    uint8_t carried12[5];
    int32_t prizeCount;             // 17
    MopUpPrize prizes[kMaxPrizes];  // 21
    int32_t he3;                    // 1221
    int32_t metal;                  // 1225
    int32_t gold;                   // 1229
    int32_t badge;                  // 1233
    int32_t honour;                 // 1237
    int32_t gene;                   // 1241
    int32_t commanderCount;         // 1245
};
static_assert(sizeof(MSG_RESP_MOPUP_ECTYPE) == 1249, "MSG_RESP_MOPUP_ECTYPE");
static_assert(offsetof(MSG_RESP_MOPUP_ECTYPE, times) == 11, "MSG_RESP_MOPUP_ECTYPE times");
static_assert(offsetof(MSG_RESP_MOPUP_ECTYPE, prizes) == 21, "MSG_RESP_MOPUP_ECTYPE prizes");
static_assert(offsetof(MSG_RESP_MOPUP_ECTYPE, he3) == 1221, "MSG_RESP_MOPUP_ECTYPE he3");
static_assert(offsetof(MSG_RESP_MOPUP_ECTYPE, gene) == 1241, "MSG_RESP_MOPUP_ECTYPE gene");
static_assert(offsetof(MSG_RESP_MOPUP_ECTYPE, commanderCount) == 1245, "MSG_RESP_MOPUP_ECTYPE commanderCount");

#pragma pack(pop)
