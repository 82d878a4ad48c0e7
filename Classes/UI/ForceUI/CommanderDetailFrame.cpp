/*
 * Shows one commander on three pages and lets the player step to its neighbours. setCommanderId is
 * the single way in: it hands the id to the pages and then refreshes the arrows. The order of
 * commanders is not kept here but asked from the list dialog on the back stack each time, so
 * stepping needs that dialog to be there.
 */
#include "UI/ForceUI/CommanderDetailFrame.h"

#include "Common/Controls/CMScale9Button.h"
#include "UI/ForceUI/CommanderAttribPage.h"
#include "UI/ForceUI/CommanderGemsPage.h"
#include "UI/ForceUI/CommanderListPage.h"
#include "UI/ForceUI/CommanderStoryPage.h"
#include "UI/Main/MainUICtrl.h"

CommanderDetailFrame::CommanderDetailFrame() : SDialogBase(kLayout, kPriority, true) {}

CommanderDetailFrame::~CommanderDetailFrame() = default;

void CommanderDetailFrame::afterInit() {
    FindControl(&m_attribPage, "5/1");
    FindControl(&m_gemsPage, "5/2");
    FindControl(&m_storyPage, "5/3");
    if (FindControl(&m_prevButton, "6/1"))
        m_prevButton->setTapFunc(this, ENGINE_CALLND(CommanderDetailFrame::onPrevBtnClicked));
    if (FindControl(&m_nextButton, "7/1"))
        m_nextButton->setTapFunc(this, ENGINE_CALLND(CommanderDetailFrame::onNextBtnClicked));
}

void CommanderDetailFrame::setCommanderId(long long id) {
    m_commanderId = id;
    if (m_attribPage) m_attribPage->setCommanderId(id);
    if (m_gemsPage) m_gemsPage->setCommanderId(id);
    if (m_storyPage) m_storyPage->setCommanderId(id);
    // Passed on after the ids, so the pages end up with the dialog's flag whatever they do on
    // taking a new commander.
    if (m_attribPage) m_attribPage->setReadOnly(m_readOnly);
    if (m_gemsPage) m_gemsPage->setReadOnly(m_readOnly);
    updatePrevNextBtnStatus();
}

void CommanderDetailFrame::setReadOnly(bool readOnly) {
    m_readOnly = readOnly;
    if (m_attribPage) m_attribPage->setReadOnly(readOnly);
    if (m_gemsPage) m_gemsPage->setReadOnly(readOnly);
    showGroup(m_prevButton, !readOnly);
    showGroup(m_nextButton, !readOnly);
    updatePrevNextBtnStatus();
}

// Visibility is set on the button's parent, so anything grouped with the arrow appears and
// disappears with it.
void CommanderDetailFrame::showGroup(CMScale9Button* button, bool shown) {
    if (button && button->getParent()) button->getParent()->setVisible(shown);
}

CommanderListPage* CommanderDetailFrame::listOnBackStack() {
    return dynamic_cast<CommanderListPage*>(
        MainUICtrl::shareMainUICtrl()->getBackDialog(CommanderListPage::kDialogType));
}

void CommanderDetailFrame::updatePrevNextBtnStatus() {
    CommanderListPage* list = listOnBackStack();
    // Without a list the arrows are left as they are.
    if (!list) return;
    // An id of -1 means there is no neighbour on that side, so that arrow is hidden.
    showGroup(m_prevButton, list->getPreviousCommanderId(m_commanderId) != -1);
    showGroup(m_nextButton, list->getNextCommanderId(m_commanderId) != -1);
}

void CommanderDetailFrame::onPrevBtnClicked(engine::Node*, void*) {
    CommanderListPage* list = listOnBackStack();
    if (!list) return;
    const long long id = list->getPreviousCommanderId(m_commanderId);
    // At the start of the list nothing changes; otherwise setCommanderId also brings the arrows up
    // to date.
    if (id != -1) setCommanderId(id);
}

void CommanderDetailFrame::onNextBtnClicked(engine::Node*, void*) {
    CommanderListPage* list = listOnBackStack();
    if (!list) return;
    const long long id = list->getNextCommanderId(m_commanderId);
    if (id != -1) setCommanderId(id);
}
