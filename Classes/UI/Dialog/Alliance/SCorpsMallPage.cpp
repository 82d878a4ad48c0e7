/*
 * Lists the offers of the shop table and opens the quantity box for a tapped one. initLayout
 * builds the rows and tags each with its offer id, which is how a row finds its data and how
 * onButtonClick knows what to open. The purchase itself is sent by the box, while its result comes
 * back to onNetMsg here, which closes the box and refreshes rows and contribution. The
 * contribution is read anew from the player's data at each use and is not cached.
 */
#include "UI/Dialog/Alliance/SCorpsMallPage.h"

#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/Alliance/SCorpsMallBuyBox.h"
#include "UI/Dialog/Alliance/SCorpsMallPageItem.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
void toast(const char* key) {
    Alert::getInstance()->show(CCLocalizedString(key, key), SCorpsMallPage::kToastSeconds);
}
// The player's own current points, which serve both as the number displayed and as the limit for
// buying.
int contribution() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself()->points;
}
}  // namespace

SCorpsMallPage::SCorpsMallPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsMallPage::~SCorpsMallPage() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsMallPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    FindControl(&m_list, "1");
    FindControl(&m_box, "2");
    if (!m_list || !m_box)
        engine::Log::print("SCorpsMallPage::initLayout() a control of %s is missing",
                           getXmlFilePath().c_str());
    if (m_list) {
        engine::Size2 rowSize(SCorpsMallPageItem::kWidth, SCorpsMallPageItem::kHeight);
        // The sample loads its layout only to learn the real row size; if it cannot be created,
        // the constants remain in use. It carries the template tag from its constructor and is
        // never added to the list.
        if (SCorpsMallPageItem* sample = SCorpsMallPageItem::create()) {
            sample->initLayout();
            rowSize = sample->getContentSize();
        }
        for (const auto& offer :
             SourceCtrl::shareSourceCtrl()->GetAllFirstProperty(StaticTableSlot::CorpsShop)) {
            SCorpsMallPageItem* row = SCorpsMallPageItem::create();
            if (!row) continue;
            // Size, tag and list settings are given before the row is added, and updatePos follows
            // once it has its place in the list.
            row->setContentSize(rowSize);
            // The tag is the offer id, not an index: updateData uses it to look up the attributes,
            // and onButtonClick passes it to the box.
            row->setTag(offer.first);
            row->setListInfo(m_list->getDimension(), m_list->getDirectory() == 0, true);
            m_list->addButton(row, true, nullptr, nullptr, -1);
            row->updatePos();
        }
        m_list->setCallback(this, ENGINE_CALLND(SCorpsMallPage::onButtonClick));
    }
    if (FindControl(&m_contribution, "3")) CacheLabelFormat(m_contribution);
    return true;
}

void SCorpsMallPage::updateData() {
    if (m_contribution) UpdateLabelFormat(m_contribution, contribution());
}

void SCorpsMallPage::onShow() {
    engine::Notifier& center = engine::Notifier::get();
    // Removing first keeps a repeated showing from registering the page twice, which would handle
    // one reply two times.
    center.removeObserver(this, "1594");
    center.addObserver(this, ENGINE_NOTIFY(SCorpsMallPage::onNetMsg), "1594");
    updateData();
}

void SCorpsMallPage::onHide() {
    engine::Notifier::get().removeObserver(this, "1594");
}

// The price is tested before the lock, so an offer that is too dear brings the toast even when it
// is locked. A locked offer the player could pay for does nothing.
void SCorpsMallPage::onButtonClick(engine::Node* sender, void*) {
    SCorpsMallPageItem* row = dynamic_cast<SCorpsMallPageItem*>(sender);
    if (!row || row->getTag() == SCorpsMallPageItem::kTemplateTag) return;
    // Price and lock state are computed in the row's updateData. Without this call a row not yet
    // updated would still report its initial values.
    if (row->isDataDirty()) row->updateData();  // the flags of a row not drawn yet
    if (contribution() < row->getPrice()) {
        toast("SCorpsMallPage3");
    } else if (row->isUnlocked() && m_box) {
        m_box->show(row->getTag());
    }
}

void SCorpsMallPage::onNetMsg(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || msg->GetMsgIDInt() != 1594 || !msg->getMsgData()) return;
    // The result lies at offset 4 and takes 4 bytes, so anything under 8 cannot be read.
    if (msg->GetMsgLength() < 8) {
        engine::Log::print("SCorpsMallPage::onNetMsg() 1594 of %d bytes is too short", msg->GetMsgLength());
        return;
    }
    int32_t result = 0;
    std::memcpy(&result, msg->getMsgData() + 4, sizeof(result));
    // Result 1 shows its toast and leaves the box open with the chosen quantity. Any other value
    // is taken as a completed purchase.
    if (result == 1) {
        toast("SCorpsMallPage1");
        return;
    }
    toast("SCorpsMallPage2");
    if (m_box) m_box->hide();
    // The rows are only marked here and recompute price and lock state at their next update. The
    // contribution label is rewritten at once.
    if (m_list)
        for (SScale9Button* b : m_list->getButtons())
            if (SCorpsMallPageItem* row = dynamic_cast<SCorpsMallPageItem*>(b)) row->setDataDirty(true);
    updateData();
}

engine::Node* SCorpsMallPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsMallPage* node = new SCorpsMallPage(priority);
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
