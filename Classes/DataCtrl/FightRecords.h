// Fight records read by the fight controller, the battle map and the close-up fight.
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

// Names of the fight records by offset, as the battle map, the close-up
// fight and the fight controller read them (section and entry; the result
// record's table is in ReportRecords.h):
//   section  4 (not read)  12 NeedTime  14 Bout  16 SrcTeamID  24 ObjTeamID
//            32 (not read) 180 SrcEffectFlag ("start effect")  181 SrcDirection
//            182 Result ("destroyed")  183 BothStatus  184 RepelSteps
//            185 Movement  201 TargetGrid -> grid  210 ShipFight -> fights
//   entry    0 SrcHe3Cost -> srcHe3  4 ObjHe3Cost -> objHe3
//            8 SrcHe3Cost2 -> srcHe3Max  12 ObjHe3Cost2 -> objHe3Max
//            16 SrcDamage -> srcDamage  20 ObjDamage -> objDamage
//            56 ObjStructureLoss -> hitDamage  60 SrcShipLost -> srcLost
//            62 ObjShipLost -> objLost  80 SrcParts  94 SrcPartNum  101 ObjParts
//            115 ObjPartNum  122 SrcSkill  123 ObjSkill  124 HitType -> hitKind

// One attacker slot's fire in a fight section.
struct MSG_RESP_SHIPFIGHT {
    int32_t srcHe3;         // 0, taken from the attacker's cargo
    int32_t objHe3;         // 4, taken from the target's cargo
    int32_t srcHe3Max;      // 8, taken from the attacker's cargo capacity
    int32_t objHe3Max;      // 12, taken from the target's cargo capacity
    int32_t srcDamage;      // 16, on the attacker's slot
    int32_t objDamage[9];   // 20, on each target slot
    int32_t hitDamage;      // 56, on the hit target slot; a building target's endurance loss
    uint16_t srcLost;       // 60, attacker ships lost
    uint16_t objLost[9];    // 62, target ships lost per slot
    int16_t SrcParts[7];    // 80, the attacker's ship part ids, the first fires; -1 none
    uint8_t SrcPartNum[7];  // 94, count of each of SrcParts
    int16_t ObjParts[7];    // 101, the target's ship part ids; -1 none
    uint8_t ObjPartNum[7];  // 115
    uint8_t SrcSkill;       // 122, non-zero: the attacker's commander skill fires
    uint8_t ObjSkill;       // 123, non-zero: the target's commander skill fires
    uint8_t hitKind;        // 124, 1 critical, 2 miss, 4 double shot, else a plain hit

    // The ship part id of the weapon that fires (static table 30); -1 none.
    int weaponPart() const { return SrcParts[0]; }
    bool isMiss() const { return hitKind == 2; }
    bool isCritical() const { return hitKind == 1; }
    bool isDoubleShot() const { return hitKind == 4; }
    // Per target slot 0..8; 0 for any other slot.
    int32_t objDamageAt(int slot) const { return slot >= 0 && slot < 9 ? objDamage[slot] : 0; }
    uint16_t objLostAt(int slot) const { return slot >= 0 && slot < 9 ? objLost[slot] : 0; }
};
static_assert(sizeof(MSG_RESP_SHIPFIGHT) == 125, "MSG_RESP_SHIPFIGHT");
static_assert(offsetof(MSG_RESP_SHIPFIGHT, hitDamage) == 56, "MSG_RESP_SHIPFIGHT hitDamage");
static_assert(offsetof(MSG_RESP_SHIPFIGHT, objLost) == 62, "MSG_RESP_SHIPFIGHT objLost");
static_assert(offsetof(MSG_RESP_SHIPFIGHT, SrcParts) == 80, "MSG_RESP_SHIPFIGHT SrcParts");
static_assert(offsetof(MSG_RESP_SHIPFIGHT, ObjPartNum) == 115, "MSG_RESP_SHIPFIGHT ObjPartNum");
static_assert(offsetof(MSG_RESP_SHIPFIGHT, hitKind) == 124, "MSG_RESP_SHIPFIGHT hitKind");

// One step of a fleet on the battle map: its facing and the map offset of a
// step (half a 200 x 100 tile's width and height).
struct FightDirection {
    int facing;  // 0 right, 1 down, 2 left, 3 up (the ShipTeam setDirection order)
    int dx;
    int dy;
};

