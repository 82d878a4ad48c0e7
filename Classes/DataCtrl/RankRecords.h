// Ranking records: one ranked player (MSG_RANKUSERINFO) and the page answers
// of the cup ranking (1705) and the kill ranking (1703); the league match
// result (1458), the league ranking page (1707) with its ladder entries and
// the ladder of one match level (1709). Packed wire layouts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NetCenter/MsgRequest.h"

namespace rankrecord {

// Clears `record`, then copies what `length` bytes hold of it (at most its
// size); false when they do not reach its fixed part.
template <class Record>
bool copyBounded(Record& record, const void* data, int length, int fixedPart) {
    record = Record();
    if (!data || length < fixedPart) return false;
    const size_t n = length < static_cast<int>(sizeof(Record)) ? static_cast<size_t>(length) : sizeof(Record);
    std::memcpy(static_cast<void*>(&record), data, n);
    return true;
}

// The entries a record really carries: the announced count held to the
// capacity and to the whole entries in `length` bytes from `entriesAt`.
inline int carriedCount(int announced, int length, int entriesAt, int entrySize, int capacity) {
    const int held = (length - entriesAt) / entrySize;
    int in = announced < held ? announced : held;
    if (in > capacity) in = capacity;
    return in < 0 ? 0 : in;
}

}  // namespace rankrecord

#pragma pack(push, 1)

// One ranked player, 120 bytes; several fields are unaligned.
struct MSG_RANKUSERINFO {
    char name[32];
    char allianceName[32];
    int64_t accountId;  // 64, the account, not the game guid
    int64_t carried72;
    int32_t rank;          // 80, from 0
    int32_t killTotal;     // 84, read by the kill ranking only
    int64_t guid;          // 88
    int64_t allianceId;    // 96, > 0 in an alliance
    uint8_t headId;        // 104
    uint8_t level;         // 105, shown plus one
    int32_t score;         // 106
    uint8_t allianceFlag;  // 110, emblem "corp_%d.png"
    int64_t peaceEnd;      // 111, server seconds the shield ends
    uint8_t inBattle;      // 119, 1 = fighting

    MSG_RANKUSERINFO() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};
static_assert(sizeof(MSG_RANKUSERINFO) == 120, "MSG_RANKUSERINFO");
static_assert(offsetof(MSG_RANKUSERINFO, rank) == 80, "MSG_RANKUSERINFO rank");
static_assert(offsetof(MSG_RANKUSERINFO, guid) == 88, "MSG_RANKUSERINFO guid");
static_assert(offsetof(MSG_RANKUSERINFO, headId) == 104, "MSG_RANKUSERINFO headId");
static_assert(offsetof(MSG_RANKUSERINFO, score) == 106, "MSG_RANKUSERINFO score");
static_assert(offsetof(MSG_RANKUSERINFO, peaceEnd) == 111, "MSG_RANKUSERINFO peaceEnd");
static_assert(offsetof(MSG_RANKUSERINFO, inBattle) == 119, "MSG_RANKUSERINFO inBattle");

// A page of a ranking: the cup ranking (1705) or the kill ranking (1703,
// whose first field is not read). At most six rows a page.
struct MSG_RESP_RANKCUP {
    static constexpr int kMaxRows = 6;
    static constexpr int kRowsAt = 20;

    MsgHead head;
    int32_t ownRank;    // 4, from 0; -1 = not ranked
    int32_t page;       // 8, -1 = no data
    int32_t pageCount;  // 12
    int32_t count;      // 16
    MSG_RANKUSERINFO rows[kMaxRows];

    MSG_RESP_RANKCUP() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

    // Reads what `length` bytes hold (head and counts first); false when
    // they do not hold the fixed part. The row count is held to the array
    // and to the rows the bytes carry.
    bool read(const void* data, int length) {
        if (!rankrecord::copyBounded(*this, data, length, kRowsAt)) return false;
        const int announced = count;
        count = rankrecord::carriedCount(announced, length, kRowsAt, static_cast<int>(sizeof(MSG_RANKUSERINFO)), kMaxRows);
        return true;
    }
};
static_assert(sizeof(MSG_RESP_RANKCUP) == 20 + 6 * 120, "MSG_RESP_RANKCUP");

// The kill ranking's page has the same layout.
using MSG_RESP_RANKKILLTOTAL = MSG_RESP_RANKCUP;

// The league match found by a search (id 1458): both sides' portraits and
// names. Received only; copyFrom keeps the names terminated.
struct MSG_RESP_MATCH_RESULT {
    static constexpr int kNameSize = 40;

