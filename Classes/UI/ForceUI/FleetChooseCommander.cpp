/*
 * Lists the commanders that can lead a fleet, followed by empty cells that lead to recruiting.
 * Showing the page starts a load: outside modify mode the ids are sorted first and a timer adds a
 * cell per tick, while in modify mode the cells are built and sorted in one go. Both loads share
 * the filter, the sort order and completeLoad, which restores the scroll position and sets up the
 * guide. A tapped commander either opens the edit dialog for a new fleet or goes back to the
 * dialog already being edited.
 */
#include "UI/ForceUI/FleetChooseCommander.h"

#include <cmath>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "UI/ForceUI/ChooseCommanderItem.h"
#include "UI/ForceUI/FleetModifyPage.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/ForceUI/GridListFill.h"
#include "UI/ForceUI/SortWithMultiKeyHelper.h"
#include "UI/ForceUI/StandardSortItem.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/ObjectArray.h"

namespace {

constexpr float kToastSeconds = 3.5f;
const char* const kOrderNames[FleetChooseCommander::kOrderCount] = {
    "CommanderListPage_6", "CommanderListPage_7", "CommanderListPage_8"};

CCommanderCtrl* commanders() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
}

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

const char* text(const char* key) {
    return CCLocalizedString(key, key);
}

// A sorter for the order: groups of the first two keys, descending.
SortWithMultiKeyHelper* makeSorter(int order) {
    using S = SortWithMultiKeyHelper;
    // The caller receives the reference from new: doSynchLoadCommanderList and updateListSort
    // release the sorter after reading its result, and the timed load hands it to
    // GridListFill::collectSorted.
    S* sorter = new S();
    sorter->setKeySortMode(S::kKeySortMode2);
    sorter->setAscending(false);
    // Order 1 leads with key 2 and order 2 with key 3; any other value, 0 included, leads with key
    // 1. The remaining keys break ties, with key 4 last in each case.
    if (order == 1)
        sorter->setKeyPriority(S::kKey2, S::kKey3, S::kKey1, S::kKey4);
    else if (order == 2)
        sorter->setKeyPriority(S::kKey3, S::kKey2, S::kKey1, S::kKey4);
    else
        sorter->setKeyPriority(S::kKey1, S::kKey2, S::kKey3, S::kKey4);
    return sorter;
}

}  // namespace

FleetChooseCommander::FleetChooseCommander(int priority) : SFileNode(kLayout, priority) {}

FleetChooseCommander::~FleetChooseCommander() {
    if (m_sortedIds) m_sortedIds->release();
}

