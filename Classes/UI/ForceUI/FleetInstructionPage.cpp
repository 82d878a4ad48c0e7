/*
 * Runs the fleet help dialog: the pager is wired to the page indicator once the layout is ready,
 * the first page is set up on entering, and a page change then writes the new number to the
 * indicator.
 */
#include "UI/ForceUI/FleetInstructionPage.h"

#include "Common/Display/RepeatProgressBar.h"
#include "Common/Controls/SPageScroller.h"

FleetInstructionPage::FleetInstructionPage() : SDialogBase(kLayout, kPriority) {}

FleetInstructionPage::~FleetInstructionPage() = default;

void FleetInstructionPage::afterInit() {
    if (FindControl(&m_pager, "5/2/2"))
        m_pager->setPageChangedFunc(this, ENGINE_CALLND(FleetInstructionPage::onPageChnaged));
    FindControl(&m_indicator, "5/2/3");
}

void FleetInstructionPage::onEnter() {
    SDialogBase::onEnter();
    // The first page in the pager, the others beside it until swiped in.
    if (m_pager) m_pager->setUpFirstPage(true);
}

void FleetInstructionPage::onPageChnaged(engine::Node*, void*) {
    if (!m_indicator || !m_pager) return;
    // Page ids count from 0, so id 0 is shown as 1.
    m_indicator->setValue(m_pager->getCurPageID() + 1);
    m_indicator->UpdateBar();
}
