// Commander, card and gem requests (ids 1500 to 1549).
// Packed wire layouts in field order; the constructor zeroes the record and
// writes its size and id.
#pragma once

#include <cstdint>

#include "DataCtrl/ShipTeamTypes.h"
#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// Requests about commanders, their cards and their stones are laid out here as packed records,
// most of them a header followed by a commander id and a few small fields. A caller constructs the
// record, then overwrites the cleared fields it needs. Two of the records embed structs with
// constructors of their own, and these have their defaults put back after initRequest has cleared
// the whole block. The size asserts also cover those embedded types, so a change to one of them
// breaks the build here.
struct MSG_REQUEST_CREATECOMMANDER {
    MsgHead head;
    uint8_t drawKind;

    MSG_REQUEST_CREATECOMMANDER() { initRequest(*this, 1500); }
};
static_assert(sizeof(MSG_REQUEST_CREATECOMMANDER) == 5, "MSG_REQUEST_CREATECOMMANDER");

// The name is a fixed 32-byte block, so the record is 4 + 8 + 32 = 44 bytes whatever the text
// length. Construction leaves it all zero, so copying at most 31 bytes keeps a terminator.
struct MSG_REQUEST_UPDATENAMECOMMANDER {
    MsgHead head;
    int64_t commanderId;
    char name[32];

    MSG_REQUEST_UPDATENAMECOMMANDER() { initRequest(*this, 1502); }
};
static_assert(sizeof(MSG_REQUEST_UPDATENAMECOMMANDER) == 44, "MSG_REQUEST_UPDATENAMECOMMANDER");

// Several requests in this file share this exact 12-byte shape, such as the ones with ids 1508,
// 1510 and 1512. Only the id written by the constructor tells them apart, so picking the wrong
// struct still yields a well-formed message for a different operation.
struct MSG_REQUEST_DELETECOMMANDER {
    MsgHead head;
    int64_t commanderId;

    MSG_REQUEST_DELETECOMMANDER() { initRequest(*this, 1504); }
};
static_assert(sizeof(MSG_REQUEST_DELETECOMMANDER) == 12, "MSG_REQUEST_DELETECOMMANDER");

struct MSG_REQUEST_COMMANDERINFO {
    MsgHead head;
    int64_t commanderId;
    int32_t value2;

    MSG_REQUEST_COMMANDERINFO() { initRequest(*this, 1506); }
};
static_assert(sizeof(MSG_REQUEST_COMMANDERINFO) == 16, "MSG_REQUEST_COMMANDERINFO");

struct MSG_REQUEST_RELIVECOMMANDER {
    MsgHead head;
    int64_t commanderId;

    MSG_REQUEST_RELIVECOMMANDER() { initRequest(*this, 1508); }
};
static_assert(sizeof(MSG_REQUEST_RELIVECOMMANDER) == 12, "MSG_REQUEST_RELIVECOMMANDER");

struct MSG_REQUEST_RESUMECOMMANDER {
    MsgHead head;
    int64_t commanderId;

    MSG_REQUEST_RESUMECOMMANDER() { initRequest(*this, 1510); }
};
static_assert(sizeof(MSG_REQUEST_RESUMECOMMANDER) == 12, "MSG_REQUEST_RESUMECOMMANDER");

struct MSG_REQUEST_CLEARCOMMANDERPERCENT {
    MsgHead head;
    int64_t commanderId;

    MSG_REQUEST_CLEARCOMMANDERPERCENT() { initRequest(*this, 1512); }
};
static_assert(sizeof(MSG_REQUEST_CLEARCOMMANDERPERCENT) == 12, "MSG_REQUEST_CLEARCOMMANDERPERCENT");

// With no fields beyond the header, this is complete as soon as it is constructed.
struct MSG_REQUEST_COMMANDERINFOARRANGE {
    MsgHead head;

    MSG_REQUEST_COMMANDERINFOARRANGE() { initRequest(*this, 1515); }
};
static_assert(sizeof(MSG_REQUEST_COMMANDERINFOARRANGE) == 4, "MSG_REQUEST_COMMANDERINFOARRANGE");

struct MSG_REQUEST_GETSECONDCOMMANDERCARD {
    MsgHead head;
    int32_t value1;

    MSG_REQUEST_GETSECONDCOMMANDERCARD() { initRequest(*this, 1520); }
};
static_assert(sizeof(MSG_REQUEST_GETSECONDCOMMANDERCARD) == 8, "MSG_REQUEST_GETSECONDCOMMANDERCARD");

