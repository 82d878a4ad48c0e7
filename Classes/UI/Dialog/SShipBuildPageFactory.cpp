/*
 * Creates the build page for a layout element and returns it autoreleased, or null when its init
 * fails.
 */
#include "UI/Dialog/SShipBuildPageFactory.h"

#include "UI/Dialog/SShipBuildPage.h"

engine::Node* SShipBuildPageFactory::createControl(int priority, AttributeMap&) {
    SShipBuildPage* page = new SShipBuildPage(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
