/*
 * Turns the lottery messages into the prize board, the win lists, bag contents and the free-draw
 * countdown. DealMsg picks a handler by message id, and each handler has the record's length
 * checked before reading it. The board should arrive before a draw result, because a drawn prize
 * names a board slot and the slot tells what goes into the bag. Own wins come from two sources,
 * draw results and broadcasts, and share one list of ten. The countdown is split between the hub's
 * role record, which holds the seconds, and a local start time, so the two must be updated
 * together.
 */
#include "DataCtrl/CLotteryCtrl.h"

#include <algorithm>
#include <cstring>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/RecordCount.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace {
const int kLotteryIds[] = {1083, 1644, 1643, 1641};
// Four bytes of head, the kind at byte 4 and a two-byte count at byte 5. The entries therefore
// start at the odd offset 7, which is why they are copied with memcpy or memmove and not read
// through a cast pointer.
const int kBroadcastHead = 7;  // head, kind, count
const int kEntrySize = static_cast<int>(sizeof(LOOTDEBRIS_BRO_TEMP));

// Writes the level as raw bytes at offset 48, so it depends on the record's layout: a field added
// or resized before that point means the offset has to change too.
void setEntryLevel(LOOTDEBRIS_BRO_TEMP& entry, int32_t level) {
    std::memcpy(reinterpret_cast<unsigned char*>(&entry) + 48, &level, sizeof(level));
}
}  // namespace

CLotteryCtrl::CLotteryCtrl() {}

CLotteryCtrl::~CLotteryCtrl() {}

void CLotteryCtrl::Init() {
    // The hub runs Init twice; the second run only restarts the clock.
    if (getMsgIds().empty()) {
        // The ids must be in the list before InitMsgFun runs, since that walks the list to
        // register. The count passed has to match the array.
        AddMsg(kLotteryIds, 4);
        InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
        m_broadcast.count = 0;
        m_ownWins.count = 0;
    }
    initLotteryTimeRecord();
}

// The prize board and the countdown's start time are kept; the observers stay registered too.
void CLotteryCtrl::clear() {
    m_broadcast.count = 0;
    m_ownWins.count = 0;
    CModuleBase::clear();
}

void CLotteryCtrl::DealMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1083:
            do_MSG_RESP_GAINLOTTERY(data, length);
            break;
        case 1641:
            do_MSG_RESP_LOOTINFO_BROADCAST(data, length);
            break;
        case 1643:
            do_MSG_RESP_LOOTMESSAGE(data, length);
            break;
        case 1644:
            do_MSG_RESP_LOOTINFO_LOTTERY(data, length);
            break;
        default:
            break;
    }
}

void CLotteryCtrl::initLotteryTimeRecord() {
    if (PlayerInfoCtrl::hasInstance()) {
        PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
        if (hub->getPlayerInfo() != nullptr) {
            MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
            const int e = hub->getElapseTime();
            // Stops at 0: 300 seconds left with 120 elapsed becomes 180, while 100 left becomes 0.
            // The elapsed time is widened before it is negated, so even the lowest int can't
            // overflow.
            role->lotteryFreeSecs = role->lotteryFreeSecs < e
                                        ? 0
                                        : RecordCount::add("CLotteryCtrl::initLotteryTimeRecord",
                                                           role->lotteryFreeSecs, -int64_t{e});
        }
    }
    // Restarts the clock even without a role record. After a subtraction this keeps
    // getLotteryCDTime from taking the same seconds off again.
    saveLastLotteryTime();
}

void CLotteryCtrl::saveLastLotteryTime() {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    m_timeSec = now.sec;
    m_timeUsec = now.usec;
}

int CLotteryCtrl::getElapseTime() const {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    // Works in 64-bit microseconds and drops fractions: from 10 s 900000 us to 12 s 100000 us is
    // 1200 ms, which gives 1. The result is then held within the int range.
    const int64_t ms = ((now.sec - m_timeSec) * 1000000LL + (now.usec - m_timeUsec)) / 1000;
    const int64_t s = ms / 1000;
    if (s > INT32_MAX) return INT32_MAX;
    if (s < INT32_MIN) return INT32_MIN;
    return static_cast<int>(s);
}

int CLotteryCtrl::getLotteryCDTime() const {
    if (!PlayerInfoCtrl::hasInstance()) return 0;
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return 0;
    const int c = hub->getPlayerRoleInfo()->lotteryFreeSecs;
    const int e = getElapseTime();
    // With 600 stored and 45 elapsed, 555 remain. Equal values reach 0 through the subtraction
    // below.
    if (c < e || c > 86400) return 0;
    return c - e;
}

