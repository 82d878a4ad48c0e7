/*
 * Fills a dialog with the player's commanders as a sorted grid and routes clicks on its cells by
 * mode: browsing, gems or levelling up. The first fill sorts light items and builds one cell per
 * timer tick; later fills rebuild the whole grid in one go, and both pad it with empty cells that
 * lead to recruiting. m_nextIndex is the shared counter of grid places, and m_commanderCount marks
 * where the commanders end. Set the mode before the order, because setting the order starts the
 * load. loadCommanderFragmentList appends fragment cells after a spacer.
 */
#include "UI/ForceUI/CommanderListPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/ForceUI/CommanderFramgtScrItem.h"
#include "UI/ForceUI/CommanderInfoItem.h"
#include "UI/ForceUI/CommanderSpacerItem.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/ForceUI/SortWithMultiKeyHelper.h"
#include "UI/ForceUI/StandardSortItem.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/ObjectArray.h"
#include "engine/Sprite.h"

namespace {

// Notification names: this one reaches onCommanderRemoved, the next one onRespCreateCommander.
// Both are observed between onEnter and onExit.
const char kRemovedId[] = "1505";
const char kCreatedId[] = "1501";
const engine::Color3B kWhite{255, 255, 255};

const char* text(const char* key) {
    return CCLocalizedString(key, key, false);
}

CCommanderCtrl* commanders() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
}

SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// An empty name leaves the sprite's current frame in place, as does a missing sprite.
void setFrame(engine::Sprite* sprite, const std::string& name) {
    if (sprite && !name.empty()) sprite->setDisplayFrame(ZurEvadi::createIconSprite(name));
}

// Indexed by the sort order 0 to 2, like kPriorities below, so the two tables must change
// together. Order 1, for example, shows the second tip and sorts by card level first, then card
// type.
const char* const kTipKeys[] = {"CommanderListPage_6", "CommanderListPage_7", "CommanderListPage_8"};

// Logical keys 1st to 4th of each order.
const SortWithMultiKeyHelper::EKeySortPriority kPriorities[3][4] = {
    {SortWithMultiKeyHelper::kKey1, SortWithMultiKeyHelper::kKey2, SortWithMultiKeyHelper::kKey3,
     SortWithMultiKeyHelper::kKey4},
    {SortWithMultiKeyHelper::kKey2, SortWithMultiKeyHelper::kKey3, SortWithMultiKeyHelper::kKey1,
     SortWithMultiKeyHelper::kKey4},
    {SortWithMultiKeyHelper::kKey3, SortWithMultiKeyHelper::kKey2, SortWithMultiKeyHelper::kKey1,
     SortWithMultiKeyHelper::kKey4},
};

// Splits a comma list into numbers and drops empty pieces: "3,,5" gives 3 and 5, "7," gives 7, and
// an empty string gives no IDs.
std::vector<int> splitIds(const std::string& list) {
    std::vector<int> ids;
    size_t start = 0;
    // The test allows start to equal the size, so a trailing comma leads to one more pass with an
    // empty piece; substr accepts that position.
    while (start <= list.size()) {
        const size_t comma = list.find(',', start);
        const std::string piece =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!piece.empty()) ids.push_back(BaseXMLReader::readInt(piece.c_str()));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

}  // namespace

CommanderListPage::CommanderListPage() : SDialogBase(kLayout, kPriority) {}

CommanderListPage::~CommanderListPage() {
    // Covers a page destroyed while still registered; onExit clears the flag after removing both
    // observers.
    if (m_observing) engine::Notifier::get().removeAllObservers(this);
    // Pairs with the retain in afterInit.
    if (m_sortItems) m_sortItems->release();
}

void CommanderListPage::afterInit() {
    FindControl(&m_titleBar, "1");
    FindControl(&m_countLabel, "8");
    FindControl(&m_sortButton, "9/1");
    FindControl(&m_sortTip, "9/2");
    FindControl(&m_list, "11");
    m_fragmentLayer = FindControl("12");
    // The label's format has to be cached before setNumber fills in the count and the capacity
    // through UpdateLabelFormat.
    if (m_countLabel) CacheLabelFormat(m_countLabel);
    if (m_titleBar) {
        m_titleBar->setCloseCallBack(this, ENGINE_CALLND(SDialogBase::onDialogClose));
        m_titleBar->setBackCallBack(this, ENGINE_CALLND(SDialogBase::onDialogReturn));
    }
    if (m_sortButton)
        m_sortButton->setTapFunc(this, ENGINE_CALLND(CommanderListPage::onFirstKeyValueChanged));
    // The fragment layer has three ways to close: a touch outside, the popup closing itself and
    // the close button. All three end in the same handler, which hides the layer, so the controls
    // are reused for the next cell.
    if (m_fragmentLayer) {
        PopupLayer* outside = nullptr;
        if (FindControl(&outside, "0", m_fragmentLayer))
            outside->setTouchOutFunc(this,
                                     ENGINE_CALLND(CommanderListPage::onCloseCommanderFragmentInfoLayer));
        if (FindControl(&m_fragmentPopup, "1", m_fragmentLayer)) {
            // The frame closes itself on a touch outside the window: the layer goes with it.
            m_fragmentPopup->setDestroyFun(
                this, ENGINE_CALLND(CommanderListPage::onCloseCommanderFragmentInfoLayer), 0.f);
            FindControl(&m_fragmentFrame, "2/2", m_fragmentPopup);
            FindControl(&m_fragmentPhoto, "2/3", m_fragmentPopup);
            FindControl(&m_fragmentCount, "2/4", m_fragmentPopup);
            if (FindControl(&m_sourceList, "2/5", m_fragmentPopup))
                m_sourceList->setCallback(this, ENGINE_CALLND(CommanderListPage::onGotoInstance));
            CMButton* close = nullptr;
            if (FindControl(&close, "2/6", m_fragmentPopup))
                close->setTapFunc(this, ENGINE_CALLND(CommanderListPage::onCloseCommanderFragmentInfoLayer));
        }
        m_fragmentLayer->setVisible(false);
    }
    // The array outlives this call because the timed fill reads it tick by tick. The test keeps a
    // second afterInit from replacing a retained array.
    if (!m_sortItems) {
        m_sortItems = engine::ObjectArray::create();
        m_sortItems->retain();
    }
}

