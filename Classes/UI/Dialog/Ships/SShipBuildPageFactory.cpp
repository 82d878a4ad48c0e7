/*
 * Creates the queue page and returns it autoreleased, or null if init fails; the attributes are
 * ignored.
 */
#include "UI/Dialog/Ships/SShipBuildPageFactory.h"

#include "UI/Dialog/Ships/SShipBuildPage.h"

engine::Node* SShipBuildPageFactory::createControl(int priority, AttributeMap&) {
    SShipBuildPage* page = new SShipBuildPage(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
