#include "DataCtrl/TechInfoCtrl.h"

TechInfoCtrl::TechInfoCtrl() {}

TechInfoCtrl::~TechInfoCtrl() {}

void TechInfoCtrl::Init() {}

void TechInfoCtrl::clear() {
    m_incTechPercent = 0;
    CModuleBase::clear();
}
