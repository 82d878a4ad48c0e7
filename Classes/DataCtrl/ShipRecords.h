// Ship records kept by the ship controller. Packed wire layouts, offsets
// counted from the first byte of the record (head included where there is one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "DataCtrl/ShipTeamTypes.h"
#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// The saved fleet formations (id 1374).
struct MSG_RESP_TEAMMODELINFO {
    static constexpr int kCapacity = 3;

    MsgHead head;
    int32_t count;  // 0 to 3
    TeamModel models[kCapacity];

    MSG_RESP_TEAMMODELINFO() {
        initRequest(*this, 1374);
        for (auto& m : models) m = TeamModel();
    }
};
static_assert(sizeof(MSG_RESP_TEAMMODELINFO) == 428, "MSG_RESP_TEAMMODELINFO");

// A ship design as the server sends it; no head.
struct ShipModelInfo {
    static constexpr int kPartCapacity = 50;

    char name[32];                 // 0, terminated
    int8_t partCount;              // 32
    int8_t pubFlag;                // 33, 2 = public design of the tables
    int16_t bodyId;                // 34
    int16_t parts[kPartCapacity];  // 36, -1 = empty

    ShipModelInfo() : partCount(0), pubFlag(0), bodyId(0) {
        std::memset(name, 0, sizeof(name));
        for (auto& p : parts) p = -1;
    }
};
static_assert(sizeof(ShipModelInfo) == 136, "ShipModelInfo");

// One production order; no head.
struct MSG_RESP_CREATESHIPINFO_TEMP {
    int64_t modelId;    // 0
    int32_t seconds;    // 8, until done, at sending
    int32_t shipCount;  // 12, still to build
    int32_t unused16;   // 16

    MSG_RESP_CREATESHIPINFO_TEMP() : modelId(-1), seconds(0), shipCount(0), unused16(0) {}
};
static_assert(sizeof(MSG_RESP_CREATESHIPINFO_TEMP) == 20, "MSG_RESP_CREATESHIPINFO_TEMP");

// One fleet on the galaxy map; no head.
struct MSG_RESP_GALAXYSHIP_TEMP {
    int64_t fleetId;        // 0, the key of every fleet map
    int32_t number;         // 8, shown by the fleet node and the fleet list
    int32_t shipTotal;      // 12, sum of the detail's slot counts once a detail arrived
    int16_t bodyId;         // 16, ship body whose picture the list shows
    int16_t bodyIds[kTeamSlotCount];  // 18, ship body per formation slot, -1 = empty
    int16_t cardId;         // 36, card (skill) id of the commander
    uint8_t direction;      // 38, facing 0 right, 1 down, 2 left, 3 up
    int8_t x;               // 39
    int8_t y;               // 40
    uint8_t owner;          // 41, 3 = one of the player's own fleets
    int64_t galaxyId;       // 42, where the fleet is

    MSG_RESP_GALAXYSHIP_TEMP() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};
static_assert(sizeof(MSG_RESP_GALAXYSHIP_TEMP) == 50, "MSG_RESP_GALAXYSHIP_TEMP");
static_assert(offsetof(MSG_RESP_GALAXYSHIP_TEMP, bodyIds) == 18, "MSG_RESP_GALAXYSHIP_TEMP bodyIds");
static_assert(offsetof(MSG_RESP_GALAXYSHIP_TEMP, cardId) == 36, "MSG_RESP_GALAXYSHIP_TEMP cardId");
static_assert(offsetof(MSG_RESP_GALAXYSHIP_TEMP, galaxyId) == 42, "MSG_RESP_GALAXYSHIP_TEMP galaxyId");

// A galaxy held by fleets, kept as received.
struct MSG_HOLDGALAXY_TEMP {
    uint8_t data[8];

    MSG_HOLDGALAXY_TEMP() { std::memset(data, 0, sizeof(data)); }
};
static_assert(sizeof(MSG_HOLDGALAXY_TEMP) == 8, "MSG_HOLDGALAXY_TEMP");

