#include "UI/SpacePort/SpacePortCtrl.h"

namespace {
SpacePortCtrl* s_port = nullptr;
}

SpacePortCtrl* SpacePortCtrl::sharedSpacePortCtrl() {
    if (s_port == nullptr) {
        s_port = new SpacePortCtrl();
        s_port->init();
    }
    return s_port;
}

bool SpacePortCtrl::hasInstance() {
    return s_port != nullptr;
}

void SpacePortCtrl::releaseSpacePortCtrl() {
    if (s_port == nullptr) return;
    SpacePortCtrl* port = s_port;
    s_port = nullptr;
    port->removeFromParentAndCleanup(true);
    port->release();
}
