/*
 * Hands the page out autoreleased; a page whose init() fails is released at once and the caller
 * gets null.
 */
#include "UI/Dialog/Mall/SLotteryDialogFactory.h"

#include "Common/Layout/LayoutManager.h"
#include "UI/Dialog/Mall/SLotteryDialog.h"

engine::Node* SLotteryDialogFactory::createControl(int priority, AttributeMap&) {
    SLotteryDialog* page = new SLotteryDialog(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
