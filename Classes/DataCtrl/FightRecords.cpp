/*
 * Checks that the bytes of a received fight message can be read as its packed record, then answers
 * small questions about that record. The fromData functions return a pointer into the caller's
 * buffer, with no copy, so the buffer must outlive it. For a fortress section fromData covers only
 * the fixed fields, so entryCount has to set the bound before entries are read.
 */
#include "DataCtrl/FightRecords.h"

#include <algorithm>

#include "NetCenter/MsgHead.h"
#include "engine/Log.h"

namespace {

// The bytes of a record that may be read: its length, never more than its
// head claims; -1 (logged) when that is less than `need`.
int heldBytes(const char* where, const void* data, int length, int need) {
    // The head is read only once the length covers it, and the smaller size wins: 100 bytes under
    // a head claiming 80 count as 80.
    int held = -1;
    if (data != nullptr && length >= msgfield::kHeadSize) held = std::min(length, msgfield::headSize(data));
    if (held >= need) return held;
    engine::Log::print("%s() short record, length %d, need %d", where, length, need);
    return -1;
}

// Indexed by the wire value, so the rows must stay in facing order.
const FightDirection kDirections[4] = {{0, 100, -50}, {1, -100, -50}, {2, -100, 50}, {3, 100, 50}};

}  // namespace

const MSG_RESP_FIGHTSECTION* MSG_RESP_FIGHTSECTION::fromData(const void* data, int length) {
    if (heldBytes("MSG_RESP_FIGHTSECTION::fromData", data, length, sizeof(MSG_RESP_FIGHTSECTION)) < 0)
        return nullptr;
    return static_cast<const MSG_RESP_FIGHTSECTION*>(data);
}

const FightDirection* MSG_RESP_FIGHTSECTION::direction(int value) {
    return value >= 0 && value < 4 ? &kDirections[value] : nullptr;
}

int MSG_RESP_FIGHTSECTION::pathLength() const {
    int n = 0;
    while (n < kPathSteps && Movement[n] != -1) ++n;
    return n;
}

bool MSG_RESP_FIGHTSECTION::hasShot() const {
    for (int i = 0; i < kSlots; ++i)
        if (slotFires(i)) return true;
    return false;
}

int64_t MSG_RESP_FIGHTSECTION::buildingDamage() const {
    // Nine int32 losses can exceed an int32, hence the 64-bit sum.
    int64_t sum = 0;
    for (int i = 0; i < kSlots; ++i)
        if (slotFires(i)) sum += fights[i].hitDamage;
    return sum;
}

const MSG_RESP_FIGHTBOUTBEG* MSG_RESP_FIGHTBOUTBEG::fromData(const void* data, int length) {
    if (heldBytes("MSG_RESP_FIGHTBOUTBEG::fromData", data, length, sizeof(MSG_RESP_FIGHTBOUTBEG)) < 0)
        return nullptr;
    return static_cast<const MSG_RESP_FIGHTBOUTBEG*>(data);
}

int64_t MSG_RESP_FORTRESSFIGHT::damageSum() const {
    int64_t sum = 0;
    for (int i = 0; i < 9; ++i) sum += Damage[i];
    return sum;
}

const MSG_RESP_FORTRESSSECTION* MSG_RESP_FORTRESSSECTION::fromData(const void* data, int length) {
    if (heldBytes("MSG_RESP_FORTRESSSECTION::fromData", data, length, kEntriesAt) < 0) return nullptr;
    return static_cast<const MSG_RESP_FORTRESSSECTION*>(data);
}

int MSG_RESP_FORTRESSSECTION::entryCount(int length) const {
    const int held = std::min(length, static_cast<int>(head.usSize));
    const int entrySize = static_cast<int>(sizeof(MSG_RESP_FORTRESSFIGHT));
    // With 176 bytes held, (176 - 22) / 72 leaves room for 2 whole entries, so a Count of 3 is cut
    // to 2.
    const int room = std::min(held > kEntriesAt ? (held - kEntriesAt) / entrySize : 0, kMaxEntries);
    if (Count > room) {
        engine::Log::print("MSG_RESP_FORTRESSSECTION::entryCount() count %d, room for %d", Count, room);
        return room;
    }
    return Count;
}
