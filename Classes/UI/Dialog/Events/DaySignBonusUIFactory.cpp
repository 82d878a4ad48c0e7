/*
 * Creates the page and returns it autoreleased; when init() fails, the page is released and null
 * is returned.
 */
#include "UI/Dialog/Events/DaySignBonusUIFactory.h"

#include "Common/Layout/LayoutManager.h"
#include "UI/Dialog/Events/DaySignBonusUI.h"

engine::Node* DaySignBonusUIFactory::createControl(int priority, AttributeMap&) {
    DaySignBonusUI* page = new DaySignBonusUI(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
