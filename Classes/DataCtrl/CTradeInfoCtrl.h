// The trade controller: the player's trade of ships and items. A confirmed
// offer leaves the local stock; it keeps the player's own offers and the
// goods on sale as the server sends them, and drops a bought offer.
// Held by value in the player hub; main thread only.
#pragma once

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/ShopRecords.h"

class CTradeInfoCtrl : public CModuleBase {
public:
    CTradeInfoCtrl();
    ~CTradeInfoCtrl() override;

    // Observes 1751, 1757, 1753, 1759 and 1090.
    void Init() override;
    void DealMsg(engine::Object* object) override;
    // Empties both lists.
    void clear() override;

    // ---- record handlers: the whole record, head included, and its length ----
    void do_MSG_RESP_TRADEGOODS(const unsigned char* data, int length);
    void do_MSG_RESP_MYTRADEINFO(const unsigned char* data, int length);
    void do_MSG_RESP_TRADEINFO(const unsigned char* data, int length);
    void do_MSG_RESP_BUYTRADEGOODS(const unsigned char* data, int length);
    void do_MSG_RESP_EXCHANGERES(const unsigned char* data, int length);

    CLEINT_TRADEINFO* getTradeInfo() { return &m_tradeInfo; }
    const std::vector<MSG_RESP_TRADEINFO_TEMP>& getMyTradeList() const { return m_tradeInfo.myTrades; }
    const std::vector<MSG_RESP_TRADEINFO_TEMP>& getSaleTradeList() const { return m_tradeInfo.saleTrades; }

private:
    CLEINT_TRADEINFO m_tradeInfo;
};
