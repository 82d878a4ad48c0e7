/*
 * Shows the stocked ship models in a grid and pads it with "create ship" cells. Becoming visible
 * marks the data dirty, updateData() requests the stock, and onStock() rebuilds m_cells from the
 * reply. The first reply after a showing is laid out by a per-frame timer, later ones by
 * doSynchLoadShipList(), which runs the filter pass in onTypeClick() and restores the scroll
 * offset. Both ways share m_next, m_matching and m_placeholders, so resetList() must come before
 * each new layout.
 */
#include "UI/Dialog/Ships/SShipShipUI.h"

#include <cmath>
#include <cstdlib>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Ships/SShipShipUIItem.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/ObjectArray.h"

namespace {

const char* const kFilterKeys[] = {"SShipShipUI_1", "SShipShipUI_2", "SShipShipUI_3"};

}  // namespace

SShipShipUI::SShipShipUI(int priority) : SFileNode(kLayout, priority) {
    m_cells = engine::ObjectArray::create();
    m_cells->retain();
}

SShipShipUI::~SShipShipUI() {
    engine::Notifier::get().removeAllObservers(this);
    m_cells->release();
}

SShipShipUI* SShipShipUI::create(int priority) {
    SShipShipUI* list = new SShipShipUI(priority);
    if (!list->init()) {
        list->release();
        return nullptr;
    }
    list->autorelease();
    return list;
}

// The minimum of 1 matters because callers divide by the result.
int SShipShipUI::columnsFor(int width) {
    const int columns = width / SShipShipUIItem::kWidth;
    return columns < 1 ? 1 : columns;
}

int SShipShipUI::rowsFor(int n, int width, int height) {
    const int columns = columnsFor(width);
    // Rounds the division up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows.
    const int needed = (n + columns - 1) / columns;
    const float fit = static_cast<float>(height) /
                      (static_cast<float>(width - columns * SShipShipUIItem::kHeight) / (columns + 1) +
                       SShipShipUIItem::kHeight);
    const float up = std::ceil(fit);
    const float down = std::trunc(fit);
    const int fitting = static_cast<int>(up - down > 0.3f ? up : down);
    // The larger number wins, so a short stock still covers the height of the list and a long one
    // gets all its rows.
    return needed > fitting ? needed : fitting;
}

bool SShipShipUI::initLayout() {
    if (!SFileNode::initLayout()) return false;
    if (FindControl(&m_list, "3")) m_list->setCallback(this, ENGINE_CALLND(SShipShipUI::onItemClick));
    if (FindControl(&m_filterButton, "4/1"))
        m_filterButton->setTapFunc(this, ENGINE_CALLND(SShipShipUI::onTypeClick));
    FindControl(&m_filterLabel, "4/2");
    updateSorTipLabel();
    return true;
}

void SShipShipUI::setVisible(bool visible) {
    SFileNode::setVisible(visible);
    engine::Notifier& notifier = engine::Notifier::get();
    if (visible) {
        // Removing before adding keeps a single registration when the list is shown twice in a
        // row.
        notifier.removeObserver(this, "1319");
        notifier.addObserver(this, ENGINE_NOTIFY(SShipShipUI::onStock), "1319");
        setDataDirty(true);
    } else {
        notifier.removeObserver(this, "1319");
        // Makes the next showing start with the per-frame fill again.
        m_filled = false;
    }
}

void SShipShipUI::onExit() {
    unschedule(ENGINE_TIMER(SShipShipUI::asynLoadShipItem));
    engine::Notifier::get().removeObserver(this, "1319");
    SFileNode::onExit();
}

void SShipShipUI::updateData() {
    if (m_list) m_list->removeAllButton();
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ARRANGESHIPTEAM(0);
}

bool SShipShipUI::isFilling() const {
    return isScheduled(ENGINE_TIMER(SShipShipUI::asynLoadShipItem));
}