void CLotteryCtrl::do_MSG_RESP_LOOTINFO_LOTTERY(const unsigned char* data, int length) {
    const int usable = RecordLength("CLotteryCtrl::do_MSG_RESP_LOOTINFO_LOTTERY", data, length, 4);
    if (usable < 0) return;
    const int n = std::min<int>(usable, static_cast<int>(sizeof(m_board)));
    // A short record overwrites just the front of the board and leaves the rest as it was, so the
    // count is cut below to the slots that arrived whole.
    std::memcpy(static_cast<void*>(&m_board), data, static_cast<size_t>(n));
    // The slots start after six bytes, and an incomplete last slot isn't counted.
    const int present = n < 6 ? 0 : (n - 6) / static_cast<int>(sizeof(LOOTINFO_TEMP));
    if (m_board.count < 0 || m_board.count > present) {
        engine::Log::print("CLotteryCtrl::do_MSG_RESP_LOOTINFO_LOTTERY() slot count %d cut to %d", m_board.count,
                           present);
        m_board.count = static_cast<int16_t>(m_board.count < 0 ? 0 : present);
    }
}

void CLotteryCtrl::do_MSG_RESP_GAINLOTTERY(const unsigned char* data, int length) {
    length = RecordLength("CLotteryCtrl::do_MSG_RESP_GAINLOTTERY", data, length, 20);
    if (length < 0) return;
    MSG_RESP_GAINLOTTERY rec;
    // Zeroed first, so fields and prizes that a short record doesn't reach read as 0.
    std::memset(static_cast<void*>(&rec), 0, sizeof(rec));
    std::memcpy(static_cast<void*>(&rec), data, std::min<size_t>(static_cast<size_t>(length), sizeof(rec)));
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return;
    MSG_ROLE_INFO* role = hub->getPlayerRoleInfo();
    // Taken before the result is checked, so a refused draw also refreshes the countdown and the
    // daily count. The clock restarts with it because the new seconds count from now.
    role->lotteryFreeSecs = rec.freeSecs;
    role->luckyDrawUsed = rec.usedToday;
    saveLastLotteryTime();
    if (rec.result != 0) return;

    const int present = (length - 20) / static_cast<int>(sizeof(GAINLOTTERY_PRIZE));
    int count = rec.count;
    if (count < 0 || count > present || count > MSG_RESP_GAINLOTTERY::kMaxPrizes) {
        // A count of -1 becomes 0, and one above the prizes present or the array's capacity drops
        // to the smaller of those two.
        const int cut = std::max(0, std::min<int>(std::min(count, present), MSG_RESP_GAINLOTTERY::kMaxPrizes));
        engine::Log::print("CLotteryCtrl::do_MSG_RESP_GAINLOTTERY() prize count %d cut to %d", count, cut);
        count = cut;
    }
    const int centerLevel = hub->GetBulidInfoCtrl()->getBuildingLevelByID(0);
    for (int i = 0; i < count; ++i) {
        const GAINLOTTERY_PRIZE& prize = rec.prizes[i];
        // The slot number comes from the record and indexes the board, so it is checked first; a
        // bad one skips that prize and the rest are still handled.
        if (prize.slot < 0 || prize.slot >= MSG_RESP_LOOTINFO_LOTTERY::kMaxSlots) {
            engine::Log::print("CLotteryCtrl::do_MSG_RESP_GAINLOTTERY() slot %d out of range", prize.slot);
            continue;
        }
        const LOOTINFO_TEMP& slot = m_board.slots[prize.slot];
        if (slot.box.propsId >= 0 && slot.box.propsCount > 0) {
            // With flag bit 0 set, the amount grows with the level of building 0: 50 items at
            // level 4 give 50 * 5 = 250, without the flag 50. The product is 64-bit and is capped
            // before it goes to the bag as an int.
            const int64_t multiplier = (slot.box.flags & 1u) ? static_cast<int64_t>(centerLevel) + 1 : 1;
            const int64_t amount = static_cast<int64_t>(slot.box.propsCount) * multiplier;
            if (amount > 0)
                hub->GetPropsInfoCtrl()->AddPropsCount(slot.box.propsId,
                                                       static_cast<int>(std::min<int64_t>(amount, INT32_MAX)), 0);
        }
        // Wins of this kind aren't listed here, because takeBroadcast adds the player's own
        // entries from broadcasts of the same kind number.
        if (slot.kind == kLotteryKind) continue;
        LOOTDEBRIS_BRO_TEMP entry;
        entry.guid = static_cast<int64_t>(hub->getGuid());
        std::memcpy(entry.name, role->name, sizeof(entry.name));
        // Ends the text even when the role's name fills the whole field.
        entry.name[sizeof(entry.name) - 1] = '\0';
        entry.boxId = prize.boxId;
        entry.boxKey = prize.boxKey;
        setEntryLevel(entry, centerLevel);
        appendOwnWin(entry);
    }
}