void CommanderListPage::onEnter() {
    SDialogBase::onEnter();
    engine::Notifier& centre = engine::Notifier::get();
    // Removing before adding keeps a repeated onEnter from registering the same handler twice,
    // which would rebuild the list twice per notification.
    centre.removeObserver(this, kRemovedId);
    centre.removeObserver(this, kCreatedId);
    centre.addObserver(this, ENGINE_NOTIFY(CommanderListPage::onCommanderRemoved), kRemovedId);
    centre.addObserver(this, ENGINE_NOTIFY(CommanderListPage::onRespCreateCommander), kCreatedId);
    m_observing = true;
    // On the first entry nothing is loaded yet and setDefaultOrder starts the fill. On a return
    // the cells are rebuilt from current data at the old scroll position.
    if (m_loaded && m_list) {
        rememberOffset();
        loadList();
    }
}

void CommanderListPage::onExit() {
    m_dataDirty = false;
    // A timed fill may be cut off halfway here. As m_loaded was set when that fill began, the next
    // onEnter rebuilds the whole list synchronously.
    unschedule(ENGINE_TIMER(CommanderListPage::onAsynLoadCommander));
    engine::Notifier& centre = engine::Notifier::get();
    centre.removeObserver(this, kRemovedId);
    centre.removeObserver(this, kCreatedId);
    m_observing = false;
    SDialogBase::onExit();
}

void CommanderListPage::clearCacheData() {
    // The next loadList then takes the timed path again, and until then onEnter does not refresh
    // the list.
    m_loaded = false;
}

// ---- set-up -------------------------------------------------------------------------------------

void CommanderListPage::setCommanderOperatorType(EOPType type) {
    // The mode decides which commanders pass isAcceptCommander and what a click opens, but setting
    // it does not reload the list.
    m_opType = type;
    if (!m_titleBar) return;
    static const char* const kTitles[] = {"NewText7", "NewText8", "NewText9"};
    // The type is used directly as the array index, so the three modes have to keep values from 0
    // to 2.
    if (type >= kOPBrowse && type <= kOPLevelUp) m_titleBar->setMiddleText(text(kTitles[type]));
    // setNumber skips a hidden label, so this also decides whether the count is worked out at all.
    // Set the mode before loading, or the first count may be missed.
    show(m_countLabel, type == kOPBrowse);
}

// Starts a load as well as storing the order. A value outside 0 to 2 is kept as given, but the tip
// and the sorter treat it as 0.
void CommanderListPage::setDefaultOrder(int order) {
    m_order = order;
    updateSorTipLabel();
    loadList();
}

void CommanderListPage::loadList() {
    requestCommanderList();
}

void CommanderListPage::requestCommanderList() {
    // No request is sent: the receive handler is called directly and works from the data the
    // commander controller already holds.
    onRecvCommanderList(nullptr);
}

void CommanderListPage::onRecvCommanderList(engine::Object*) {
    // Only the first fill is spread over ticks. A reload during that fill takes the synchronous
    // path, which stops the timer and starts over with an empty list.
    if (m_loaded)
        doSynchLoadCommanderList();
    else
        doAsynLoadCommanderList();
}

// Decides by mode whether a commander is listed. An entry with card ID -1 is refused in every
// mode, and an unknown mode accepts nothing.
bool CommanderListPage::isAcceptCommander(const MSG_RESP_COMMANDERBASEINFO_TEMP& summary) {
    if (summary.cardId == -1) return false;
    switch (m_opType) {
        case kOPBrowse:
            return true;
        case kOPGem:
            return summary.state <= 2;
        case kOPLevelUp:
            // Levelling up needs a card type of at least 2 and a card level of at most 7: type 2
            // at level 7 passes, type 2 at level 8 does not.
            if (summary.cardType < 2 || summary.cardLevel > 7) return false;
            // The test has a side effect: each accepted commander triggers an info update request,
            // so every fill in this mode repeats them.
            commanders()->requestUpdateCommmanderInfo(summary.commanderId, false);
            return true;
        default:
            return false;
    }
}

