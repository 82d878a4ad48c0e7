// Ship, design and fleet requests (ids 1300 to 1399).
// Packed wire layouts in field order; the constructor zeroes the record and
// writes its size and id.
#pragma once

#include <cstdint>

#include "DataCtrl/ShipTeamTypes.h"
#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// Defines the fixed-layout requests for ship designs, ship building, fleets and fleet templates.
// The plain records are finished by initRequest alone, and the caller then sets their fields.
// Records holding MSG_SHIPTEAM_NUM or TeamModel members need a second step: initRequest has just
// overwritten those members with zeros, so the constructor assigns them their default-constructed
// values again. That order must stay, because clearing last would wipe the defaults. Array records
// have a constant size, so unused elements are part of the record too.
struct MSG_REQUEST_SHIPMODELINFO {
    MsgHead head;
    int64_t designId;

    MSG_REQUEST_SHIPMODELINFO() { initRequest(*this, 1302); }
};
static_assert(sizeof(MSG_REQUEST_SHIPMODELINFO) == 12, "MSG_REQUEST_SHIPMODELINFO");

// Same layout as MSG_REQUEST_SHIPMODELINFO and MSG_REQUEST_ADDSHIPMODELDEL, a single designId;
// only the ids 1305, 1302 and 1375 separate them.
struct MSG_REQUEST_DELETESHIPMODEL {
    MsgHead head;
    int64_t designId;

    MSG_REQUEST_DELETESHIPMODEL() { initRequest(*this, 1305); }
};
static_assert(sizeof(MSG_REQUEST_DELETESHIPMODEL) == 12, "MSG_REQUEST_DELETESHIPMODEL");

struct MSG_REQUEST_CREATESHIP {
    MsgHead head;
    int64_t designId;
    int32_t shipCount;
    int32_t value3;

    MSG_REQUEST_CREATESHIP() { initRequest(*this, 1309); }
};
static_assert(sizeof(MSG_REQUEST_CREATESHIP) == 20, "MSG_REQUEST_CREATESHIP");

struct MSG_REQUEST_CANCELSHIP {
    MsgHead head;
    // Zero is both a possible index and what a new record holds, so a forgotten assignment cannot
    // be told from a request for index 0.
    int32_t queueIndex;

    MSG_REQUEST_CANCELSHIP() { initRequest(*this, 1311); }
};
static_assert(sizeof(MSG_REQUEST_CANCELSHIP) == 8, "MSG_REQUEST_CANCELSHIP");

struct MSG_REQUEST_CREATESHIPINFO {
    MsgHead head;

    MSG_REQUEST_CREATESHIPINFO() { initRequest(*this, 1313); }
};
static_assert(sizeof(MSG_REQUEST_CREATESHIPINFO) == 4, "MSG_REQUEST_CREATESHIPINFO");

struct MSG_REQUEST_ARRANGESHIPTEAM {
    MsgHead head;
    int32_t value1;

    MSG_REQUEST_ARRANGESHIPTEAM() { initRequest(*this, 1318); }
};
static_assert(sizeof(MSG_REQUEST_ARRANGESHIPTEAM) == 8, "MSG_REQUEST_ARRANGESHIPTEAM");

struct MSG_REQUEST_MOVESHIPTEAM {
    MsgHead head;
    // The fleet comes first here. MSG_REQUEST_SHIPTEAMINFO is also 20 bytes but has a galaxy id at
    // this offset.
    int64_t fleetId;
    int32_t cellX;
    int32_t cellY;

    MSG_REQUEST_MOVESHIPTEAM() { initRequest(*this, 1322); }
};
static_assert(sizeof(MSG_REQUEST_MOVESHIPTEAM) == 20, "MSG_REQUEST_MOVESHIPTEAM");

struct MSG_REQUEST_DELETESHIPTEAM {
    MsgHead head;
    int64_t fleetId;

    MSG_REQUEST_DELETESHIPTEAM() { initRequest(*this, 1324); }
};
static_assert(sizeof(MSG_REQUEST_DELETESHIPTEAM) == 12, "MSG_REQUEST_DELETESHIPTEAM");

// Differs from MSG_REQUEST_DELETESHIPTEAM and MSG_REQUEST_SHIPTEAMGOHOME only by its id, 1326
// against 1324 and 1361. The compiler cannot catch a mix-up, as all three take just a fleetId.
struct MSG_REQUEST_DISBANDSHIPTEAM {
    MsgHead head;
    int64_t fleetId;

