// Alliance requests (ids 1550 to 1599).
// Packed wire layouts in field order; the constructor zeroes the record and
// writes its size and id.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// Alliance requests share one habit beyond the usual header: nearly all of them carry eight
// reserved bytes, which construction leaves at zero and which no code here writes afterwards.
// Those bytes count towards the size stored in the header, so dropping them would change the
// message. They normally close the record, but one request has them directly after the header.
// Callers construct the record first and then fill the named fields, leaving the reserved block
// alone.
struct MSG_REQUEST_CONSORTIAINFO {
    MsgHead head;
    int32_t value1;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIAINFO() { initRequest(*this, 1550); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAINFO) == 16, "MSG_REQUEST_CONSORTIAINFO");

struct MSG_REQUEST_CONSORTIAPROCLAIM {
    MsgHead head;
    int64_t consortiaId;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIAPROCLAIM() { initRequest(*this, 1552); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAPROCLAIM) == 20, "MSG_REQUEST_CONSORTIAPROCLAIM");

// No field to fill, yet not a bare header: the reserved block makes it 4 + 8 = 12 bytes.
struct MSG_REQUEST_CONSORTIAMYSELF {
    MsgHead head;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIAMYSELF() { initRequest(*this, 1556); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAMYSELF) == 12, "MSG_REQUEST_CONSORTIAMYSELF");

// Two 32-bit fields of the same type stand side by side, so exchanging amount and resKind compiles
// and keeps the size at 20. The amount belongs at offset 4, the kind at 8.
struct MSG_REQUEST_CONSORTIATHROWVALUE {
    MsgHead head;
    int32_t amount;
    int32_t resKind;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIATHROWVALUE() { initRequest(*this, 1562); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIATHROWVALUE) == 20, "MSG_REQUEST_CONSORTIATHROWVALUE");

struct MSG_REQUEST_CONSORTIADELMEMBER {
    MsgHead head;
    int64_t memberId;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIADELMEMBER() { initRequest(*this, 1564); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIADELMEMBER) == 20, "MSG_REQUEST_CONSORTIADELMEMBER");

// The two single bytes push the reserved block to offset 14, giving 4 + 8 + 1 + 1 + 8 = 22.
// Alignment padding would break this size.
struct MSG_REQUEST_CONSORTIASETOFFICIAL {
    MsgHead head;
    int64_t memberId;
    uint8_t job;
    uint8_t flag;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIASETOFFICIAL() { initRequest(*this, 1570); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIASETOFFICIAL) == 22, "MSG_REQUEST_CONSORTIASETOFFICIAL");

struct MSG_REQUEST_CONSORTIAGIVEN {
    MsgHead head;
    int64_t value1;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIAGIVEN() { initRequest(*this, 1572); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAGIVEN) == 20, "MSG_REQUEST_CONSORTIAGIVEN");

// page is zero after construction, so a caller that forgets it sends page 0.
struct MSG_REQUEST_CONSORTIAAUTHUSER {
    MsgHead head;
    int32_t page;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIAAUTHUSER() { initRequest(*this, 1574); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAAUTHUSER) == 16, "MSG_REQUEST_CONSORTIAAUTHUSER");

struct MSG_REQUEST_DEALCONSORTIAAUTHUSER {
    MsgHead head;
    int64_t applicantId;
    // A cleared record already holds the value 0 here, so the caller should write its decision
    // explicitly rather than rely on an unset state.
    int32_t decision;
    uint8_t reserved[8];

    MSG_REQUEST_DEALCONSORTIAAUTHUSER() { initRequest(*this, 1576); }
};
static_assert(sizeof(MSG_REQUEST_DEALCONSORTIAAUTHUSER) == 24, "MSG_REQUEST_DEALCONSORTIAAUTHUSER");

struct MSG_REQUEST_CONSORTIATHROWRANK {
    MsgHead head;
    int32_t value1;
    int32_t value2;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIATHROWRANK() { initRequest(*this, 1578); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIATHROWRANK) == 20, "MSG_REQUEST_CONSORTIATHROWRANK");

struct MSG_REQUEST_CONSORTIAFIELD {
    MsgHead head;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIAFIELD() { initRequest(*this, 1580); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAFIELD) == 12, "MSG_REQUEST_CONSORTIAFIELD");

struct MSG_REQUEST_CONSORTIAUPGRADE {
    MsgHead head;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIAUPGRADE() { initRequest(*this, 1583); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAUPGRADE) == 12, "MSG_REQUEST_CONSORTIAUPGRADE");

struct MSG_REQUEST_CONSORTIARANK {
    MsgHead head;
    int32_t page;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIARANK() { initRequest(*this, 1585); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIARANK) == 16, "MSG_REQUEST_CONSORTIARANK");

