// Battle-report records: the fight result and the fleet-destroyed report.
// Packed wire layouts; a new record holds the defaults of an empty report.
// The record functions are in ReportRecords.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "NetCenter/MsgRequest.h"

// The fight result (id 1415): names by offset, as the report, the detail,
// the mail rows and the controllers read them (wire meaning -> field):
//   4 storedReport -> openMode   6 galaxyId   14 result (attacker's view)
//   16 attacker's ship count -> defenderTotal
//   20 attacker's ships lost (defender side's kills) -> defenderLeft
//   24 defender's ship count -> attackerTotal
//   28 defender's ships lost (attacker side's kills) -> attackerLeft
//   32 attackerKills  892 defenderKills  1752 commanderExp -> exp
//   2472 robResources -> robbed (amounts[0..7]: metal, he3, gold, trophies,
//        badges, honour, genes, sp)
//   2912 attackerLosses -> attackerLoss  2972 defenderLosses -> defenderLoss
//   3032 awards (propsId -> awardId)  3112 attackerInfo -> attacker
//   3200 defenderInfo -> defender  3288 fightType  3289 isAttacker -> viewerAttacker
//   3290 stars  3291 replayId -> reportId  3299 replayUrl
// FightTotalKill: 0 guid (not read), 8 playerId -> commanderId,
//   16 level -> commanderLevel, 17 headId -> commanderHead, 18 shotDown.
// FightTotalExp: 22 level -> commanderLevel.
// FightUserInfo: 8 allianceId -> value8, 16 displayValue -> level,
//   20 allianceIcon -> allianceFlag.
// Readers go by the meanings: shipCount/shipsLost/killBarMax take the side.

// The experience value the report hands to a commander reward cell (in
// memory, not a wire layout).
struct CommanderExp {
    int64_t commanderId;
    int32_t exp;
};

// One non-zero amount of a result's robbed entries (FightRobResource::Kind).
struct RobbedAmount {
    int kind;
    int32_t amount;
};

#pragma pack(push, 1)

// One player's line in a kill list.
struct FightTotalKill {
    int64_t guid;            // 0, not read
    int64_t commanderId;     // 8, the player's id; -1 or 0 names no player
    uint8_t commanderLevel;  // 16, the player's level from 0
    uint8_t commanderHead;   // 17, head portrait id
    int32_t shotDown;        // 18
    char name[32];           // 22
    char allianceName[32];   // 54, empty: none

    FightTotalKill() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        guid = commanderId = -1;
    }
    // Listed: it shot ships down or names a player.
    bool counts() const { return shotDown > 0 || commanderId > 0; }
    std::string playerName() const { return fieldText(name, sizeof(name)); }
    std::string alliance() const { return fieldText(allianceName, sizeof(allianceName)); }

    // A text field up to its NUL or its end.
    static std::string fieldText(const char* field, size_t width) {
        return std::string(field, strnlen(field, width));
    }
};
static_assert(sizeof(FightTotalKill) == 86, "FightTotalKill");

// One commander's experience gain.
struct FightTotalExp {
    int64_t ownerId;          // 0, the commander's owner; negative ends the controller's list
    int64_t commanderId;      // 8
    int32_t exp;              // 16
    int16_t value20;          // 20, -1 by default, not read
    uint16_t commanderLevel;  // 22, after the fight

    FightTotalExp() : ownerId(-1), commanderId(-1), exp(0), value20(-1), commanderLevel(0) {}
    bool counts() const { return exp != 0; }
    // Where the battle report's list ends, and the fight controller's.
    bool endsReportList() const { return exp == 0 && commanderId < 0; }
    bool endsOwnerList() const { return ownerId < 0; }
};
static_assert(sizeof(FightTotalExp) == 24, "FightTotalExp");

// One set of amounts that changed hands.
struct FightRobResource {
    enum Kind { kMetal, kHe3, kGold, kTrophies, kBadges, kHonour, kGenes, kSp, kKinds };

    int64_t guid;         // 0, -1 by default, not read
    uint8_t carried8[4];  // 8
    int32_t amounts[8];   // 12, by Kind

    FightRobResource() : guid(-1) {
        std::memset(carried8, 0, sizeof(carried8));
        std::memset(amounts, 0, sizeof(amounts));
    }
    // Each amount counts by itself when it is not 0.
    bool counts(int kind) const { return kind >= 0 && kind < kKinds && amounts[kind] != 0; }
};
static_assert(sizeof(FightRobResource) == 44, "FightRobResource");

