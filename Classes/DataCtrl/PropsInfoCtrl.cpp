#include "DataCtrl/PropsInfoCtrl.h"

#include "DataCtrl/PlayerInfoCtrl.h"
#include "engine/Log.h"

PropsInfoCtrl::PropsInfoCtrl() {}

PropsInfoCtrl::~PropsInfoCtrl() {}

void PropsInfoCtrl::Init() {}

void PropsInfoCtrl::clear() {
    m_bag.clear();
    CModuleBase::clear();
}

int PropsInfoCtrl::getPropsCount(int propsId) const {
    const auto it = m_bag.find(propsId);
    return it == m_bag.end() ? 0 : it->second;
}

void PropsInfoCtrl::AddPropsCount(int propsId, int n, int selector) {
    (void)selector;
    if (propsId < 0 || n <= 0) {
        engine::Log::print("PropsInfoCtrl::AddPropsCount() ignored id=%d n=%d", propsId, n);
        return;
    }
    int& count = m_bag[propsId];
    count = (count > 0x7fffffff - n) ? 0x7fffffff : count + n;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2607);
}

bool PropsInfoCtrl::DelPropsCount(int propsId, int n, int selector) {
    (void)selector;
    const auto it = m_bag.find(propsId);
    if (it == m_bag.end() || n <= 0) return false;
    it->second -= n;
    if (it->second <= 0) m_bag.erase(it);
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(2607);
    return true;
}
