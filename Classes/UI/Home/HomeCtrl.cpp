#include "UI/Home/HomeCtrl.h"

#include <climits>
#include <cmath>

namespace {
HomeCtrl* s_home = nullptr;
}

HomeCtrl* HomeCtrl::sharedHomeCtrl() {
    if (s_home == nullptr) {
        s_home = new HomeCtrl();
        s_home->init();
    }
    return s_home;
}

bool HomeCtrl::hasInstance() {
    return s_home != nullptr;
}

void HomeCtrl::releaseHomeCtrl() {
    if (s_home == nullptr) return;
    HomeCtrl* home = s_home;
    s_home = nullptr;
    home->removeFromParentAndCleanup(true);
    home->release();
}

int HomeCtrl::getResBuildingProductionPerHour(int index) const {
    auto it = m_productionPerSecond.find(index);
    if (it == m_productionPerSecond.end()) return 0;
    const double perSecond = std::ceil(static_cast<double>(it->second));
    // A rate whose hourly figure leaves the int range is held at its ends.
    if (std::isnan(perSecond)) return 0;
    if (perSecond > INT_MAX / 3600) return INT_MAX / 3600 * 3600;
    if (perSecond < INT_MIN / 3600) return INT_MIN / 3600 * 3600;
    return static_cast<int>(perSecond) * 3600;
}

void HomeCtrl::setResBuildingProductionRate(int index, float perSecond) {
    m_productionPerSecond[index] = perSecond;
}

void HomeCtrl::removeResBuildingProduction(int index) {
    m_productionPerSecond.erase(index);
}
