// The props controller: the player's item bag, as counts per item id.
// Held by value in the player hub; main thread only.
#pragma once

#include <map>

#include "DataCtrl/CModuleBase.h"

class PropsInfoCtrl : public CModuleBase {
public:
    PropsInfoCtrl();
    ~PropsInfoCtrl() override;

    void Init() override;
    void clear() override;

    // Occupied bag slots: one per item id held.
    int getBagPropsNum() const { return static_cast<int>(m_bag.size()); }
    int getPropsCount(int propsId) const;
    // Adds n (> 0) of the item; posts 2607.
    void AddPropsCount(int propsId, int n, int selector);
    // Takes n (> 0) of the item, the entry goes at 0; false when none held.
    bool DelPropsCount(int propsId, int n, int selector);

private:
    std::map<int, int> m_bag;
};
