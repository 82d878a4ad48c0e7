/*
 * Creates a page and hands it out autoreleased; one whose init() fails is released at once and
 * yields null.
 */
#include "UI/Dialog/Events/SGameEventPageFactory.h"

#include "Common/Layout/LayoutManager.h"
#include "UI/Dialog/Events/SGameEventPage.h"

engine::Node* SGameEventPageFactory::createControl(int priority, AttributeMap&) {
    SGameEventPage* page = new SGameEventPage(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
