// Ranking, trading and field-resource requests (ids 1700 to 1899).
// Packed wire layouts in field order; the constructor zeroes the record and
// writes its size and id.
#pragma once

#include <cstdint>

#include "NetCenter/MsgRequest.h"

#pragma pack(push, 1)

// Rankings, the trade market and field resources are requested through these small records. The
// ranking requests carry a page number, with one adding a match level, while the trade and field
// requests mostly name an item or field by id. Every record starts out cleared, so a page or id
// the caller forgets is sent as 0 and not reported as missing. Many of them have the same size and
// shape, which means that the type chosen, not the assert, decides what is being asked for.
struct MSG_REQUEST_RANKCENT {
    MsgHead head;
    int32_t page;

    MSG_REQUEST_RANKCENT() { initRequest(*this, 1700); }
};
static_assert(sizeof(MSG_REQUEST_RANKCENT) == 8, "MSG_REQUEST_RANKCENT");

struct MSG_REQUEST_RANKKILLTOTAL {
    MsgHead head;
    int32_t page;

    MSG_REQUEST_RANKKILLTOTAL() { initRequest(*this, 1702); }
};
static_assert(sizeof(MSG_REQUEST_RANKKILLTOTAL) == 8, "MSG_REQUEST_RANKKILLTOTAL");

struct MSG_REQUEST_RANKFIGHT {
    MsgHead head;
    int32_t page;

    MSG_REQUEST_RANKFIGHT() { initRequest(*this, 1704); }
};
static_assert(sizeof(MSG_REQUEST_RANKFIGHT) == 8, "MSG_REQUEST_RANKFIGHT");

struct MSG_REQUEST_RANKCUP {
    MsgHead head;
    int32_t page;

    MSG_REQUEST_RANKCUP() { initRequest(*this, 1704); }
};
static_assert(sizeof(MSG_REQUEST_RANKCUP) == 8, "MSG_REQUEST_RANKCUP");

struct MSG_REQUEST_RANKMATCH {
    MsgHead head;
    int32_t page;

    MSG_REQUEST_RANKMATCH() { initRequest(*this, 1706); }
};
static_assert(sizeof(MSG_REQUEST_RANKMATCH) == 8, "MSG_REQUEST_RANKMATCH");

// Extends the paged ranking request by one byte at offset 8, for 4 + 4 + 1 = 9. Padding would
// round this up to 12.
struct MSG_REQUEST_RANKMATCH_BYMATCHLEV {
    MsgHead head;
    int32_t page;
    uint8_t matchLevel;

    MSG_REQUEST_RANKMATCH_BYMATCHLEV() { initRequest(*this, 1708); }
};
static_assert(sizeof(MSG_REQUEST_RANKMATCH_BYMATCHLEV) == 9, "MSG_REQUEST_RANKMATCH_BYMATCHLEV");

// Three 32-bit fields and four single bytes give 4 + 3 * 4 + 4 = 20. The 32-bit ones are
// interchangeable to the compiler, so take care to keep propsId, quantity and price at offsets 4,
// 8 and 12.
struct MSG_REQUEST_TRADEGOODS {
    MsgHead head;
    int32_t propsId;
    int32_t quantity;
    int32_t price;
    // Starts at 0 like the bytes after it, so the caller must write the mode it means.
    uint8_t sellMode;
    uint8_t option;
    uint8_t value6;
    uint8_t value7;

    MSG_REQUEST_TRADEGOODS() { initRequest(*this, 1750); }
};
static_assert(sizeof(MSG_REQUEST_TRADEGOODS) == 20, "MSG_REQUEST_TRADEGOODS");

// Names no player or page, so the header alone is the whole request.
struct MSG_REQUEST_MYTRADEINFO {
    MsgHead head;

    MSG_REQUEST_MYTRADEINFO() { initRequest(*this, 1752); }
};
static_assert(sizeof(MSG_REQUEST_MYTRADEINFO) == 4, "MSG_REQUEST_MYTRADEINFO");

struct MSG_REQUEST_DELETETRADEGOODS {
    MsgHead head;
    int32_t tradeId;

    MSG_REQUEST_DELETETRADEGOODS() { initRequest(*this, 1754); }
};
static_assert(sizeof(MSG_REQUEST_DELETETRADEGOODS) == 8, "MSG_REQUEST_DELETETRADEGOODS");

// Three 32-bit values after the header make 16 bytes, the same size as the buy request below,
// whose first field is 64 bits wide.
struct MSG_REQUEST_TRADEINFO {
    MsgHead head;
    int32_t value1;
    int32_t value2;
    int32_t value3;

