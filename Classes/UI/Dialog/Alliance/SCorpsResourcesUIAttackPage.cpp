/*
 * Mirrors the alliance's attack records as rows, one per star index. onShow rebuilds the list from
 * the records kept by the controller, and later messages update or append single rows. Expired
 * rows are taken out in a separate pass, requested through scheduleRemoveItem and run on the next
 * frame.
 */
#include "UI/Dialog/Alliance/SCorpsResourcesUIAttackPage.h"

#include <cstring>

#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUIAttackPageItem.h"
#include "engine/Log.h"
#include "engine/Notifier.h"

namespace {
// Scheduling, checking and cancelling must use this same key, or the pending removal would not be
// found.
const char* const kRemove = "removeExpired";
}  // namespace

SCorpsResourcesUIAttackPage::SCorpsResourcesUIAttackPage(int priority) : SFileNode(kLayout, priority) {}

SCorpsResourcesUIAttackPage::~SCorpsResourcesUIAttackPage() {
    engine::Notifier::get().removeAllObservers(this);
}

bool SCorpsResourcesUIAttackPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    if (!FindControl(&m_list, "2"))
        engine::Log::print("SCorpsResourcesUIAttackPage::initLayout() %s has no list",
                           getXmlFilePath().c_str());
    // This sample is built only to measure the row layout and is not added to the list. If it
    // cannot be created, m_rowSize keeps its initial value.
    if (SCorpsResourcesUIAttackPageItem* sample = SCorpsResourcesUIAttackPageItem::create()) {
        sample->setTag(SCorpsResourcesUIAttackPageItem::kTemplateTag);
        sample->initLayout();
        m_rowSize = sample->getContentSize();
    }
    return true;
}

SCorpsResourcesUIAttackPageItem* SCorpsResourcesUIAttackPage::rowOf(int starIndex) const {
    if (!m_list) return nullptr;
    // The tag carries the star index, so a lookup needs no access to the row's record.
    for (SScale9Button* b : m_list->getButtons())
        if (b && b->getTag() == starIndex) return dynamic_cast<SCorpsResourcesUIAttackPageItem*>(b);
    return nullptr;
}

SCorpsResourcesUIAttackPageItem* SCorpsResourcesUIAttackPage::addRow(
    const CONSORTIA_ATTACKING_RESSTAR_INFO& info) {
    if (!m_list) return nullptr;
    SCorpsResourcesUIAttackPageItem* row = SCorpsResourcesUIAttackPageItem::create();
    if (!row) return nullptr;
    // Only a measured size is applied; otherwise the row keeps its own.
    if (m_rowSize.width > 0 && m_rowSize.height > 0) row->setContentSize(m_rowSize);
    m_list->addButton(row, true, nullptr, nullptr, -1);
    row->setParentPage(this);
    // From here rowOf can find the row, so the next message for this star updates it instead of
    // adding a second one.
    row->setTag(info.starIndex);
    return row;
}

void SCorpsResourcesUIAttackPage::onShow() {
    engine::Notifier& center = engine::Notifier::get();
    // Removing first leaves a single registration even if onShow runs twice without onHide
    // between.
    center.removeObserver(this, "1959");
    center.addObserver(
        this, ENGINE_NOTIFY(SCorpsResourcesUIAttackPage::OnRequestCONSORTIA_ATTACKING_RES_STAR_INFO), "1959");
    if (!m_list) return;
    // A removal still pending was meant for the old rows, which are thrown away here.
    unschedule(kRemove);
    m_list->removeAllButton();
    // The map is ordered by star index.
    for (const auto& kept : PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetAtkRess()) {
        const CONSORTIA_ATTACKING_RESSTAR_INFO info = kept.second.info();
        if (SCorpsResourcesUIAttackPageItem* row = addRow(info)) {
            row->setDataDirty(true);
            row->setInfo(info);
        }
    }
}

void SCorpsResourcesUIAttackPage::onHide() {
    engine::Notifier::get().removeObserver(this, "1959");
}

void SCorpsResourcesUIAttackPage::OnRequestCONSORTIA_ATTACKING_RES_STAR_INFO(engine::Object* object) {
    SMessage* msg = dynamic_cast<SMessage*>(object);
    if (!msg || !msg->getMsgData()) return;
    // The record must fit completely behind the 4 leading bytes, so the least length is 4 plus its
    // size.
    const int needed = kInfoOffset + static_cast<int>(sizeof(CONSORTIA_ATTACKING_RESSTAR_INFO));
    if (msg->GetMsgLength() < needed) {
        engine::Log::print(
            "SCorpsResourcesUIAttackPage::OnRequestCONSORTIA_ATTACKING_RES_STAR_INFO() "
            "record of %d bytes, %d needed",
            msg->GetMsgLength(), needed);
        return;
    }
    CONSORTIA_ATTACKING_RESSTAR_INFO info;
    std::memcpy(&info, msg->getMsgData() + kInfoOffset, sizeof(info));
    SCorpsResourcesUIAttackPageItem* row = rowOf(info.starIndex);
    // An unknown star goes to the end; the order by star index returns with the next onShow.
    if (!row) row = addRow(info);
    if (!row) return;
    row->setDataDirty(true);
    row->setInfo(info);
}

void SCorpsResourcesUIAttackPage::scheduleRemoveItem() {
    // Several rows may expire in the same frame; one pending pass serves them all.
    if (isScheduled(kRemove)) return;
    // The delay lets a row ask for removal from its own code without being taken off the list
    // while that code still runs.
    scheduleOnce(
        kRemove, [this](float) { RemoveItem(); }, 0.f);
}

void SCorpsResourcesUIAttackPage::RemoveItem() {
    if (!m_list) return;
    // The index moves on only past a row that stays. With rows 1 and 2 of four expired, removing
    // row 1 brings the old row 2 to index 1, where it is tested next; stepping on regardless would
    // skip it.
    for (int i = 0; i < m_list->count();) {
        auto* row =
            dynamic_cast<SCorpsResourcesUIAttackPageItem*>(m_list->getButtons()[static_cast<size_t>(i)]);
        if (row && row->isExpired())
            m_list->removeButton(row, true);
        else
            ++i;
    }
    // One layout pass after the loop closes all the gaps together.
    m_list->updateAllButtonPos();
}

engine::Node* SCorpsResourcesUIAttackPageFactory::createControl(int priority, AttributeMap&) {
    SCorpsResourcesUIAttackPage* node = new SCorpsResourcesUIAttackPage(priority);
    // On failure the sole reference is released and null returned; on success the caller must
    // retain the autoreleased page.
    if (!node->init()) {
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}