// A fight section (id 1410): one exchange of fire in a bout. The attacker
// moves along its path, turns to SrcDirection, and attacker slot i fires at
// target slot grid[i]. Read in the buffer it arrives in.
struct MSG_RESP_FIGHTSECTION {
    static constexpr int kId = 1410;
    static constexpr int kPathSteps = 16;
    static constexpr int kSlots = 9;

    MsgHead head;
    uint8_t carried4[8];           // 4
    uint16_t NeedTime;             // 12, seconds; the map stores back what its moves leave
    int16_t Bout;                  // 14, section number from 0
    int64_t SrcTeamID;             // 16, acting fleet; a building index in the low 32 bits when BothStatus 2
    int64_t ObjTeamID;             // 24, the other fleet, -1 none; a building index when BothStatus 1
    uint8_t carried32[148];        // 32
    uint8_t SrcEffectFlag;         // 180, non-zero: fight animation 19 on the attacker at the start
    uint8_t SrcDirection;          // 181, facing after the moves, also the push direction
    uint8_t Result;                // 182, 1 target destroyed, 2 attacker, 3 both, else neither
    uint8_t BothStatus;            // 183, 0 fleet-fleet, 1 fleet-building, 2 building-fleet
    int8_t RepelSteps;             // 184, cells the target is pushed along SrcDirection; <= 0 none
    int8_t Movement[kPathSteps];   // 185, the attacker's path, one direction per step
    int8_t grid[kSlots];           // 201, target slot hit by attacker slot i; -1 does not fire
    MSG_RESP_SHIPFIGHT fights[9];  // 210, entry i for attacker slot i

    MSG_RESP_FIGHTSECTION() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        initRequest(*this, 1410);
    }

    // The section in a message's bytes when they hold all of it; otherwise
    // null and "MSG_RESP_FIGHTSECTION::fromData() short record ..." logged.
    static const MSG_RESP_FIGHTSECTION* fromData(const void* data, int length);

    // The direction table (movement, SrcDirection and push-back alike); null
    // for a value other than 0..3.
    static const FightDirection* direction(int value);

    // Steps of the path: those before the first -1, at most 16 (byte 201 is a
    // target slot, never a step).
    int pathLength() const;
    int pathStep(int i) const { return i >= 0 && i < pathLength() ? Movement[i] : -1; }

    bool hasTarget() const { return ObjTeamID != -1; }
    // The building index carried in a team id field.
    static int32_t buildingIndex(int64_t teamId) { return static_cast<int32_t>(teamId & 0xFFFFFFFF); }
    bool targetDestroyed() const { return Result == 1 || Result == 3; }
    bool attackerDestroyed() const { return Result == 2 || Result == 3; }

    bool slotFires(int slot) const { return slot >= 0 && slot < kSlots && grid[slot] >= 0; }
    // The target slot of attacker slot `slot`: 0..8, or -1 when the slot does
    // not fire, names no slot of the nine, or is itself outside them.
    int targetSlot(int slot) const {
        return slot >= 0 && slot < kSlots && grid[slot] >= 0 && grid[slot] < kSlots ? grid[slot] : -1;
    }
    // The entry of attacker slot `slot`, null outside 0..8.
    const MSG_RESP_SHIPFIGHT* fightAt(int slot) const {
        return slot >= 0 && slot < kSlots ? &fights[slot] : nullptr;
    }
    // Whether any attacker slot fires.
    bool hasShot() const;
    // A building target's endurance loss: hitDamage summed over the slots that fire.
    int64_t buildingDamage() const;
};
static_assert(sizeof(MSG_RESP_FIGHTSECTION) == 1335, "MSG_RESP_FIGHTSECTION");
static_assert(offsetof(MSG_RESP_FIGHTSECTION, NeedTime) == 12, "MSG_RESP_FIGHTSECTION NeedTime");
static_assert(offsetof(MSG_RESP_FIGHTSECTION, ObjTeamID) == 24, "MSG_RESP_FIGHTSECTION ObjTeamID");
static_assert(offsetof(MSG_RESP_FIGHTSECTION, SrcEffectFlag) == 180, "MSG_RESP_FIGHTSECTION SrcEffectFlag");
static_assert(offsetof(MSG_RESP_FIGHTSECTION, Movement) == 185, "MSG_RESP_FIGHTSECTION Movement");
static_assert(offsetof(MSG_RESP_FIGHTSECTION, grid) == 201, "MSG_RESP_FIGHTSECTION grid");
static_assert(offsetof(MSG_RESP_FIGHTSECTION, fights) == 210, "MSG_RESP_FIGHTSECTION fights");

