// Ship, design and fleet requests (ids 1300 to 1399).
// Packed wire layouts in field order; the constructor zeroes the record and
// writes its size and id.
#pragma once

#include <cstdint>

#include "DataCtrl/ShipTeamTypes.h"
#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

struct MSG_REQUEST_SHIPMODELINFO {
    MsgHead head;
    int64_t designId;

    MSG_REQUEST_SHIPMODELINFO() { initRecord(*this, 1302); }
};
static_assert(sizeof(MSG_REQUEST_SHIPMODELINFO) == 12, "MSG_REQUEST_SHIPMODELINFO");

struct MSG_REQUEST_DELETESHIPMODEL {
    MsgHead head;
    int64_t designId;

    MSG_REQUEST_DELETESHIPMODEL() { initRecord(*this, 1305); }
};
static_assert(sizeof(MSG_REQUEST_DELETESHIPMODEL) == 12, "MSG_REQUEST_DELETESHIPMODEL");

struct MSG_REQUEST_CREATESHIP {
    MsgHead head;
    int64_t designId;
    int32_t shipCount;
    int32_t value3;

    MSG_REQUEST_CREATESHIP() { initRecord(*this, 1309); }
};
static_assert(sizeof(MSG_REQUEST_CREATESHIP) == 20, "MSG_REQUEST_CREATESHIP");

struct MSG_REQUEST_CANCELSHIP {
    MsgHead head;
    int32_t queueIndex;

    MSG_REQUEST_CANCELSHIP() { initRecord(*this, 1311); }
};
static_assert(sizeof(MSG_REQUEST_CANCELSHIP) == 8, "MSG_REQUEST_CANCELSHIP");

struct MSG_REQUEST_CREATESHIPINFO {
    MsgHead head;

    MSG_REQUEST_CREATESHIPINFO() { initRecord(*this, 1313); }
};
static_assert(sizeof(MSG_REQUEST_CREATESHIPINFO) == 4, "MSG_REQUEST_CREATESHIPINFO");

struct MSG_REQUEST_ARRANGESHIPTEAM {
    MsgHead head;
    int32_t value1;

    MSG_REQUEST_ARRANGESHIPTEAM() { initRecord(*this, 1318); }
};
static_assert(sizeof(MSG_REQUEST_ARRANGESHIPTEAM) == 8, "MSG_REQUEST_ARRANGESHIPTEAM");

struct MSG_REQUEST_MOVESHIPTEAM {
    MsgHead head;
    int64_t fleetId;
    int32_t cellX;
    int32_t cellY;

    MSG_REQUEST_MOVESHIPTEAM() { initRecord(*this, 1322); }
};
static_assert(sizeof(MSG_REQUEST_MOVESHIPTEAM) == 20, "MSG_REQUEST_MOVESHIPTEAM");

struct MSG_REQUEST_DELETESHIPTEAM {
    MsgHead head;
    int64_t fleetId;

    MSG_REQUEST_DELETESHIPTEAM() { initRecord(*this, 1324); }
};
static_assert(sizeof(MSG_REQUEST_DELETESHIPTEAM) == 12, "MSG_REQUEST_DELETESHIPTEAM");

struct MSG_REQUEST_DISBANDSHIPTEAM {
    MsgHead head;
    int64_t fleetId;

    MSG_REQUEST_DISBANDSHIPTEAM() { initRecord(*this, 1326); }
};
static_assert(sizeof(MSG_REQUEST_DISBANDSHIPTEAM) == 12, "MSG_REQUEST_DISBANDSHIPTEAM");

struct MSG_REQUEST_LOADSHIPTEAM {
    MsgHead head;
    int64_t fleetId;
    uint32_t he3;

    MSG_REQUEST_LOADSHIPTEAM() { initRecord(*this, 1328); }
};
static_assert(sizeof(MSG_REQUEST_LOADSHIPTEAM) == 16, "MSG_REQUEST_LOADSHIPTEAM");

struct MSG_REQUEST_UNLOADSHIPTEAM {
    MsgHead head;
    int64_t fleetId;
    uint32_t amount;

    MSG_REQUEST_UNLOADSHIPTEAM() { initRecord(*this, 1332); }
};
static_assert(sizeof(MSG_REQUEST_UNLOADSHIPTEAM) == 16, "MSG_REQUEST_UNLOADSHIPTEAM");

struct MSG_REQUEST_DIRECTIONSHIPTEAM {
    MsgHead head;
    int64_t fleetId;
    uint8_t direction;

