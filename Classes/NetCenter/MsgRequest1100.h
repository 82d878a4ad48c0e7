// Galaxy view, instance, building, research and storage requests (ids 1100 to 1299).
// Packed wire layouts in field order; the constructor zeroes the record and
// writes its size and id.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// Defines the fixed-layout requests for looking at galaxies and map blocks and for acting on
// buildings, research and storage. Each is built by initRequest and then filled field by field;
// nothing is shared between records. Several have identical layouts and differ only in the id
// their constructor writes, so picking the right type is what picks the operation. Runs of bytes
// named zero are part of the layout: they are cleared at construction, count towards the size in
// the head and keep later fields at their offsets.
struct MSG_REQUEST_GALAXY {
    MsgHead head;
    int64_t ownerId;
    int64_t galaxyId;
    // Brings the record to 61 bytes although only the first 20 carry the head and the two ids.
    // Shortening it would change the size written into the head.
    uint8_t zero[41];

    MSG_REQUEST_GALAXY() { initRequest(*this, 1100); }
};
static_assert(sizeof(MSG_REQUEST_GALAXY) == 61, "MSG_REQUEST_GALAXY");

struct MSG_REQUEST_MOVEHOME {
    MsgHead head;
    int64_t position;

    MSG_REQUEST_MOVEHOME() { initRequest(*this, 1110); }
};
static_assert(sizeof(MSG_REQUEST_MOVEHOME) == 12, "MSG_REQUEST_MOVEHOME");

struct MSG_REQUEST_ECTYPE {
    MsgHead head;
    uint16_t ectypeId;
    uint8_t mode;
    // The number of entries used in fleetIds. The byte could hold 255 but the array ends at 60, so
    // whoever fills the record has to stop there.
    uint8_t fleetCount;
    // The full array is always part of the record: with 3 fleets the other 57 ids stay zero, and
    // value5 is still at offset 488.
    int64_t fleetIds[60];
    int32_t value5;
    int32_t value6;
    uint8_t value7;
    uint8_t value8;
    uint16_t value9;

    // A size above 255 needs both size bytes: 500 is 0x01F4 and 1134 is 0x046E, so the head reads
    // F4 01 6E 04.
    MSG_REQUEST_ECTYPE() { initRequest(*this, 1134); }
};
static_assert(sizeof(MSG_REQUEST_ECTYPE) == 500, "MSG_REQUEST_ECTYPE");

struct MSG_REQUEST_SPACEINFO {
    MsgHead head;
    // Fills the place that ownerId has in MSG_REQUEST_GALAXY, so galaxyId is at offset 12 in both
    // records.
    uint8_t zero1[8];
    int64_t galaxyId;
    uint8_t zero2[9];

    MSG_REQUEST_SPACEINFO() { initRequest(*this, 1159); }
};
static_assert(sizeof(MSG_REQUEST_SPACEINFO) == 29, "MSG_REQUEST_SPACEINFO");

struct MSG_REQUEST_CREATEBUILD {
    MsgHead head;
    int32_t buildType;
    int32_t buildIndex;
    // Cell coordinates are unsigned 16-bit values, here and in MSG_REQUEST_MOVEBUILD; a -1 would
    // be stored as 65535.
    uint16_t x;
    uint16_t y;

    MSG_REQUEST_CREATEBUILD() { initRequest(*this, 1200); }
};
static_assert(sizeof(MSG_REQUEST_CREATEBUILD) == 16, "MSG_REQUEST_CREATEBUILD");

struct MSG_REQUEST_BUILDINFO {
    MsgHead head;
    int64_t galaxyId;

    MSG_REQUEST_BUILDINFO() { initRequest(*this, 1202); }
};
static_assert(sizeof(MSG_REQUEST_BUILDINFO) == 12, "MSG_REQUEST_BUILDINFO");

struct MSG_REQUEST_CANCELBUILD {
    MsgHead head;
    int32_t buildIndex;

    MSG_REQUEST_CANCELBUILD() { initRequest(*this, 1205); }
};
static_assert(sizeof(MSG_REQUEST_CANCELBUILD) == 8, "MSG_REQUEST_CANCELBUILD");

// Byte for byte like MSG_REQUEST_CANCELBUILD except for the id: 1207 here, 1205 there. Mixing up
// the types compiles and sends the other request.
struct MSG_REQUEST_DELETEBUILD {
    MsgHead head;
    int32_t buildIndex;

    MSG_REQUEST_DELETEBUILD() { initRequest(*this, 1207); }
};
static_assert(sizeof(MSG_REQUEST_DELETEBUILD) == 8, "MSG_REQUEST_DELETEBUILD");

struct MSG_REQUEST_CREATETECH {
    MsgHead head;
    int32_t techId;
    int32_t value2;

    MSG_REQUEST_CREATETECH() { initRequest(*this, 1209); }
};
static_assert(sizeof(MSG_REQUEST_CREATETECH) == 12, "MSG_REQUEST_CREATETECH");

struct MSG_REQUEST_TECHUPGRADEINFO {
    MsgHead head;

    MSG_REQUEST_TECHUPGRADEINFO() { initRequest(*this, 1215); }
};
static_assert(sizeof(MSG_REQUEST_TECHUPGRADEINFO) == 4, "MSG_REQUEST_TECHUPGRADEINFO");

struct MSG_REQUEST_CANCELTECH {
    MsgHead head;
    int32_t techId;