void CLotteryCtrl::appendOwnWin(const LOOTDEBRIS_BRO_TEMP& entry) {
    // The list is also handed out through a non-const pointer, so its count is brought into range
    // before it is used as an index.
    int n = std::max<int>(0, std::min<int>(m_ownWins.count, kMaxOwnWins));
    if (n >= kMaxOwnWins) {
        // When full, entries 1 to 9 move to 0 to 8 and the new win goes to 9, dropping the oldest.
        // The entry passed in must not lie inside this list, since the move would change it before
        // it is copied.
        std::memmove(static_cast<void*>(&m_ownWins.entries[0]), &m_ownWins.entries[1],
                     sizeof(LOOTDEBRIS_BRO_TEMP) * (kMaxOwnWins - 1));
        n = kMaxOwnWins - 1;
    }
    m_ownWins.entries[n] = entry;
    m_ownWins.count = static_cast<int16_t>(n + 1);
}

void CLotteryCtrl::takeBroadcast(const unsigned char* data, int length, bool whole, const char* method) {
    length = RecordLength(method, data, length, kBroadcastHead);
    if (length < 0) return;
    // Returns before the list is touched, so a record of another kind leaves the earlier
    // broadcasts in place.
    if (data[4] != kLotteryKind) return;
    int16_t count = 0;
    std::memcpy(&count, data + 5, sizeof(count));
    const int present = (length - kBroadcastHead) / kEntrySize;
    int n = count;
    if (n < 0 || n > present) {
        engine::Log::print("%s() entry count %d cut to %d", method, static_cast<int>(count), present);
        n = n < 0 ? 0 : present;
    }
    // More than the list holds: the last ones, in order.
    const int first = n > MSG_RESP_LOOTINFO_BROADCAST::kMaxEntries ? n - MSG_RESP_LOOTINFO_BROADCAST::kMaxEntries : 0;
    const int kept = n - first;

    if (whole)
        std::memcpy(static_cast<void*>(&m_broadcast), data,
                    std::min<size_t>(static_cast<size_t>(length), sizeof(m_broadcast)));
    else {
        std::memset(static_cast<void*>(&m_broadcast), 0, sizeof(m_broadcast));
        std::memcpy(static_cast<void*>(&m_broadcast), data, kBroadcastHead);
    }
    // Reads from the record and not from the copied list, because the last entries may lie beyond
    // what the list can hold. If the record has three too many, first is 3 and entry 3 lands at
    // index 0.
    std::memmove(static_cast<void*>(&m_broadcast.entries[0]), data + kBroadcastHead + first * kEntrySize,
                 static_cast<size_t>(kept) * sizeof(LOOTDEBRIS_BRO_TEMP));
    // The copied head still carries the record's own count and size, so both are rewritten to
    // describe the list as kept.
    m_broadcast.count = static_cast<int16_t>(kept);
    m_broadcast.head.usSize = static_cast<uint16_t>(sizeof(m_broadcast));

    const int64_t own = static_cast<int64_t>(PlayerInfoCtrl::sharePlayerInfoCtrl()->getGuid());
    int found = 0;
    for (int i = 0; i < kept; ++i)
        if (m_broadcast.entries[i].guid == own) ++found;
    if (found == 0) return;
    const int have = std::max<int>(0, std::min<int>(m_ownWins.count, kMaxOwnWins));
    const int room = kMaxOwnWins - found;
    // Makes room by dropping the oldest wins: with 8 held and 4 found, room is 6, entries 2 to 7
    // move to the front, and the four new ones bring the list to 10.
    if (have > room) {
        const int drop = have - room;
        std::memmove(static_cast<void*>(&m_ownWins.entries[0]), &m_ownWins.entries[drop],
                     sizeof(LOOTDEBRIS_BRO_TEMP) * static_cast<size_t>(room));
        m_ownWins.count = static_cast<int16_t>(room);
    } else {
        m_ownWins.count = static_cast<int16_t>(have);
    }
    for (int i = 0; i < kept && m_ownWins.count < kMaxOwnWins; ++i)
        if (m_broadcast.entries[i].guid == own) m_ownWins.entries[m_ownWins.count++] = m_broadcast.entries[i];
}

void CLotteryCtrl::do_MSG_RESP_LOOTINFO_BROADCAST(const unsigned char* data, int length) {
    // takeBroadcast doesn't report whether it accepted the record, so length and kind are tested
    // here as well; otherwise the client message would go out for ignored records.
    if (RecordLength("CLotteryCtrl::do_MSG_RESP_LOOTINFO_BROADCAST", data, length, kBroadcastHead) < 0)
        return;
    if (data[4] != kLotteryKind) return;
    takeBroadcast(data, length, true, "CLotteryCtrl::do_MSG_RESP_LOOTINFO_BROADCAST");
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2658);
}

void CLotteryCtrl::do_MSG_RESP_LOOTMESSAGE(const unsigned char* data, int length) {
    // Unlike the handler above, this one sends no client message, and it zero-fills the list
    // before taking the entries.
    takeBroadcast(data, length, false, "CLotteryCtrl::do_MSG_RESP_LOOTMESSAGE");
}