// Returns pointers to the controller's own entries, not copies. Use them within the same call; the
// timed fill stores commander IDs instead and looks them up again on each tick.
std::vector<MSG_RESP_COMMANDERBASEINFO_TEMP*> CommanderListPage::listedCommanders() {
    std::vector<MSG_RESP_COMMANDERBASEINFO_TEMP*> listed;
    for (auto& entry : commanders()->GetCommanderAllBaseInfo()) {
        MSG_RESP_COMMANDERBASEINFO_TEMP& summary = entry.second;
        if (summary.value32 == -1 && isAcceptCommander(summary)) listed.push_back(&summary);
    }
    return listed;
}

// Both fills and updateListSort take their sorter settings from here, so re-sorting existing cells
// follows the same rules as a fresh load. The sort is descending: with order 1, a card of level 5
// comes before one of level 3.
void CommanderListPage::setUpSorter(SortWithMultiKeyHelper& sorter) const {
    const int order = m_order >= 0 && m_order <= 2 ? m_order : 0;
    sorter.setKeySortMode(SortWithMultiKeyHelper::kKeySortMode2);
    sorter.setAscending(false);
    sorter.setKeyPriority(kPriorities[order][0], kPriorities[order][1], kPriorities[order][2],
                          kPriorities[order][3]);
}

// ---- fills ---------------------------------------------------------------------------------------

void CommanderListPage::doAsynLoadCommanderList() {
    // Sorts light stand-alone items first, so the cells can be created one by one already in their
    // final order and no cell has to move later.
    if (!m_list) return;
    unschedule(ENGINE_TIMER(CommanderListPage::onAsynLoadCommander));
    // Set at the start and not at the end, so any reload that comes in while the timer is running
    // goes to the synchronous fill.
    m_loaded = true;
    if (m_sortItems) m_sortItems->removeAll();
    m_list->removeAllButton();
    m_commanderCount = 0;
    m_emptyCount = 0;
    m_nextIndex = 0;

    SortWithMultiKeyHelper sorter;
    setUpSorter(sorter);
    for (MSG_RESP_COMMANDERBASEINFO_TEMP* summary : listedCommanders()) {
        // The argument order matches the cell's sort keys: key 2 is the card level plus one, key 3
        // the card type and key 4 is 0. Keep both in step, or the order changes between a first
        // fill and a later one.
        StandardSortItem* item =
            StandardSortItem::create(summary->level + 1, summary->cardLevel + 1, summary->cardType, 0);
        item->setID64(summary->commanderId);
        sorter.putSortObject(item);
    }
    sorter.doSort();
    std::vector<MultiKeySortObject*> sorted;
    sorter.getSortResult(sorted);
    for (MultiKeySortObject* object : sorted)
        if (auto* item = dynamic_cast<StandardSortItem*>(object)) m_sortItems->add(item);
    m_commanderCount = static_cast<int>(m_sortItems->count());

    const int c = std::max(1, getColumnCount(m_list->getDimensionWidth()));
    const int r = getRowCount(m_list->getDimension(), m_commanderCount);
    // Empty cells needed to complete r rows of c columns. With 7 commanders, c = 3 and r = 4 this
    // is (4 - 2) * 3 - 1 = 5, so 12 places in all.
    if (m_commanderCount == 0)
        m_emptyCount = r * c;
    else
        m_emptyCount = (r - m_commanderCount / c) * c - m_commanderCount % c;
    // The count is known from the sorted items, so the label is right before the first cell
    // appears.
    setNumber(m_commanderCount);
    // Repeats on each tick after the delay until onAsynLoadCommander unschedules itself.
    schedule(ENGINE_TIMER(CommanderListPage::onAsynLoadCommander), 0.f, engine::kRepeatForever, kFillDelay);
}

// Does one step per call: the commanders in sorted order, then the empty cells, then the end of
// the fill. With 7 commanders and 5 empty cells, twelve calls add a cell and the thirteenth stops
// the timer.
void CommanderListPage::onAsynLoadCommander(float) {
    if (!m_list) {
        unschedule(ENGINE_TIMER(CommanderListPage::onAsynLoadCommander));
        return;
    }
    if (m_nextIndex < m_commanderCount && m_sortItems && !m_sortItems->empty()) {
        auto* item = dynamic_cast<StandardSortItem*>(m_sortItems->at(static_cast<size_t>(m_nextIndex)));
        MSG_RESP_COMMANDERBASEINFO_TEMP* summary =
            item ? commanders()->GetBaseInfoById(item->getID64()) : nullptr;
        // The commander may have left the controller's data since the sort, for instance by a
        // dismissal between two ticks.
        if (!summary) {
            engine::Log::print("CommanderListPage::onAsynLoadCommander() commander gone, fill stopped");
            unschedule(ENGINE_TIMER(CommanderListPage::onAsynLoadCommander));
            return;
        }
        if (CommanderInfoItem* cell = createCommander(*summary)) {
            m_list->addButton(cell, true);
            updateItemPos(m_nextIndex, cell);
        }
        ++m_nextIndex;
        return;
    }
    if (m_nextIndex < m_commanderCount + m_emptyCount) {
        addEmptyCell();
        return;
    }
    // The saved scroll position is restored last, once the content has its full height.
    unschedule(ENGINE_TIMER(CommanderListPage::onAsynLoadCommander));
    restoreOffset();
}

