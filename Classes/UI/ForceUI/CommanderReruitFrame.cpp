/*
 * Switches the recruit dialog between four pages by hiding them all and showing the one that
 * matches the tab's tag. Pages count from 0 and tags from 1, so page 2 is tag 3. Selecting in code
 * and tapping a tab both end in onTypeItemClick, which records the page for the next onEnter.
 * Controls are looked up once in afterInit and may be null, hence the checks.
 */
#include "UI/ForceUI/CommanderReruitFrame.h"

#include "Common/Controls/CMButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "UI/ForceUI/CommanderGene.h"
#include "UI/ForceUI/CommanderGetCard.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"

namespace {

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

CommanderReruitFrame::CommanderReruitFrame() : SDialogBase(kLayout, kPriority) {}

CommanderReruitFrame::~CommanderReruitFrame() = default;

void CommanderReruitFrame::afterInit() {
    if (FindControl(&m_cardPage, "42")) m_cardPage->setParentFrame(this);
    if (FindControl(&m_genePage, "43")) m_genePage->setVisible(false);
    m_thirdPage = FindControl("44");
    show(m_thirdPage, false);
    m_fourthPage = FindControl("45");
    show(m_fourthPage, false);
    CMButton* close = nullptr;
    if (FindControl(&close, "2")) {
        // The handler is virtual, so naming the base method still reaches the override below.
        close->setTapFunc(this, ENGINE_CALLND(SDialogBase::onDialogClose));
        registerCloseGuide();
    }
    if (FindControl(&m_tabs, "4")) {
        m_tabs->setCallbackAways(true);
        m_tabs->setCallback(this, ENGINE_CALLND(CommanderReruitFrame::onTypeItemClick));
    }
    if (FindControl(&m_mask, "5")) {
        m_mask->setVisible(false);
        m_mask->setTapFunc(this, ENGINE_CALLND(CommanderReruitFrame::onStopCardAnimate));
    }
}

void CommanderReruitFrame::registerCloseGuide() {
    CMButton* close = nullptr;
    if (FindControl(&close, "2")) STaskGuideUI::getInstance()->setGuideCMButton(kGuideClose, close, 0);
}

void CommanderReruitFrame::onEnter() {
    SDialogBase::onEnter();
    // -1 means no tab has been chosen yet, so nothing is selected.
    if (m_page != -1) setSelectedPage(m_page);
    registerCloseGuide();
}

void CommanderReruitFrame::onExit() {
    SDialogBase::onExit();
}

void CommanderReruitFrame::onDialogClose(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->changeBackDialog();
}

void CommanderReruitFrame::setSelectedPage(int page) {
    m_page = page;
    if (m_tabs) m_tabs->setSelectedID(page + 1, true);
}

void CommanderReruitFrame::setResetMaskEnable(bool on) {
    // Compares the touch state only; visibility is not looked at.
    if (!m_mask || m_mask->isTouchEnabled() == on) return;
    m_mask->setVisible(on);
    m_mask->setTouchEnabled(on);
}

void CommanderReruitFrame::onTypeItemClick(engine::Node* button, void*) {
    if (!button) return;
    const int tag = button->getTag();
    m_page = tag - 1;
    show(m_cardPage, false);
    show(m_genePage, false);
    show(m_thirdPage, false);
    show(m_fourthPage, false);
    // Drops the mask with the old page, so it cannot cover the new one.
    setResetMaskEnable(false);
    switch (tag) {
        case 1: show(m_cardPage, true); break;
        case 2: show(m_genePage, true); break;
        case 3: show(m_thirdPage, true); break;
        case 4: show(m_fourthPage, true); break;
        // Any other tag leaves all four pages hidden, though m_page has already changed.
        default: break;
    }
}

void CommanderReruitFrame::onStopCardAnimate(engine::Node*, void*) {
    if (m_mask) {
        m_mask->setVisible(false);
        m_mask->setTouchEnabled(false);
    }
    // Page 0 refreshes the card page; every other value, even -1, refreshes the gene page.
    if (m_page == 0) {
        if (m_cardPage) m_cardPage->refresh();
    } else if (m_genePage) {
        m_genePage->refresh();
    }
}