// One slot of a fleet.
struct MSG_SHIPTEAM_BODY {
    int64_t modelId;  // -1 = empty slot
    int32_t bodyId;   // 8, ship body (ShipBody second key)
    int32_t shipCount;

    MSG_SHIPTEAM_BODY() : modelId(-1), bodyId(0), shipCount(0) {}
};
static_assert(sizeof(MSG_SHIPTEAM_BODY) == 16, "MSG_SHIPTEAM_BODY");

// Fleet details (id 1372, answer to 1371).
struct MSG_RESP_SHIPTEAMINFO {
    static constexpr int kNameSize = 32;

    MsgHead head;
    int64_t fleetId;                          // 4
    int64_t value12;                          // 12, copied into the battle view
    int32_t cargo;                            // 20
    int64_t commanderId;                      // 24
    char fleetName[kNameSize];                // 32
    char commanderName[kNameSize];            // 64
    char ownerName[kNameSize];                // 96
    char fourthName[kNameSize];               // 128
    MSG_SHIPTEAM_BODY slots[kTeamSlotCount];  // 160
    int16_t value304;                         // 304
    uint8_t extra306[4];                      // 306; 308 is the commander's level
    uint8_t actFlag;                          // 310, checked before the player acts on the fleet

    MSG_RESP_SHIPTEAMINFO() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        initRequest(*this, 1372);
        for (auto& s : slots) s = MSG_SHIPTEAM_BODY();
    }
};
static_assert(sizeof(MSG_RESP_SHIPTEAMINFO) == 311, "MSG_RESP_SHIPTEAMINFO");
static_assert(offsetof(MSG_RESP_SHIPTEAMINFO, commanderId) == 24, "MSG_RESP_SHIPTEAMINFO commanderId");
static_assert(offsetof(MSG_RESP_SHIPTEAMINFO, slots) == 160, "MSG_RESP_SHIPTEAMINFO slots");
static_assert(offsetof(MSG_RESP_SHIPTEAMINFO, value304) == 304, "MSG_RESP_SHIPTEAMINFO value304");

// A fleet as a battle shows it; no head (element of the fight record 1416).
struct MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP {
    char fleetName[32];                       // 0
    char commanderName[32];                   // 32
    char ownerName[32];                       // 64
    char fourthName[32];                      // 96
    int64_t value128;                         // 128, the detail's int64 at 12
    int64_t fleetId;                          // 136, the key of the battle views
    int32_t cargo;                            // 144, He3 carried
    int32_t cargoCapacity;                    // 148
    int32_t fightValues[kTeamSlotCount];      // 152
    int32_t fightValues2[kTeamSlotCount];     // 188
    int32_t shields[kTeamSlotCount];          // 224
    int32_t structures[kTeamSlotCount];       // 260
    MSG_SHIPTEAM_BODY slots[kTeamSlotCount];  // 296
    int16_t value440;                         // 440
    uint8_t unknown442[2];                    // 442
    uint8_t extra444[4];                      // 444, the detail's bytes 306 to 309

    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        for (auto& s : slots) s = MSG_SHIPTEAM_BODY();
    }
};
static_assert(sizeof(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP) == 448, "MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP");
static_assert(offsetof(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP, cargo) == 144, "FIGHTINIT cargo");
static_assert(offsetof(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP, slots) == 296, "FIGHTINIT slots");
static_assert(offsetof(MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP, extra444) == 444, "FIGHTINIT extra444");

// A fleet seen jumping (id 1408, answer to 1407); the space port reads the rest.
struct MSG_RESP_VIEWJUMPSHIPTEAM {
    MsgHead head;
    MSG_SHIPTEAM_BODY slots[kTeamSlotCount];  // 4
    uint8_t unknown148[80];                   // 148
    int64_t fleetId;                          // 228
    uint8_t unknown236[19];                   // 236