// Rebuilds the whole list in one call, sorting the real cells instead of light items. Used for
// every load after the first until clearCacheData is called.
void CommanderListPage::doSynchLoadCommanderList() {
    if (!m_list) return;
    unschedule(ENGINE_TIMER(CommanderListPage::onAsynLoadCommander));
    m_loaded = true;
    m_list->removeAllButton();
    m_commanderCount = 0;
    m_nextIndex = 0;

    SortWithMultiKeyHelper sorter;
    setUpSorter(sorter);
    for (MSG_RESP_COMMANDERBASEINFO_TEMP* summary : listedCommanders())
        if (CommanderInfoItem* cell = createCommander(*summary)) sorter.putSortObject(cell);
    sorter.doSort();
    std::vector<MultiKeySortObject*> sorted;
    sorter.getSortResult(sorted);
    for (MultiKeySortObject* object : sorted) {
        auto* cell = dynamic_cast<CommanderInfoItem*>(object);
        if (!cell) continue;
        m_list->addButton(cell, true);
        updateItemPos(m_nextIndex++, cell);
    }
    // Counts the cells really placed. Commanders whose card has no table row got no cell, so the
    // number listed can be lower than the number accepted.
    m_commanderCount = m_nextIndex;
    // Runs after the count is set, because it pads from that number on, and before the scroll is
    // restored, because the padding adds to the content height.
    fillEmptyItems();
    restoreOffset();
    setNumber(m_commanderCount);
}

// Takes the next grid place and advances m_nextIndex. The caller must have placed all earlier
// cells first. The cell belongs to the list once added, and the returned pointer is for further
// adjustment.
CommanderInfoItem* CommanderListPage::addEmptyCell() {
    CommanderInfoItem* cell = CommanderInfoItem::create();
    if (!cell || !m_list) return nullptr;
    m_list->addButton(cell, true, this, ENGINE_CALLND(CommanderListPage::onGotoDrawCommander));
    // updatePos needs the list's size, its direction and the index, so these are set before it.
    cell->setListInfo(m_list->getDimension(), m_list->getDirectory() == 0, true);
    cell->setIndex(m_nextIndex++);
    cell->updatePos();
    return cell;
}

void CommanderListPage::fillEmptyItems() {
    m_emptyCount = 0;
    if (!m_list) return;
    const int c = std::max(1, getColumnCount(m_list->getDimensionWidth()));
    const int r = getRowCount(m_list->getDimension(), m_commanderCount);
    // Starts at the first free place and walks to the end of row r. With 7 commanders and c = 3
    // that is row 2, column 1; for r = 4 the loop adds 2 + 3 = 5 cells.
    int row = m_commanderCount / c;
    int column = m_commanderCount % c;
    while (row < r) {
        addEmptyCell();
        ++m_emptyCount;
        if (++column >= c) {
            column = 0;
            ++row;
        }
    }
}

void CommanderListPage::updateItemPos(int index, CommanderInfoItem* cell) {
    if (!cell) return;
    // The cell works out its place from its index, so the list info must already be set; both
    // createCommander paths do that when the list exists.
    cell->setIndex(index);
    cell->updatePos();
}

// Whole columns only. A list narrower than one column gives 0, so callers raise the result to at
// least 1 before dividing by it.
int CommanderListPage::getColumnCount(int width) {
    return width / kColumnWidth;
}

int CommanderListPage::getRowCount(const engine::Size2& size, int count) {
    const int c = std::max(1, getColumnCount(static_cast<int>(size.width)));
    // Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows, and 0 cells need none.
    const int needed = (count + c - 1) / c;
    // The width left over by c cells is shared by c + 1 gaps, and one gap plus one cell makes the
    // pitch. The same pitch is then used down the height.
    const float pitch = (size.width - static_cast<float>(c * kCellPitch)) / static_cast<float>(c + 1) +
                        static_cast<float>(kCellPitch);
    const float v = pitch > 0.f ? size.height / pitch : 0.f;
    int rows = static_cast<int>(std::floor(v));
    if (std::ceil(v) - std::floor(v) > 0.3f) rows = static_cast<int>(std::ceil(v));
    // Not less than the rows the cells need, which keeps the number of empty cells from going
    // negative when the list is longer than the view.
    return std::max(rows, needed);
}

// ---- scroll position -------------------------------------------------------------------------------

void CommanderListPage::rememberOffset() {
    if (!m_list) return;
    // Must be taken before the buttons are removed, as clearing the list loses the position.
    // Reloads that should stay in place call this first.
    m_savedOffset = -m_list->getRealPoint();
    m_restorePending = true;
}

void CommanderListPage::restoreOffset() {
    // Works once per rememberOffset. A fill without a remembered position, such as the first one,
    // leaves the scroll alone.
    if (!m_restorePending || !m_list) return;
    m_restorePending = false;
    m_list->scrollTo(m_savedOffset, false, false);
    m_savedOffset = kNoOffset;
}

