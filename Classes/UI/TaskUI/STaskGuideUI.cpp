#include "UI/TaskUI/STaskGuideUI.h"

namespace {
STaskGuideUI* s_guide = nullptr;
}

STaskGuideUI* STaskGuideUI::getInstance() {
    if (s_guide == nullptr) {
        s_guide = new STaskGuideUI();
        s_guide->init();
    }
    return s_guide;
}

bool STaskGuideUI::hasInstance() {
    return s_guide != nullptr;
}

void STaskGuideUI::releaseInstance() {
    if (s_guide == nullptr) return;
    STaskGuideUI* guide = s_guide;
    s_guide = nullptr;
    guide->removeFromParentAndCleanup(true);
    guide->release();
}