struct MSG_REQUEST_COMMANDERCHANGECARD {
    MsgHead head;
    int64_t commanderId;

    MSG_REQUEST_COMMANDERCHANGECARD() { initRequest(*this, 1524); }
};
static_assert(sizeof(MSG_REQUEST_COMMANDERCHANGECARD) == 12, "MSG_REQUEST_COMMANDERCHANGECARD");

// commanderId follows a 4-byte field and so starts at offset 8: 4 + 4 + 8 + 4 + 4 + 4 = 28. Moving
// operation behind it would keep the size, pass the assert and still shift the id to offset 4.
struct MSG_REQUEST_COMMANDERINSERTSTONE {
    MsgHead head;
    int32_t operation;
    int64_t commanderId;
    // Zero after construction, which cannot be told apart from a deliberate index 0, so set it
    // explicitly.
    int32_t socketIndex;
    int32_t stoneId;
    int32_t value5;

    MSG_REQUEST_COMMANDERINSERTSTONE() { initRequest(*this, 1528); }
};
static_assert(sizeof(MSG_REQUEST_COMMANDERINSERTSTONE) == 28, "MSG_REQUEST_COMMANDERINSERTSTONE");

struct MSG_REQUEST_COMMANDERUNIONSTONE {
    MsgHead head;
    int32_t stoneId;
    int32_t value2;
    int32_t value3;

    MSG_REQUEST_COMMANDERUNIONSTONE() { initRequest(*this, 1530); }
};
static_assert(sizeof(MSG_REQUEST_COMMANDERUNIONSTONE) == 16, "MSG_REQUEST_COMMANDERUNIONSTONE");

// The commander comes first and the player second. MSG_REQUEST_FLIGHTSHIPTEAMOVER puts its
// playerId first, so don't carry the order over from there.
struct MSG_REQUEST_COMMANDERSTONEINFO {
    MsgHead head;
    int64_t commanderId;
    int64_t playerId;

    MSG_REQUEST_COMMANDERSTONEINFO() { initRequest(*this, 1532); }
};
static_assert(sizeof(MSG_REQUEST_COMMANDERSTONEINFO) == 20, "MSG_REQUEST_COMMANDERSTONEINFO");

// Six 32-bit values after the header give 4 + 6 * 4 = 28 bytes. MSG_REQUEST_COMMANDERPROPERTYSTONE
// has the same shape, so the types can be confused without any size check noticing.
struct MSG_REQUEST_UNIONDOUBLESKILLCARD {
    MsgHead head;
    int32_t value1;
    int32_t value2;
    int32_t value3;
    int32_t value4;
    int32_t value5;
    int32_t value6;

    MSG_REQUEST_UNIONDOUBLESKILLCARD() { initRequest(*this, 1535); }
};
static_assert(sizeof(MSG_REQUEST_UNIONDOUBLESKILLCARD) == 28, "MSG_REQUEST_UNIONDOUBLESKILLCARD");

struct MSG_REQUEST_UNBINDCOMMANDERCARD {
    MsgHead head;
    int32_t value1;

    MSG_REQUEST_UNBINDCOMMANDERCARD() { initRequest(*this, 1537); }
};
static_assert(sizeof(MSG_REQUEST_UNBINDCOMMANDERCARD) == 8, "MSG_REQUEST_UNBINDCOMMANDERCARD");

// The 64-bit id lies between 32-bit fields, at offset 8, and the total is 4 + 4 + 8 + 4 + 4 = 24.
struct MSG_REQUEST_COMMANDERINSERTCMOS {
    MsgHead head;
    int32_t value1;
    int64_t commanderId;
    int32_t value3;
    int32_t value4;

    MSG_REQUEST_COMMANDERINSERTCMOS() { initRequest(*this, 1539); }
};
static_assert(sizeof(MSG_REQUEST_COMMANDERINSERTCMOS) == 24, "MSG_REQUEST_COMMANDERINSERTCMOS");

struct MSG_REQUEST_COMMANDERPROPERTYSTONE {
    MsgHead head;
    int32_t value1;
    int32_t value2;
    int32_t value3;
    int32_t value4;
    int32_t value5;
    int32_t value6;

    MSG_REQUEST_COMMANDERPROPERTYSTONE() { initRequest(*this, 1541); }
};
static_assert(sizeof(MSG_REQUEST_COMMANDERPROPERTYSTONE) == 28, "MSG_REQUEST_COMMANDERPROPERTYSTONE");

