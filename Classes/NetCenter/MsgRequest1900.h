// Mail, guide, account, portrait, sign-in, purchase, instance and PVP requests (ids 1900 to 1949).
// Packed wire layouts in field order; the constructor zeroes the record and
// writes its size and id.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// A mixed group of account, purchase, sign-in and battle requests, all built the same way:
// construct, then fill. Some are only a header and are ready at once, while the largest hold a
// fixed list of 60 fleet ids that is sent whole. Where a list has a count beside it, the caller
// has to keep the two in step. Single bytes placed before or between wider fields make several
// offsets odd, so the packing must stay in force around all of them.
struct MSG_REQUEST_SELLPROPS {
    MsgHead head;
    int32_t value1;
    int32_t value2;
    int32_t value3;
    int32_t value4;

    MSG_REQUEST_SELLPROPS() { initRequest(*this, 1908); }
};
static_assert(sizeof(MSG_REQUEST_SELLPROPS) == 20, "MSG_REQUEST_SELLPROPS");

// Addresses the recipient by name, where the mail request with id 1607 uses a 64-bit guid. The
// name takes 32 bytes, so the total is 4 + 32 + 32 + 256 = 324.
struct MSG_REQUEST_SENDEMAILBYNAME {
    MsgHead head;
    char receiverName[32];
    char title[32];
    char body[256];

    MSG_REQUEST_SENDEMAILBYNAME() { initRequest(*this, 1911); }
};
static_assert(sizeof(MSG_REQUEST_SENDEMAILBYNAME) == 324, "MSG_REQUEST_SENDEMAILBYNAME");

struct MSG_REQUEST_SETLEADNUM {
    MsgHead head;
    int32_t leadNum;

    MSG_REQUEST_SETLEADNUM() { initRequest(*this, 1913); }
};
static_assert(sizeof(MSG_REQUEST_SETLEADNUM) == 8, "MSG_REQUEST_SETLEADNUM");

// text1 starts at offset 16 and text2 at 144, giving 4 + 8 + 4 + 128 + 36 = 180. The two blocks
// differ in length, so each copy needs its own limit.
struct MSG_REQUEST_CHECKREGISTERNAME {
    MsgHead head;
    int64_t accountId;
    int32_t value2;
    char text1[128];
    char text2[36];

    MSG_REQUEST_CHECKREGISTERNAME() { initRequest(*this, 1917); }
};
static_assert(sizeof(MSG_REQUEST_CHECKREGISTERNAME) == 180, "MSG_REQUEST_CHECKREGISTERNAME");

struct MSG_REQUEST_START_RATING {
    MsgHead head;
    // An unset answer is sent as 0, so write the player's choice explicitly.
    int32_t answer;

    MSG_REQUEST_START_RATING() { initRequest(*this, 1919); }
};
static_assert(sizeof(MSG_REQUEST_START_RATING) == 8, "MSG_REQUEST_START_RATING");

struct MSG_REQUEST_BINDING_ACCOUNT {
    MsgHead head;
    int32_t flag;

    MSG_REQUEST_BINDING_ACCOUNT() { initRequest(*this, 1921); }
};
static_assert(sizeof(MSG_REQUEST_BINDING_ACCOUNT) == 8, "MSG_REQUEST_BINDING_ACCOUNT");

struct MSG_REQUEST_ACTIVATE_HEADPORTRAIT {
    MsgHead head;

    MSG_REQUEST_ACTIVATE_HEADPORTRAIT() { initRequest(*this, 1922); }
};
static_assert(sizeof(MSG_REQUEST_ACTIVATE_HEADPORTRAIT) == 4, "MSG_REQUEST_ACTIVATE_HEADPORTRAIT");

struct MSG_REQUEST_SET_HEADPORTRAIT {
    MsgHead head;
    int32_t portraitId;

    MSG_REQUEST_SET_HEADPORTRAIT() { initRequest(*this, 1924); }
};
static_assert(sizeof(MSG_REQUEST_SET_HEADPORTRAIT) == 8, "MSG_REQUEST_SET_HEADPORTRAIT");

struct MSG_REQUEST_SIGNIN_INFO {
    MsgHead head;

    MSG_REQUEST_SIGNIN_INFO() { initRequest(*this, 1927); }
};
static_assert(sizeof(MSG_REQUEST_SIGNIN_INFO) == 4, "MSG_REQUEST_SIGNIN_INFO");

struct MSG_REQUEST_SIGNIN {
    MsgHead head;
    uint8_t day;

