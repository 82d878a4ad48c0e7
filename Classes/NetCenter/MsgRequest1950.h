// Resource-star, gem, wormhole, loot, VIP, ship-model, plunder and crystal requests (ids 1950 and up).
// Packed wire layouts in field order; the constructor zeroes the record and
// writes its size and id.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// Each field sits at the sum of the sizes before it: the 4-byte head, area at offset 4, the zero
// bytes at 8, 16 in all. Moving or widening a field changes what goes over the wire; the size
// check below notices a changed total, but not two swapped fields of equal width.
struct MSG_REQUEST_RES_STAR_LIST {
    MsgHead head;
    int32_t area;
    uint8_t zero[8];

    MSG_REQUEST_RES_STAR_LIST() { initRequest(*this, 1952); }
};
static_assert(sizeof(MSG_REQUEST_RES_STAR_LIST) == 16, "MSG_REQUEST_RES_STAR_LIST");

struct MSG_REQUEST_RES_STAR_INFO {
    MsgHead head;
    // Starts at offset 4, right behind the head. With natural 8-byte alignment it would move to
    // offset 8 and the record would grow from 20 to 24 bytes, so the packing has to stay in force
    // here.
    int64_t galaxyId;
    // Zero after construction. The bytes still count towards the record's length: without them it
    // would shrink from 20 to 12.
    uint8_t zero[8];

    MSG_REQUEST_RES_STAR_INFO() { initRequest(*this, 1956); }
};
static_assert(sizeof(MSG_REQUEST_RES_STAR_INFO) == 20, "MSG_REQUEST_RES_STAR_INFO");

struct MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO {
    // A request without arguments is the bare head: 4 bytes, in which the id alone tells what is
    // asked.
    MsgHead head;

    MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO() { initRequest(*this, 1958); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO) == 4,
              "MSG_REQUEST_CONSORTIA_ATTACKING_RES_STAR_INFO");

struct MSG_REQUEST_COMMANDEREXTRACTSTONE {
    MsgHead head;
    int64_t commanderId;
    // At offset 12, behind the head and the 8-byte id: 4 + 8 + 4 = 16.
    int32_t stoneSlot;

    MSG_REQUEST_COMMANDEREXTRACTSTONE() { initRequest(*this, 1960); }
};
static_assert(sizeof(MSG_REQUEST_COMMANDEREXTRACTSTONE) == 16, "MSG_REQUEST_COMMANDEREXTRACTSTONE");

struct MSG_REQUEST_BUYEXPLORENUM {
    MsgHead head;

    MSG_REQUEST_BUYEXPLORENUM() { initRequest(*this, 1962); }
};
static_assert(sizeof(MSG_REQUEST_BUYEXPLORENUM) == 4, "MSG_REQUEST_BUYEXPLORENUM");

struct MSG_REQUEST_EXPLORE {
    MsgHead head;
    int32_t area;
    int32_t entry;

    MSG_REQUEST_EXPLORE() { initRequest(*this, 1964); }
};
static_assert(sizeof(MSG_REQUEST_EXPLORE) == 12, "MSG_REQUEST_EXPLORE");

struct MSG_REQUEST_LOOTREFRESH {
    MsgHead head;

    MSG_REQUEST_LOOTREFRESH() { initRequest(*this, 1969); }
};
static_assert(sizeof(MSG_REQUEST_LOOTREFRESH) == 4, "MSG_REQUEST_LOOTREFRESH");

struct MSG_REQUEST_EXPLORE_UPDATE {
    MsgHead head;

    MSG_REQUEST_EXPLORE_UPDATE() { initRequest(*this, 1974); }
};
static_assert(sizeof(MSG_REQUEST_EXPLORE_UPDATE) == 4, "MSG_REQUEST_EXPLORE_UPDATE");

struct MSG_REQUEST_VIPDAILYGAIN {
    MsgHead head;

    MSG_REQUEST_VIPDAILYGAIN() { initRequest(*this, 2061); }
};
static_assert(sizeof(MSG_REQUEST_VIPDAILYGAIN) == 4, "MSG_REQUEST_VIPDAILYGAIN");

struct MSG_REQUEST_SHIPMODELCREATE {
    MsgHead head;
    int32_t modelId;

    MSG_REQUEST_SHIPMODELCREATE() { initRequest(*this, 3050); }
};
static_assert(sizeof(MSG_REQUEST_SHIPMODELCREATE) == 8, "MSG_REQUEST_SHIPMODELCREATE");

struct MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES {
    MsgHead head;

    MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES() { initRequest(*this, 10000); }
};
static_assert(sizeof(MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES) == 4, "MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES");

struct MSG_REQUEST_UNIONCRYSTA {
    MsgHead head;
    int32_t propsId;
    int32_t mergeCount;

    MSG_REQUEST_UNIONCRYSTA() { initRequest(*this, 10001); }
};
static_assert(sizeof(MSG_REQUEST_UNIONCRYSTA) == 12, "MSG_REQUEST_UNIONCRYSTA");

#pragma pack(pop)