// A cell whose hull kind is unknown reports -1, so it appears only under kAllKinds.
bool SShipShipUI::matches(SShipShipUIItem* cell) const {
    return m_filter == kAllKinds || m_filter == cell->getType();
}

void SShipShipUI::resetList() {
    if (m_list) m_list->removeAllButton();
    m_next = 0;
    m_matching = 0;
    m_placeholders = 0;
}

// Advances m_next, the position counter for real cells and placeholders alike; the per-frame fill
// relies on this to move forward.
void SShipShipUI::place(SShipShipUIItem* cell) {
    cell->setIndex(m_next++);
    cell->updatePos();
}

// Placeholders are not put in m_cells, so each layout pass creates new ones. No id is set, which
// leaves the -1 from the constructor. On failure m_next stays as it was.
SShipShipUIItem* SShipShipUI::addPlaceholder() {
    SShipShipUIItem* cell = SShipShipUIItem::create();
    if (cell == nullptr) return nullptr;
    m_list->addButton(cell, true, nullptr, nullptr, -1);
    cell->setVisible(true);
    cell->setTapFunc(this, ENGINE_CALLND(SShipShipUI::onCreateShipClick));
    cell->setListInfo(engine::Size2(m_list->getWidth(), m_list->getHeight()), m_list->getDirectory() == 0,
                      true);
    place(cell);
    return cell;
}

void SShipShipUI::onStock(engine::Object*) {
    // Emptying the list scrolls it back: the offset to keep is taken first.
    m_heldOffset = m_filled && m_list != nullptr;
    if (m_heldOffset) m_savedOffset = -m_list->getRealPoint();
    // m_pending holds bare pointers to these cells, so both paths below clear it before the fill
    // timer can run again.
    m_cells->removeAll();
    if (m_list) m_list->removeAllButton();
    if (m_list == nullptr) return;
    for (const auto& entry : PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetShipArrageInfo()) {
        if (entry.second.shipCount <= 0) continue;
        SShipShipUIItem* cell = SShipShipUIItem::create();
        if (cell == nullptr) continue;
        // Cells stay hidden until a layout pass puts them in the list.
        cell->setVisible(false);
        m_cells->add(cell);
        cell->setID64(entry.second.designId);
        cell->setListInfo(engine::Size2(m_list->getWidth(), m_list->getHeight()), m_list->getDirectory() == 0,
                          true);
    }
    if (m_filled) {
        doSynchLoadShipList();
        return;
    }
    // The first fill: one cell per frame.
    unschedule(ENGINE_TIMER(SShipShipUI::asynLoadShipItem));
    m_filled = true;
    m_pending.clear();
    resetList();
    for (size_t i = 0; i < m_cells->count(); ++i) {
        auto* cell = static_cast<SShipShipUIItem*>(m_cells->at(i));
        if (!matches(cell)) continue;
        m_pending.push_back(cell);
        ++m_matching;
    }
    const int n = m_matching;
    const int columns = columnsFor(m_list->getWidth());
    const int rows = rowsFor(n, m_list->getWidth(), m_list->getHeight());
    if (n == 0) {
        m_placeholders = rows * columns;
    } else {
        // Completes the last row, then adds the rows still lacking. With 7 cells, 3 columns and 4
        // rows: 3 - 1 = 2, plus (4 - 2 - 1) * 3 = 3, makes 5 placeholders and 12 cells in all.
        // When n is a multiple of the columns, the first step adds a whole row.
        m_placeholders = columns - n % columns;
        if (n / columns + 1 < rows) m_placeholders += (rows - n / columns - 1) * columns;
    }
    updateSorTipLabel();
    schedule(ENGINE_TIMER(SShipShipUI::asynLoadShipItem), 0.f);
}

