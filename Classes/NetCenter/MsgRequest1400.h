// Flight, damaged-ship, instance and league requests (ids 1400 to 1499).
// Packed wire layouts in field order; the constructor zeroes the record and
// writes its size and id.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// Each request is a plain struct whose memory image is the message itself. Constructing one clears
// it and stamps its header through initRequest, after which the caller fills the fields that
// follow head. The order matters, because the clearing would wipe anything written earlier. Byte
// packing fixes the offsets and the static_assert after each struct stops the build if the size
// drifts. Nothing here checks field values, so limits such as array capacity are left to the code
// that fills the record.
struct MSG_REQUEST_JUMPSHIPTEAMINFO {
    MsgHead head;

    MSG_REQUEST_JUMPSHIPTEAMINFO() { initRequest(*this, 1402); }
};
static_assert(sizeof(MSG_REQUEST_JUMPSHIPTEAMINFO) == 4, "MSG_REQUEST_JUMPSHIPTEAMINFO");

// Packing makes this 4 + 8 + 1 = 13 bytes. Without it, a compiler that aligns int64_t to 8 would
// move fleetId from offset 4 to 8 and grow the record to 24.
struct MSG_REQUEST_VIEWJUMPSHIPTEAM {
    MsgHead head;
    int64_t fleetId;
    uint8_t value2;

    MSG_REQUEST_VIEWJUMPSHIPTEAM() { initRequest(*this, 1407); }
};
static_assert(sizeof(MSG_REQUEST_VIEWJUMPSHIPTEAM) == 13, "MSG_REQUEST_VIEWJUMPSHIPTEAM");

struct MSG_REQUEST_BRUISESHIPINFO {
    MsgHead head;

    MSG_REQUEST_BRUISESHIPINFO() { initRequest(*this, 1418); }
};
static_assert(sizeof(MSG_REQUEST_BRUISESHIPINFO) == 4, "MSG_REQUEST_BRUISESHIPINFO");

struct MSG_REQUEST_SPEEDBRUISESHIP {
    MsgHead head;
    int64_t value1;

    MSG_REQUEST_SPEEDBRUISESHIP() { initRequest(*this, 1420); }
};
static_assert(sizeof(MSG_REQUEST_SPEEDBRUISESHIP) == 12, "MSG_REQUEST_SPEEDBRUISESHIP");

struct MSG_REQUEST_BRUISESHIPRELIVE {
    MsgHead head;
    int64_t designId;
    int32_t shipCount;

    MSG_REQUEST_BRUISESHIPRELIVE() { initRequest(*this, 1422); }
};
static_assert(sizeof(MSG_REQUEST_BRUISESHIPRELIVE) == 16, "MSG_REQUEST_BRUISESHIPRELIVE");

struct MSG_REQUEST_BRUISESHIPDELETE {
    MsgHead head;
    int64_t value1;

    MSG_REQUEST_BRUISESHIPDELETE() { initRequest(*this, 1424); }
};
static_assert(sizeof(MSG_REQUEST_BRUISESHIPDELETE) == 12, "MSG_REQUEST_BRUISESHIPDELETE");

// The assert guards only the size: swapping ectypeId and value2 would still give 4 + 2 + 2 + 4 + 4
// = 16 and go unnoticed, so keep the order.
struct MSG_REQUEST_ECTYPEINFO {
    MsgHead head;
    uint16_t ectypeId;
    uint16_t value2;
    int32_t value3;
    int32_t value4;

    MSG_REQUEST_ECTYPEINFO() { initRequest(*this, 1437); }
};
static_assert(sizeof(MSG_REQUEST_ECTYPEINFO) == 16, "MSG_REQUEST_ECTYPEINFO");

struct MSG_REQUEST_CANCELJUMPSHIPTEAM {
    MsgHead head;
    int64_t fleetId;

    MSG_REQUEST_CANCELJUMPSHIPTEAM() { initRequest(*this, 1438); }
};
static_assert(sizeof(MSG_REQUEST_CANCELJUMPSHIPTEAM) == 12, "MSG_REQUEST_CANCELJUMPSHIPTEAM");

struct MSG_REQUEST_FLIGHTSHIPTEAM {
    MsgHead head;
    int64_t fleetId;

    MSG_REQUEST_FLIGHTSHIPTEAM() { initRequest(*this, 1440); }
};
static_assert(sizeof(MSG_REQUEST_FLIGHTSHIPTEAM) == 12, "MSG_REQUEST_FLIGHTSHIPTEAM");

// Both ids have the same type, so a mix-up compiles. playerId sits at offset 4 and fleetId at 12.
struct MSG_REQUEST_FLIGHTSHIPTEAMOVER {
    MsgHead head;
    int64_t playerId;
    int64_t fleetId;

    MSG_REQUEST_FLIGHTSHIPTEAMOVER() { initRequest(*this, 1442); }
};
static_assert(sizeof(MSG_REQUEST_FLIGHTSHIPTEAMOVER) == 20, "MSG_REQUEST_FLIGHTSHIPTEAMOVER");

struct MSG_REQUEST_MATCHINFO {
    MsgHead head;

    MSG_REQUEST_MATCHINFO() { initRequest(*this, 1446); }
};
static_assert(sizeof(MSG_REQUEST_MATCHINFO) == 4, "MSG_REQUEST_MATCHINFO");

struct MSG_REQUEST_MATCHPAGE {
    MsgHead head;
    int32_t page;

    MSG_REQUEST_MATCHPAGE() { initRequest(*this, 1448); }
};
static_assert(sizeof(MSG_REQUEST_MATCHPAGE) == 8, "MSG_REQUEST_MATCHPAGE");

// The record keeps its full length however few fleets it names: 4 + 8 + 8 + 2 + 4 + 100 * 8 = 826.
struct MSG_REQUEST_JUMPSHIPTEAM {
    MsgHead head;
    int64_t targetPlayerId;
    int64_t targetGalaxyId;
    // Starts at 0 and is not tied to the array by any code here, so set it together with fleetIds
    // and keep it at 100 or below.
    uint16_t fleetCount;
    int8_t flag1;
    int8_t flag2;
    int8_t flag3;
    int8_t direction;
    int64_t fleetIds[100];

    MSG_REQUEST_JUMPSHIPTEAM() { initRequest(*this, 1400); }
};
static_assert(sizeof(MSG_REQUEST_JUMPSHIPTEAM) == 826, "MSG_REQUEST_JUMPSHIPTEAM");

// A one-byte count puts fleetIds at the odd offset 5, giving 4 + 1 + 60 * 8 = 485. The count's
// type could hold 255, but the array ends at 60.
struct MSG_REQUEST_SET_MATCHSHIPTEAM {
    MsgHead head;
    uint8_t fleetCount;
    int64_t fleetIds[60];

    MSG_REQUEST_SET_MATCHSHIPTEAM() { initRequest(*this, 1455); }
};
static_assert(sizeof(MSG_REQUEST_SET_MATCHSHIPTEAM) == 485, "MSG_REQUEST_SET_MATCHSHIPTEAM");

#pragma pack(pop)