// ---- cells ---------------------------------------------------------------------------------------------

CommanderInfoItem* CommanderListPage::createCommander(const MSG_RESP_COMMANDERBASEINFO_TEMP& s) {
    CommanderInfoItem* cell = createCommander(s.commanderId, s.cardId, s.level, s.state, s.cardType);
    if (!cell) return nullptr;
    // The cell's second sort key reads this card level, so it has to be set before the cell goes
    // into a sorter.
    cell->setCardLv(s.cardLevel);
    cell->setShowShipIcon(m_opType == kOPBrowse);
    cell->setShipTeampFlag(s.fleetId != -1);
    if (m_opType == kOPBrowse) cell->setAudioEffect(-1);
    return cell;
}

CommanderInfoItem* CommanderListPage::createCommander(long long commanderId, int cardId, int level, int state,
                                                      int cardType) {
    std::string name;
    // A negative card ID means no card: the name comes from the localized text and the table is
    // not consulted. For other IDs a missing table row gives no cell, and callers skip it.
    if (cardId < 0) {
        name = text("CommanderText100");
    } else {
        if (!source()->hasPropertyMap(StaticTableSlot::Commander, 0, cardId)) {
            engine::Log::print("CommanderListPage::createCommander() no card %d", cardId);
            return nullptr;
        }
        name = source()->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Name");
    }
    CommanderInfoItem* cell =
        CommanderInfoItem::create(commanderId, name.c_str(), state, level, cardType, -1, cardId);
    if (!cell) return nullptr;
    // The click handler sits on the cell, so these cells are added to the list without one, unlike
    // the empty cells.
    cell->setItemClickCallback(this, ENGINE_CALLND(CommanderListPage::onClickDetailBnt));
    cell->setStateChangedCallback(this, ENGINE_CALLND(CommanderListPage::onStateChanged));
    if (m_list) cell->setListInfo(m_list->getDimension(), m_list->getDirectory() == 0, true);
    cell->setTag(cardId);
    return cell;
}

// Makes a fragment cell from a bag item and its count. Unlike an owned commander's cell it gets no
// state callback.
CommanderInfoItem* CommanderListPage::createCommander(int propsId, int count) {
    CommanderInfoItem* cell = CommanderInfoItem::create(propsId, count);
    if (!cell) return nullptr;
    cell->setItemClickCallback(this, ENGINE_CALLND(CommanderListPage::onClickDetailBnt));
    if (m_list) cell->setListInfo(m_list->getDimension(), m_list->getDirectory() == 0, true);
    // onConfirmExchangeCommander finds the cell again by this tag.
    cell->setTag(propsId);
    return cell;
}

// ---- sort and count ------------------------------------------------------------------------------------

void CommanderListPage::updateSorTipLabel() {
    if (!m_sortTip) return;
    const int order = m_order >= 0 && m_order <= 2 ? m_order : 0;
    m_sortTip->setString(ZurEvadi::stringWithFormat(text("CommanderListPage_10"), text(kTipKeys[order])));
}

void CommanderListPage::updateListSort() {
    if (!m_list || m_list->count() == 0) return;
    SortWithMultiKeyHelper sorter;
    setUpSorter(sorter);
    const std::vector<SScale9Button*>& rows = m_list->getButtons();
    // Empty and fragment cells come after the commanders and are left out of the sort. The lower
    // bound guards a timed fill still running, when the count is already final but fewer buttons
    // exist.
    const int n = std::min(m_commanderCount, static_cast<int>(rows.size()));
    for (int i = 0; i < n; ++i)
        if (auto* cell = dynamic_cast<CommanderInfoItem*>(rows[static_cast<size_t>(i)]))
            sorter.putSortObject(cell);
    sorter.doSort();
    std::vector<MultiKeySortObject*> sorted;
    sorter.getSortResult(sorted);
    int index = 0;
    // Existing cells are given new indexes and moved; none is created or removed.
    for (MultiKeySortObject* object : sorted)
        updateItemPos(index++, dynamic_cast<CommanderInfoItem*>(object));
}

void CommanderListPage::setNumber(int count) {
    // The label shows in browse mode only, so other modes skip the table lookup of the capacity
    // for the player's level.
    if (!m_countLabel || !m_countLabel->isVisible()) return;
    const int level = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo()->level;
    const int capacity =
        BaseXMLReader::readInt(source()->FindAttribute(StaticTableSlot::Levels, level, "commandernum"));
    UpdateLabelFormat(m_countLabel, count, capacity);
}

// ---- neighbours ------------------------------------------------------------------------------------------

long long CommanderListPage::getPreviousCommanderId(long long id) {
    // Returns -1 when there is no list, the ID is not found, or the cell found is the first.
    if (!m_list) return -1;
    const std::vector<SScale9Button*>& rows = m_list->getButtons();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* cell = dynamic_cast<CommanderInfoItem*>(rows[i]);
        if (!cell || cell->getCommanderID() != id) continue;
        if (i == 0) return -1;
        auto* before = dynamic_cast<CommanderInfoItem*>(rows[i - 1]);
        return before ? before->getCommanderID() : -1;
    }
    return -1;
}