    MsgHead head;
    int32_t result;  // 4, 0 = the match starts
    uint8_t carried8[8];
    uint8_t firstHead;  // 16
    uint8_t carried17[9];
    char firstName[kNameSize];  // 26
    uint8_t secondHead;         // 66
    uint8_t carried67[9];
    char secondName[kNameSize];  // 76

    MSG_RESP_MATCH_RESULT() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
    // Back to an empty record, then what `length` bytes hold (at most the
    // record's size); a short record reads no match.
    void copyFrom(const void* data, int length) {
        *this = MSG_RESP_MATCH_RESULT();
        result = -1;
        if (!data || length < static_cast<int>(offsetof(MSG_RESP_MATCH_RESULT, carried8))) return;
        const size_t n = length < static_cast<int>(sizeof(*this)) ? static_cast<size_t>(length) : sizeof(*this);
        std::memcpy(static_cast<void*>(this), data, n);
        firstName[kNameSize - 1] = 0;
        secondName[kNameSize - 1] = 0;
    }
};
static_assert(sizeof(MSG_RESP_MATCH_RESULT) == 116, "MSG_RESP_MATCH_RESULT");
static_assert(offsetof(MSG_RESP_MATCH_RESULT, firstName) == 26, "MSG_RESP_MATCH_RESULT firstName");
static_assert(offsetof(MSG_RESP_MATCH_RESULT, secondName) == 76, "MSG_RESP_MATCH_RESULT secondName");

// One league ladder entry, 59 bytes (answers 1707 and 1709).
struct MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP {
    char name[32];
    int64_t guid;  // 32, -1 = an empty row copy
    uint8_t carried40[4];
    uint8_t matchLevel;  // 44, row of table 34
    uint8_t counters[3];  // 45
    uint8_t shown;        // 48, shown plus one
    uint8_t headId;       // 49
    uint8_t carried50[9];
};
static_assert(sizeof(MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP) == 59, "MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP");

// A page of the league ranking (id 1707).
struct MSG_RESP_RANKMATCH {
    static constexpr int kMaxEntries = 10;
    static constexpr int kEntriesAt = 16;

    MsgHead head;
    int32_t page;       // 4, -1 = the player has no place
    int32_t pageCount;  // 8
    int32_t count;      // 12
    MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP entries[kMaxEntries];

    MSG_RESP_RANKMATCH() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

    // Reads what `length` bytes hold; false when they do not hold the fixed
    // part. The entry count is held to the array and to the entries carried;
    // names stay terminated.
    bool read(const void* data, int length) {
        if (!rankrecord::copyBounded(*this, data, length, kEntriesAt)) return false;
        const int announced = count;
        count = rankrecord::carriedCount(announced, length, kEntriesAt,
                                         static_cast<int>(sizeof(MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP)), kMaxEntries);
        for (MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP& e : entries) e.name[sizeof(e.name) - 1] = 0;
        return true;
    }
};
static_assert(sizeof(MSG_RESP_RANKMATCH) == 16 + 10 * 59, "MSG_RESP_RANKMATCH");

// The ladder of one match level (id 1709, answer to 1708). Entries start at
// 17, after a field that is not read.
struct MSG_RESP_RANKMATCH_BYMATCHLEV {
    static constexpr int kMaxEntries = 50;
    static constexpr int kEntriesAt = 17;

    MsgHead head;
    int32_t list;  // 4, -1 = no list
    uint8_t carried8[5];
    int32_t count;  // 13
    MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP entries[kMaxEntries];

    MSG_RESP_RANKMATCH_BYMATCHLEV() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

    // Reads what `length` bytes hold; false when they do not hold the fixed
    // part. The entry count is held to the array and to the entries carried;
    // names stay terminated.
    bool read(const void* data, int length) {
        if (!rankrecord::copyBounded(*this, data, length, kEntriesAt)) return false;
        const int announced = count;  // unaligned: read once by value
        count = rankrecord::carriedCount(announced, length, kEntriesAt,
                                         static_cast<int>(sizeof(MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP)), kMaxEntries);
        for (MSG_RESP_RANKMATCH_BYMATCHLEV_TEMP& e : entries) e.name[sizeof(e.name) - 1] = 0;
        return true;
    }
};
static_assert(offsetof(MSG_RESP_RANKMATCH_BYMATCHLEV, count) == 13, "MSG_RESP_RANKMATCH_BYMATCHLEV count");
static_assert(sizeof(MSG_RESP_RANKMATCH_BYMATCHLEV) == 17 + 50 * 59, "MSG_RESP_RANKMATCH_BYMATCHLEV");

#pragma pack(pop)
