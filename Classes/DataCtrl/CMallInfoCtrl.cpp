#include "DataCtrl/CMallInfoCtrl.h"

CMallInfoCtrl::CMallInfoCtrl() {}

CMallInfoCtrl::~CMallInfoCtrl() {}

void CMallInfoCtrl::Init() {}

void CMallInfoCtrl::clear() { CModuleBase::clear(); }