long long CommanderListPage::getNextCommanderId(long long id) {
    if (!m_list) return -1;
    const std::vector<SScale9Button*>& rows = m_list->getButtons();
    // The last button has no successor, so the loop stops before it. Writing i + 1 on the left
    // also holds for an empty list, where size() - 1 would wrap around. An empty cell after the
    // last commander gives its default ID, -1.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        auto* cell = dynamic_cast<CommanderInfoItem*>(rows[i]);
        if (!cell || cell->getCommanderID() != id) continue;
        auto* after = dynamic_cast<CommanderInfoItem*>(rows[i + 1]);
        return after ? after->getCommanderID() : -1;
    }
    return -1;
}

// ---- handlers
// ----------------------------------------------------------------------------------------------

void CommanderListPage::onFirstKeyValueChanged(engine::Node*, void*) {
    // Steps through 0, 1, 2 and back to 0, then re-sorts the cells in place without loading
    // anything.
    m_order = (m_order + 1) % 3;
    updateSorTipLabel();
    updateListSort();
}

void CommanderListPage::onClickDetailBnt(engine::Node* sender, void* data) {
    // The argument points into the cell that was clicked, so it is read here and not kept.
    auto* arg = static_cast<CommanderInfoItem::SClickComanderArg*>(data);
    if (!arg) return;
    if (arg->fromCard) {
        ForceUI_ShowCommandAttribViewer(arg->cardId, arg->cardLevel, arg->name.c_str());
        return;
    }
    // Forgets the item of an earlier exchange question, so a later confirmation cannot refer to
    // it.
    m_exchangePropsId = -1;
    switch (m_opType) {
        case kOPGem:
            ForceUI_ShowGemPage(arg->commanderId);
            break;
        case kOPLevelUp:
            Merge_ShowCommanderLevelUp(arg->commanderId, true);
            break;
        case kOPBrowse: {
            auto* cell = dynamic_cast<CommanderInfoItem*>(sender);
            if (!cell) return;
            // The fragment numbers tell the cells apart in browse mode. Nothing needed means a
            // commander with a detail page; 12 of 30 opens the list of sources; 30 of 30 asks
            // whether to exchange.
            if (cell->getCmndFragmtMaxNum() < 1) {
                ForceUI_ShowCommanderDetail(arg->commanderId, false);
            } else if (cell->getCmndFragmtCurrNum() < cell->getCmndFragmtMaxNum()) {
                showCommanderFragmentInfoLayer(cell);
            } else {
                m_exchangePropsId = cell->getPropsId();
                SCommonMsgBox::getSingleton()->showMsgBox(
                    2, text("SCommonMsgBox_0"),
                    ZurEvadi::stringWithFormat(text("CommanderListPage_18"), cell->getName().c_str()).c_str(),
                    this, ENGINE_CALLND(CommanderListPage::onConfirmExchangeCommander), 1, kWhite,
                    text("CommonMsgBox_Cancel"), text("CommanderListPage_19"), false);
            }
            break;
        }
        default:
            break;
    }
}

void CommanderListPage::onStateChanged(engine::Node*, void*) {
    if (!m_list) return;
    rememberOffset();
    loadList();
}

void CommanderListPage::onGotoDrawCommander(engine::Node*, void*) {
    ForceUI_ShowRecruitePage(false, 0, true);
}

void CommanderListPage::onDissMissAllCommonCommander(engine::Node*, void*) {
    SCommonMsgBox::getSingleton()->showMsgBox(text("CommonMsgBox_Title"), text("CommanderText19"), this,
                                              ENGINE_CALLND(CommanderListPage::onDissComandAccept), 1, kWhite,
                                              "", "");
}

void CommanderListPage::onDissComandAccept(engine::Node*, void* data) {
    const int* code = static_cast<const int*>(data);
    // The box hands over a pointer to its result code, and 0 is the one that confirms. Any other
    // code, or no data, leaves the commanders alone.
    if (!code || *code != 0) return;
    ForceUI_DismissAllCommonCommander();
    setDataDirty(true);
}

void CommanderListPage::onCommanderRemoved(engine::Object*) {
    // Removals reload the list only while the page is marked dirty, as after a mass dismissal;
    // onExit clears the mark.
    if (!m_dataDirty) return;
    rememberOffset();
    loadList();
}

void CommanderListPage::onRespCreateCommander(engine::Object*) {
    // A new commander reloads the list whatever the dirty flag says, keeping the scroll position.
    rememberOffset();
    loadList();
}

// ---- fragment section
// ------------------------------------------------------------------------------------------

void CommanderListPage::onConfirmExchangeCommander(engine::Node*, void* data) {
    const int* code = static_cast<const int*>(data);
    if (!code || *code != 0 || m_exchangePropsId < 0 || !m_list) return;
    // The list may have been rebuilt while the question was open, so the cell is looked up again
    // by tag instead of being remembered by pointer. Without it no request is sent.
    auto* cell = dynamic_cast<CommanderInfoItem*>(m_list->GetButtonByTag(m_exchangePropsId));
    if (!cell) {
        engine::Log::print("CommanderListPage::onConfirmExchangeCommander() props %d no longer listed",
                           m_exchangePropsId);
        return;
    }
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_UNIONBLUEPRINT(m_exchangePropsId, 1,
                                                            cell->getCmndFragmtMaxNum());
}

