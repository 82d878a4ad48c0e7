#include "DataCtrl/GalaxyMapCtrl.h"

#include "engine/Notifier.h"

namespace {
GalaxyMapCtrl* s_galaxyMap = nullptr;
}

GalaxyMapCtrl* GalaxyMapCtrl::shareGalaxyMapCtrl() {
    if (s_galaxyMap == nullptr) s_galaxyMap = new GalaxyMapCtrl();
    return s_galaxyMap;
}

void GalaxyMapCtrl::releaseGalaxyMapCtrl() {
    if (s_galaxyMap == nullptr) return;
    GalaxyMapCtrl* old = s_galaxyMap;
    s_galaxyMap = nullptr;
    old->release();
}

GalaxyMapCtrl::GalaxyMapCtrl() = default;

GalaxyMapCtrl::~GalaxyMapCtrl() {
    engine::Notifier::get().removeAllObservers(this);
}