    MSG_RESP_VIEWJUMPSHIPTEAM() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        initRequest(*this, 1408);
        for (auto& s : slots) s = MSG_SHIPTEAM_BODY();
    }
};
static_assert(sizeof(MSG_RESP_VIEWJUMPSHIPTEAM) == 255, "MSG_RESP_VIEWJUMPSHIPTEAM");
static_assert(offsetof(MSG_RESP_VIEWJUMPSHIPTEAM, fleetId) == 228, "MSG_RESP_VIEWJUMPSHIPTEAM fleetId");

// One fleet of a fleet-jump record.
struct MSG_RESP_JUMPGALAXYSHIP_TEMP {
    uint8_t carried0[32];
    int64_t fleetId;    // 32
    uint8_t carried40[4];
    int32_t shipCount;  // 44
    uint8_t carried48[12];
    int16_t bodyId;     // 60, second key of ShipBody
    uint8_t carried62[2];
};
static_assert(sizeof(MSG_RESP_JUMPGALAXYSHIP_TEMP) == 64, "MSG_RESP_JUMPGALAXYSHIP_TEMP");
static_assert(offsetof(MSG_RESP_JUMPGALAXYSHIP_TEMP, shipCount) == 44, "MSG_RESP_JUMPGALAXYSHIP_TEMP shipCount");
static_assert(offsetof(MSG_RESP_JUMPGALAXYSHIP_TEMP, bodyId) == 60, "MSG_RESP_JUMPGALAXYSHIP_TEMP bodyId");

// A fleet-jump record (id 1358), kept whole for the dispatch screens.
struct MSG_RESP_JUMPGALAXYSHIP {
    static constexpr int kMaxFleets = 18;
    static constexpr int kFleetsAt = 15;

    MsgHead head;
    int64_t carried4;
    int8_t count;       // 12, the first `count` fleets are valid
    int8_t targetKind;  // 13, 1 = resource star
    int8_t targetState; // 14, 3 = may not be attacked
    MSG_RESP_JUMPGALAXYSHIP_TEMP fleets[kMaxFleets];  // 15

    MSG_RESP_JUMPGALAXYSHIP() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        initRequest(*this, 1358);
    }
    // The count held to the array and to what `length` bytes carry.
    static int validCount(int announced, int length) {
        const int held = length > kFleetsAt ? (length - kFleetsAt) / static_cast<int>(sizeof(MSG_RESP_JUMPGALAXYSHIP_TEMP)) : 0;
        int n = announced < held ? announced : held;
        if (n > kMaxFleets) n = kMaxFleets;
        return n < 0 ? 0 : n;
    }
};
static_assert(sizeof(MSG_RESP_JUMPGALAXYSHIP) == 1167, "MSG_RESP_JUMPGALAXYSHIP");
static_assert(offsetof(MSG_RESP_JUMPGALAXYSHIP, fleets) == 15, "MSG_RESP_JUMPGALAXYSHIP fleets");

// The opponent found by a PVP search (id 1947). A new record holds only its
// head; copyFrom takes what a received one holds.
struct MSG_RESP_FINDOPPONENT {
    MsgHead head;
    int32_t result;        // 4, 1 = no opponent found
    int32_t counters[5];   // 8, shown by the PVP dispatch dialog
    uint8_t carried28[20];
    int64_t opponentId;    // 48
    int64_t allianceId;    // 56, -1 = no alliance
    int32_t allianceFlag;  // 64, emblem "corp_%d.png"
    uint8_t carried68[28];
    char name[32];          // 96
    char allianceName[32];  // 128

    MSG_RESP_FINDOPPONENT() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        initRequest(*this, 1947);
    }
    // Back to an empty record, then the bytes received (at most the
    // record's size); the head's size is set to the bytes held.
    void copyFrom(const void* data, int length) {
        *this = MSG_RESP_FINDOPPONENT();
        if (data == nullptr || length <= 0) return;
        const size_t n = length < static_cast<int>(sizeof(*this)) ? static_cast<size_t>(length) : sizeof(*this);
        std::memcpy(static_cast<void*>(this), data, n);
        head.usSize = static_cast<uint16_t>(n);
    }
};
static_assert(sizeof(MSG_RESP_FINDOPPONENT) == 160, "MSG_RESP_FINDOPPONENT");

#pragma pack(pop)