    MSG_REQUEST_DISBANDSHIPTEAM() { initRequest(*this, 1326); }
};
static_assert(sizeof(MSG_REQUEST_DISBANDSHIPTEAM) == 12, "MSG_REQUEST_DISBANDSHIPTEAM");

struct MSG_REQUEST_LOADSHIPTEAM {
    MsgHead head;
    int64_t fleetId;
    // Unsigned, as is amount in MSG_REQUEST_UNLOADSHIPTEAM: a negative result of a subtraction
    // would turn into a huge quantity, -1 becoming 4294967295.
    uint32_t he3;

    MSG_REQUEST_LOADSHIPTEAM() { initRequest(*this, 1328); }
};
static_assert(sizeof(MSG_REQUEST_LOADSHIPTEAM) == 16, "MSG_REQUEST_LOADSHIPTEAM");

struct MSG_REQUEST_UNLOADSHIPTEAM {
    MsgHead head;
    int64_t fleetId;
    uint32_t amount;

    MSG_REQUEST_UNLOADSHIPTEAM() { initRequest(*this, 1332); }
};
static_assert(sizeof(MSG_REQUEST_UNLOADSHIPTEAM) == 16, "MSG_REQUEST_UNLOADSHIPTEAM");

struct MSG_REQUEST_DIRECTIONSHIPTEAM {
    MsgHead head;
    int64_t fleetId;
    uint8_t direction;

    MSG_REQUEST_DIRECTIONSHIPTEAM() { initRequest(*this, 1338); }
};
static_assert(sizeof(MSG_REQUEST_DIRECTIONSHIPTEAM) == 13, "MSG_REQUEST_DIRECTIONSHIPTEAM");

struct MSG_REQUEST_SPEEDSHIPBODYUPGRADE {
    MsgHead head;
    int32_t blueprintId;
    int32_t value2;
    // At offset 12 because value2 stands before it; in MSG_REQUEST_SHIPBODYUPGRADE partKind
    // directly follows blueprintId, at offset 8.
    uint8_t partKind;
    uint8_t speedChoice;

    MSG_REQUEST_SPEEDSHIPBODYUPGRADE() { initRequest(*this, 1344); }
};
static_assert(sizeof(MSG_REQUEST_SPEEDSHIPBODYUPGRADE) == 14, "MSG_REQUEST_SPEEDSHIPBODYUPGRADE");

struct MSG_REQUEST_FROMRESOURCESTARTOHOME {
    MsgHead head;
    // Galaxy first, then fleet, the same order as in MSG_REQUEST_SHIPTEAMINFO. Both are int64_t,
    // so swapped assignments compile without complaint.
    int64_t galaxyId;
    int64_t fleetId;

    MSG_REQUEST_FROMRESOURCESTARTOHOME() { initRequest(*this, 1346); }
};
static_assert(sizeof(MSG_REQUEST_FROMRESOURCESTARTOHOME) == 20, "MSG_REQUEST_FROMRESOURCESTARTOHOME");

struct MSG_REQUEST_LOADSHIPTEAMALL {
    MsgHead head;

    MSG_REQUEST_LOADSHIPTEAMALL() { initRequest(*this, 1351); }
};
static_assert(sizeof(MSG_REQUEST_LOADSHIPTEAMALL) == 4, "MSG_REQUEST_LOADSHIPTEAMALL");

struct MSG_REQUEST_SHIPBODYUPGRADE {
    MsgHead head;
    int32_t blueprintId;
    uint8_t partKind;
    uint8_t action;

    MSG_REQUEST_SHIPBODYUPGRADE() { initRequest(*this, 1355); }
};
static_assert(sizeof(MSG_REQUEST_SHIPBODYUPGRADE) == 10, "MSG_REQUEST_SHIPBODYUPGRADE");

struct MSG_REQUEST_JUMPGALAXYSHIP {
    MsgHead head;
    // The player's id precedes the galaxy's. The types are the same, so only the field names guard
    // against exchanging them.
    int64_t targetPlayerId;
    int64_t targetGalaxyId;
    int32_t dispatchKind;

    MSG_REQUEST_JUMPGALAXYSHIP() { initRequest(*this, 1357); }
};
static_assert(sizeof(MSG_REQUEST_JUMPGALAXYSHIP) == 24, "MSG_REQUEST_JUMPGALAXYSHIP");

