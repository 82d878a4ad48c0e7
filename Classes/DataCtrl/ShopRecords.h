// The records of the mall, the lottery and the trade controllers.
// Packed, little-endian, in wire order; offsets are counted from the head.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "DataCtrl/CommanderRecords.h"
#include "DataCtrl/PlayerRecords.h"
#include "NetCenter/MsgHead.h"

#pragma pack(push, 1)

// ---- mall ----

struct SHOP_GOODS_TEMP {
    int32_t goodsId;
    uint8_t bought;  // 1 bought
};
static_assert(sizeof(SHOP_GOODS_TEMP) == 5, "SHOP_GOODS_TEMP");

// 1043: the random shop.
struct MSG_RESP_SHOPLIST {
    enum { kMaxGoods = 6 };
    MsgHead head;
    uint8_t count;        // 4 goods in use
    int32_t refreshSecs;  // 5 seconds to the next refresh, at receipt
    SHOP_GOODS_TEMP goods[kMaxGoods];  // 9

    MSG_RESP_SHOPLIST() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }
};
static_assert(sizeof(MSG_RESP_SHOPLIST) == 39, "MSG_RESP_SHOPLIST");

// ---- lottery ----

struct LOOTINFO_TEMP {
    int8_t slotId;  // -1 empty
    int8_t kind;    // -1 empty; kind 7 is not kept among the own wins
    BoxInfo box;
};
static_assert(sizeof(LOOTINFO_TEMP) == 74, "LOOTINFO_TEMP");

// 1644: the lottery board.
struct MSG_RESP_LOOTINFO_LOTTERY {
    enum { kMaxSlots = 20 };
    MsgHead head;
    int16_t count;                   // 4 slots in use
    LOOTINFO_TEMP slots[kMaxSlots];  // 6

    MSG_RESP_LOOTINFO_LOTTERY() {
        std::memset(static_cast<void*>(this), 0, sizeof(*this));
        head.usSize = sizeof(*this);
        head.usType = 1644;
    }
};
static_assert(sizeof(MSG_RESP_LOOTINFO_LOTTERY) == 1486, "MSG_RESP_LOOTINFO_LOTTERY");

// The win broadcasts (LOOTDEBRIS_BRO_TEMP, MSG_RESP_LOOTINFO_BROADCAST) are in
// CommanderRecords.h; the level of building type 0 is the i32 at 48 of an entry.

struct GAINLOTTERY_PRIZE {
    int32_t slot;    // board slot index
    int32_t boxId;
    int32_t boxKey;  // second key of the Box row
};

// 1083: a draw.
struct MSG_RESP_GAINLOTTERY {
    enum { kMaxPrizes = 10 };
    MsgHead head;
    int32_t result;    // 4, 0 success
    int32_t usedToday; // 8 lucky draws used today
    int32_t freeSecs;  // 12 seconds to the next free draw
    int32_t count;     // 16
    GAINLOTTERY_PRIZE prizes[kMaxPrizes];  // 20
};
static_assert(sizeof(MSG_RESP_GAINLOTTERY) == 140, "MSG_RESP_GAINLOTTERY");

// ---- trade ----

// One offer, stored as received.
struct MSG_RESP_TRADEINFO_TEMP {
    uint8_t head48[48];
    int32_t tradeId;  // 48
    uint8_t tail[24];
};
static_assert(sizeof(MSG_RESP_TRADEINFO_TEMP) == 76, "MSG_RESP_TRADEINFO_TEMP");
static_assert(offsetof(MSG_RESP_TRADEINFO_TEMP, tradeId) == 48, "tradeId");

#pragma pack(pop)

// The player's own offers, then the goods on sale.
struct CLEINT_TRADEINFO {
    std::vector<MSG_RESP_TRADEINFO_TEMP> myTrades;
    std::vector<MSG_RESP_TRADEINFO_TEMP> saleTrades;
};
