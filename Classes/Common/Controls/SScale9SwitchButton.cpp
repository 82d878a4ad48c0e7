#include "Common/Controls/SScale9SwitchButton.h"

SScale9SwitchButton* SScale9SwitchButton::createWithFrameNamePrefix(const std::string& prefix, int count,
                                                                    const char* const* names,
                                                                    const engine::Rect2& insets,
                                                                    const engine::Size2& size) {
    SScale9SwitchButton* s = new SScale9SwitchButton();
    if (!s->init()) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    for (int k = 0; k < count; ++k) {
        SScale9ToggleButton* entry = SScale9ToggleButton::createWithFrameNamePrefix(prefix, insets);
        if (entry != nullptr && size != engine::Size2()) entry->setContentSize(size);
        s->addEntry(entry, k, names, "SScale9SwitchButton");
    }
    s->setCurSelect(0);
    return s;
}
