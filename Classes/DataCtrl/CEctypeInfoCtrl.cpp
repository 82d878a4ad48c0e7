#include "DataCtrl/CEctypeInfoCtrl.h"

CEctypeInfoCtrl::CEctypeInfoCtrl() = default;

CEctypeInfoCtrl::~CEctypeInfoCtrl() = default;

void CEctypeInfoCtrl::Init() {
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

void CEctypeInfoCtrl::clear() {
    m_ectypeId = -1;
    m_tollgateId = 0;
    m_ectypeState = MSG_RESP_ECTYPESTATE();
    CModuleBase::clear();
}