// One step per frame: matching cells while m_next is below m_matching, then placeholders, then the
// timer stops itself. m_next serves both as the index into m_pending and as the grid position.
void SShipShipUI::asynLoadShipItem(float) {
    if (m_list != nullptr && m_next < m_matching && !m_pending.empty() &&
        m_next < static_cast<int>(m_pending.size())) {
        SShipShipUIItem* cell = m_pending[m_next];
        m_list->addButton(cell, true, nullptr, nullptr, -1);
        cell->setVisible(true);
        place(cell);
        return;
    }
    if (m_list != nullptr && m_next < m_matching + m_placeholders) {
        addPlaceholder();
        return;
    }
    unschedule(ENGINE_TIMER(SShipShipUI::asynLoadShipItem));
}

void SShipShipUI::doSynchLoadShipList() {
    if (m_list == nullptr) return;
    unschedule(ENGINE_TIMER(SShipShipUI::asynLoadShipItem));
    m_restore = true;
    // onStock() has already emptied the list when it calls this, so its earlier reading is used;
    // any other caller gets the offset read here, before resetList().
    if (!m_heldOffset) m_savedOffset = -m_list->getRealPoint();
    m_heldOffset = false;
    m_pending.clear();
    m_filled = true;
    resetList();
    onTypeClick(nullptr, nullptr);
}

// A null sender means lay out again with the current filter; only a real tap moves it on. From 10
// the step to 11 wraps to 0, then come 1 and 2, and 3 jumps back to 10.
void SShipShipUI::onTypeClick(engine::Node* sender, void*) {
    if (sender != nullptr) {
        ++m_filter;
        if (m_filter > kAllKinds)
            m_filter = 0;
        else if (m_filter > 2 && m_filter < kAllKinds)
            m_filter = kAllKinds;
    }
    updateSorTipLabel();
    resetList();
    if (m_list == nullptr) return;
    for (size_t i = 0; i < m_cells->count(); ++i) {
        auto* cell = static_cast<SShipShipUIItem*>(m_cells->at(i));
        if (!matches(cell)) continue;
        cell->setIndex(m_next);
        cell->setVisible(true);
        m_list->addButton(cell, true, nullptr, nullptr, m_next);
        place(cell);
    }
    // Counted before the placeholders go in, since they are list buttons too.
    m_matching = m_list->count();
    const int columns = columnsFor(m_list->getWidth());
    const int rows = rowsFor(m_matching, m_list->getWidth(), m_list->getHeight());
    if (m_matching / columns < rows) {
        const int total = rows * columns;
        // With 7 cells, 3 columns and 4 rows, positions 7 to 11 are padded. Afterwards m_next
        // equals m_matching + m_placeholders, so a per-frame fill still running finds nothing left
        // and stops at its next tick.
        for (int at = m_matching; at < total; ++at)
            if (addPlaceholder()) ++m_placeholders;
    }
    // Scrolls back only once all cells are in place, and only for a rebuild, not for a tap on the
    // filter.
    if (m_restore) {
        m_restore = false;
        m_list->scrollTo(m_savedOffset, false, true);
    }
}

void SShipShipUI::updateSorTipLabel() {
    if (m_filterLabel == nullptr) return;
    const char* key = m_filter >= 0 && m_filter <= 2 ? kFilterKeys[m_filter] : "SShipShipUI_0";
    // The text goes through "%s" so that a percent sign in it is not read as a format.
    m_filterLabel->setString(ZurEvadi::stringWithFormat("%s", CCLocalizedString(key, key)));
}

void SShipShipUI::onItemClick(engine::Node* sender, void*) {
    auto* cell = dynamic_cast<SShipShipUIItem*>(sender);
    // Placeholders have their own tap handler, onCreateShipClick().
    if (cell == nullptr || cell->isPlaceholder()) return;
    SShipInfoUI::show(cell->getID64(), true);
}

void SShipShipUI::onCreateShipClick(engine::Node*, void*) {
    MainUICtrl::shareMainUICtrl()->showDialog(70, true);
}
