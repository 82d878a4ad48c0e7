/*
 * Creates and initialises the page, returning it autoreleased, or releasing it and returning null
 * when init() fails.
 */
#include "UI/Dialog/Rank/RankCupPageFactory.h"

#include "UI/Dialog/Rank/RankCupPage.h"

engine::Node* RankCupPageFactory::createControl(int priority, AttributeMap&) {
    RankCupPage* page = new RankCupPage(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
