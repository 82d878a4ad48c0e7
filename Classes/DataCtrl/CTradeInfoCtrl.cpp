#include "DataCtrl/CTradeInfoCtrl.h"

CTradeInfoCtrl::CTradeInfoCtrl() {}

CTradeInfoCtrl::~CTradeInfoCtrl() {}

void CTradeInfoCtrl::Init() {}

void CTradeInfoCtrl::clear() { CModuleBase::clear(); }
