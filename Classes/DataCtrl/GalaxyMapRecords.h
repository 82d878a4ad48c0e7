// Map records kept by the galaxy-map store. Packed wire layouts, offsets
// counted from the first byte of the record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// One star of a map area; no head.
struct MSG_RESP_MAPAREA_TMP {
    uint8_t carried[72];   // 0
    int64_t galaxyId;      // 72
    uint8_t unknown80[4];  // 80
    uint8_t value84;       // 84, 0xFF in a new entry
    uint8_t unknown85[3];  // 85
    uint8_t placeKind;     // 88
    uint8_t viewState;     // 89
    uint8_t viewRelation;  // 90
    uint8_t unknown91;     // 91
    int64_t ownerGuid;     // 92, -1 for none

    MSG_RESP_MAPAREA_TMP() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        value84 = 0xFF;
        ownerGuid = -1;
    }
};
static_assert(sizeof(MSG_RESP_MAPAREA_TMP) == 100, "MSG_RESP_MAPAREA_TMP");
static_assert(offsetof(MSG_RESP_MAPAREA_TMP, placeKind) == 88, "MSG_RESP_MAPAREA_TMP placeKind");

// The stars of one map area (id 1251).
struct MSG_RESP_MAPAREA {
    static constexpr int kCapacity = 22;

    MsgHead head;
    uint8_t unknown4[2];                      // 4
    uint8_t count;                            // 6, 0 to 22
    MSG_RESP_MAPAREA_TMP entries[kCapacity];  // 7

    MSG_RESP_MAPAREA() {
        initRequest(*this, 1251);
        for (auto& e : entries) e = MSG_RESP_MAPAREA_TMP();
    }
};
static_assert(sizeof(MSG_RESP_MAPAREA) == 2207, "MSG_RESP_MAPAREA");
static_assert(offsetof(MSG_RESP_MAPAREA, entries) == 7, "MSG_RESP_MAPAREA entries");

// The fights of a map block (id 1256), kept whole.
struct MSG_RESP_MAPBLOCKFIGHT {
    MsgHead head;
    uint8_t body[2006];

    MSG_RESP_MAPBLOCKFIGHT() { initRequest(*this, 1256); }
};
static_assert(sizeof(MSG_RESP_MAPBLOCKFIGHT) == 2010, "MSG_RESP_MAPBLOCKFIGHT");

// The player of a map block (id 1258), kept whole.
struct MSG_RESP_MAPBLOCKUSERINFO {
    MsgHead head;
    uint8_t body[80];

    MSG_RESP_MAPBLOCKUSERINFO() { initRequest(*this, 1258); }
};
static_assert(sizeof(MSG_RESP_MAPBLOCKUSERINFO) == 84, "MSG_RESP_MAPBLOCKUSERINFO");

#pragma pack(pop)
