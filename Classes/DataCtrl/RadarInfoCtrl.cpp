#include "DataCtrl/RadarInfoCtrl.h"

namespace {
RadarInfoCtrl* s_radar = nullptr;
}

RadarInfoCtrl* RadarInfoCtrl::shareRadarInfoCtrl() {
    if (s_radar == nullptr) {
        s_radar = new RadarInfoCtrl();
        s_radar->Init();
    }
    return s_radar;
}

void RadarInfoCtrl::releaseRadarInfoCtrl() {
    if (s_radar == nullptr) return;
    RadarInfoCtrl* old = s_radar;
    s_radar = nullptr;
    old->release();
}

RadarInfoCtrl::RadarInfoCtrl() = default;

RadarInfoCtrl::~RadarInfoCtrl() = default;

void RadarInfoCtrl::Init() {
    InitMsgFun(ENGINE_NOTIFY(CModuleBase::DealMsg));
}
