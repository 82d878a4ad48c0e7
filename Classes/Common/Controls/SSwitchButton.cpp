/*
 * Fills a toggle row with entries built from one frame prefix, then selects the first, so the
 * selection is made once the entries exist.
 */
#include "Common/Controls/SSwitchButton.h"

SSwitchButton* SSwitchButton::createWithFrameNamePrefix(const std::string& prefix, int count,
                                                        const char* const* names) {
    SSwitchButton* s = new SSwitchButton();
    if (!s->init()) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    for (int k = 0; k < count; ++k)
        s->addEntry(SToggleButton::createWithFrameNamePrefix(prefix), k, names, "SSwitchButton");
    s->setCurSelect(0);
    return s;
}

void SSwitchButton::setScale(float scale) {
    // The two scales multiply: setScale(0.5) shows the entries at a quarter of their size.
    for (SToggleButton* t : m_toggles) t->setScale(scale);
    engine::Node::setScale(scale);
}
