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

void STaskGuideUI::showNext(float) {
    // Steps come from the guide data; none runs without a task.
    if (m_taskId == 0) return;
}

void STaskGuideUI::setGuideButton(int id, engine::Node* button, int parentLevel) {
    Target& target = m_targets[id];
    target.button.reset(button);
    target.parentLevel = parentLevel;
}

engine::Node* STaskGuideUI::getGuideButton(int id) const {
    auto it = m_targets.find(id);
    return it == m_targets.end() ? nullptr : it->second.button.get();
}
