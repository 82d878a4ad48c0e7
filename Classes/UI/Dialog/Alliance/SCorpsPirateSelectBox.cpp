/*
 * Builds the difficulty list from the pirate table and writes the attempts left, both while the
 * layout loads. Each row gets its difficulty as its tag and works out everything else from it, so
 * this class passes no other data to the rows.
 */
#include "UI/Dialog/Alliance/SCorpsPirateSelectBox.h"

#include "Common/Layout/LayoutManager.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsPirateSelectBoxItem.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"

SCorpsPirateSelectBox::SCorpsPirateSelectBox(int priority) : SFileNode(kLayout, priority) {}

SCorpsPirateSelectBox::~SCorpsPirateSelectBox() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsPirateSelectBox::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_list, "1");
    if (FindControl(&m_attempts, "2")) {
        CacheLabelFormat(m_attempts);
        const MSG_RESP_CONSORTIAMYSELF& mine =
            *PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
        // One attempt is allowed: 0 challenges made shows 1, and 1 made shows 0.
        UpdateLabelFormat(m_attempts, 1 - static_cast<int>(mine.pirateChallenges));
    }
    if (!m_list) {
        engine::Log::print("SCorpsPirateSelectBox::initLayout() %s has no list", getXmlFilePath().c_str());
        return true;
    }
    m_list->removeAllButton();
    engine::Size2 rowSize(SCorpsPirateSelectBoxItem::kWidth, SCorpsPirateSelectBoxItem::kHeight);
    if (SCorpsPirateSelectBoxItem* sample = SCorpsPirateSelectBoxItem::create()) {
        sample->setTag(SCorpsPirateSelectBoxItem::kTemplateTag);
        // The sample loads its layout here, outside any list, so that its real size is known
        // before the rows are made; the constants above serve when no sample can be created.
        sample->initLayout();
        rowSize = sample->getContentSize();
    }
    // The table's rows by ascending difficulty.
    for (const auto& row : SourceCtrl::shareSourceCtrl()->GetAllFirstProperty(StaticTableSlot::CorpsPirate)) {
        SCorpsPirateSelectBoxItem* item = SCorpsPirateSelectBoxItem::create();
        if (!item) continue;
        item->setContentSize(rowSize);
        // The tag is the row's only link to its table entry, so it is set before the row joins the
        // list.
        item->setTag(row.first);
        m_list->addButton(item, true, nullptr, nullptr, -1);
    }
    return true;
}

engine::Node* SCorpsPirateSelectBoxFactory::createControl(int priority, AttributeMap&) {
    SCorpsPirateSelectBox* node = new SCorpsPirateSelectBox(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