// A bout starts (id 1413); only the bout number is read.
struct MSG_RESP_FIGHTBOUTBEG {
    static constexpr int kId = 1413;

    MsgHead head;
    uint8_t carried4[8];  // 4
    int16_t Bout;         // 12, from 0; shown plus 1

    MSG_RESP_FIGHTBOUTBEG() { initRequest(*this, 1413); }

    // As MSG_RESP_FIGHTSECTION::fromData, for the 14 bytes read.
    static const MSG_RESP_FIGHTBOUTBEG* fromData(const void* data, int length);
};
static_assert(sizeof(MSG_RESP_FIGHTBOUTBEG) == 14, "MSG_RESP_FIGHTBOUTBEG");
static_assert(offsetof(MSG_RESP_FIGHTBOUTBEG, Bout) == 12, "MSG_RESP_FIGHTBOUTBEG Bout");

// One fleet hit by a fortress shot.
struct MSG_RESP_FORTRESSFIGHT {
    int64_t TeamID;        // 0, -1 by default
    uint8_t carried8[8];   // 8
    int32_t Damage[9];     // 16, per slot; the map shows their sum
    uint16_t ShipLost[9];  // 52, per slot
    uint8_t IsDead;        // 70, 1: the fleet leaves the map when the section ends
    uint8_t carried71;     // 71

    MSG_RESP_FORTRESSFIGHT() { init(); }
    // TeamID -1, every other byte 0.
    void init() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        TeamID = -1;
    }
    int64_t damageSum() const;
};
static_assert(sizeof(MSG_RESP_FORTRESSFIGHT) == 72, "MSG_RESP_FORTRESSFIGHT");
static_assert(offsetof(MSG_RESP_FORTRESSFIGHT, Damage) == 16, "MSG_RESP_FORTRESSFIGHT Damage");
static_assert(offsetof(MSG_RESP_FORTRESSFIGHT, ShipLost) == 52, "MSG_RESP_FORTRESSFIGHT ShipLost");
static_assert(offsetof(MSG_RESP_FORTRESSFIGHT, IsDead) == 70, "MSG_RESP_FORTRESSFIGHT IsDead");

// One shot of a fortress building at up to 25 fleets (id 1444).
struct MSG_RESP_FORTRESSSECTION {
    static constexpr int kId = 1444;
    static constexpr int kMaxEntries = 25;
    static constexpr int kEntriesAt = 22;

    MsgHead head;
    int64_t value4;                                     // 4, not read; -1 by default
    int32_t BuildID;                                    // 12, the firing building's index
    int16_t Bout;                                       // 16, from 0
    int8_t value18;                                     // 18, not read; -1 by default
    uint8_t carried19[2];                               // 19
    uint8_t Count;                                      // 21, entries used
    MSG_RESP_FORTRESSFIGHT FortressFight[kMaxEntries];  // 22

    MSG_RESP_FORTRESSSECTION() {
        initRequest(*this, 1444);
        value4 = -1;
        BuildID = -1;
        Bout = -1;
        value18 = -1;
        for (MSG_RESP_FORTRESSFIGHT& f : FortressFight) f.init();
    }

    // The section in a message's bytes when they hold its fields up to Count
    // (22 bytes); otherwise null and a log line.
    static const MSG_RESP_FORTRESSSECTION* fromData(const void* data, int length);
    // Entries to read: Count held to 25 and to the whole entries within
    // `length` (and the head's size); logged when clamped.
    int entryCount(int length) const;
};
static_assert(sizeof(MSG_RESP_FORTRESSSECTION) == 1822, "MSG_RESP_FORTRESSSECTION");
static_assert(offsetof(MSG_RESP_FORTRESSSECTION, BuildID) == 12, "MSG_RESP_FORTRESSSECTION BuildID");
static_assert(offsetof(MSG_RESP_FORTRESSSECTION, Count) == 21, "MSG_RESP_FORTRESSSECTION Count");
static_assert(offsetof(MSG_RESP_FORTRESSSECTION, FortressFight) == 22, "MSG_RESP_FORTRESSSECTION entries");

#pragma pack(pop)

// The repair under way, counted down by the home base (not a wire record).
struct BruiseShipRepair {
    int32_t referenceTime;  // seconds of the local clock
    int64_t shipModelId;
    int32_t shipCount;  // ships under repair
    int32_t timeLeft;   // seconds left at the reference time
    float secondsPerShip;
};
