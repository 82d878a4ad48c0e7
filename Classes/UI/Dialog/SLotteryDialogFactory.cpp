/*
 * Creates the lottery page for a layout, ignoring the attributes; a failed init releases it and
 * gives null, success gives an autoreleased page.
 */
#include "UI/Dialog/SLotteryDialogFactory.h"

#include "Common/LayoutManager.h"
#include "UI/Dialog/SLotteryDialog.h"

engine::Node* SLotteryDialogFactory::createControl(int priority, AttributeMap&) {
    SLotteryDialog* page = new SLotteryDialog(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}
