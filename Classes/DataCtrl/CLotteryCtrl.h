// The lottery controller: the prize board, the draws (their prizes go to the
// bag), the latest win broadcasts, the player's own wins and the free-draw
// countdown.
// Held by value in the player hub; main thread only.
#pragma once

#include <cstdint>

#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/ShopRecords.h"

class CLotteryCtrl : public CModuleBase {
public:
    enum { kLotteryKind = 7, kMaxOwnWins = 10 };

    CLotteryCtrl();
    ~CLotteryCtrl() override;

    // Observes 1083, 1644, 1643 and 1641 (once) and restarts the free-draw clock.
    void Init() override;
    void DealMsg(engine::Object* object) override;
    // Empties the broadcast list and the own wins.
    void clear() override;

    // ---- record handlers: the whole record, head included, and its length ----
    void do_MSG_RESP_GAINLOTTERY(const unsigned char* data, int length);
    void do_MSG_RESP_LOOTINFO_BROADCAST(const unsigned char* data, int length);
    void do_MSG_RESP_LOOTMESSAGE(const unsigned char* data, int length);
    void do_MSG_RESP_LOOTINFO_LOTTERY(const unsigned char* data, int length);

    MSG_RESP_LOOTINFO_LOTTERY* getLotteryListInfo() { return &m_board; }
    MSG_RESP_LOOTINFO_BROADCAST* getLotteryBroadcast() { return &m_broadcast; }
    // Only the count and the entries are used; oldest first.
    MSG_RESP_LOOTINFO_BROADCAST* getOwnLotteryBroadcast() { return &m_ownWins; }

    // Takes the seconds since the role record off its free-draw countdown
    // (not below 0) and restarts the lottery clock.
    void initLotteryTimeRecord();
    void saveLastLotteryTime();
    // Whole seconds since the lottery clock.
    int getElapseTime() const;
    // Seconds to the next free draw; 0 once run out or when the countdown is
    // above a day.
    int getLotteryCDTime() const;
    int64_t lotteryTimeSec() const { return m_timeSec; }

private:
    // Takes the broadcast entries of a lottery record; `whole` copies the
    // record over the list first, else the list is zero-filled.
    void takeBroadcast(const unsigned char* data, int length, bool whole, const char* method);
    void appendOwnWin(const LOOTDEBRIS_BRO_TEMP& entry);

    int64_t m_timeSec = 0;
    int64_t m_timeUsec = 0;
    MSG_RESP_LOOTINFO_LOTTERY m_board;
    MSG_RESP_LOOTINFO_BROADCAST m_broadcast;
    MSG_RESP_LOOTINFO_BROADCAST m_ownWins;
};