struct MSG_REQUEST_SHIPTEAMGOHOME {
    MsgHead head;
    int64_t fleetId;

    MSG_REQUEST_SHIPTEAMGOHOME() { initRequest(*this, 1361); }
};
static_assert(sizeof(MSG_REQUEST_SHIPTEAMGOHOME) == 12, "MSG_REQUEST_SHIPTEAMGOHOME");

struct MSG_REQUEST_SPEEDSHIP {
    MsgHead head;
    int32_t queueIndex;

    MSG_REQUEST_SPEEDSHIP() { initRequest(*this, 1366); }
};
static_assert(sizeof(MSG_REQUEST_SPEEDSHIP) == 8, "MSG_REQUEST_SPEEDSHIP");

struct MSG_REQUEST_SHIPBODYUPGRADEINFO {
    MsgHead head;

    MSG_REQUEST_SHIPBODYUPGRADEINFO() { initRequest(*this, 1368); }
};
static_assert(sizeof(MSG_REQUEST_SHIPBODYUPGRADEINFO) == 4, "MSG_REQUEST_SHIPBODYUPGRADEINFO");

struct MSG_REQUEST_SHIPTEAMINFO {
    MsgHead head;
    int64_t galaxyId;
    int64_t fleetId;

    MSG_REQUEST_SHIPTEAMINFO() { initRequest(*this, 1371); }
};
static_assert(sizeof(MSG_REQUEST_SHIPTEAMINFO) == 20, "MSG_REQUEST_SHIPTEAMINFO");

struct MSG_REQUEST_ADDSHIPMODELDEL {
    MsgHead head;
    int64_t designId;

    MSG_REQUEST_ADDSHIPMODELDEL() { initRequest(*this, 1375); }
};
static_assert(sizeof(MSG_REQUEST_ADDSHIPMODELDEL) == 12, "MSG_REQUEST_ADDSHIPMODELDEL");

struct MSG_REQUEST_UNIONFLAGSHIP {
    MsgHead head;
    int32_t value1;

    MSG_REQUEST_UNIONFLAGSHIP() { initRequest(*this, 1376); }
};
static_assert(sizeof(MSG_REQUEST_UNIONFLAGSHIP) == 8, "MSG_REQUEST_UNIONFLAGSHIP");

struct MSG_REQUEST_UPGRADEFLAGSHIP {
    MsgHead head;
    int32_t value1;

    MSG_REQUEST_UPGRADEFLAGSHIP() { initRequest(*this, 1378); }
};
static_assert(sizeof(MSG_REQUEST_UPGRADEFLAGSHIP) == 8, "MSG_REQUEST_UPGRADEFLAGSHIP");

struct MSG_REQUEST_ALLGALAXYSHIP {
    MsgHead head;

    MSG_REQUEST_ALLGALAXYSHIP() { initRequest(*this, 1381); }
};
static_assert(sizeof(MSG_REQUEST_ALLGALAXYSHIP) == 4, "MSG_REQUEST_ALLGALAXYSHIP");

// Has the lowest id of the group, 1300, although it is declared after the plain records; the
// position of a declaration has no effect on the wire.
struct MSG_REQUEST_CREATESHIPMODEL {
    MsgHead head;
    char name[32];
    int16_t value2;
    int16_t value3;
    // All 50 entries, 100 bytes, are in the record however many parts a design has; those not
    // assigned stay 0 from the clearing.
    int16_t parts[50];

    MSG_REQUEST_CREATESHIPMODEL() { initRequest(*this, 1300); }
};
static_assert(sizeof(MSG_REQUEST_CREATESHIPMODEL) == 140, "MSG_REQUEST_CREATESHIPMODEL");

struct MSG_REQUEST_CREATESHIPTEAM {
    MsgHead head;
    char name[32];
    // Nine elements of 12 bytes: 154 less the 46 bytes of the other fields leaves 108. A change to
    // MSG_SHIPTEAM_NUM's size makes the assertion below fail.
    MSG_SHIPTEAM_NUM slots[9];
    int64_t commanderId;
    uint8_t attackTarget;
    uint8_t attackRange;