// Ships of one body lost (no constructor: zero in a new result).
struct FightTotalLossShip {
    int32_t lost;
    uint16_t bodyId;  // second key of static table 28

    bool counts() const { return lost > 0; }
};
static_assert(sizeof(FightTotalLossShip) == 6, "FightTotalLossShip");

// An item won.
struct FightTotalAward {
    int32_t awardId;  // item id; -1 empty
    int32_t count;

    FightTotalAward() : awardId(-1), count(0) {}
    bool counts() const { return awardId >= 0; }
};
static_assert(sizeof(FightTotalAward) == 8, "FightTotalAward");

// One side's player.
struct FightUserInfo {
    int64_t guid;           // 0, -1 none
    int64_t value8;         // 8, the alliance id; -1 none
    int32_t level;          // 16, the number the mail rows show beside the name
    int32_t allianceFlag;   // 20, emblem "corp_%d.png"; -1 = no alliance
    char name[32];          // 24
    char allianceName[32];  // 56

    FightUserInfo() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        guid = value8 = -1;
        allianceFlag = -1;
    }
    std::string playerName() const { return FightTotalKill::fieldText(name, sizeof(name)); }
    std::string alliance() const { return FightTotalKill::fieldText(allianceName, sizeof(allianceName)); }
};
static_assert(sizeof(FightUserInfo) == 88, "FightUserInfo");

// A fight result (id 1415). A new record holds the defaults a received one
// is copied over (copyFrom).
struct MSG_RESP_FIGHTRESULT {
    static constexpr int kKillRows = 10;
    static constexpr int kExpRows = 30;
    static constexpr int kRobRows = 10;
    static constexpr int kLossRows = 10;
    static constexpr int kAwardRows = 10;
    // The player's outcome.
    enum Outcome { kVictory = 0, kDefeat = 1, kDraw = 2 };

    MsgHead head;
    int16_t openMode;  // 4, 1 = a stored report: opens over the current dialog
    int64_t galaxyId;  // 6, where the fight took place
    int16_t result;    // 14, 1 attacker won, 0 attacker lost, else a draw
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
    uint8_t fightType;       // 0 PVP, 1 instance, 2 league, 3 alliance planet
    uint8_t viewerAttacker;  // 1 the receiver attacked; not used for instance fights
    uint8_t stars;
    int64_t reportId;  // 0 = not kept
    char replayUrl[100];

    MSG_RESP_FIGHTRESULT();

    // Makes this record the received one: back to the defaults, then the
    // bytes the head states are copied (never more than the length or 3399),
    // and the head's size is set to the bytes held. A short record keeps the
    // defaults past its end (logged); false, with only defaults, when it
    // holds no head.
    bool copyFrom(const void* data, int length);
    // The bytes of the received record this copy holds.
    int heldBytes() const;

    // Whether the player was the defender: in an instance fight when the
    // player's own galaxy is the fight's, otherwise when viewerAttacker is 0.
    bool playerIsDefender(int64_t ownGalaxyId) const;
    // The outcome from the player's side.
    Outcome outcomeFor(bool defender) const;
    int shownStars() const { return stars > 3 ? 3 : stars; }
    std::string replayAddress() const { return FightTotalKill::fieldText(replayUrl, sizeof(replayUrl)); }

    // A side's ships in the fight and destroyed, and that as a percentage
    // (0 when it had none).
    int32_t shipCount(bool attackerSide) const { return attackerSide ? defenderTotal : attackerTotal; }
    int32_t shipsLost(bool attackerSide) const { return attackerSide ? defenderLeft : attackerLeft; }
    int lossPercent(bool attackerSide) const;
    // The full bar of a side's kill list: the other side's losses.
    int32_t killBarMax(bool attackerSide) const { return shipsLost(!attackerSide); }

    // The entries that count, in array order, of the whole entries held.
    std::vector<const FightTotalKill*> countedKills(bool attackerSide) const;
    std::vector<const FightTotalLossShip*> countedLosses(bool attackerSide) const;
    std::vector<const FightTotalAward*> countedAwards() const;
    // The battle report's experience list: entries with exp, up to the first
    // that ends the list.
    std::vector<CommanderExp> reportExp() const;
    // Every non-zero amount of robbed, entry by entry in kind order.
    using Amount = RobbedAmount;
    std::vector<Amount> countedAmounts() const;
    // The trophy change: the last non-zero trophies amount, else 0.
    int32_t trophyChange() const;

private:
    // Whole entries of `capacity` at `offset` within the bytes held.
    int entriesHeld(int offset, int entrySize, int capacity) const;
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
