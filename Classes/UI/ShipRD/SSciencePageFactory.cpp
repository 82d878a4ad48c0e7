/*
 * Creates a technology page and gives it the attributes after init(), so "FileName" is not yet
 * available during init().
 */
#include "UI/ShipRD/SSciencePageFactory.h"

#include "UI/ShipRD/SSciencePage.h"

engine::Node* SSciencePageFactory::createControl(int priority, AttributeMap& attributes) {
    SSciencePage* page = new SSciencePage(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->setAttribute(attributes);
    page->autorelease();
    return page;
}
