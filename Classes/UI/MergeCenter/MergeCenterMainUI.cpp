/*
 * Turns a tab tap or a page chosen from code into a view of the one shared page control. Both
 * routes meet in onTypeItemClick: setSelectedPage selects the tab with notification, and the
 * handler then shows the page and switches its view. Pages count from 0 and tabs from 1, so page 1
 * is tab 2.
 */
#include "UI/MergeCenter/MergeCenterMainUI.h"

#include "Common/Controls/SScale9RadioButtonList.h"
#include "UI/MergeCenter/LevelUpCommander.h"

MergeCenterMainUI::MergeCenterMainUI() : SDialogBase(kLayout, kPriority) {}

MergeCenterMainUI::~MergeCenterMainUI() = default;

void MergeCenterMainUI::afterInit() {
    FindControl(&m_page, "5");
    if (FindControl(&m_tabs, "4")) {
        m_tabs->setCallbackAways(true);
        m_tabs->setCallback(this, ENGINE_CALLND(MergeCenterMainUI::onTypeItemClick));
    }
}

void MergeCenterMainUI::onEnter() {
    SDialogBase::onEnter();
    // Before any selection the page is -1, which opens page 0; later entries select the kept page
    // again.
    setSelectedPage(m_selectedPage >= 0 ? m_selectedPage : 0);
}

void MergeCenterMainUI::onExit() {
    SDialogBase::onExit();
}

void MergeCenterMainUI::setSelectedPage(int page) {
    m_selectedPage = page;
    if (m_tabs) m_tabs->setSelectedID(page + 1, true);
}

void MergeCenterMainUI::setLevelUpMainCommander(long long commanderId) {
    setSelectedPage(0);
    if (m_page) m_page->setCommanderId(commanderId);
}

void MergeCenterMainUI::onTypeItemClick(engine::Node* sender, void*) {
    if (!sender) return;
    const int tag = sender->getTag();
    m_selectedPage = tag - 1;
    if (!m_page) return;
    // Hidden first, so a tag other than 1 or 2 leaves no view showing.
    m_page->setVisible(false);
    if (tag == 1) {
        m_page->setVisible(true);
        m_page->switchView(LevelUpCommander::kLevelUp);
    } else if (tag == 2) {
        m_page->setVisible(true);
        m_page->switchView(LevelUpCommander::kDecomposition);
    }
}
