// Role, item, mall, task and exchange requests (ids 1000 to 1099).
// Packed wire layouts in field order; the constructor zeroes the record and
// writes its size and id.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// Defines fixed-size request records whose memory layout is already their wire layout.
// Construction runs initRequest, which clears the whole record and derives the head from the C++
// type; the caller then assigns the fields, so a field left alone stays zero. The records share no
// state and do not depend on one another. The static_assert after each one pins its total size but
// not its field order: two fields of equal width could trade places and still compile.
struct MSG_REQUEST_CREATEROLE {
    MsgHead head;
    // Takes up bytes 4 to 35 whatever the name's length. With putText, the TextKind passed decides
    // whether a 32nd character fits or the last byte is kept as a terminator.
    char name[32];
    int32_t value;

    // The size comes from sizeof: 40 is 0x28 and 1008 is 0x03F0, so the head's bytes are 28 00 F0
    // 03. The call also clears the record, so it has to come before any field is set.
    MSG_REQUEST_CREATEROLE() { initRequest(*this, 1008); }
};
static_assert(sizeof(MSG_REQUEST_CREATEROLE) == 40, "MSG_REQUEST_CREATEROLE");

struct MSG_REQUEST_PLAYERINFO {
    MsgHead head;
    int32_t platId;

    MSG_REQUEST_PLAYERINFO() { initRequest(*this, 1017); }
};
static_assert(sizeof(MSG_REQUEST_PLAYERINFO) == 8, "MSG_REQUEST_PLAYERINFO");

struct MSG_REQUEST_UPDATEPLAYERNAME {
    MsgHead head;
    char name[32];

    MSG_REQUEST_UPDATEPLAYERNAME() { initRequest(*this, 1024); }
};
static_assert(sizeof(MSG_REQUEST_UPDATEPLAYERNAME) == 36, "MSG_REQUEST_UPDATEPLAYERNAME");

struct MSG_REQUEST_USEBUFF {
    MsgHead head;
    int32_t buffId;

    MSG_REQUEST_USEBUFF() { initRequest(*this, 1030); }
};
static_assert(sizeof(MSG_REQUEST_USEBUFF) == 8, "MSG_REQUEST_USEBUFF");

struct MSG_REQUEST_SHOPPING {
    MsgHead head;
    int32_t goodsId;

    MSG_REQUEST_SHOPPING() { initRequest(*this, 1040); }
};
static_assert(sizeof(MSG_REQUEST_SHOPPING) == 8, "MSG_REQUEST_SHOPPING");

// The head is the whole request, complete as soon as it is constructed: size 4 and id 1042
// (0x0412) give the bytes 04 00 12 04.
struct MSG_REQUEST_SHOPLIST {
    MsgHead head;

    MSG_REQUEST_SHOPLIST() { initRequest(*this, 1042); }
};
static_assert(sizeof(MSG_REQUEST_SHOPLIST) == 4, "MSG_REQUEST_SHOPLIST");

struct MSG_REQUEST_SHOPREFRESH {
    MsgHead head;

    MSG_REQUEST_SHOPREFRESH() { initRequest(*this, 1044); }
};
static_assert(sizeof(MSG_REQUEST_SHOPREFRESH) == 4, "MSG_REQUEST_SHOPREFRESH");

struct MSG_REQUEST_PROPSMOVE {
    MsgHead head;
    int32_t value1;
    int32_t value2;
    // value4 comes before value3 on the wire, at offsets 12 and 16. Sorting them by name would
    // keep the size at 20, so the assertion would not notice.
    int32_t value4;
    int32_t value3;

    MSG_REQUEST_PROPSMOVE() { initRequest(*this, 1052); }
};
static_assert(sizeof(MSG_REQUEST_PROPSMOVE) == 20, "MSG_REQUEST_PROPSMOVE");

struct MSG_REQUEST_USEPROPS {
    MsgHead head;
    int32_t propsId;
    int32_t countKind;
    int32_t quantity;

    MSG_REQUEST_USEPROPS() { initRequest(*this, 1055); }
};
static_assert(sizeof(MSG_REQUEST_USEPROPS) == 16, "MSG_REQUEST_USEPROPS");

struct MSG_REQUEST_ADDPACK {
    MsgHead head;

    MSG_REQUEST_ADDPACK() { initRequest(*this, 1057); }
};
static_assert(sizeof(MSG_REQUEST_ADDPACK) == 4, "MSG_REQUEST_ADDPACK");

struct MSG_REQUEST_DELETEPROPS {
    MsgHead head;
    int32_t propsId;
    int32_t quantity;
    // A single byte at the end here, whereas MSG_REQUEST_USEPROPS has a four-byte countKind before
    // its quantity; the two records cannot share filling code that relies on offsets.
    uint8_t countKind;