// Fills the shared popup for one cell and shows it. The source rows are rebuilt each time, so
// nothing of the previous cell's list remains.
void CommanderListPage::showCommanderFragmentInfoLayer(CommanderInfoItem* cell) {
    if (!m_fragmentLayer || !cell) return;
    std::string frame;
    ForceUI_CardTypeFrame(cell->getType(), frame, 2);
    setFrame(m_fragmentFrame, frame);
    setFrame(m_fragmentPhoto, "Small" + cell->getPhoto());
    if (m_fragmentPopup) m_fragmentPopup->setTitle(cell->getName().c_str());
    if (m_fragmentCount)
        m_fragmentCount->setString(
            ZurEvadi::stringWithFormat("%d/%d", cell->getCmndFragmtCurrNum(), cell->getCmndFragmtMaxNum()));
    if (m_sourceList) {
        m_sourceList->removeAllButton();
        // Recruiting heads the list even when the item has no drop entry; a drop list of "101,205"
        // gives three rows.
        std::vector<int> ids(1, CommanderFramgtScrItem::kRecruitSource);
        const std::vector<int> drops =
            splitIds(source()->FindAttribute(StaticTableSlot::PropsDrop, cell->getPropsId(), "InstanceID"));
        ids.insert(ids.end(), drops.begin(), drops.end());
        for (int id : ids) {
            CommanderFramgtScrItem* row = CommanderFramgtScrItem::create(id);
            if (!row) continue;
            row->setListInfo(m_sourceList->getDimension(), m_sourceList->getDirectory() == 0, true);
            m_sourceList->addButton(row, true, nullptr, nullptr, -1);
            // The row has already been added, so its own index is the count minus one.
            row->setIndex(m_sourceList->count() - 1);
            row->updatePos();
        }
    }
    m_fragmentLayer->setVisible(true);
    // The popup can close itself separately from the layer, so both are made visible again.
    if (m_fragmentPopup) m_fragmentPopup->setVisible(true);
}

void CommanderListPage::onGotoInstance(engine::Node* sender, void*) {
    auto* row = dynamic_cast<CommanderFramgtScrItem*>(sender);
    if (!row) return;
    if (row->isDataDirty()) row->updateData();  // a row not drawn yet
    const int id = row->getInstanceId();
    // Recruiting and open instances hide the layer before leaving. A closed instance shows a
    // message and keeps the layer up, so another source can be picked.
    if (id < 0) {
        show(m_fragmentLayer, false);
        ForceUI_ShowRecruitePage(false, 0, true);
    } else if (row->isOpen()) {
        show(m_fragmentLayer, false);
        SBattleSelectUI::show(id, true, true, true);
    } else {
        Alert::getInstance()->show(
            ZurEvadi::stringWithFormat(text("CommanderListPage_21"), row->getInstanceName().c_str()).c_str(),
            kToastSeconds);
    }
}

void CommanderListPage::onCloseCommanderFragmentInfoLayer(engine::Node*, void*) {
    show(m_fragmentLayer, false);
}

// Adds the divider before the fragment cells and returns the vertical offset that these cells need
// to clear it. The item ID serves to build a measuring cell.
int CommanderListPage::addSpacerItem(int propsId) {
    if (!m_list) return 0;
    const std::vector<SScale9Button*>& rows = m_list->getButtons();
    // Read before the spacer is added, because rows refers to the list's own vector and its back
    // would then be the spacer.
    SScale9Button* last = rows.empty() ? nullptr : rows.back();
    CommanderSpacerItem* spacer = CommanderSpacerItem::create(m_list->getDimensionWidth());
    if (!spacer) return 0;
    m_list->addButton(spacer, true);
    spacer->setIndex(m_nextIndex);
    const float spacerHeight = spacer->getContentSize().height;
    // With nothing above it there is no position to measure from, so the offset follows from the
    // spacer alone: a height of 40 gives -46.
    if (!last) return static_cast<int>(-spacerHeight - 6.f);
    const float spacerY = last->getPositionY() - 0.56f * last->getContentSize().height;
    spacer->setPosition(engine::Vec2(spacer->getContentSize().width / 2.f, spacerY));
    float probeY = spacerY;
    float probeHeight = CommanderInfoItem::kFragmentHeight;
    // The probe is not added to the list; it lends its computed position and height. If it cannot
    // be made, the distance below is 0.
    if (CommanderInfoItem* probe = createCommander(propsId, 1)) {
        probe->setIndex(m_nextIndex + 1);
        probe->updatePos();
        probeY = probe->getPositionY();
        probeHeight = probe->getContentSize().height;
    }
    const float h = spacerHeight / 2.f;
    const float q = 0.38f * probeHeight;
    const float d = std::floor(spacerY - probeY);
    float offset;
    // With h = 20 and q = 82.08, a distance of 150 leaves a gap of 130 - 82.08 = 47.92, less 14 is
    // 33.92, returned as 33. A gap of 14 or less is returned without the deduction.
    if (d > h + q) {
        offset = std::floor(d - h) - q;
        if (offset > 14.f) offset -= 14.f;
    } else if (d > q) {
        offset = -(h - (d - q) + 14.f);
    } else if (d > h) {
        offset = -(q - d + h + 14.f);
    } else {
        offset = d;
    }
    return static_cast<int>(offset);
}