    MSG_REQUEST_SIGNIN() { initRequest(*this, 1929); }
};
static_assert(sizeof(MSG_REQUEST_SIGNIN) == 5, "MSG_REQUEST_SIGNIN");

struct MSG_REQUEST_BUYBUILDQUEUE {
    MsgHead head;

    MSG_REQUEST_BUYBUILDQUEUE() { initRequest(*this, 1931); }
};
static_assert(sizeof(MSG_REQUEST_BUYBUILDQUEUE) == 4, "MSG_REQUEST_BUYBUILDQUEUE");

// Three amounts in one purchase, in the fixed order he3, metal, funds at offsets 4, 8 and 12.
// Amounts not wanted can stay at their initial 0.
struct MSG_REQUEST_BUY_RESOURCE {
    MsgHead head;
    int32_t he3;
    int32_t metal;
    int32_t funds;

    MSG_REQUEST_BUY_RESOURCE() { initRequest(*this, 1933); }
};
static_assert(sizeof(MSG_REQUEST_BUY_RESOURCE) == 16, "MSG_REQUEST_BUY_RESOURCE");

// Has room for five card ids but no count, so the size is always 4 + 5 * 8 = 44 and entries the
// caller does not fill remain 0.
struct MSG_REQUEST_RECYCLE_COMMANDERCARD {
    MsgHead head;
    int64_t cardIds[5];

    MSG_REQUEST_RECYCLE_COMMANDERCARD() { initRequest(*this, 1935); }
};
static_assert(sizeof(MSG_REQUEST_RECYCLE_COMMANDERCARD) == 44, "MSG_REQUEST_RECYCLE_COMMANDERCARD");

// Two trailing bytes follow the fleet list, at offsets 488 and 489, so the total is 4 + 2 + 1 + 1
// + 60 * 8 + 1 + 1 = 490. Changing the list's length would move them.
struct MSG_REQUEST_MOPUP_ECTYPE {
    MsgHead head;
    uint16_t ectypeId;
    uint8_t mode;
    // Number of entries to write in fleetIds, at most 60 although the byte could hold more.
    uint8_t fleetCount;
    int64_t fleetIds[60];
    uint8_t sweepNum;
    uint8_t value6;

    MSG_REQUEST_MOPUP_ECTYPE() { initRequest(*this, 1938); }
};
static_assert(sizeof(MSG_REQUEST_MOPUP_ECTYPE) == 490, "MSG_REQUEST_MOPUP_ECTYPE");

struct MSG_REQUEST_RESET_ELITEECTYPE {
    MsgHead head;
    // Four bytes wide, whereas the sweep request above stores its ectypeId in two.
    int32_t ectypeId;

    MSG_REQUEST_RESET_ELITEECTYPE() { initRequest(*this, 1941); }
};
static_assert(sizeof(MSG_REQUEST_RESET_ELITEECTYPE) == 8, "MSG_REQUEST_RESET_ELITEECTYPE");

struct MSG_REQUEST_BUY_SP {
    MsgHead head;

    MSG_REQUEST_BUY_SP() { initRequest(*this, 1943); }
};
static_assert(sizeof(MSG_REQUEST_BUY_SP) == 4, "MSG_REQUEST_BUY_SP");

// The kind byte between the two 64-bit fields puts mailRef at offset 13: 4 + 8 + 1 + 8 = 21.
struct MSG_REQUEST_FINDOPPONENT {
    MsgHead head;
    int64_t targetPlayerId;
    uint8_t searchKind;
    int64_t mailRef;

    MSG_REQUEST_FINDOPPONENT() { initRequest(*this, 1946); }
};
static_assert(sizeof(MSG_REQUEST_FINDOPPONENT) == 21, "MSG_REQUEST_FINDOPPONENT");

// The fleet list begins at offset 5 and the flag is the last byte, at 485, for a total of 4 + 1 +
// 60 * 8 + 1 = 486.
struct MSG_REQUEST_FIGHTOPPONENT {
    MsgHead head;
    // Starts at 0, so filling fleetIds alone still describes an empty line-up. Set it as well, up
    // to 60.
    uint8_t fleetCount;
    int64_t fleetIds[60];
    int8_t flag;

    MSG_REQUEST_FIGHTOPPONENT() { initRequest(*this, 1948); }
};
static_assert(sizeof(MSG_REQUEST_FIGHTOPPONENT) == 486, "MSG_REQUEST_FIGHTOPPONENT");

#pragma pack(pop)
