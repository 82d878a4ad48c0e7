// The records the player hub and the player record keep or decode.
// Packed, little-endian, in wire order; offsets are counted from the head.
#pragma once

#include <cstdint>
#include <cstring>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// The contents of an award box (lottery slots, loot debris, explore awards).
struct BoxInfo {
    int32_t propsId;     // -1 none
    int32_t propsCount;
    int32_t helium;
    int32_t metal;
    int32_t gold;
    int32_t cups;
    int32_t badge;
    int32_t honour;
    int32_t gene;
    int32_t exp;
    int32_t sp;
    int32_t onceProps;   // an item given once, -1 none
    int32_t credits;
    uint8_t reserved[16];
    uint32_t flags;      // bit 0: amounts scale with the level of building type 0 plus one

    BoxInfo() { std::memset(this, 0, sizeof(*this)); propsId = -1; onceProps = -1; }
};
static_assert(sizeof(BoxInfo) == 72, "BoxInfo");

struct MSG_ROLE_INFO {
    MsgHead head;
    int64_t homeId;            // 4
    int64_t consortiaId;       // 12, -1 none
    int32_t propsPack;         // 20 item-bag capacity
    int32_t consortiaPack;     // 24
    uint8_t consortiaJob;      // 28
    uint8_t unknown29[29];     // 29
    int32_t counter58;         // 58
    uint8_t unknown62[4];      // 62
    int32_t luckyDrawUsed;     // 66
    uint8_t unknown70[4];      // 70
    char name[32];             // 74
    int32_t res48;             // 106 copy of resource field 48
    int32_t badge;             // 110
    int32_t honour;            // 114
    uint32_t serverDayTime;    // 118 seconds since midnight
    int32_t tollgateId;        // 122
    int16_t year;              // 126
    uint8_t month;             // 128
    uint8_t day;               // 129
    int32_t guide;             // 130 tutorial progress
    uint8_t unknown134[4];     // 134
    int8_t headId;             // 138
    int32_t gene;              // 139
    uint8_t unknown143[21];    // 143 (byte 163 read by the home screen)
    int32_t lotteryFreeSecs;   // 164
    uint8_t vipDailyTaken;     // 168
    int64_t robRefill;         // 169
    int32_t robTimesLeft;      // 177

    MSG_ROLE_INFO() { initRequest(*this, 1007); }
};
static_assert(sizeof(MSG_ROLE_INFO) == 181, "MSG_ROLE_INFO");
static_assert(offsetof(MSG_ROLE_INFO, name) == 74, "MSG_ROLE_INFO name");
static_assert(offsetof(MSG_ROLE_INFO, headId) == 138, "MSG_ROLE_INFO headId");
static_assert(offsetof(MSG_ROLE_INFO, robRefill) == 169, "MSG_ROLE_INFO robRefill");

struct MSG_RESP_PLAYERRESOURCE {
    MsgHead head;
    int32_t helium;            // 4   code 10
    int32_t metal;             // 8   code 11
    int32_t gold;              // 12  code 9
    int32_t credits;           // 16  code 1
    int32_t level;             // 20  code 2
    int32_t exp;               // 24  code 12
    uint8_t unknown28[12];     // 28
    int32_t spMax;             // 40  code 13
    int32_t sp;                // 44  code 3
    int32_t counter48;         // 48  code 15
    int32_t counter52;         // 52  code 16
    int32_t tollgateId;        // 56  code 17
    uint8_t unknown60[4];      // 60
    int32_t spBuyToday;        // 64  code 14
    int32_t freeEctype;        // 68  code 18
    int32_t counter72;         // 72  code 19
    int32_t freeFight;         // 76  code 20
    int32_t cups;              // 80  code 7
    int32_t badge;             // 84  code 5
    int32_t honour;            // 88  code 0
    int32_t gene;              // 92  code 6
    int32_t buildQueues;       // 96  code 21
    int16_t techPercent;       // 100
    uint8_t unknown102[2];     // 102
    int32_t exploreTimes;      // 104 code 36
    int32_t exploreBought;     // 108 code 37
    int32_t exploreCounter;    // 112
    int32_t quest1;            // 116 code 32
    int32_t quest2;            // 120 code 33
    int32_t quest3;            // 124 code 34
    int32_t quest4;            // 128 code 35

    MSG_RESP_PLAYERRESOURCE() { initRequest(*this, 1214); }
};
static_assert(sizeof(MSG_RESP_PLAYERRESOURCE) == 132, "MSG_RESP_PLAYERRESOURCE");
static_assert(offsetof(MSG_RESP_PLAYERRESOURCE, techPercent) == 100, "MSG_RESP_PLAYERRESOURCE techPercent");
static_assert(offsetof(MSG_RESP_PLAYERRESOURCE, exploreCounter) == 112, "MSG_RESP_PLAYERRESOURCE explore");

