/*
 * Keeps the player's own trades and the trades on sale, and takes goods from the player when the
 * server confirms that they were put up for trade. The two list replies share takeEntries, which
 * replaces a whole list at once, while a purchase reply removes a single entry from the sale list.
 * Ships and props live in other controllers and are reached through the hub.
 */
#include "DataCtrl/CTradeInfoCtrl.h"

#include <cstring>

#include "Common/Helpers/SMessage.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "engine/Log.h"

namespace {
const int kTradeIds[] = {1751, 1757, 1753, 1759, 1090};

// Copies the bytes, so the offset needn't be aligned. It checks no bounds: the caller must already
// know that four bytes exist from there.
int32_t readI32(const unsigned char* data, int at) {
    int32_t v = 0;
    std::memcpy(&v, data + at, sizeof(v));
    return v;
}

// Refills the list with the record's entries from `first`, the count at
// `countAt` cut to the entries present.
void takeEntries(std::vector<MSG_RESP_TRADEINFO_TEMP>& list, const unsigned char* data, int length, int countAt,
                 int first, const char* method) {
    // Asking for everything before the first entry also covers the count field. A short record
    // leaves the old list as it was.
    length = CModuleBase::RecordLength(method, data, length, first);
    if (length < 0) return;
    const int entry = static_cast<int>(sizeof(MSG_RESP_TRADEINFO_TEMP));
    const int present = (length - first) / entry;
    int count = readI32(data, countAt);
    // If the record claims 5 entries but holds two and part of a third, present is 2 and the
    // partial one is ignored.
    if (count < 0 || count > present) {
        engine::Log::print("%s() entry count %d cut to %d", method, count, present);
        count = count < 0 ? 0 : present;
    }
    list.clear();
    list.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        std::memcpy(&list[static_cast<size_t>(i)], data + first + i * entry, sizeof(MSG_RESP_TRADEINFO_TEMP));
}
}  // namespace

CTradeInfoCtrl::CTradeInfoCtrl() {}

CTradeInfoCtrl::~CTradeInfoCtrl() {}

void CTradeInfoCtrl::Init() {
    if (!getMsgIds().empty()) return;
    AddMsg(kTradeIds, 5);
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

// Empties the lists but keeps the message ids, so later replies still arrive and refill them.
void CTradeInfoCtrl::clear() {
    m_tradeInfo.myTrades.clear();
    m_tradeInfo.saleTrades.clear();
    CModuleBase::clear();
}

void CTradeInfoCtrl::DealMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (msg == nullptr) return;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    const int length = msg->GetMsgLength();
    switch (msg->GetMsgIDInt()) {
        case 1751:
            do_MSG_RESP_TRADEGOODS(data, length);
            break;
        case 1753:
            do_MSG_RESP_MYTRADEINFO(data, length);
            break;
        case 1757:
            do_MSG_RESP_TRADEINFO(data, length);
            break;
        case 1759:
            do_MSG_RESP_BUYTRADEGOODS(data, length);
            break;
        case 1090:
            do_MSG_RESP_EXCHANGERES(data, length);
            break;
        default:
            break;
    }
}

void CTradeInfoCtrl::do_MSG_RESP_TRADEGOODS(const unsigned char* data, int length) {
    // 17 bytes reach just past byte 16, the last one read below.
    if (RecordLength("CTradeInfoCtrl::do_MSG_RESP_TRADEGOODS", data, length, 17) < 0) return;
    if (readI32(data, 4) != 0) return;
    const int id = readI32(data, 8);
    const int count = readI32(data, 12);
    // The count is an amount to take away, so zero and negative values are stopped before they
    // reach the removal calls.
    if (count <= 0) {
        engine::Log::print("CTradeInfoCtrl::do_MSG_RESP_TRADEGOODS() count %d ignored", count);
        return;
    }
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    // Byte 16 tells what the id means: 0 a ship, anything else a prop.
    if (data[16] == 0)
        hub->GetShipInfoCtrl()->DelShipNum(static_cast<long long>(id), count);
    else
        hub->GetPropsInfoCtrl()->DelPropsCount(id, count, 0);
}

void CTradeInfoCtrl::do_MSG_RESP_MYTRADEINFO(const unsigned char* data, int length) {
    takeEntries(m_tradeInfo.myTrades, data, length, 4, 8, "CTradeInfoCtrl::do_MSG_RESP_MYTRADEINFO");
}

void CTradeInfoCtrl::do_MSG_RESP_TRADEINFO(const unsigned char* data, int length) {
    // This record has a longer front part than the player's own list: the count is at byte 8 and
    // the entries start at 16, against 4 and 8 there.
    takeEntries(m_tradeInfo.saleTrades, data, length, 8, 16, "CTradeInfoCtrl::do_MSG_RESP_TRADEINFO");
}

void CTradeInfoCtrl::do_MSG_RESP_BUYTRADEGOODS(const unsigned char* data, int length) {
    if (RecordLength("CTradeInfoCtrl::do_MSG_RESP_BUYTRADEGOODS", data, length, 20) < 0) return;
    if (readI32(data, 4) != 0) return;
    const int tradeId = readI32(data, 16);
    std::vector<MSG_RESP_TRADEINFO_TEMP>& list = m_tradeInfo.saleTrades;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->tradeId == tradeId) {
            // Erasing invalidates the iterator, so the method returns at once. An id that isn't in
            // the list leaves it unchanged.
            list.erase(it);
            return;
        }
    }
}

void CTradeInfoCtrl::do_MSG_RESP_EXCHANGERES(const unsigned char* data, int length) {
    (void)data;
    (void)length;
}