    MSG_REQUEST_DIRECTIONSHIPTEAM() { initRecord(*this, 1338); }
};
static_assert(sizeof(MSG_REQUEST_DIRECTIONSHIPTEAM) == 13, "MSG_REQUEST_DIRECTIONSHIPTEAM");

struct MSG_REQUEST_SPEEDSHIPBODYUPGRADE {
    MsgHead head;
    int32_t blueprintId;
    int32_t value2;
    uint8_t partKind;
    uint8_t speedChoice;

    MSG_REQUEST_SPEEDSHIPBODYUPGRADE() { initRecord(*this, 1344); }
};
static_assert(sizeof(MSG_REQUEST_SPEEDSHIPBODYUPGRADE) == 14, "MSG_REQUEST_SPEEDSHIPBODYUPGRADE");

struct MSG_REQUEST_FROMRESOURCESTARTOHOME {
    MsgHead head;
    int64_t galaxyId;
    int64_t fleetId;

    MSG_REQUEST_FROMRESOURCESTARTOHOME() { initRecord(*this, 1346); }
};
static_assert(sizeof(MSG_REQUEST_FROMRESOURCESTARTOHOME) == 20, "MSG_REQUEST_FROMRESOURCESTARTOHOME");

struct MSG_REQUEST_LOADSHIPTEAMALL {
    MsgHead head;

    MSG_REQUEST_LOADSHIPTEAMALL() { initRecord(*this, 1351); }
};
static_assert(sizeof(MSG_REQUEST_LOADSHIPTEAMALL) == 4, "MSG_REQUEST_LOADSHIPTEAMALL");

struct MSG_REQUEST_SHIPBODYUPGRADE {
    MsgHead head;
    int32_t blueprintId;
    uint8_t partKind;
    uint8_t action;

    MSG_REQUEST_SHIPBODYUPGRADE() { initRecord(*this, 1355); }
};
static_assert(sizeof(MSG_REQUEST_SHIPBODYUPGRADE) == 10, "MSG_REQUEST_SHIPBODYUPGRADE");

struct MSG_REQUEST_JUMPGALAXYSHIP {
    MsgHead head;
    int64_t targetPlayerId;
    int64_t targetGalaxyId;
    int32_t dispatchKind;

    MSG_REQUEST_JUMPGALAXYSHIP() { initRecord(*this, 1357); }
};
static_assert(sizeof(MSG_REQUEST_JUMPGALAXYSHIP) == 24, "MSG_REQUEST_JUMPGALAXYSHIP");

struct MSG_REQUEST_SHIPTEAMGOHOME {
    MsgHead head;
    int64_t fleetId;

    MSG_REQUEST_SHIPTEAMGOHOME() { initRecord(*this, 1361); }
};
static_assert(sizeof(MSG_REQUEST_SHIPTEAMGOHOME) == 12, "MSG_REQUEST_SHIPTEAMGOHOME");

struct MSG_REQUEST_SPEEDSHIP {
    MsgHead head;
    int32_t queueIndex;

    MSG_REQUEST_SPEEDSHIP() { initRecord(*this, 1366); }
};
static_assert(sizeof(MSG_REQUEST_SPEEDSHIP) == 8, "MSG_REQUEST_SPEEDSHIP");

struct MSG_REQUEST_SHIPBODYUPGRADEINFO {
    MsgHead head;

    MSG_REQUEST_SHIPBODYUPGRADEINFO() { initRecord(*this, 1368); }
};
static_assert(sizeof(MSG_REQUEST_SHIPBODYUPGRADEINFO) == 4, "MSG_REQUEST_SHIPBODYUPGRADEINFO");

struct MSG_REQUEST_SHIPTEAMINFO {
    MsgHead head;
    int64_t galaxyId;
    int64_t fleetId;

    MSG_REQUEST_SHIPTEAMINFO() { initRecord(*this, 1371); }
};
static_assert(sizeof(MSG_REQUEST_SHIPTEAMINFO) == 20, "MSG_REQUEST_SHIPTEAMINFO");

struct MSG_REQUEST_ADDSHIPMODELDEL {
    MsgHead head;
    int64_t designId;

    MSG_REQUEST_ADDSHIPMODELDEL() { initRecord(*this, 1375); }
};
static_assert(sizeof(MSG_REQUEST_ADDSHIPMODELDEL) == 12, "MSG_REQUEST_ADDSHIPMODELDEL");