FleetChooseCommander* FleetChooseCommander::create(int priority) {
    FleetChooseCommander* page = new FleetChooseCommander(priority);
    if (!page->init() || !page->initLayout()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool FleetChooseCommander::initLayout() {
    // A repeated call only reports whether the content exists, so create can call this after init
    // without binding the controls twice.
    if (isInited()) return GetContent() != nullptr;
    if (!SFileNode::initLayout()) return false;
    if (!m_sortedIds) {
        // Retained here and released in the destructor, because the array has to live across the
        // timer ticks of a fill.
        m_sortedIds = engine::ObjectArray::create();
        m_sortedIds->retain();
    }
    if (FindControl(&m_list, "4"))
        m_list->setCallback(this, ENGINE_CALLND(FleetChooseCommander::onItemClicked));
    if (FindControl(&m_countLabel, "5")) CacheLabelFormat(m_countLabel);
    CMScale9Button* order = nullptr;
    if (FindControl(&order, "6/1"))
        order->setTapFunc(this, ENGINE_CALLND(FleetChooseCommander::onFirstKeyValueChanged));
    FindControl(&m_tipLabel, "6/2");
    // Comes after the tip label is found, since setting the order also writes the tip.
    setDefaultOrder(0, 0);
    return true;
}

void FleetChooseCommander::setVisible(bool visible) {
    SFileNode::setVisible(visible);
    // The load uses the mode and replaced commander set at this moment, so setEnterModifyMode has
    // to be called before the page is shown.
    if (visible) {
        loadCommanderList(m_replacedCommander);
        return;
    }
    if (m_list) m_list->removeAllButton();
    // Modify mode lasts for one showing: hiding returns to create mode, order 0 and no replaced
    // commander. In create mode the order the player chose survives hiding.
    if (m_modifyMode) {
        m_order = 0;
        m_modifyMode = false;
        m_replacedCommander = -1;
        updateSorTipLabel();
    }
}

void FleetChooseCommander::onEnter() {
    SFileNode::onEnter();
}

void FleetChooseCommander::onExit() {
    SFileNode::onExit();
    unschedule(ENGINE_TIMER(FleetChooseCommander::onAsynLoadCommander));
    // The offset is saved with its sign turned, and the next completeLoad passes it on once the
    // cells exist. kNoOffset stands for having no list to read from.
    m_restorePending = true;
    m_savedOffset = m_list ? -m_list->getRealPoint() : kNoOffset;
}

bool FleetChooseCommander::isFilling() const {
    return isScheduled(ENGINE_TIMER(FleetChooseCommander::onAsynLoadCommander));
}

void FleetChooseCommander::loadCommanderList(long long replacedCommander) {
    // Stored before either load starts, because isAcceptCommander compares against it while
    // filtering.
    m_replacedCommander = replacedCommander;
    if (m_modifyMode)
        doSynchLoadCommanderList();
    else
        doAsynLoadCommanderList();
}

void FleetChooseCommander::setDefaultOrder(int order, int) {
    // Values outside 0 to 2 become 0, which keeps m_order a valid index into kOrderNames.
    m_order = order < 0 || order >= kOrderCount ? 0 : order;
    updateSorTipLabel();
}

// ---- who is listed ----------------------------------------------------------------------------

bool FleetChooseCommander::isAcceptCommander(const MSG_RESP_COMMANDERBASEINFO_TEMP& r) {
    if (r.cardId == -1) return false;
    bool ok = r.state == 0 && r.fleetId == -1;
    const MSG_RESP_COMMANDERBASEINFO_TEMP* conflict = nullptr;
    // Looks for a different commander with the same card who already has a fleet. The first one
    // found settles the matter, so the search stops there.
    for (const auto& entry : commanders()->GetCommanderAllBaseInfo()) {
        const MSG_RESP_COMMANDERBASEINFO_TEMP& k = entry.second;
        if (k.commanderId == r.commanderId || k.cardId != r.cardId || k.fleetId == -1) continue;
        // A card leads one fleet at most.
        conflict = &k;
        ok = false;
        break;
    }
    // Say commander 7 leads a fleet with card 12. Another commander with card 12 is refused,
    // unless 7 is the one being replaced, because the card then becomes free.
    if (!ok && conflict) return m_replacedCommander != -1 && m_replacedCommander == conflict->commanderId;
    return ok;
}

ChooseCommanderItem* FleetChooseCommander::createItem(const MSG_RESP_COMMANDERBASEINFO_TEMP& r) {
    ChooseCommanderItem* cell =
        ChooseCommanderItem::create(r.commanderId, r.cardType, r.level, r.cardLevel, -1);
    if (!cell) return nullptr;
    if (m_list) cell->setListInfo(m_list->getDimension(), m_list->getDirectory() == 0, true);
    cell->setDownScale(ChooseCommanderItem::kPressedScale);
    return cell;
}

// ---- grid ----------------------------------------------------------------------------------------

int FleetChooseCommander::getColumnCount(int width) {
    // Whole columns only: a width of 900 gives 4, and anything under 214 gives 0, which the
    // callers raise to 1.
    return width / kCellWidth;
}

int FleetChooseCommander::columns() const {
    const int c = m_list ? getColumnCount(m_list->getDimensionWidth()) : 1;
    // At least 1, because both loads divide by this value.
    return c < 1 ? 1 : c;
}

int FleetChooseCommander::getRowCount(const engine::Size2& size) {
    int c = getColumnCount(static_cast<int>(size.width));
    if (c < 1) c = 1;
    const int n = m_list ? m_list->count() : 0;
    return GridListFill::rowsFor(size, c, n, kCellSpan);
}

// ---- loads -----------------------------------------------------------------------------------------

void FleetChooseCommander::doAsynLoadCommanderList() {
    if (!m_list) return;
    // A fill still running would go on reading m_sortedIds by m_nextIndex, and both are reset
    // below, so the timer is stopped first.
    unschedule(ENGINE_TIMER(FleetChooseCommander::onAsynLoadCommander));
    m_sortedIds->removeAll();
    m_list->removeAllButton();
    m_commanderCount = 0;
    m_nextIndex = 0;
    m_emptyCount = 0;

    SortWithMultiKeyHelper* sorter = makeSorter(m_order);
    for (const auto& entry : commanders()->GetCommanderAllBaseInfo()) {
        const MSG_RESP_COMMANDERBASEINFO_TEMP& r = entry.second;
        if (!isAcceptCommander(r)) continue;
        // Only the sort keys and the id are kept; the record is looked up again when its cell is
        // built.
        StandardSortItem* item = StandardSortItem::create(r.level + 1, r.cardLevel + 1, r.cardType + 1, 0);
        item->setID64(r.commanderId);
        sorter->putSortObject(item);
    }
    GridListFill::collectSorted(sorter, m_sortedIds);
    m_commanderCount = static_cast<int>(m_sortedIds->count());

    const int c = columns();
    const int r = getRowCount(m_list->getDimension());
    const int full = m_commanderCount / c;
    // Fills the last row and then the rows still missing from the view. With 5 commanders, 4
    // columns and 3 rows, 4 - 1 gives 3 cells and one more row gives 4, so 5 + 7 = 12 covers the
    // grid. A count that divides evenly, such as 8, still gets a row of 4 empty cells.
    if (m_commanderCount == 0) {
        m_emptyCount = r * c;
    } else {
        m_emptyCount = c - m_commanderCount % c;
        if (full + 1 < r) m_emptyCount += (r - full - 1) * c;
    }
    setNumber(m_commanderCount);
    // An interval of 0 runs the fill once per frame, starting after the first delay.
    schedule(ENGINE_TIMER(FleetChooseCommander::onAsynLoadCommander), 0.f, engine::kRepeatForever,
             kFirstFillDelay);
}

ChooseCommanderItem* FleetChooseCommander::addEmptyCell() {
    ChooseCommanderItem* cell = ChooseCommanderItem::create();
    if (!cell) return nullptr;
    // Takes the next index and advances it, so empty cells continue the numbering of the commander
    // cells. When no cell could be made the index stays put.
    GridListFill::addEmptyCell(m_list, cell, this, ENGINE_CALLND(FleetChooseCommander::onGotoDrawCommander),
                               m_nextIndex++);
    return cell;
}

void FleetChooseCommander::completeLoad() {
    GridListFill::restoreScroll(m_list, m_restorePending, m_savedOffset, kNoOffset);
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    // Needs the first cell in the list, which is why the guide is set up at the end of a load and
    // not at its start.
    guide->setGuideScale9Button(kGuideFirstCell, m_list ? m_list->GetButtonAtIndex(0) : nullptr, 0);
    guide->showDelay(0);
}

void FleetChooseCommander::onAsynLoadCommander(float) {
    if (!m_list) {
        unschedule(ENGINE_TIMER(FleetChooseCommander::onAsynLoadCommander));
        return;
    }
    // Each tick does one step: commanders first, then empty cells, then the finish. With 5
    // commanders and 7 empty cells, ticks 1 to 5 and 6 to 12 add cells and tick 13 stops the timer
    // and completes the load.
    if (m_nextIndex < m_commanderCount && !m_sortedIds->empty() &&
        m_nextIndex < static_cast<int>(m_sortedIds->count())) {
        auto* item = static_cast<StandardSortItem*>(m_sortedIds->at(static_cast<size_t>(m_nextIndex)));
        // The commander may have disappeared since the ids were sorted, so the record is fetched
        // afresh by id; if it is gone, the fill ends here.
        MSG_RESP_COMMANDERBASEINFO_TEMP* record = commanders()->GetBaseInfoById(item->getID64());
        if (!record) {
            engine::Log::print("FleetChooseCommander::onAsynLoadCommander() commander %lld is gone",
                               item->getID64());
            unschedule(ENGINE_TIMER(FleetChooseCommander::onAsynLoadCommander));
            return;
        }
        ChooseCommanderItem* cell = createItem(*record);
        if (!cell) {
            unschedule(ENGINE_TIMER(FleetChooseCommander::onAsynLoadCommander));
            return;
        }
        m_list->addButton(cell, true, nullptr, nullptr, -1);
        cell->setIndex(m_nextIndex++);
        cell->updatePos();
        return;
    }
    if (m_nextIndex < m_commanderCount + m_emptyCount) {
        if (!addEmptyCell()) unschedule(ENGINE_TIMER(FleetChooseCommander::onAsynLoadCommander));
        return;
    }
    unschedule(ENGINE_TIMER(FleetChooseCommander::onAsynLoadCommander));
    completeLoad();
}

void FleetChooseCommander::doSynchLoadCommanderList() {
    if (!m_list) return;
    m_list->removeAllButton();
    m_commanderCount = 0;
    m_nextIndex = 0;
    m_emptyCount = 0;

    SortWithMultiKeyHelper* sorter = makeSorter(m_order);
    for (const auto& entry : commanders()->GetCommanderAllBaseInfo()) {
        if (!isAcceptCommander(entry.second)) continue;
        // The cells themselves are the sort objects here, so they are built before sorting and
        // cast back when the result is read.
        if (ChooseCommanderItem* cell = createItem(entry.second)) sorter->putSortObject(cell);
    }
    sorter->doSort();
    std::vector<MultiKeySortObject*> sorted;
    sorter->getSortResult(sorted);
    for (MultiKeySortObject* object : sorted) {
        auto* cell = dynamic_cast<ChooseCommanderItem*>(object);
        if (!cell) continue;
        m_list->addButton(cell, true, nullptr, nullptr, -1);
        cell->setIndex(m_nextIndex++);
        cell->updatePos();
    }
    sorter->release();
    // Taken from the list before any empty cell is added, so the number shown counts commanders
    // only.
    m_commanderCount = m_list->count();
    setNumber(m_commanderCount);

    const int c = columns();
    const int r = getRowCount(m_list->getDimension());
    const int full = m_commanderCount / c;
    // Tops the grid up to r * c cells: 5 commanders in 3 rows of 4 run i from 5 to 11 and add 7.
    // When the commanders alone fill the visible rows, no empty cell is added.
    if (full < r) {
        for (int i = m_list->count(); i < r * c; ++i) {
            if (!addEmptyCell()) break;
            ++m_emptyCount;
        }
    }
    completeLoad();
}

// ---- count, order ------------------------------------------------------------------------------

void FleetChooseCommander::setNumber(int count) {
    // Fills the format cached from the label in initLayout with the count and the commander
    // capacity; a hidden or missing label is skipped.
    if (!m_countLabel || !m_countLabel->isVisible()) return;
    UpdateLabelFormat(m_countLabel, count, commanders()->getCurPlayerComanderCapcity());
}

void FleetChooseCommander::updateSorTipLabel() {
    if (!m_tipLabel) return;
    m_tipLabel->setString(
        ZurEvadi::stringWithFormat(text("CommanderListPage_10"), text(kOrderNames[m_order])));
}

void FleetChooseCommander::updateListSort() {
    if (!m_list || m_list->count() == 0) return;
    SortWithMultiKeyHelper* sorter = makeSorter(m_order);
    // Reorders the existing cells without rebuilding any. Empty cells are ChooseCommanderItem
    // objects as well, so they go through the same sort.
    for (SScale9Button* row : m_list->getButtons())
        if (auto* cell = dynamic_cast<ChooseCommanderItem*>(row)) sorter->putSortObject(cell);
    sorter->doSort();
    std::vector<MultiKeySortObject*> sorted;
    sorter->getSortResult(sorted);
    int index = 0;
    for (MultiKeySortObject* object : sorted) {
        auto* cell = dynamic_cast<ChooseCommanderItem*>(object);
        if (!cell) continue;
        // The position follows from the index, so updatePos has to come after setIndex.
        cell->setIndex(index++);
        cell->updatePos();
    }
    sorter->release();
}

// ---- taps --------------------------------------------------------------------------------------------

void FleetChooseCommander::onItemClicked(engine::Node* node, void*) {
    auto* cell = dynamic_cast<ChooseCommanderItem*>(node);
    if (!cell) return;
    // The fleet limit applies only when a new fleet would be made: with 10 fleets and a capacity
    // of 10 the tap shows a message. Replacing a commander adds no fleet, so modify mode skips the
    // check.
    if (!m_modifyMode && ships()->getOwnerAllShipTeamNum() >= ships()->getShipteamCapacity()) {
        Alert::getInstance()->show(text("FleetListPage_6"), kToastSeconds);
        return;
    }
    if (m_modifyMode) {
        // Read before going back, because hiding this page removes its cells, the tapped one
        // included.
        const long long commander = cell->getCommanderID();
        MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
        hud->changeBackDialog();
        // The edit page is the current dialog only after changeBackDialog. Its own fleet id is
        // read and handed back with the new commander, so the edit stays on the same fleet.
        if (auto* edit = dynamic_cast<FleetModifyPage*>(hud->getCurrentDialog())) {
            const long long fleet = edit->getFleetID();
            edit->setShipTeamEidtType(ApronPanel::kEditOwnFleet);
            edit->setCommanderID(commander, fleet);
        }
        return;
    }
    // A fleet id of -1 stands for a fleet that does not exist yet.
    ForceUI_ShowFleetModifyPage(cell->getCommanderID(), -1, ApronPanel::kEditOwnFleet, true, 0);
}

void FleetChooseCommander::onFirstKeyValueChanged(engine::Node* sender, void*) {
    if (!sender) return;
    // Cycles 0, 1, 2 and back to 0; the tip and the cells then follow the new order.
    m_order = m_order + 1 > 2 ? 0 : m_order + 1;
    updateSorTipLabel();
    updateListSort();
}

void FleetChooseCommander::onGotoDrawCommander(engine::Node*, void*) {
    // Reached by tapping an empty cell, which addEmptyCell connects to this handler.
    ForceUI_ShowRecruitePage(false, 0, true);
}

engine::Node* FleetChooseCommanderFactory::createControl(int priority, AttributeMap&) {
    return FleetChooseCommander::create(priority);
}