    MSG_REQUEST_CREATESHIPTEAM() {
        initRequest(*this, 1316);
        // Has to follow initRequest, whose memset also covers the slots; a slot the caller does
        // not fill then holds what MSG_SHIPTEAM_NUM() yields instead of raw zeros.
        for (auto& e : slots) e = MSG_SHIPTEAM_NUM();
    }
};
static_assert(sizeof(MSG_REQUEST_CREATESHIPTEAM) == 154, "MSG_REQUEST_CREATESHIPTEAM");

struct MSG_REQUEST_EDITSHIPTEAM {
    MsgHead head;
    // Shifts everything after it by 8 bytes compared with MSG_REQUEST_CREATESHIPTEAM: slots begin
    // at offset 44 rather than 36. With editMode at the end, the size is 154 + 8 + 1 = 163.
    int64_t fleetId;
    char name[32];
    MSG_SHIPTEAM_NUM slots[9];
    int64_t commanderId;
    uint8_t attackTarget;
    uint8_t attackRange;
    uint8_t editMode;

    MSG_REQUEST_EDITSHIPTEAM() {
        initRequest(*this, 1320);
        for (auto& e : slots) e = MSG_SHIPTEAM_NUM();
    }
};
static_assert(sizeof(MSG_REQUEST_EDITSHIPTEAM) == 163, "MSG_REQUEST_EDITSHIPTEAM");

struct MSG_REQUEST_UNITESHIPTEAM {
    MsgHead head;
    int64_t value1;
    int64_t value2;
    int64_t value3;
    int32_t value4;
    int32_t value5;
    // Two arrays of 108 bytes each, at offsets 36 and 144. They have the same type and size, so
    // exchanging them would pass the assertion while changing what each range of bytes means.
    MSG_SHIPTEAM_NUM slots1[9];
    MSG_SHIPTEAM_NUM slots2[9];

    MSG_REQUEST_UNITESHIPTEAM() {
        initRequest(*this, 1334);
        for (auto& e : slots1) e = MSG_SHIPTEAM_NUM();
        // Each array needs its own pass, since the clearing reset both.
        for (auto& e : slots2) e = MSG_SHIPTEAM_NUM();
    }
};
static_assert(sizeof(MSG_REQUEST_UNITESHIPTEAM) == 252, "MSG_REQUEST_UNITESHIPTEAM");

struct MSG_REQUEST_DESTROYSHIP {
    MsgHead head;
    // Tells how many leading entries count, and must stay within 0 to 100. The record does not
    // shrink with it: with 2 entries used, the head still says 1208.
    int32_t entryCount;
    MSG_SHIPTEAM_NUM entries[100];

    MSG_REQUEST_DESTROYSHIP() {
        initRequest(*this, 1364);
        // Runs over all 100 elements, not just those the caller will use, because entryCount is
        // still 0 here and the unused ones are part of the record as well.
        for (auto& e : entries) e = MSG_SHIPTEAM_NUM();
    }
};
static_assert(sizeof(MSG_REQUEST_DESTROYSHIP) == 1208, "MSG_REQUEST_DESTROYSHIP");

struct MSG_REQUEST_GOTORESOURCESTAR {
    MsgHead head;
    int64_t galaxyId;
    // Bounded by the 100 places in fleetIds, more than the 60 of MSG_REQUEST_ECTYPE, so a list
    // that fits here may not fit there.
    int32_t fleetCount;
    int64_t fleetIds[100];

    // No second pass is needed: the ids are plain integers and zero is their starting value.
    MSG_REQUEST_GOTORESOURCESTAR() { initRequest(*this, 1359); }
};
static_assert(sizeof(MSG_REQUEST_GOTORESOURCESTAR) == 816, "MSG_REQUEST_GOTORESOURCESTAR");

struct MSG_REQUEST_CREATETEAMMODEL {
    MsgHead head;
    int32_t slot;
    int32_t operation;
    // Stored inline and takes 140 of the 152 bytes, the head, slot and operation using the other
    // 12. Its own layout is therefore wire layout too.
    TeamModel model;

    MSG_REQUEST_CREATETEAMMODEL() {
        initRequest(*this, 1373);
        // Restores the template's own defaults after the clearing; placed before initRequest, this
        // assignment would be lost.
        model = TeamModel();
    }
};
static_assert(sizeof(MSG_REQUEST_CREATETEAMMODEL) == 152, "MSG_REQUEST_CREATETEAMMODEL");

#pragma pack(pop)
