// Commander records: summaries, details and the loot-debris win lists.
// Packed little-endian wire layouts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "DataCtrl/ShipTeamTypes.h"
#include "NetCenter/MsgHead.h"

#pragma pack(push, 1)

// One owned commander in short (element of the list 1514, body of 1501).
struct MSG_RESP_COMMANDERBASEINFO_TEMP {
    char name[32];         // 0
    int64_t value32;       // 32
    int64_t commanderId;   // 40
    int64_t fleetId;       // 48, -1 none
    int32_t state;         // 56: 0 ready, 1 healing, 2 needs revival
    int16_t cardId;        // 60, -1 none
    int8_t level;          // 62
    int8_t cardType;       // 63, 1..5
    uint8_t cardLevel;     // 64
    uint8_t unknown65;     // 65
    uint8_t gemCount;      // 66
    int16_t cardExp;       // 67
    uint8_t unknown69[4];  // 69

    MSG_RESP_COMMANDERBASEINFO_TEMP() {
        // Wiping the object as raw bytes works only while it has plain members; a std::string or a
        // virtual method here would be destroyed by it. The ids are then set to -1, their mark for
        // none.
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        value32 = -1;
        commanderId = -1;
        fleetId = -1;
        cardId = -1;
    }
};
// The assert guards the wire size: 56 bytes up to state, 4 for state, 2 for cardId, five single
// bytes, 2 for cardExp and 4 unnamed make 73.
static_assert(sizeof(MSG_RESP_COMMANDERBASEINFO_TEMP) == 73, "MSG_RESP_COMMANDERBASEINFO_TEMP");
// An odd offset for a 16-bit field exists only under pack(1). Read such fields by value; a pointer
// or reference to one may be misaligned.
static_assert(offsetof(MSG_RESP_COMMANDERBASEINFO_TEMP, cardExp) == 67, "summary cardExp");

// A related commander in a detail: id and state.
struct COMMANDER_RELATE_TEMP {
    int64_t commanderId;
    int32_t state;
};
// Without packing, the 8-byte id would normally pad this to 16, and the related array would no
// longer match the wire.
static_assert(sizeof(COMMANDER_RELATE_TEMP) == 12, "COMMANDER_RELATE_TEMP");

// The full record of one commander (1507).
struct MSG_RESP_COMMANDERINFO {
    static constexpr int kRelatedMax = 60;

    MsgHead head;                                    // 0
    int64_t commanderId;                             // 4, -1 none
    int64_t fleetId;                                 // 12, -1 none
    // Does not count down by itself. It is meaningful together with the arrival time in
    // MSG_RESP_COMMANDERINFOEX: 300 received at second 1000 leaves 200 at second 1100.
    int32_t recoveryTime;                            // 20, seconds from arrival
    int32_t exp;                                     // 24
    float attributes[4];                             // 28
    int16_t cardId;                                  // 44
    int16_t cardLevel;                               // 46
    int8_t level;                                    // 48
    int8_t cardType;                                 // 49
    int8_t state;                                    // 50
    uint8_t unknown51[9];                            // 51
    MSG_SHIPTEAM_NUM slots[kTeamSlotCount];          // 60
    uint8_t unknown168[3];                           // 168
    // The number of leading entries of related in use; the valid range is 0 to kRelatedMax, though
    // the byte can hold other values.
    int8_t relatedCount;                             // 171
    // 60 entries of 12 bytes take 720, which puts gemHoles at 892. Changing kRelatedMax shifts
    // every later field and trips the asserts.
    COMMANDER_RELATE_TEMP related[kRelatedMax];      // 172
    int16_t gemHoles[4];                             // 892, -1 empty
    uint8_t unknown900[20];                          // 900
    int32_t value920;                                // 920
    int32_t value924;                                // 924
    int32_t value928;                                // 928
    int32_t value932;                                // 932
    uint8_t unknown936[30];                          // 936
    char name[32];                                   // 966
    int16_t cardExp;                                 // 998

    MSG_RESP_COMMANDERINFO() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        // Must follow the memset, which would wipe the head again.
        msgfield::writeHead(this, static_cast<int>(sizeof(*this)), 1507);
        commanderId = -1;
        // The memset also erased what the slots' own constructors had set, so each is assigned a
        // default value anew.
        for (auto& s : slots) s = MSG_SHIPTEAM_NUM();
    }
};
static_assert(sizeof(MSG_RESP_COMMANDERINFO) == 1000, "MSG_RESP_COMMANDERINFO");
static_assert(offsetof(MSG_RESP_COMMANDERINFO, slots) == 60, "detail slots");
static_assert(offsetof(MSG_RESP_COMMANDERINFO, relatedCount) == 171, "detail relatedCount");
static_assert(offsetof(MSG_RESP_COMMANDERINFO, gemHoles) == 892, "detail gemHoles");
static_assert(offsetof(MSG_RESP_COMMANDERINFO, value920) == 920, "detail value920");
static_assert(offsetof(MSG_RESP_COMMANDERINFO, name) == 966, "detail name");

// A stored detail with the wall-clock time of its arrival.
struct MSG_RESP_COMMANDERINFOEX {
    MSG_RESP_COMMANDERINFO info;
    // Filled in by whoever stores the detail; 0 until then.
    int32_t arrivalSec = 0;
    int32_t arrivalUsec = 0;
};
static_assert(sizeof(MSG_RESP_COMMANDERINFOEX) == 1008, "MSG_RESP_COMMANDERINFOEX");

// One announced loot-debris win.
struct LOOTDEBRIS_BRO_TEMP {
    int64_t guid;          // 0
    char name[32];         // 8
    int32_t boxId;         // 40, -1 none
    int32_t boxKey;        // 44, -1 none
    uint8_t unknown48[4];  // 48

    LOOTDEBRIS_BRO_TEMP() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        boxId = -1;
        boxKey = -1;
    }
};
static_assert(sizeof(LOOTDEBRIS_BRO_TEMP) == 52, "LOOTDEBRIS_BRO_TEMP");

// Loot wins (1641; also the layout of 1643 and of the kept lists).
struct MSG_RESP_LOOTINFO_BROADCAST {
    static constexpr int kMaxEntries = 10;

    MsgHead head;                              // 0
    uint8_t kind;                              // 4: 1 loot-debris, 7 lottery
    // Entries are used from the front, so the newest win is at count - 1; valid values are 0 to
    // kMaxEntries.
    int16_t count;                             // 5
    LOOTDEBRIS_BRO_TEMP entries[kMaxEntries];  // 7, oldest first

    MSG_RESP_LOOTINFO_BROADCAST() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        // The head says 1641 in every new object, including one meant for 1643 or a kept list.
        msgfield::writeHead(this, static_cast<int>(sizeof(*this)), 1641);
        // Restores boxId and boxKey to -1 after the memset, so an unused entry reads as no box
        // instead of box 0.
        for (auto& e : entries) e = LOOTDEBRIS_BRO_TEMP();
    }
};
// 7 bytes before the entries plus 10 * 52.
static_assert(sizeof(MSG_RESP_LOOTINFO_BROADCAST) == 527, "MSG_RESP_LOOTINFO_BROADCAST");

#pragma pack(pop)
