/*
 * Creates both pages up front and switches between them by visibility, so a page keeps its rows
 * while the other is shown. A tab tap reaches setToggleIndex through onItemClick, which passes on
 * the tags 1 and 2. The same call sets the first page at the end of afterInit, once the pages and
 * tabs exist.
 */
#include "UI/Dialog/Ships/SShipRecycleSelecUI.h"

#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9ToggleButton.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Ships/SShipRecycleUI.h"
#include "UI/Dialog/Ships/SShipRepairUI.h"
#include "UI/TaskUI/STaskGuideUI.h"

SShipRecycleSelecUI::SShipRecycleSelecUI() : SDialogBase(kLayout, kPriority) {}

SShipRecycleSelecUI::~SShipRecycleSelecUI() {
    // Runs before the base destructors, while this dialog can still act as the pages' parent.
    if (m_recycle) m_recycle->removeFromParentAndCleanup(true);
    if (m_repair) m_repair->removeFromParentAndCleanup(true);
}

void SShipRecycleSelecUI::afterInit() {
    SDialogBase::afterInit();
    NetCtrl* net = NetCtrl::shareNetCtrl();
    net->get_MSG_REQUEST_CREATESHIPINFO();
    net->get_MSG_REQUEST_BRUISESHIPINFO();
    m_recycle = new SShipRecycleUI(false);
    m_recycle->init();
    addChild(m_recycle, 1);
    // Gives up the reference from new; the dialog's child list now keeps the page alive, and
    // m_recycle is a plain pointer to it.
    m_recycle->release();
    m_repair = new SShipRepairUI(false);
    m_repair->init();
    addChild(m_repair, 1);
    m_repair->release();
    SScale9ButtonList* tabs = nullptr;
    if (FindControl(&tabs, "10")) {
        m_recycleTab = dynamic_cast<SScale9ToggleButton*>(tabs->GetButtonByTag(2));
        m_repairTab = dynamic_cast<SScale9ToggleButton*>(tabs->GetButtonByTag(1));
        tabs->setCallback(this, ENGINE_CALLND(SShipRecycleSelecUI::onItemClick));
    }
    setToggleIndex(1);
}

void SShipRecycleSelecUI::onShowActionEnd() {
    SDialogBase::onShowActionEnd();
    STaskGuideUI::getInstance()->showNext(0);
}

void SShipRecycleSelecUI::onItemClick(engine::Node* sender, void*) {
    if (sender == nullptr) return;
    if (sender->getTag() == 1)
        setToggleIndex(1);
    else if (sender->getTag() == 2)
        setToggleIndex(2);
}

// Other indices change nothing. Index 2 lights the recycle tab and refreshes that page's rows
// against the stock as it is now.
void SShipRecycleSelecUI::setToggleIndex(int index) {
    if (index != 1 && index != 2) return;
    const bool recycle = index == 2;
    if (m_recycleTab) m_recycleTab->setToggleIndex(recycle ? 1 : 0);
    if (m_repairTab) m_repairTab->setToggleIndex(recycle ? 0 : 1);
    if (m_recycle) m_recycle->setVisible(recycle);
    if (m_repair) m_repair->setVisible(!recycle);
    if (recycle && m_recycle) m_recycle->updateRecycleShip();
}
