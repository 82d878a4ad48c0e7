/*
 * Fills a button list with one row for each listed announcement and passes taps on to the info
 * box. The row's tag is the only link between the two: loadEventList() writes the announcement's
 * index into it and onItemClicked() reads it back.
 */
#include "UI/Dialog/Events/SGameEventPage.h"

#include "Common/Controls/SScale9ButtonList.h"
#include "NetCenter/ApplicationHelper.h"
#include "UI/Dialog/Events/SGameEventInfoBox.h"
#include "UI/Dialog/Events/SGameEventPageItem.h"

SGameEventPage::SGameEventPage(int priority) : SFileNode("SGameEventPage.xml", priority) {}

SGameEventPage::~SGameEventPage() = default;

bool SGameEventPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    // A layout without the list is logged but still counts as built; loadEventList() then does
    // nothing.
    if (FindControl(&m_list, "1"))
        m_list->setCallback(this, ENGINE_CALLND(SGameEventPage::onItemClicked));
    else
        engine::Log::print("SGameEventPage::initLayout() no list 1 in %s", getXmlFilePath().c_str());
    return true;
}

void SGameEventPage::onEnter() {
    SFileNode::onEnter();
}

void SGameEventPage::onExit() {
    SFileNode::onExit();
}

// Empties the list first, so a refresh never doubles rows. Tags count positions in the whole list,
// not rows: types 1, 5, 3 give two rows tagged 0 and 2.
void SGameEventPage::loadEventList() {
    if (!m_list) return;
    m_list->removeAllButton();
    const std::vector<AnnounceData>& list = ApplicationHelper::getInstance()->getAnnouncements();
    const engine::Size2 size(static_cast<float>(m_list->getWidth()), static_cast<float>(m_list->getHeight()));
    for (size_t i = 0; i < list.size(); ++i) {
        if (!isListed(list[i].type)) continue;
        SGameEventPageItem* row = SGameEventPageItem::create(static_cast<int>(i));
        if (!row) continue;
        row->setTag(static_cast<int>(i));
        row->setListInfo(size, m_list->getDirectory() == SScrollView::kVertical, true);
        row->setFirstRowMargin(m_list->getIndependentFirstLineMargin());
        m_list->addButton(row, true, nullptr, nullptr, -1);
        row->updatePos();
    }
}

void SGameEventPage::onItemClicked(engine::Node* sender, void*) {
    if (sender) SGameEventInfoBox::show(sender->getTag());
}
