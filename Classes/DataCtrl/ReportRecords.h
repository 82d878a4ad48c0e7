// Battle-report records: the fight result and the fleet-destroyed report.
// Packed wire layouts; a new record holds the defaults of an empty report.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

struct FightTotalKill {
    int64_t guid;
    int64_t commanderId;  // negative = no commander
    uint8_t commanderLevel;
    uint8_t commanderHead;
    int32_t shotDown;
    char name[32];
    char allianceName[32];
};
static_assert(sizeof(FightTotalKill) == 86, "FightTotalKill");

struct FightTotalExp {
    int64_t ownerId;  // negative ends the list
    int64_t commanderId;
    int32_t exp;
    int16_t value20;
    uint16_t commanderLevel;
};
static_assert(sizeof(FightTotalExp) == 24, "FightTotalExp");

struct FightRobResource {
    int64_t guid;
    uint8_t carried8[4];
    int32_t amounts[8];
};
static_assert(sizeof(FightRobResource) == 44, "FightRobResource");

struct FightTotalLossShip {
    int32_t lost;
    uint16_t bodyId;
};
static_assert(sizeof(FightTotalLossShip) == 6, "FightTotalLossShip");

struct FightTotalAward {
    int32_t awardId;
    int32_t count;
};
static_assert(sizeof(FightTotalAward) == 8, "FightTotalAward");

struct FightUserInfo {
    int64_t guid;
    int64_t value8;
    int32_t level;
    int32_t allianceFlag;  // -1 = no alliance
    char name[32];
    char allianceName[32];
};
static_assert(sizeof(FightUserInfo) == 88, "FightUserInfo");

// A fight result (id 1415).
struct MSG_RESP_FIGHTRESULT {
    static constexpr int kKillRows = 10;
    static constexpr int kExpRows = 30;
    static constexpr int kRobRows = 10;
    static constexpr int kLossRows = 10;
    static constexpr int kAwardRows = 10;

    MsgHead head;
    int16_t openMode;  // 1 = over the current dialog
    int64_t galaxyId;  // the defending planet
    int16_t result;    // 1 attacker won, 0 defender won
    int32_t defenderTotal;
    int32_t defenderLeft;
    int32_t attackerTotal;
    int32_t attackerLeft;
    FightTotalKill attackerKills[kKillRows];
    FightTotalKill defenderKills[kKillRows];
    FightTotalExp exp[kExpRows];
    FightRobResource robbed[kRobRows];
    FightTotalLossShip attackerLoss[kLossRows];
    FightTotalLossShip defenderLoss[kLossRows];
    FightTotalAward awards[kAwardRows];
    FightUserInfo attacker;
    FightUserInfo defender;
    uint8_t fightType;
    uint8_t viewerAttacker;
    uint8_t stars;
    int64_t reportId;  // 0 = not kept
    char replayUrl[100];

    MSG_RESP_FIGHTRESULT();
};
static_assert(sizeof(MSG_RESP_FIGHTRESULT) == 3399, "MSG_RESP_FIGHTRESULT");

// One destroyed fleet of a fleet-destroyed report.
struct SHIPTEAMDIE_TEMP {
    struct Loss {
        int32_t bodyId;
        int32_t lost;
    };
    int32_t commanderId;
    uint8_t commanderLevel;
    uint8_t value5;
    char name[32];
    Loss losses[9];
};
static_assert(sizeof(SHIPTEAMDIE_TEMP) == 110, "SHIPTEAMDIE_TEMP");

// A fleet-destroyed report (id 1966), room for 30 fleets.
struct MSG_RESP_SHIPTEAMDIE {
    static constexpr int kMaxEntries = 30;

    MsgHead head;
    int64_t reportId;  // 0 = not kept
    int32_t count;
    SHIPTEAMDIE_TEMP entries[kMaxEntries];

    MSG_RESP_SHIPTEAMDIE() { initRequest(*this, 1966); }
};
static_assert(sizeof(MSG_RESP_SHIPTEAMDIE) == 3316, "MSG_RESP_SHIPTEAMDIE");

#pragma pack(pop)

inline MSG_RESP_FIGHTRESULT::MSG_RESP_FIGHTRESULT() {
    initRequest(*this, 1415);
    for (FightTotalKill& k : attackerKills) k.guid = k.commanderId = -1;
    for (FightTotalKill& k : defenderKills) k.guid = k.commanderId = -1;
    for (FightTotalExp& e : exp) {
        e.ownerId = e.commanderId = -1;
        e.value20 = -1;
    }
    for (FightRobResource& r : robbed) r.guid = -1;
    for (FightTotalAward& a : awards) a.awardId = -1;
    attacker.guid = attacker.value8 = -1;
    attacker.allianceFlag = -1;
    defender.guid = defender.value8 = -1;
    defender.allianceFlag = -1;
    viewerAttacker = 1;
}