struct MSG_REQUEST_CONSORTIAATTACKINFO {
    MsgHead head;
    int32_t value1;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIAATTACKINFO() { initRequest(*this, 1588); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAATTACKINFO) == 16, "MSG_REQUEST_CONSORTIAATTACKINFO");

// The reserved bytes come first here, at offsets 4 to 11, so value1 starts at 12 and value2 at 16.
// Moving them to the end to match the other records would still total 20 and pass the assert, but
// would shift both values.
struct MSG_REQUEST_CONSORTIAUPDATAVALUE {
    MsgHead head;
    uint8_t reserved[8];
    int32_t value1;
    int32_t value2;

    MSG_REQUEST_CONSORTIAUPDATAVALUE() { initRequest(*this, 1591); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAUPDATAVALUE) == 20, "MSG_REQUEST_CONSORTIAUPDATAVALUE");

struct MSG_REQUEST_CONSORTIABUYGOODS {
    MsgHead head;
    int32_t goodsId;
    int32_t quantity;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIABUYGOODS() { initRequest(*this, 1593); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIABUYGOODS) == 20, "MSG_REQUEST_CONSORTIABUYGOODS");

struct MSG_REQUEST_CONSORTIAUPGRADECANCEL {
    MsgHead head;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIAUPGRADECANCEL() { initRequest(*this, 1596); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAUPGRADECANCEL) == 12, "MSG_REQUEST_CONSORTIAUPGRADECANCEL");

// Both the page and the kind of event travel in one request, at offsets 4 and 8, and both start at
// 0.
struct MSG_REQUEST_CONSORTIAEVENT {
    MsgHead head;
    int32_t page;
    int32_t eventKind;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIAEVENT() { initRequest(*this, 1598); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAEVENT) == 20, "MSG_REQUEST_CONSORTIAEVENT");

// Text fields are sent at full width, so the size does not depend on their content: 4 + 32 + 256 +
// 1 + 1 + 4 + 8 = 306.
struct MSG_REQUEST_CREATECONSORTIA {
    MsgHead head;
    // Already zero-filled, so a copy of at most 31 bytes stays terminated. A longer one would run
    // on into consortiaText.
    char consortiaName[32];
    char consortiaText[256];
    uint8_t iconId;
    uint8_t joinType;
    // Lands at offset 294, after the two single-byte settings, and is only 2-byte aligned. Read
    // and write it through the struct instead of through a plain int32_t pointer.
    int32_t joinLimit;
    uint8_t reserved[8];

    MSG_REQUEST_CREATECONSORTIA() { initRequest(*this, 1554); }
};
static_assert(sizeof(MSG_REQUEST_CREATECONSORTIA) == 306, "MSG_REQUEST_CREATECONSORTIA");

// Differs from the create request in having two 256-byte texts and no name: 4 + 256 + 256 + 1 + 1
// + 4 + 8 = 530. The settings after the texts follow the same order but start at offset 516
// instead of 292.
struct MSG_REQUEST_EDITCONSORTIA {
    MsgHead head;
    // text1 and text2 have equal length, so swapping them shows up in neither the types nor the
    // size.
    char text1[256];
    char text2[256];
    uint8_t iconId;
    uint8_t joinType;
    int32_t joinLimit;
    uint8_t reserved[8];

    MSG_REQUEST_EDITCONSORTIA() { initRequest(*this, 1560); }
};
static_assert(sizeof(MSG_REQUEST_EDITCONSORTIA) == 530, "MSG_REQUEST_EDITCONSORTIA");

// The one alliance request in this file without a reserved member. Its text block is 264 bytes
// instead, for a total of 4 + 8 + 264 = 276.
struct MSG_REQUEST_JOINCONSORTIA {
    MsgHead head;
    int64_t consortiaId;
    char text[264];

    MSG_REQUEST_JOINCONSORTIA() { initRequest(*this, 1566); }
};
static_assert(sizeof(MSG_REQUEST_JOINCONSORTIA) == 276, "MSG_REQUEST_JOINCONSORTIA");

// The embedded job name block must be 172 - 4 - 8 = 160 bytes long, so changing ConsortiaJobName
// elsewhere stops the build here.
struct MSG_REQUEST_CONSORTIAUPDATEJOBNAME {
    MsgHead head;
    // Left as initRequest clears it, with no defaults assigned again afterwards, unlike the
    // embedded structs in the commander requests.
    ConsortiaJobName jobName;
    uint8_t reserved[8];

    MSG_REQUEST_CONSORTIAUPDATEJOBNAME() { initRequest(*this, 1590); }
};
static_assert(sizeof(MSG_REQUEST_CONSORTIAUPDATEJOBNAME) == 172, "MSG_REQUEST_CONSORTIAUPDATEJOBNAME");

#pragma pack(pop)
