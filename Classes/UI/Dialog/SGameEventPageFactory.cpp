/*
 * Creates the event page for a layout, ignoring the attributes; a page whose init fails is
 * released and null returned, otherwise it is autoreleased.
 */
#include "UI/Dialog/SGameEventPageFactory.h"

#include "Common/LayoutManager.h"
#include "UI/Dialog/SGameEventPage.h"

engine::Node* SGameEventPageFactory::createControl(int priority, AttributeMap&) {
    SGameEventPage* page = new SGameEventPage(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
