// What every request record shares: zeroed construction with size and id,
// the text-field rules, and the element records carried inside requests.
// The records themselves are declared in the MsgRequest*.h and MsgLogin.h
// headers, grouped by message id, packed, in wire order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NetCenter/MsgHead.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "request records are laid out little-endian");

// Clears the record and writes its size and id into the head (requests and
// the records controllers keep alike).
template <class R>
inline void initRequest(R& rec, uint16_t id) {
    static_assert(sizeof(R) >= 4 && sizeof(R) <= 65535, "a record holds a head and fits the size field");
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&rec);
    std::memset(bytes, 0, sizeof(R));
    const uint16_t size = static_cast<uint16_t>(sizeof(R));
    bytes[0] = static_cast<unsigned char>(size & 0xFF);
    bytes[1] = static_cast<unsigned char>(size >> 8);
    bytes[2] = static_cast<unsigned char>(id & 0xFF);
    bytes[3] = static_cast<unsigned char>(id >> 8);
}

// Terminated fields keep a zero byte at the end (at most width-1 characters);
// full-width fields may be filled completely, without a terminator.
enum class TextKind { Terminated, FullWidth };

// Zeroes the field and copies the text into it by the field's rule; a null
// text leaves the field empty. The bytes are copied as they are.
inline void putText(char* field, size_t width, const char* text, TextKind kind) {
    size_t n = 0;
    if (text != nullptr && width != 0) {
        n = strnlen(text, kind == TextKind::Terminated ? width - 1 : width);
        std::memcpy(field, text, n);
    }
    std::memset(field + n, 0, width - n);
}

#pragma pack(push, 1)

// One material of a commander-card upgrade.
struct UNION_COMMANDER_TMP {
    int32_t propsId;  // material item id; -1 = no material
    uint16_t count;
    uint8_t kind;    // 2 in a new entry
    uint16_t extra;  // 0 in a new entry

    UNION_COMMANDER_TMP() : propsId(-1), count(0), kind(2), extra(0) {}
};
static_assert(sizeof(UNION_COMMANDER_TMP) == 9, "UNION_COMMANDER_TMP");

// The alliance's job names, copied whole into its request.
struct ConsortiaJobName {
    char jobName[5][32];

    ConsortiaJobName() { std::memset(jobName, 0, sizeof(jobName)); }
};
static_assert(sizeof(ConsortiaJobName) == 160, "ConsortiaJobName");

// One social-network friend of the Facebook friend list (id 1628).
struct FacebookFriend {
    int64_t qelId;       // the friend's maker-account id
    int64_t facebookId;  // the friend's social-network id
    char name[24];       // terminated

    FacebookFriend() : qelId(0), facebookId(0) { std::memset(name, 0, sizeof(name)); }
};
static_assert(sizeof(FacebookFriend) == 40, "FacebookFriend");

#pragma pack(pop)