    MSG_REQUEST_CANCELTECH() { initRequest(*this, 1217); }
};
static_assert(sizeof(MSG_REQUEST_CANCELTECH) == 8, "MSG_REQUEST_CANCELTECH");

struct MSG_REQUEST_SPEEDBUILDING {
    MsgHead head;
    int32_t buildIndex;
    int32_t speedKind;
    int32_t speedMode;

    MSG_REQUEST_SPEEDBUILDING() { initRequest(*this, 1222); }
};
static_assert(sizeof(MSG_REQUEST_SPEEDBUILDING) == 16, "MSG_REQUEST_SPEEDBUILDING");

struct MSG_REQUEST_TIMEQUEUE {
    MsgHead head;

    MSG_REQUEST_TIMEQUEUE() { initRequest(*this, 1224); }
};
static_assert(sizeof(MSG_REQUEST_TIMEQUEUE) == 4, "MSG_REQUEST_TIMEQUEUE");

struct MSG_REQUEST_CONSORTIABUILDING {
    MsgHead head;
    int64_t galaxyId;
    int32_t buildIndex;
    // Follows the last value, so it moves no field; it only raises the size from 16 to 24.
    uint8_t zero[8];

    MSG_REQUEST_CONSORTIABUILDING() { initRequest(*this, 1226); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIABUILDING) == 24, "MSG_REQUEST_CONSORTIABUILDING");

// Mirrors MSG_REQUEST_SPEEDBUILDING, with a techId where that record has its buildIndex; kind and
// mode keep their offsets.
struct MSG_REQUEST_SPEEDTECH {
    MsgHead head;
    int32_t techId;
    int32_t speedKind;
    int32_t speedMode;

    MSG_REQUEST_SPEEDTECH() { initRequest(*this, 1228); }
};
static_assert(sizeof(MSG_REQUEST_SPEEDTECH) == 16, "MSG_REQUEST_SPEEDTECH");

struct MSG_REQUEST_SPEEDFRIENDBUILDING {
    MsgHead head;
    // Comes first and pushes buildIndex to offset 12. The record is 16 bytes, like
    // MSG_REQUEST_SPEEDBUILDING, but its bytes mean different things and it has no kind or mode.
    int64_t friendId;
    int32_t buildIndex;

    MSG_REQUEST_SPEEDFRIENDBUILDING() { initRequest(*this, 1230); }
};
static_assert(sizeof(MSG_REQUEST_SPEEDFRIENDBUILDING) == 16, "MSG_REQUEST_SPEEDFRIENDBUILDING");

struct MSG_REQUEST_GETSTORAGERESOURCE {
    MsgHead head;
    int32_t buildIndex;

    MSG_REQUEST_GETSTORAGERESOURCE() { initRequest(*this, 1232); }
};
static_assert(sizeof(MSG_REQUEST_GETSTORAGERESOURCE) == 8, "MSG_REQUEST_GETSTORAGERESOURCE");

struct MSG_REQUEST_MOVEBUILD {
    MsgHead head;
    // At offset 4, while MSG_REQUEST_CREATEBUILD has buildType there and its buildIndex at offset
    // 8.
    int32_t buildIndex;
    uint16_t x;
    uint16_t y;

    MSG_REQUEST_MOVEBUILD() { initRequest(*this, 1234); }
};
static_assert(sizeof(MSG_REQUEST_MOVEBUILD) == 12, "MSG_REQUEST_MOVEBUILD");

struct MSG_REQUEST_STORAGERESOURCE {
    MsgHead head;

    MSG_REQUEST_STORAGERESOURCE() { initRequest(*this, 1236); }
};
static_assert(sizeof(MSG_REQUEST_STORAGERESOURCE) == 4, "MSG_REQUEST_STORAGERESOURCE");

struct MSG_REQUEST_QUERYSTORAGEINFO {
    MsgHead head;
    int32_t buildIndex;
    // One byte, against four for buildType in MSG_REQUEST_CREATEBUILD; a type of 300 would be cut
    // to 44.
    uint8_t buildType;

    MSG_REQUEST_QUERYSTORAGEINFO() { initRequest(*this, 1242); }
};
static_assert(sizeof(MSG_REQUEST_QUERYSTORAGEINFO) == 9, "MSG_REQUEST_QUERYSTORAGEINFO");

struct MSG_REQUEST_MAPBLOCK {
    MsgHead head;
    int32_t blockId;

    MSG_REQUEST_MAPBLOCK() { initRequest(*this, 1255); }
};
static_assert(sizeof(MSG_REQUEST_MAPBLOCK) == 8, "MSG_REQUEST_MAPBLOCK");

struct MSG_REQUEST_MAPBLOCKUSERINFO {
    MsgHead head;
    // A 64-bit galaxy id, unlike the 32-bit block and zone ids of the two neighbouring map
    // requests, hence 12 bytes rather than 8.
    int64_t galaxyId;

    MSG_REQUEST_MAPBLOCKUSERINFO() { initRequest(*this, 1257); }
};
static_assert(sizeof(MSG_REQUEST_MAPBLOCKUSERINFO) == 12, "MSG_REQUEST_MAPBLOCKUSERINFO");

struct MSG_REQUEST_MAPZONE_BY_RADAR {
    MsgHead head;
    int32_t zoneId;

    MSG_REQUEST_MAPZONE_BY_RADAR() { initRequest(*this, 1259); }
};
static_assert(sizeof(MSG_REQUEST_MAPZONE_BY_RADAR) == 8, "MSG_REQUEST_MAPZONE_BY_RADAR");

#pragma pack(pop)
