/*
 * Shows one commander's card with its type name and description. Setting an id only stores it and
 * marks the data dirty; updateData later passes the id to the card, reads the card id back from it
 * and looks both texts up with that. The registrar at the end makes the page available to layouts
 * through its factory.
 */
#include "UI/ForceUI/CommanderStoryPage.h"

#include <string>

#include "Common/Layout/LayoutManager.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ForceUI/CommanderMetaBigItem.h"
#include "UI/ForceUI/ForceUI.h"
#include "engine/LabelTTF.h"

CommanderStoryPage::CommanderStoryPage(int touchPriority) : SFileNode(kLayout, touchPriority) {}

CommanderStoryPage* CommanderStoryPage::create(int touchPriority) {
    CommanderStoryPage* page = new CommanderStoryPage(touchPriority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

void CommanderStoryPage::setCommanderId(long long id) {
    m_commanderId = id;
    setDataDirty(true);
}

bool CommanderStoryPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_card, "5/1");
    FindControl(&m_typeName, "5/2/1/1");
    FindControl(&m_description, "5/2/2");
    return true;
}

// The card must get the commander first, because getSkillID is read from it and serves as the card
// id for both texts. Without a card control, cardId stays -1 and the texts are left as they were.
void CommanderStoryPage::updateData() {
    if (m_commanderId < 0) return;
    int cardId = -1;
    if (m_card) {
        m_card->setCommanderID(m_commanderId);
        cardId = m_card->getSkillID();
    }
    if (cardId < 0) return;
    std::string typeName;
    ForceUI_CommanderTypeToString(cardId, 20, &typeName, nullptr);
    if (m_typeName) m_typeName->setString(typeName);
    if (m_description)
        m_description->setString(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Commander, 0,
                                                                              cardId, "Description"));
}

engine::Node* CommanderStoryPageFactory::createControl(int priority, AttributeMap&) {
    return CommanderStoryPage::create(priority);
}

CUSTOM_CONTROL_REGISTRAR(CommanderStoryPage, CommanderStoryPageFactory)
