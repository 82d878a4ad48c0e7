#include "DataCtrl/FightInfoCtrl.h"

FightInfoCtrl::FightInfoCtrl() = default;

FightInfoCtrl::~FightInfoCtrl() = default;

void FightInfoCtrl::Init() {
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}

void FightInfoCtrl::clear() {
    CModuleBase::clear();
}
