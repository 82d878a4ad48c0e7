/*
 * Lists the instances of one activity and passes a tapped row on to that row's own confirmation.
 * Entering the page rebuilds the rows from the static table: the old ones are dropped,
 * getAllMainEctypeInfo creates new ones for m_activityId, and updateActivitiesItem puts them into
 * the list. setMainID therefore has to come before the rebuild, or updateActivitiesItem must be
 * called again. The page owns one reference to each row in m_rows, besides those the list may
 * hold.
 */
#include "UI/Dialog/BattleHub/SBattleActivitySubUIPage.h"

#include <cstdlib>

#include "Common/Display/Alert.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PlayerRecords.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/BattleHub/SBattleActivitySubUIItem.h"
#include "engine/LabelTTF.h"

namespace {

// Returns the entries already used, not those left.
int entriesToday() { return PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->freeFight; }

}  // namespace

SBattleActivitySubUIPage::SBattleActivitySubUIPage() : SDialogBase(kLayout, kTouchPriority, true) {}

SBattleActivitySubUIPage::~SBattleActivitySubUIPage() { clearRows(); }

void SBattleActivitySubUIPage::clearRows() {
    // Gives back the reference that getAllMainEctypeInfo took for each row.
    for (SBattleActivitySubUIItem* row : m_rows) row->release();
    m_rows.clear();
}

void SBattleActivitySubUIPage::afterInit() {
    SButton* close = nullptr;
    FindControl(&close, "3");
    if (close) close->setTapFunc(this, ENGINE_CALLND(SBattleActivitySubUIPage::onBgClick));
    m_close = close;
    FindControl(&m_list, "10/4");
    if (m_list) m_list->setCallback(this, ENGINE_CALLND(SBattleActivitySubUIPage::onItemClick));
    FindControl(&m_entries, "10/5/2");
    if (m_entries) {
        CacheLabelFormat(m_entries);
        // With one entry used the label shows 3 - 1 = 2.
        UpdateLabelFormat(m_entries, kDailyEntries - entriesToday());
    }
    SButton* background = nullptr;
    FindControl(&background, "2");
    if (background) background->setTapFunc(this, ENGINE_CALLND(SBattleActivitySubUIPage::onBgClick));
    m_bgButton = background;
}

void SBattleActivitySubUIPage::onEnter() {
    SDialogBase::onEnter();
    updateActivitiesItem();
}

void SBattleActivitySubUIPage::onExit() { SDialogBase::onExit(); }

void SBattleActivitySubUIPage::updateActivitiesItem() {
    // The list lets go of its buttons before the page drops its own references, so the list is not
    // left showing rows from the previous fill.
    if (m_list) m_list->removeAllButton();
    clearRows();
    getAllMainEctypeInfo();
    if (!m_list) return;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i]->setIndex(static_cast<int>(i));
        m_list->addButton(m_rows[i]);
        m_rows[i]->updatePos();
    }
}

// Appends to m_rows without clearing it, so a caller must run clearRows first or the rows appear
// twice. An activity missing from the table leaves the rows as they are, with only the cost
// updated.
void SBattleActivitySubUIPage::getAllMainEctypeInfo() {
    SourceCtrl* source = SourceCtrl::shareSourceCtrl();
    const char* cost = source->FindAttribute(StaticTableSlot::SysParam, 3, 0, "ActivityEctypeSp");
    m_cost = cost ? std::atoi(cost) : 0;
    AllSecondPropertyMap& all = source->GetAllSecondProperty(StaticTableSlot::InstanceActivity);
    auto activity = all.find(m_activityId);
    if (activity == all.end()) return;
    const engine::Size2 size = m_list ? engine::Size2(static_cast<float>(m_list->getWidth()),
                                                      static_cast<float>(m_list->getHeight()))
                                      : engine::Size2(0.f, 0.f);
    for (const auto& entry : activity->second) {
        if (!entry.second) continue;
        SBattleActivitySubUIItem* row = SBattleActivitySubUIItem::create(0, m_cost);
        if (!row) continue;
        // create returns an autoreleased row, so m_rows needs a reference of its own to outlive
        // the current pool.
        row->retain();
        m_rows.push_back(row);
        row->setMainID(m_activityId);
        auto ectype = entry.second->find("EctypeID");
        // The row was created with id 0 and gets its real id here. A missing "EctypeID" gives 0,
        // which setInfo ignores. setListInfo follows last, when both ids are in place.
        row->setInfo(ectype == entry.second->end() ? 0 : std::atoi(ectype->second.c_str()), m_cost);
        row->setListInfo(size, true, true);
    }
}

void SBattleActivitySubUIPage::onItemClick(engine::Node* sender, void*) {
    if (entriesToday() > 2) {
        Alert::getInstance()->show(
            ZurEvadi::stringWithFormat(CCLocalizedString("EctypeMapUIText7", "EctypeMapUIText7")).c_str(),
            kToastSeconds);
        return;
    }
    // The row's confirmation may replace the dialog this page belongs to, so the page is held
    // until setVisible is done. It hides even when the row refused with a toast or the sender was
    // no row.
    retain();
    if (auto* row = dynamic_cast<SBattleActivitySubUIItem*>(sender)) row->onButtonOKClick(nullptr, nullptr);
    setVisible(false);
    release();
}

void SBattleActivitySubUIPage::onBgClick(engine::Node*, void*) { setVisible(false); }

// Both arguments are ignored, since the page's constructor sets its own touch priority. A page
// whose init fails is released at once and gives null; otherwise the caller gets an autoreleased
// page.
engine::Node* SBattleActivitySubUIPageFactory::createControl(int, AttributeMap&) {
    SBattleActivitySubUIPage* page = new SBattleActivitySubUIPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CUSTOM_CONTROL_REGISTRAR(SBattleActivitySubUIPage, SBattleActivitySubUIPageFactory)
