// The mall controller: the server's random shop of six goods, when it arrived
// and which goods were bought; it counts the refresh time down.
// Held by value in the player hub; main thread only.
#pragma once

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/ShopRecords.h"
#include "engine/Clock.h"

class CMallInfoCtrl : public CModuleBase {
public:
    CMallInfoCtrl();
    ~CMallInfoCtrl() override;

    // Observes 1043 and 1041; the list is not available until a 1043.
    void Init() override;
    void DealMsg(engine::Object* object) override;
    // The list outlives the hub's reset: nothing is cleared.
    void clear() override;

    // ---- record handlers: the whole record, head included, and its length ----
    void do_MSG_RESP_SHOPLIST(const unsigned char* data, int length);
    void do_MSG_RESP_SHOPPING(const unsigned char* data, int length);

    bool isMallInfoAvailable() const { return m_available != 0; }
    // The stored list, or null before the first one.
    const MSG_RESP_SHOPLIST* getMallInfo() const { return m_available ? &m_shopList : nullptr; }
    // Seconds left to the refresh, 0 once they have run out.
    int getRefreshCDTime() const;
    // Whole seconds since the list arrived.
    int getElapseTime() const;
    void saveLastReceivedTime();

private:
    engine::Clock::TimeOfDay m_receivedAt;
    MSG_RESP_SHOPLIST m_shopList;
    unsigned char m_available = 0;
};
