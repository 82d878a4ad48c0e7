// The item records kept or decoded by the props controller.
// Packed, little-endian, in wire order; offsets are counted from the head.
#pragma once

#include <cstddef>
#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// One item kind: two separate counts and where it lies. Also the element of
// the full item list (1054).
struct Props {
    int16_t propsId;
    int32_t count1;  // first count (selector 0)
    int32_t count2;  // second count (any other selector)
    uint8_t place;   // 0 bag, any other value store
    uint8_t spare;

    // Counts and place zero; the id is the caller's.
    Props() : propsId(0), count1(0), count2(0), place(0), spare(0) {}
};
static_assert(sizeof(Props) == 12, "Props");

// The full item list (1054): a count, then the entries.
struct MSG_RESP_PROPSINFO {
    MsgHead head;
    int32_t count;  // 4
    // 8: count x Props
};
static_assert(sizeof(MSG_RESP_PROPSINFO) == 8, "MSG_RESP_PROPSINFO");

// An item used (1056).
struct MSG_RESP_USEPROPS {
    static constexpr int kMaxGained = 10;

    MsgHead head;
    int32_t propsId;                 // 4
    uint8_t selector;                // 8
    uint8_t result;                  // 9, 0 done
    uint8_t outcome;                 // 10: 1 items, 2 hull, 3 part
    uint8_t gainedCount;             // 11: 0 first, 1 second, else neither
    uint8_t unread12[12];            // 12
    int32_t gainedNum;               // 24, at most 10
    int32_t gainedIds[kMaxGained];   // 28
    int32_t gainedNums[kMaxGained];  // 68
    int32_t homeChanged;             // 108, 1 when the home id changed
    int64_t homeId;                  // 112
    int32_t usedNum;                 // 120
};
static_assert(sizeof(MSG_RESP_USEPROPS) == 124, "MSG_RESP_USEPROPS");
static_assert(offsetof(MSG_RESP_USEPROPS, gainedNum) == 24, "MSG_RESP_USEPROPS gainedNum");
static_assert(offsetof(MSG_RESP_USEPROPS, homeId) == 112, "MSG_RESP_USEPROPS homeId");

// An item deleted (1060).
struct MSG_RESP_DELETEPROPS {
    MsgHead head;
    int32_t propsId;   // 4
    int32_t num;       // 8
    uint8_t selector;  // 12
};
static_assert(sizeof(MSG_RESP_DELETEPROPS) == 13, "MSG_RESP_DELETEPROPS");

// An item moved between bag and store (1053).
struct MSG_RESP_PROPSMOVE {
    MsgHead head;
    int32_t direction;  // 4: 0 bag to store, else store to bag
    int32_t propsId;    // 8
    int32_t num;        // 12
    int32_t selector;   // 16
};
static_assert(sizeof(MSG_RESP_PROPSMOVE) == 20, "MSG_RESP_PROPSMOVE");

// The new bag capacity (1058).
struct MSG_RESP_ADDPACK {
    MsgHead head;
    int32_t capacity;  // 4
};
static_assert(sizeof(MSG_RESP_ADDPACK) == 8, "MSG_RESP_ADDPACK");

// Goods bought (1063).
struct MSG_RESP_BUYGOODS {
    MsgHead head;
    int32_t propsId;    // 4
    int32_t unread8;    // 8
    int32_t num;        // 12
    uint8_t countByte;  // 16: 0 first, 1 second, else neither
};
static_assert(sizeof(MSG_RESP_BUYGOODS) == 17, "MSG_RESP_BUYGOODS");

// One item granted for passing an instance.
struct PASSECTYPE_AWARD_TEMP {
    int32_t propsId;  // negative for an empty entry
    int32_t count;
    int32_t selector;
};
static_assert(sizeof(PASSECTYPE_AWARD_TEMP) == 12, "PASSECTYPE_AWARD_TEMP");

// Items granted for passing an instance (1161).
struct MSG_RESP_PASSECTYPE_AWARD {
    static constexpr int kMaxAwards = 10;

    MsgHead head;
    int32_t unread4;                           // 4
    PASSECTYPE_AWARD_TEMP awards[kMaxAwards];  // 8
};
static_assert(sizeof(MSG_RESP_PASSECTYPE_AWARD) == 128, "MSG_RESP_PASSECTYPE_AWARD");

// A blueprint made from fragments (1099).
struct MSG_RESP_UNIONBLUEPRINT {
    MsgHead head;
    int32_t propsId;   // 4
    int32_t selector;  // 8
    int32_t num;       // 12
};
static_assert(sizeof(MSG_RESP_UNIONBLUEPRINT) == 16, "MSG_RESP_UNIONBLUEPRINT");

// Crystals united (10002): result above 0 a failure, else `num` crystals of
// `propsId` made from those of propsId - 1.
struct MSG_RESP_UNIONCRYSTA {
    MsgHead head;
    int32_t result;   // 4
    int32_t propsId;  // 8
    int32_t num;      // 12
};
static_assert(sizeof(MSG_RESP_UNIONCRYSTA) == 16, "MSG_RESP_UNIONCRYSTA");

#pragma pack(pop)