struct MSG_REQUEST_UNIONFLAGSHIP {
    MsgHead head;
    int32_t value1;

    MSG_REQUEST_UNIONFLAGSHIP() { initRecord(*this, 1376); }
};
static_assert(sizeof(MSG_REQUEST_UNIONFLAGSHIP) == 8, "MSG_REQUEST_UNIONFLAGSHIP");

struct MSG_REQUEST_UPGRADEFLAGSHIP {
    MsgHead head;
    int32_t value1;

    MSG_REQUEST_UPGRADEFLAGSHIP() { initRecord(*this, 1378); }
};
static_assert(sizeof(MSG_REQUEST_UPGRADEFLAGSHIP) == 8, "MSG_REQUEST_UPGRADEFLAGSHIP");

struct MSG_REQUEST_ALLGALAXYSHIP {
    MsgHead head;

    MSG_REQUEST_ALLGALAXYSHIP() { initRecord(*this, 1381); }
};
static_assert(sizeof(MSG_REQUEST_ALLGALAXYSHIP) == 4, "MSG_REQUEST_ALLGALAXYSHIP");

struct MSG_REQUEST_CREATESHIPMODEL {
    MsgHead head;
    char name[32];
    int16_t value2;
    int16_t value3;
    int16_t parts[50];

    MSG_REQUEST_CREATESHIPMODEL() { initRecord(*this, 1300); }
};
static_assert(sizeof(MSG_REQUEST_CREATESHIPMODEL) == 140, "MSG_REQUEST_CREATESHIPMODEL");

struct MSG_REQUEST_CREATESHIPTEAM {
    MsgHead head;
    char name[32];
    MSG_SHIPTEAM_NUM slots[9];
    int64_t commanderId;
    uint8_t attackTarget;
    uint8_t attackRange;

    MSG_REQUEST_CREATESHIPTEAM() {
        initRecord(*this, 1316);
        for (auto& e : slots) e = MSG_SHIPTEAM_NUM();
    }
};
static_assert(sizeof(MSG_REQUEST_CREATESHIPTEAM) == 154, "MSG_REQUEST_CREATESHIPTEAM");

struct MSG_REQUEST_EDITSHIPTEAM {
    MsgHead head;
    int64_t fleetId;
    char name[32];
    MSG_SHIPTEAM_NUM slots[9];
    int64_t commanderId;
    uint8_t attackTarget;
    uint8_t attackRange;
    uint8_t editMode;

    MSG_REQUEST_EDITSHIPTEAM() {
        initRecord(*this, 1320);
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
    MSG_SHIPTEAM_NUM slots1[9];
    MSG_SHIPTEAM_NUM slots2[9];

    MSG_REQUEST_UNITESHIPTEAM() {
        initRecord(*this, 1334);
        for (auto& e : slots1) e = MSG_SHIPTEAM_NUM();
        for (auto& e : slots2) e = MSG_SHIPTEAM_NUM();
    }
};
static_assert(sizeof(MSG_REQUEST_UNITESHIPTEAM) == 252, "MSG_REQUEST_UNITESHIPTEAM");

struct MSG_REQUEST_DESTROYSHIP {
    MsgHead head;
    int32_t entryCount;
    MSG_SHIPTEAM_NUM entries[100];

    MSG_REQUEST_DESTROYSHIP() {
        initRecord(*this, 1364);
        for (auto& e : entries) e = MSG_SHIPTEAM_NUM();
    }
};
static_assert(sizeof(MSG_REQUEST_DESTROYSHIP) == 1208, "MSG_REQUEST_DESTROYSHIP");

struct MSG_REQUEST_GOTORESOURCESTAR {
    MsgHead head;
    int64_t galaxyId;
    int32_t fleetCount;
    int64_t fleetIds[100];

    MSG_REQUEST_GOTORESOURCESTAR() { initRecord(*this, 1359); }
};
static_assert(sizeof(MSG_REQUEST_GOTORESOURCESTAR) == 816, "MSG_REQUEST_GOTORESOURCESTAR");

struct MSG_REQUEST_CREATETEAMMODEL {
    MsgHead head;
    int32_t slot;
    int32_t operation;
    TeamModel model;

    MSG_REQUEST_CREATETEAMMODEL() {
        initRecord(*this, 1373);
        model = TeamModel();
    }
};
static_assert(sizeof(MSG_REQUEST_CREATETEAMMODEL) == 152, "MSG_REQUEST_CREATETEAMMODEL");

#pragma pack(pop)
