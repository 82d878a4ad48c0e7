/*
 * Creates a DaySignBonusUI and returns it autoreleased, or releases it and returns null when init
 * fails.
 */
#include "UI/Dialog/DaySignBonusUIFactory.h"

#include "Common/LayoutManager.h"
#include "UI/Dialog/DaySignBonusUI.h"

engine::Node* DaySignBonusUIFactory::createControl(int priority, AttributeMap&) {
    DaySignBonusUI* page = new DaySignBonusUI(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
