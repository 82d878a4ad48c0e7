// The trade controller: the player's trading.
// Held by value in the player hub; main thread only.
#pragma once

#include "DataCtrl/CModuleBase.h"

class CTradeInfoCtrl : public CModuleBase {
public:
    CTradeInfoCtrl();
    ~CTradeInfoCtrl() override;

    void Init() override;
    void clear() override;
};
