// The mall controller: the mall's shop list.
// Held by value in the player hub; main thread only.
#pragma once

#include "DataCtrl/CModuleBase.h"

class CMallInfoCtrl : public CModuleBase {
public:
    CMallInfoCtrl();
    ~CMallInfoCtrl() override;

    void Init() override;
    void clear() override;
};