struct SignInAward {
    int8_t vipType;            // -1 none
    uint8_t awardCount;
    uint16_t creditsMark;
    uint16_t special1;
    uint16_t special2;
    uint16_t special3;
    int32_t propsId;           // -1 none
    int32_t gold;
    int32_t helium;
    int32_t metal;
    int32_t sp;

    SignInAward() { std::memset(this, 0, sizeof(*this)); vipType = -1; propsId = -1; }
};
static_assert(sizeof(SignInAward) == 30, "SignInAward");

struct MSG_RESP_SIGNIN_INFO {
    MsgHead head;
    uint8_t lastStamp;         // 4
    int8_t lastDay;            // 5, -1 none
    uint8_t claims;            // 6
    uint8_t curStamp;          // 7
    uint8_t dayCount;          // 8
    SignInAward days[31];      // 9

    MSG_RESP_SIGNIN_INFO() {
        initRequest(*this, 1928);
        for (SignInAward& d : days) d = SignInAward();
    }
};
static_assert(sizeof(MSG_RESP_SIGNIN_INFO) == 939, "MSG_RESP_SIGNIN_INFO");

struct LOOTDEBRIS_TEMP {
    int16_t id;                // -1 empty
    BoxInfo box;

    LOOTDEBRIS_TEMP() : id(-1) {}
};
static_assert(sizeof(LOOTDEBRIS_TEMP) == 74, "LOOTDEBRIS_TEMP");

struct MSG_RESP_LOOTDEBRIS {
    MsgHead head;
    int16_t count;
    LOOTDEBRIS_TEMP entries[10];

    MSG_RESP_LOOTDEBRIS() {
        initRequest(*this, 1640);
        count = 0;
        for (LOOTDEBRIS_TEMP& e : entries) e = LOOTDEBRIS_TEMP();
    }
};
static_assert(sizeof(MSG_RESP_LOOTDEBRIS) == 746, "MSG_RESP_LOOTDEBRIS");

// Only the head is read here; the hub keeps an exact copy.
struct MSG_RESP_GAMESERVERLIST {
    MsgHead head;
    uint8_t body[552];

    MSG_RESP_GAMESERVERLIST() { initRequest(*this, 1072); }
};
static_assert(sizeof(MSG_RESP_GAMESERVERLIST) == 556, "MSG_RESP_GAMESERVERLIST");

// The answer to an exploration (id 1965): result (0 explored), the seconds
// until the attempts are refilled, the award count (0 to 10) and the awards.
// A new record is all zero but its head and the awards' empty ids; copyFrom
// takes what a received one holds and keeps its count readable.
struct MSG_RESP_EXPLORE {
    static constexpr int kMaxAwards = 10;
    static constexpr int kHeadBytes = 16;  // up to the first award
    MsgHead head;
    int32_t result;          // 4
    int32_t exploreCounter;  // 8
    int32_t count;           // 12
    BoxInfo awards[kMaxAwards];  // 16

    MSG_RESP_EXPLORE() {
        initRequest(*this, 1965);
        for (BoxInfo& b : awards) b = BoxInfo();
    }
    // Back to a new record, then at most the record's bytes of `data` (and
    // no more than its own size field claims). A reply too short for its
    // head counts as failed (result -1); the count is held to 0..10 and to
    // the awards the bytes hold. False for a failed or clamped copy.
    bool copyFrom(const void* data, int length) {
        *this = MSG_RESP_EXPLORE();
        if (data == nullptr || length < kHeadBytes) {
            result = -1;
            return false;
        }
        size_t n = static_cast<size_t>(length) < sizeof(*this) ? static_cast<size_t>(length) : sizeof(*this);
        uint16_t claimed = 0;
        std::memcpy(&claimed, data, sizeof(claimed));
        if (claimed >= kHeadBytes && claimed < n) n = claimed;
        if (n < static_cast<size_t>(kHeadBytes)) {
            result = -1;
            return false;
        }
        std::memcpy(static_cast<void*>(this), data, n);
        head.usSize = static_cast<uint16_t>(n);
        const int holds = static_cast<int>((n - kHeadBytes) / sizeof(BoxInfo));
        if (count < 0 || count > holds) {
            count = count < 0 ? 0 : holds;
            return false;
        }
        return true;
    }
};
static_assert(sizeof(MSG_RESP_EXPLORE) == 736, "MSG_RESP_EXPLORE");

#pragma pack(pop)
