// Fight records read by the fight controller and the quick fight updates.
// Packed wire layouts, offsets counted from the head.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// One model's damaged ships (element of 1419).
struct BruiseShipEntry {
    int64_t shipModelId;
    int32_t count;
};
static_assert(sizeof(BruiseShipEntry) == 12, "BruiseShipEntry");

// Damaged-ship list (id 1419): entries follow the count, as many as the length holds.
struct MSG_RESP_BRUISESHIPINFO {
    MsgHead head;
    int32_t count;  // 4
    // BruiseShipEntry entries from 8
};
static_assert(sizeof(MSG_RESP_BRUISESHIPINFO) == 8, "MSG_RESP_BRUISESHIPINFO");

// Repair started (id 1423).
struct MSG_RESP_BRUISESHIPRELIVE {
    MsgHead head;
    int32_t result;       // 4, 0 = success
    int64_t shipModelId;  // 8
    int32_t shipCount;    // 16, ships put under repair
};
static_assert(sizeof(MSG_RESP_BRUISESHIPRELIVE) == 20, "MSG_RESP_BRUISESHIPRELIVE");

// Damaged ships of a model scrapped (id 1425).
struct MSG_RESP_BRUISESHIPDELETE {
    MsgHead head;
    int64_t shipModelId;  // 4
};
static_assert(sizeof(MSG_RESP_BRUISESHIPDELETE) == 12, "MSG_RESP_BRUISESHIPDELETE");

// Repair sped up (id 1421).
struct MSG_RESP_SPEEDBRUISESHIP {
    MsgHead head;
    int32_t result;       // 4, 0 = success
    uint8_t carried8[8];  // 8
    int32_t timeLeft;     // 16, seconds
};
static_assert(sizeof(MSG_RESP_SPEEDBRUISESHIP) == 20, "MSG_RESP_SPEEDBRUISESHIP");

// A fleet jump the server cancelled (id 1439).
struct MSG_RESP_CANCELJUMPSHIPTEAM {
    MsgHead head;
    int64_t shipTeamId;  // 4
    int32_t value12;     // 12, kept as received

    MSG_RESP_CANCELJUMPSHIPTEAM() { initRequest(*this, 1439); }
};
static_assert(sizeof(MSG_RESP_CANCELJUMPSHIPTEAM) == 16, "MSG_RESP_CANCELJUMPSHIPTEAM");

// The cancelled jump as kept: the record and the local time it arrived.
struct CANCEJUMPSHIPTEAM {
    MSG_RESP_CANCELJUMPSHIPTEAM record;
    int32_t receiptSec;
    int32_t receiptUsec;
};
static_assert(sizeof(CANCEJUMPSHIPTEAM) == 24, "CANCEJUMPSHIPTEAM");

// Fleets of a fight being set up (id 1416): 448-byte fleet entries from 16.
struct MSG_RESP_FIGHTINIT_SHIPTEAM {
    MsgHead head;
    int64_t galaxyId;  // 4
    int32_t count;     // 12
};
static_assert(sizeof(MSG_RESP_FIGHTINIT_SHIPTEAM) == 16, "MSG_RESP_FIGHTINIT_SHIPTEAM");

// One building of a fight set-up (element of 1417).
struct FightInitBuild {
    uint8_t carried0[6];
    uint16_t indexId;  // 6
    uint8_t headId;    // 8
    uint8_t carried9[3];
};
static_assert(sizeof(FightInitBuild) == 12, "FightInitBuild");

// Buildings of a fight being set up (id 1417): entries from 16.
struct MSG_RESP_FIGHTINIT_BUILD {
    MsgHead head;
    uint8_t carried4[8];
    uint16_t count;  // 12
    uint8_t carried14[2];
};
static_assert(sizeof(MSG_RESP_FIGHTINIT_BUILD) == 16, "MSG_RESP_FIGHTINIT_BUILD");

// One ship-against-ship exchange of a fight section.
struct MSG_RESP_SHIPFIGHT {
    int32_t srcHe3;         // 0, taken from the attacker's cargo
    int32_t objHe3;         // 4, taken from the target's cargo
    int32_t srcHe3Max;      // 8, taken from the attacker's cargo capacity
    int32_t objHe3Max;      // 12, taken from the target's cargo capacity
    int32_t srcDamage;      // 16, on the attacker's slot
    int32_t objDamage[9];   // 20, on each target slot
    int32_t hitDamage;      // 56, on the hit target slot
    uint16_t srcLost;       // 60, attacker ships lost
    uint16_t objLost[9];    // 62, target ships lost per slot
    uint8_t carried80[44];  // 80
    uint8_t hitKind;        // 124, 2 = miss
};
static_assert(sizeof(MSG_RESP_SHIPFIGHT) == 125, "MSG_RESP_SHIPFIGHT");
static_assert(offsetof(MSG_RESP_SHIPFIGHT, hitDamage) == 56, "MSG_RESP_SHIPFIGHT hitDamage");
static_assert(offsetof(MSG_RESP_SHIPFIGHT, objLost) == 62, "MSG_RESP_SHIPFIGHT objLost");

// A fight section (id 1410); the battle map reads the fields before 201.
struct MSG_RESP_FIGHTSECTION {
    MsgHead head;
    uint8_t carried4[197];         // 4
    int8_t grid[9];                // 201, target slot hit by attacker slot i; -1 unused
    MSG_RESP_SHIPFIGHT fights[9];  // 210

    MSG_RESP_FIGHTSECTION() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        initRequest(*this, 1410);
    }
};
static_assert(sizeof(MSG_RESP_FIGHTSECTION) == 1335, "MSG_RESP_FIGHTSECTION");
static_assert(offsetof(MSG_RESP_FIGHTSECTION, grid) == 201, "MSG_RESP_FIGHTSECTION grid");
static_assert(offsetof(MSG_RESP_FIGHTSECTION, fights) == 210, "MSG_RESP_FIGHTSECTION fights");

#pragma pack(pop)

// The repair under way, counted down by the home base (not a wire record).
struct BruiseShipRepair {
    int32_t referenceTime;  // seconds of the local clock
    int64_t shipModelId;
    int32_t shipCount;  // ships under repair
    int32_t timeLeft;   // seconds left at the reference time
    float secondsPerShip;
};