    MSG_REQUEST_TRADEINFO() { initRequest(*this, 1756); }
};
static_assert(sizeof(MSG_REQUEST_TRADEINFO) == 16, "MSG_REQUEST_TRADEINFO");

// The trade id takes eight bytes here, placing quantity at offset 12: 4 + 8 + 4 = 16.
struct MSG_REQUEST_BUYTRADEGOODS {
    MsgHead head;
    int64_t tradeId;
    // Zero after construction, so it needs an explicit value even when buying a single item.
    int32_t quantity;

    MSG_REQUEST_BUYTRADEGOODS() { initRequest(*this, 1758); }
};
static_assert(sizeof(MSG_REQUEST_BUYTRADEGOODS) == 16, "MSG_REQUEST_BUYTRADEGOODS");

// The single field starts right after the header, at offset 4, although its name ends in 2.
struct MSG_REQUEST_FIELDRESOURCE {
    MsgHead head;
    int64_t value2;

    MSG_REQUEST_FIELDRESOURCE() { initRequest(*this, 1800); }
};
static_assert(sizeof(MSG_REQUEST_FIELDRESOURCE) == 12, "MSG_REQUEST_FIELDRESOURCE");

// Adds a 32-bit value behind the field id, at offset 12, which makes it 16 bytes where the other
// field-id requests have 12.
struct MSG_REQUEST_GROWFIELDRESOURCE {
    MsgHead head;
    int64_t fieldId;
    int32_t value2;

    MSG_REQUEST_GROWFIELDRESOURCE() { initRequest(*this, 1802); }
};
static_assert(sizeof(MSG_REQUEST_GROWFIELDRESOURCE) == 16, "MSG_REQUEST_GROWFIELDRESOURCE");

// Shares its 12-byte layout with the delete and help requests. The ids 1804, 1808 and 1812 are
// what set collecting, deleting and helping apart, so using the wrong struct would not show up as
// a size error.
struct MSG_REQUEST_GETFIELDRESOURCE {
    MsgHead head;
    int64_t fieldId;

    MSG_REQUEST_GETFIELDRESOURCE() { initRequest(*this, 1804); }
};
static_assert(sizeof(MSG_REQUEST_GETFIELDRESOURCE) == 12, "MSG_REQUEST_GETFIELDRESOURCE");

// Both values are 64 bits wide, at offsets 4 and 12, so nothing but their position distinguishes
// them.
struct MSG_REQUEST_THIEVEFIELDRESOURCE {
    MsgHead head;
    int64_t value1;
    int64_t value2;

    MSG_REQUEST_THIEVEFIELDRESOURCE() { initRequest(*this, 1806); }
};
static_assert(sizeof(MSG_REQUEST_THIEVEFIELDRESOURCE) == 20, "MSG_REQUEST_THIEVEFIELDRESOURCE");

struct MSG_REQUEST_DELETEFIELDRESOURCE {
    MsgHead head;
    int64_t fieldId;

    MSG_REQUEST_DELETEFIELDRESOURCE() { initRequest(*this, 1808); }
};
static_assert(sizeof(MSG_REQUEST_DELETEFIELDRESOURCE) == 12, "MSG_REQUEST_DELETEFIELDRESOURCE");

struct MSG_REQUEST_FIELDRESOURCELOG {
    MsgHead head;

    MSG_REQUEST_FIELDRESOURCELOG() { initRequest(*this, 1810); }
};
static_assert(sizeof(MSG_REQUEST_FIELDRESOURCELOG) == 4, "MSG_REQUEST_FIELDRESOURCELOG");

struct MSG_REQUEST_HELPFIELDCENTERRESOURCE {
    MsgHead head;
    int64_t fieldId;

    MSG_REQUEST_HELPFIELDCENTERRESOURCE() { initRequest(*this, 1812); }
};
static_assert(sizeof(MSG_REQUEST_HELPFIELDCENTERRESOURCE) == 12, "MSG_REQUEST_HELPFIELDCENTERRESOURCE");

// Covers at most six friends per request, so a longer list has to be split by the caller: 14
// friends take three requests of 6, 6 and 2. The size stays 4 + 2 + 2 + 6 * 8 = 56.
struct MSG_REQUEST_FRIENDFIELDSTATUS {
    MsgHead head;
    // Keeps idCount at offset 6. It is cleared on construction and should be left that way.
    uint16_t zero;
    // Set this to the number of ids written, from 0 to 6. It does not follow the array by itself.
    uint16_t idCount;
    int64_t friendIds[6];

    MSG_REQUEST_FRIENDFIELDSTATUS() { initRequest(*this, 1814); }
};
static_assert(sizeof(MSG_REQUEST_FRIENDFIELDSTATUS) == 56, "MSG_REQUEST_FRIENDFIELDSTATUS");

#pragma pack(pop)