struct MSG_REQUEST_EXCHANGE_COMMANDERCARD {
    MsgHead head;
    int32_t geneId;

    MSG_REQUEST_EXCHANGE_COMMANDERCARD() { initRequest(*this, 1545); }
};
static_assert(sizeof(MSG_REQUEST_EXCHANGE_COMMANDERCARD) == 8, "MSG_REQUEST_EXCHANGE_COMMANDERCARD");

struct MSG_REQUEST_EXTRACT_COMMANDERCARD {
    MsgHead head;

    MSG_REQUEST_EXTRACT_COMMANDERCARD() { initRequest(*this, 1547); }
};
static_assert(sizeof(MSG_REQUEST_EXTRACT_COMMANDERCARD) == 4, "MSG_REQUEST_EXTRACT_COMMANDERCARD");

// lockFlag is the last byte, at offset 12, and is 0 until the caller sets it.
struct MSG_REQUEST_SET_COMMANDERLOCK {
    MsgHead head;
    int64_t commanderId;
    uint8_t lockFlag;

    MSG_REQUEST_SET_COMMANDERLOCK() { initRequest(*this, 1549); }
};
static_assert(sizeof(MSG_REQUEST_SET_COMMANDERLOCK) == 13, "MSG_REQUEST_SET_COMMANDERLOCK");

// The nine slots fill 123 - 4 - 8 - 3 = 108 bytes, so the assert holds only while MSG_SHIPTEAM_NUM
// is 12 bytes long. The three single-byte settings follow at offsets 120, 121 and 122.
struct MSG_REQUEST_COMMANDEREDITSHIPTEAM {
    MsgHead head;
    int64_t fleetId;
    // A fixed grid with no count beside it: all nine entries are part of the message, and those
    // the caller leaves alone go out with their default value.
    MSG_SHIPTEAM_NUM slots[9];
    uint8_t attackTarget;
    uint8_t attackRange;
    uint8_t editMode;

    MSG_REQUEST_COMMANDEREDITSHIPTEAM() {
        initRequest(*this, 1517);
        // Must come after initRequest. The slots are constructed before this body runs, so the
        // clearing wipes whatever their constructor set, and assigning a fresh value restores it.
        for (auto& e : slots) e = MSG_SHIPTEAM_NUM();
    }
};
static_assert(sizeof(MSG_REQUEST_COMMANDEREDITSHIPTEAM) == 123, "MSG_REQUEST_COMMANDEREDITSHIPTEAM");

// Four separate materials rather than an array, each 9 bytes long, since (48 - 4 - 8) / 4 = 9. A
// loop cannot index them, so a fifth one would need its own field, its own reset below and a new
// size.
struct MSG_REQUEST_UNIONCOMMANDERCARD {
    MsgHead head;
    int64_t commanderId;
    UNION_COMMANDER_TMP material1;
    UNION_COMMANDER_TMP material2;
    UNION_COMMANDER_TMP material3;
    UNION_COMMANDER_TMP material4;

    MSG_REQUEST_UNIONCOMMANDERCARD() {
        initRequest(*this, 1522);
        // Like the slots of the fleet edit request, the materials need their defaults back once
        // initRequest has zeroed them, so these lines cannot move above it.
        material1 = UNION_COMMANDER_TMP();
        material2 = UNION_COMMANDER_TMP();
        material3 = UNION_COMMANDER_TMP();
        material4 = UNION_COMMANDER_TMP();
    }
};
static_assert(sizeof(MSG_REQUEST_UNIONCOMMANDERCARD) == 48, "MSG_REQUEST_UNIONCOMMANDERCARD");

// All five values are part of the record even when fewer are used: 4 + 8 + 1 + 5 * 4 = 33 bytes,
// with values starting at offset 13.
struct MSG_REQUEST_COMMANDERUPGRADE {
    MsgHead head;
    int64_t commanderId;
    // Starts at 0 and must be set by whoever fills values, with 5 as the upper limit.
    uint8_t valueCount;
    int32_t values[5];

    MSG_REQUEST_COMMANDERUPGRADE() { initRequest(*this, 1543); }
};
static_assert(sizeof(MSG_REQUEST_COMMANDERUPGRADE) == 33, "MSG_REQUEST_COMMANDERUPGRADE");

#pragma pack(pop)
