// The lottery controller: the lottery and the free-draw clock.
// Held by value in the player hub; main thread only.
#pragma once

#include <cstdint>

#include "DataCtrl/CModuleBase.h"

class CLotteryCtrl : public CModuleBase {
public:
    CLotteryCtrl();
    ~CLotteryCtrl() override;

    // Observes 1083, 1644, 1643 and 1641 and restarts the free-draw clock.
    void Init() override;
    void clear() override;

    // Takes the time of now as the base of the free-draw countdown of the
    // stored role record.
    void initLotteryTimeRecord();
    int64_t lotteryTimeSec() const { return m_timeSec; }

private:
    int64_t m_timeSec = 0;
    int64_t m_timeUsec = 0;
};