    MSG_REQUEST_DELETEPROPS() { initRequest(*this, 1059); }
};
// 4 + 4 + 4 + 1 bytes. Without the packing, the compiler would pad the record to 16 and the head
// would announce 16 as well.
static_assert(sizeof(MSG_REQUEST_DELETEPROPS) == 13, "MSG_REQUEST_DELETEPROPS");

struct MSG_REQUEST_BUYGOODS {
    MsgHead head;
    int32_t propsId;
    int32_t flag;
    int32_t quantity;

    MSG_REQUEST_BUYGOODS() { initRequest(*this, 1062); }
};
static_assert(sizeof(MSG_REQUEST_BUYGOODS) == 16, "MSG_REQUEST_BUYGOODS");

struct MSG_REQUEST_TASKINFO {
    MsgHead head;

    MSG_REQUEST_TASKINFO() { initRequest(*this, 1064); }
};
static_assert(sizeof(MSG_REQUEST_TASKINFO) == 4, "MSG_REQUEST_TASKINFO");

struct MSG_REQUEST_TASKGAIN {
    MsgHead head;
    int32_t taskId;
    int32_t taskKind;

    MSG_REQUEST_TASKGAIN() { initRequest(*this, 1066); }
};
static_assert(sizeof(MSG_REQUEST_TASKGAIN) == 12, "MSG_REQUEST_TASKGAIN");

struct MSG_REQUEST_GAINDAILYAWARD {
    MsgHead head;
    int32_t chestId;

    MSG_REQUEST_GAINDAILYAWARD() { initRequest(*this, 1068); }
};
static_assert(sizeof(MSG_REQUEST_GAINDAILYAWARD) == 8, "MSG_REQUEST_GAINDAILYAWARD");

struct MSG_REQUEST_GAMESERVERLIST {
    MsgHead head;

    MSG_REQUEST_GAMESERVERLIST() { initRequest(*this, 1071); }
};
static_assert(sizeof(MSG_REQUEST_GAMESERVERLIST) == 4, "MSG_REQUEST_GAMESERVERLIST");

struct MSG_REQUEST_GAINLOTTERY {
    MsgHead head;
    uint8_t lotteryType;

    MSG_REQUEST_GAINLOTTERY() { initRequest(*this, 1082); }
};
static_assert(sizeof(MSG_REQUEST_GAINLOTTERY) == 5, "MSG_REQUEST_GAINLOTTERY");

struct MSG_REQUEST_DELETESERVER {
    MsgHead head;
    // Starts at offset 4, so it may not be 8-byte aligned. Assign it through the record; a plain
    // int64_t pointer to it would assume an alignment it does not have.
    int64_t qelId;

    MSG_REQUEST_DELETESERVER() { initRequest(*this, 1085); }
};
static_assert(sizeof(MSG_REQUEST_DELETESERVER) == 12, "MSG_REQUEST_DELETESERVER");

struct MSG_REQUEST_EXCHANGERES {
    MsgHead head;
    int32_t direction;
    int32_t amount;

    MSG_REQUEST_EXCHANGERES() { initRequest(*this, 1089); }
};
static_assert(sizeof(MSG_REQUEST_EXCHANGERES) == 12, "MSG_REQUEST_EXCHANGERES");

struct MSG_REQUEST_GETONLINEAWARD {
    MsgHead head;

    MSG_REQUEST_GETONLINEAWARD() { initRequest(*this, 1093); }
};
static_assert(sizeof(MSG_REQUEST_GETONLINEAWARD) == 4, "MSG_REQUEST_GETONLINEAWARD");

struct MSG_RQUEST_ACCEPTTASK {
    MsgHead head;
    // Only 16 bits wide, unlike the 32-bit taskId of MSG_REQUEST_TASKGAIN. A larger id loses its
    // high bits: 65537 would be stored as 1.
    uint16_t taskId;

    MSG_RQUEST_ACCEPTTASK() { initRequest(*this, 1095); }
};
static_assert(sizeof(MSG_RQUEST_ACCEPTTASK) == 6, "MSG_RQUEST_ACCEPTTASK");

// Has the same fields at the same offsets as MSG_REQUEST_USEPROPS, so the id in the head is all
// that tells the two apart.
struct MSG_REQUEST_UNIONBLUEPRINT {
    MsgHead head;
    int32_t propsId;
    int32_t countKind;
    int32_t quantity;

    MSG_REQUEST_UNIONBLUEPRINT() { initRequest(*this, 1098); }
};
static_assert(sizeof(MSG_REQUEST_UNIONBLUEPRINT) == 16, "MSG_REQUEST_UNIONBLUEPRINT");

#pragma pack(pop)
