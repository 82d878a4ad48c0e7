#include "DataCtrl/CLotteryCtrl.h"

#include "engine/Clock.h"

namespace {
const int kLotteryIds[] = {1083, 1644, 1643, 1641};
}

CLotteryCtrl::CLotteryCtrl() {}

CLotteryCtrl::~CLotteryCtrl() {}

void CLotteryCtrl::Init() {
    AddMsg(kLotteryIds, 4);
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
    initLotteryTimeRecord();
}

void CLotteryCtrl::clear() {
    m_timeSec = 0;
    m_timeUsec = 0;
    CModuleBase::clear();
}

void CLotteryCtrl::initLotteryTimeRecord() {
    const engine::Clock::TimeOfDay now = engine::Clock::timeOfDay();
    m_timeSec = now.sec;
    m_timeUsec = now.usec;
}
