/*
 * Switches the fleet dialog between its three pages, showing one and hiding the others.
 * setSelectedPage stores the page and selects its tab, and the tab list's callback,
 * onTypeItemClick, does the showing. The stored page outlives leaving the scene, so onEnter can
 * select it again.
 */
#include "UI/ForceUI/FleetMainUI.h"

#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "UI/Dialog/Ships/SShipShipUI.h"
#include "UI/ForceUI/FleetChooseCommander.h"
#include "UI/ForceUI/FleetListPage.h"
#include "UI/TaskUI/STaskGuideUI.h"

namespace {

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

FleetMainUI::FleetMainUI() : SDialogBase(kLayout, kPriority) {}

FleetMainUI::~FleetMainUI() = default;

void FleetMainUI::afterInit() {
    FindControl(&m_choosePage, "5");
    FindControl(&m_fleetPage, "6");
    FindControl(&m_shipPage, "7");
    if (!FindControl(&m_tabs, "4")) return;
    m_tabs->setCallbackAways(true);
    m_tabs->setCallback(this, ENGINE_CALLND(FleetMainUI::onTypeItemClick));
    if (SScale9Button* first = m_tabs->GetButtonAtIndex(0))
        STaskGuideUI::getInstance()->setGuideScale9Button(kGuideFirstTab, first, 0);
}

void FleetMainUI::onEnter() {
    SDialogBase::onEnter();
    // -1 means no page was chosen yet, so the tabs stay as they are.
    if (m_page != -1) setSelectedPage(m_page);
}

void FleetMainUI::onExit() {
    SDialogBase::onExit();
}

void FleetMainUI::setSelectedPage(int page) {
    m_page = page;
    // Tags count from 1, pages from 0: page 1 selects tag 2, which onTypeItemClick turns back into
    // page 1.
    if (m_tabs) m_tabs->setSelectedID(page + 1, true);
}

void FleetMainUI::onTypeItemClick(engine::Node* button, void*) {
    if (!button) return;
    const int tag = button->getTag();
    m_page = tag - 1;
    if (tag < 1 || tag > 3) return;
    // Hide first, so that a page shown again runs its showing after the others left.
    if (tag != 1) show(m_choosePage, false);
    if (tag != 2) show(m_fleetPage, false);
    if (tag != 3) show(m_shipPage, false);
    if (tag == 1) show(m_choosePage, true);
    if (tag == 2) show(m_fleetPage, true);
    if (tag == 3) show(m_shipPage, true);
}
