/*
 * Builds, receives and reads back a battle report. A record starts with the defaults of an empty
 * report; copyFrom lays the received bytes over them and notes in head.usSize how many are real.
 * The list readers ask entriesHeld how many whole rows lie within that size, then pick the rows
 * that count. Kills, losses and awards come back as pointers into the record, so the record must
 * outlive them and stay unchanged meanwhile.
 */
#include "DataCtrl/ReportRecords.h"

#include <algorithm>

#include "NetCenter/MsgHead.h"
#include "engine/Log.h"

MSG_RESP_FIGHTRESULT::MSG_RESP_FIGHTRESULT() {
    // The element records set their own defaults.
    msgfield::writeHead(&head, sizeof(MSG_RESP_FIGHTRESULT), 1415);
    openMode = 0;
    galaxyId = 0;
    result = 0;
    defenderTotal = defenderLeft = attackerTotal = attackerLeft = 0;
    std::memset(attackerLoss, 0, sizeof(attackerLoss));
    std::memset(defenderLoss, 0, sizeof(defenderLoss));
    fightType = 0;
    viewerAttacker = 1;
    stars = 0;
    reportId = 0;
    std::memset(replayUrl, 0, sizeof(replayUrl));
}

bool MSG_RESP_FIGHTRESULT::copyFrom(const void* data, int length) {
    *this = MSG_RESP_FIGHTRESULT();
    const int whole = static_cast<int>(sizeof(MSG_RESP_FIGHTRESULT));
    // The smallest of three sizes wins: with 4000 bytes received and a head that says 3300, 3300
    // are copied and the last 99 bytes of replayUrl stay zero.
    const int n = data != nullptr && length >= msgfield::kHeadSize
                      ? std::min({length, msgfield::headSize(data), whole})
                      : -1;
    if (n < msgfield::kHeadSize) {
        engine::Log::print("MSG_RESP_FIGHTRESULT::copyFrom() short record, length %d, need %d", length,
                           msgfield::kHeadSize);
        return false;
    }
    std::memcpy(static_cast<void*>(this), data, static_cast<size_t>(n));
    // The copy has just replaced the head, so the size is set again; heldBytes and the list
    // readers depend on it.
    head.usSize = static_cast<uint16_t>(n);
    if (n < whole)
        engine::Log::print(
            "MSG_RESP_FIGHTRESULT::copyFrom() short record, %d bytes of %d; the rest keeps the defaults", n,
            whole);
    return true;
}

int MSG_RESP_FIGHTRESULT::heldBytes() const {
    return std::min(static_cast<int>(head.usSize), static_cast<int>(sizeof(MSG_RESP_FIGHTRESULT)));
}

int MSG_RESP_FIGHTRESULT::entriesHeld(int offset, int entrySize, int capacity) const {
    const int held = heldBytes();
    // Division drops a row that is cut off: 300 bytes held with 86-byte rows from 32 give 268 /
    // 86, so 3 rows.
    return held > offset ? std::min((held - offset) / entrySize, capacity) : 0;
}

bool MSG_RESP_FIGHTRESULT::playerIsDefender(int64_t ownGalaxyId) const {
    if (fightType == 1) return ownGalaxyId == galaxyId;
    return viewerAttacker == 0;
}

MSG_RESP_FIGHTRESULT::Outcome MSG_RESP_FIGHTRESULT::outcomeFor(bool defender) const {
    if (result != 0 && result != 1) return kDraw;
    const bool attackerWon = result == 1;
    // The two flags differ when the player's side won: an attacker's win is a victory for defender
    // false and a defeat for defender true.
    return attackerWon != defender ? kVictory : kDefeat;
}

int MSG_RESP_FIGHTRESULT::lossPercent(bool attackerSide) const {
    const int64_t total = shipCount(attackerSide);
    if (total <= 0) return 0;
    // The product is taken in 64 bits, since a loss above about 21 million times 100 passes the
    // 32-bit range. Fractions are dropped: 3 of 8 gives 37.
    return static_cast<int>(int64_t{shipsLost(attackerSide)} * 100 / total);
}

namespace {

// The rows of one side's list that the record holds and that count.
template <typename Row>
std::vector<const Row*> countedRows(const Row* list, int held) {
    std::vector<const Row*> out;
    for (int i = 0; i < held; ++i)
        if (list[i].counts()) out.push_back(&list[i]);
    return out;
}

}  // namespace

std::vector<const FightTotalKill*> MSG_RESP_FIGHTRESULT::countedKills(bool attackerSide) const {
    const int at = attackerSide ? offsetof(MSG_RESP_FIGHTRESULT, attackerKills)
                                : offsetof(MSG_RESP_FIGHTRESULT, defenderKills);
    return countedRows(attackerSide ? attackerKills : defenderKills,
                       entriesHeld(at, sizeof(FightTotalKill), kKillRows));
}

std::vector<const FightTotalLossShip*> MSG_RESP_FIGHTRESULT::countedLosses(bool attackerSide) const {
    const int at = attackerSide ? offsetof(MSG_RESP_FIGHTRESULT, attackerLoss)
                                : offsetof(MSG_RESP_FIGHTRESULT, defenderLoss);
    return countedRows(attackerSide ? attackerLoss : defenderLoss,
                       entriesHeld(at, sizeof(FightTotalLossShip), kLossRows));
}

std::vector<const FightTotalAward*> MSG_RESP_FIGHTRESULT::countedAwards() const {
    std::vector<const FightTotalAward*> out;
    const int n = entriesHeld(offsetof(MSG_RESP_FIGHTRESULT, awards), sizeof(FightTotalAward), kAwardRows);
    for (int i = 0; i < n; ++i)
        if (awards[i].counts()) out.push_back(&awards[i]);
    return out;
}

std::vector<CommanderExp> MSG_RESP_FIGHTRESULT::reportExp() const {
    std::vector<CommanderExp> out;
    const int n = entriesHeld(offsetof(MSG_RESP_FIGHTRESULT, exp), sizeof(FightTotalExp), kExpRows);
    for (int i = 0; i < n; ++i) {
        // This test comes before counts(): an entry without exp but with a commander id of 0 or
        // more is skipped, and the list goes on.
        if (exp[i].endsReportList()) break;
        if (exp[i].counts()) out.push_back(CommanderExp{exp[i].commanderId, exp[i].exp});
    }
    return out;
}

std::vector<MSG_RESP_FIGHTRESULT::Amount> MSG_RESP_FIGHTRESULT::countedAmounts() const {
    std::vector<Amount> out;
    const int n = entriesHeld(offsetof(MSG_RESP_FIGHTRESULT, robbed), sizeof(FightRobResource), kRobRows);
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < FightRobResource::kKinds; ++k)
            if (robbed[i].counts(k)) out.push_back(Amount{k, robbed[i].amounts[k]});
    return out;
}

int32_t MSG_RESP_FIGHTRESULT::trophyChange() const {
    int32_t change = 0;
    // A later entry replaces an earlier one, it is not added: 5 and then -3 gives -3.
    for (const Amount& a : countedAmounts())
        if (a.kind == FightRobResource::kTrophies) change = a.amount;
    return change;
}
