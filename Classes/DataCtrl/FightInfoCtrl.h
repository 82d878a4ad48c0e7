// The fight controller. Held by value in the player hub; main thread only.
#pragma once

#include "DataCtrl/CModuleBase.h"

class FightInfoCtrl : public CModuleBase {
public:
    FightInfoCtrl();
    ~FightInfoCtrl() override;

    void Init() override;
    void clear() override;
};