// Appends commanders the player can still collect, in two passes: first the fragments in the bag,
// then the remaining table entries with a count of 0. It continues at m_nextIndex, so the
// commander grid has to be complete before it runs.
void CommanderListPage::loadCommanderFragmentList() {
    if (!m_list) return;
    CCommanderCtrl* ctrl = commanders();
    SortWithMultiKeyHelper sorter;
    sorter.setKeySortMode(SortWithMultiKeyHelper::kKeySortMode0);
    sorter.setAscending(true);

    std::vector<int> remembered;
    int lastProps = -1;
    for (const auto& entry : PlayerInfoCtrl::sharePlayerInfoCtrl()->GetPropsInfoCtrl()->GetBagProps()) {
        const Props& props = entry.second;
        const int propsId = entry.first;
        lastProps = propsId;
        // Items with place 1 or without stock are passed over before any table is read.
        if (propsId < 0 || props.place == 1 || props.count1 <= 0) continue;
        // "PackID" is the item group's.
        if (BaseXMLReader::readInt(
                source()->FindFirstAttributeBySecond(StaticTableSlot::Props, propsId, "PackID")) != 1)
            continue;
        const int cardId = BaseXMLReader::readInt(
            source()->FindAttributeBySecond(StaticTableSlot::Props, propsId, "SkillID"));
        // A commander already owned needs no fragment cell; the second pass makes the same test.
        if (ctrl->hasCommanderBySkillID(cardId)) continue;
        // Remembered before the cell is built, so the second pass does not offer the item again
        // even if no cell came out.
        remembered.push_back(propsId);
        if (CommanderInfoItem* cell = createCommander(propsId, props.count1)) sorter.putSortObject(cell);
    }
    sorter.doSort();
    int offset = 0;
    bool spacer = false;
    if (lastProps >= 0) {
        offset = addSpacerItem(lastProps);
        spacer = true;
    }
    // The offset is captured by reference, so the second call sees the value set when the spacer
    // is first added during the second pass.
    auto place = [&](SortWithMultiKeyHelper& from) {
        std::vector<MultiKeySortObject*> sorted;
        from.getSortResult(sorted);
        for (MultiKeySortObject* object : sorted) {
            auto* cell = dynamic_cast<CommanderInfoItem*>(object);
            if (!cell) continue;
            cell->setLayInPropsList(true);
            cell->setOffsetY(offset);
            m_list->addButton(cell, true);
            updateItemPos(m_nextIndex++, cell);
        }
        return sorted.size();
    };
    place(sorter);

    sorter.reset();
    sorter.setAscending(true);
    for (const auto& entry : source()->GetAllSecondProperty(StaticTableSlot::Props, 1)) {
        const int propsId = entry.first;
        if (!entry.second) continue;
        const PropertyMap& row = *entry.second;
        const int cardId = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "SkillID", ""));
        if (ctrl->hasCommanderBySkillID(cardId)) continue;
        const int folded = BaseXMLReader::readInt(BaseXMLReader::GetProps(row, "PropsId", ""));
        // Compares the row's "PropsId" value, not the map key, with the bag items already handled.
        if (std::find(remembered.begin(), remembered.end(), folded) != remembered.end()) continue;
        if (std::string(source()->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Hide")) == "1")
            continue;
        // Reached without a spacer only when the bag pass set none, so the list gets at most one.
        if (!spacer) {
            offset = addSpacerItem(propsId);
            spacer = true;
        }
        if (CommanderInfoItem* cell = createCommander(propsId, 0)) sorter.putSortObject(cell);
    }
    sorter.doSort();
    const size_t second = place(sorter);

    const int c = std::max(1, getColumnCount(m_list->getDimensionWidth()));
    auto addEmpty = [&]() {
        if (CommanderInfoItem* cell = addEmptyCell()) {
            // addEmptyCell has already placed the cell without this offset, so updatePos must run
            // a second time to line it up with the fragment cells.
            cell->setOffsetY(offset);
            cell->setLayInPropsList(true);
            cell->updatePos();
        }
    };
    if (second > 0) {
        // The spacer is a button but takes no column, hence the minus one. With 12 buttons and c =
        // 3, 11 % 3 = 2 and one empty cell completes the row. This counts on the commander rows
        // above being full.
        const int e = (m_list->count() - 1) % c;
        if (e != 0)
            for (int i = 0; i < c - e; ++i) addEmpty();
    } else {
        const int count = m_list->count();
        const int r = getRowCount(m_list->getDimension(), count);
        for (int i = count; i < r * c; ++i) addEmpty();
    }
}
