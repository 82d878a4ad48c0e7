/*
 * Builds a cell for each visible card in the table and shows those that pass the current filter in
 * a list. doAsynLoadCommanderList() creates the cells and totals the counts, then a timer places
 * them through onAsynLoadCommander(); updateListSort() instead refills the list at once from the
 * cells already in m_cells. Both paths end in restoreState(), which scrolls back to the offset
 * saved by onExit(). Taps and the neighbour lookups work on the list, so they follow the filter,
 * while a creation reply searches m_cells and so reaches filtered-out cards too.
 */
#include "UI/ForceUI/CommanderIllustrations.h"

#include <string>

#include "Common/Controls/CMButton.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ForceUI/CommanderIllustrationAttrib.h"
#include "UI/ForceUI/CommanderInfoItem.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/ObjectArray.h"

namespace {

const char kCreatedId[] = "1501";
// The reply: head, then a summary; through the card type at byte 67.
constexpr int kCreateReplyNeed = 68;
// Indexed by m_filter, so the number of entries has to match kFilterCount, which is 5.
const char* const kTipKeys[] = {"CommanderIllustrations_0", "CommanderText117", "CommanderText118",
                                "CommanderText119", "CommanderText120"};

CommanderInfoItem* cellAt(engine::ObjectArray* cells, size_t i) {
    return dynamic_cast<CommanderInfoItem*>(cells->at(i));
}

// Low byte first, signed: the bytes 0x2C 0x01 give 300, and 0xFF 0xFF give -1.
int16_t read16(const unsigned char* p) {
    return static_cast<int16_t>(p[0] | (p[1] << 8));
}

}  // namespace

CommanderIllustrations::CommanderIllustrations(int priority) : SFileNode(kLayout, priority) {}

CommanderIllustrations::~CommanderIllustrations() {
    // onExit() clears the flag, so this covers an object destroyed while it is still observing.
    if (m_observing) engine::Notifier::get().removeAllObservers(this);
    if (m_cells) m_cells->release();
}

CommanderIllustrations* CommanderIllustrations::create(int priority) {
    CommanderIllustrations* codex = new CommanderIllustrations(priority);
    if (!codex->init()) {
        codex->release();
        return nullptr;
    }
    codex->autorelease();
    return codex;
}

bool CommanderIllustrations::initLayout() {
    if (!SFileNode::initLayout()) return false;
    // Created once even if the layout is built again. The retain is paired with the release in the
    // destructor.
    if (!m_cells) {
        m_cells = engine::ObjectArray::create();
        m_cells->retain();
    }
    FindControl(&m_countLabel, "8");
    FindControl(&m_filterButton, "9/1");
    FindControl(&m_filterTip, "9/2");
    FindControl(&m_list, "11");
    if (m_countLabel) CacheLabelFormat(m_countLabel);
    if (m_filterButton)
        m_filterButton->setTapFunc(this, ENGINE_CALLND(CommanderIllustrations::onFirstKeyValueChanged));
    if (m_list) m_list->setCallback(this, ENGINE_CALLND(CommanderIllustrations::onItemClicked));
    return true;
}

void CommanderIllustrations::updateData() {
    updateSorTipLabel();
    // Once loaded, a refresh refilters the existing cells. Before that, or without a list, it goes
    // to the loader, which does nothing when the list is missing.
    if (m_loaded && m_list)
        updateListSort();
    else
        loadCommanderList();
}

void CommanderIllustrations::onEnter() {
    SFileNode::onEnter();
    engine::Notifier& centre = engine::Notifier::get();
    // Removing first keeps a repeated onEnter() from registering twice, which would handle one
    // reply two times.
    centre.removeObserver(this, kCreatedId);
    centre.addObserver(this, ENGINE_NOTIFY(CommanderIllustrations::onRespCreateCommander), kCreatedId);
    m_observing = true;
}

void CommanderIllustrations::onExit() {
    // A fill cut short here is completed by the next updateData(): m_loaded is already true, so
    // updateListSort() places the remaining cells in one go.
    unschedule(ENGINE_TIMER(CommanderIllustrations::onAsynLoadCommander));
    engine::Notifier::get().removeObserver(this, kCreatedId);
    m_observing = false;
    if (m_loaded && m_list) {
        m_restorePending = true;
        // Stored with its sign turned, in the form that restoreState() hands to scrollTo().
        m_savedOffset = -m_list->getRealPoint();
    }
    SFileNode::onExit();
}

// ---- filter ---------------------------------------------------------------------------------

int CommanderIllustrations::getAccepyType() const {
    // Filter 0 accepts all types, and filters 1 to 4 select types 2 to 5, so filter 3 shows type
    // 4. Type 1 has no filter of its own and appears only under filter 0.
    return m_filter >= 1 && m_filter < kFilterCount ? m_filter + 1 : 0;
}

bool CommanderIllustrations::accepts(int cardType) const {
    const int type = getAccepyType();
    return type == 0 || cardType == type;
}

void CommanderIllustrations::setDefaultOrder(int filter) {
    // An out-of-range filter falls back to 0, which keeps m_filter a valid index into kTipKeys.
    // Unlike a tap on the filter button, this rebuilds the cells.
    m_filter = filter >= 0 && filter < kFilterCount ? filter : 0;
    updateSorTipLabel();
    loadCommanderList();
}

void CommanderIllustrations::updateSorTipLabel() {
    if (m_filterTip) m_filterTip->setString(CCLocalizedString(kTipKeys[m_filter], kTipKeys[m_filter], false));
}

void CommanderIllustrations::onFirstKeyValueChanged(engine::Node* sender, void*) {
    if (!sender) return;
    // Steps through 0 to 4 and wraps: (4 + 1) % 5 is 0.
    m_filter = (m_filter + 1) % kFilterCount;
    updateSorTipLabel();
    updateListSort();
}

void CommanderIllustrations::setNumber(int owned, int shown) {
    if (!m_countLabel || !m_countLabel->isVisible()) return;
    UpdateLabelFormat(m_countLabel, owned, shown);
}

int CommanderIllustrations::getCount() const {
    return m_list ? m_list->count() : 0;
}

// ---- building -----------------------------------------------------------------------------------

void CommanderIllustrations::loadCommanderList() {
    doAsynLoadCommanderList();
}

CommanderInfoItem* CommanderIllustrations::prepared(CommanderInfoItem* cell) {
    if (!cell) return nullptr;
    // Cells start hidden and are shown by placeCell() once they have a position; otherwise they
    // could appear before they are laid out.
    cell->setVisible(false);
    // The list's size has to reach the cell before placeCell() calls updatePos(), which works out
    // the columns from it.
    if (m_list) cell->setListInfo(m_list->getDimension(), m_list->getDirectory() == 0, true);
    cell->setCardLv(-1);
    cell->setShowShipIcon(false);
    cell->setShipTeampFlag(false);
    cell->setAudioEffect(-1);
    return cell;
}

CommanderInfoItem* CommanderIllustrations::createCommander(const MSG_RESP_COMMANDERBASEINFO_TEMP* summary) {
    if (!summary) return nullptr;
    return prepared(
        CommanderInfoItem::createIllustrationGot(summary->commanderId, summary->cardType, summary->cardId));
}

CommanderInfoItem* CommanderIllustrations::createCommander(int cardId) {
    return prepared(CommanderInfoItem::createIllustration(cardId));
}

void CommanderIllustrations::doAsynLoadCommanderList() {
    if (!m_list || !m_cells) return;
    // A fill still running from an earlier load must stop before its cells and counters are reset
    // under it.
    unschedule(ENGINE_TIMER(CommanderIllustrations::onAsynLoadCommander));
    // Set before any cell is placed, so a refresh during the fill goes to updateListSort() and
    // does not start the build over.
    m_loaded = true;
    m_cells->removeAll();
    m_list->removeAllButton();
    m_shownCount = 0;
    m_ownedCount = 0;
    m_placedCount = 0;
    m_nextCell = 0;
    CCommanderCtrl* ctrl = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
    for (const auto& entry :
         SourceCtrl::shareSourceCtrl()->GetAllSecondProperty(StaticTableSlot::Commander, 0)) {
        if (!entry.second) continue;
        const PropertyMap& row = *entry.second;
        auto hide = row.find("Hide");
        if (hide != row.end() && hide->second == "1") continue;
        const int cardId = entry.first;
        CommanderInfoItem* cell = nullptr;
        // An owned card gets a cell carrying its commander id; otherwise the cell has commander id
        // -1, the mark that the counts, taps and neighbour lookups test for.
        if (const MSG_RESP_COMMANDERBASEINFO_TEMP* owned = ctrl->GetBaseInfoBySkillId(cardId))
            cell = createCommander(owned);
        else
            cell = createCommander(cardId);
        if (!cell) continue;
        m_cells->add(cell);
        // Cells of all types are kept, but only accepted ones are counted. Counting now lets the
        // label show its final numbers before the fill starts, and gives the fill its stopping
        // point.
        if (accepts(cell->getType())) {
            ++m_shownCount;
            if (cell->getCommanderID() != -1) ++m_ownedCount;
        }
    }
    setNumber(m_ownedCount, m_shownCount);
    schedule(ENGINE_TIMER(CommanderIllustrations::onAsynLoadCommander), 0.f);
}

void CommanderIllustrations::placeCell(CommanderInfoItem* cell) {
    m_list->addButton(cell, true);
    // The index has to be set before updatePos(), which derives row and column from it. It is the
    // count of cells placed so far, so the first cell gets 0 and hidden types leave no holes in
    // the grid.
    cell->setIndex(m_placedCount);
    cell->updatePos();
    cell->setVisible(true);
    ++m_placedCount;
}

void CommanderIllustrations::onAsynLoadCommander(float) {
    if (!m_list || !m_cells) {
        unschedule(ENGINE_TIMER(CommanderIllustrations::onAsynLoadCommander));
        return;
    }
    // Refused cells are passed over within the same frame. With types 2, 1, 2 and type 2 accepted,
    // the first tick places cell 0, the second skips cell 1 and places cell 2, and the fill ends
    // with two placed.
    while (m_placedCount < m_shownCount && m_nextCell < m_cells->count()) {
        CommanderInfoItem* cell = cellAt(m_cells, m_nextCell++);
        if (!cell) continue;
        if (!accepts(cell->getType())) {
            cell->setVisible(false);
            continue;
        }
        placeCell(cell);
        break;  // one cell per frame
    }
    // Either condition ends the fill, so a filter that matches no card stops at the first tick.
    // The scroll offset is restored only now, when the list has its full length.
    if (m_placedCount >= m_shownCount || m_nextCell >= m_cells->count()) {
        unschedule(ENGINE_TIMER(CommanderIllustrations::onAsynLoadCommander));
        restoreState();
    }
}

void CommanderIllustrations::doSynchLoadCommanderList() {
    doAsynLoadCommanderList();
    // The build has just scheduled the gradual fill; it is cancelled because updateListSort()
    // places the cells immediately.
    unschedule(ENGINE_TIMER(CommanderIllustrations::onAsynLoadCommander));
    updateListSort();
}

void CommanderIllustrations::updateListSort() {
    if (!m_list || !m_cells) return;
    // Stops a gradual fill that is under way, for instance when the filter is tapped early;
    // otherwise it would go on adding cells to the refilled list.
    unschedule(ENGINE_TIMER(CommanderIllustrations::onAsynLoadCommander));
    m_list->removeAllButton();
    m_shownCount = 0;
    m_ownedCount = 0;
    m_placedCount = 0;
    // Puts the fill cursor at the end, as this pass handles all cells itself.
    m_nextCell = m_cells->count();
    for (size_t i = 0; i < m_cells->count(); ++i) {
        CommanderInfoItem* cell = cellAt(m_cells, i);
        if (!cell || !accepts(cell->getType())) continue;
        ++m_shownCount;
        if (cell->getCommanderID() != -1) ++m_ownedCount;
        placeCell(cell);
    }
    setNumber(m_ownedCount, m_shownCount);
    restoreState();
}

void CommanderIllustrations::restoreState() {
    // kNoOffset marks that nothing is saved, and the comparison allows for float error. Any other
    // value requests a restore, which stays pending while the list is empty and is used up by one
    // scroll.
    if (m_savedOffset - kNoOffset > 0.001f || kNoOffset - m_savedOffset > 0.001f) m_restorePending = true;
    if (m_restorePending && m_list && m_list->count() > 0) {
        m_restorePending = false;
        m_list->scrollTo(m_savedOffset, false, false);
        m_savedOffset = kNoOffset;
    }
}

// ---- taps and replies ------------------------------------------------------------------------------

void CommanderIllustrations::onItemClicked(engine::Node* sender, void*) {
    auto* cell = dynamic_cast<CommanderInfoItem*>(sender);
    if (!cell) return;
    // The commander id is tried first because an owned cell carries a card id as well. A cell with
    // neither id opens nothing.
    if (cell->getCommanderID() != -1)
        CommanderIllustrationAttrib_ShowWithCommanderID(cell->getCommanderID(), this);
    else if (cell->getSkillID() != -1)
        CommanderIllustrationAttrib_ShowWithSkillID(cell->getSkillID(), this);
}

void CommanderIllustrations::onRespCreateCommander(engine::Object* object) {
    if (!m_cells) return;
    auto* message = dynamic_cast<SMessage*>(object);
    if (!message) return;
    const auto* data = reinterpret_cast<const unsigned char*>(message->getMsgData());
    // The highest byte read below is 67, hence the need of 68. A negative result drops the message
    // before any field is read.
    if (CModuleBase::RecordLength("CommanderIllustrations::onRespCreateCommander", data,
                                  message->GetMsgLength(), kCreateReplyNeed) < 0)
        return;
    long long commanderId = 0;
    // The number is stored low byte first, so the loop starts at the top byte: 0x2C 0x01 followed
    // by six zeros gives 1, then 1 * 256 + 44 = 300.
    for (int i = 7; i >= 0; --i) commanderId = (commanderId << 8) | data[44 + i];
    int32_t state = 0;
    for (int i = 3; i >= 0; --i)
        state = static_cast<int32_t>((static_cast<uint32_t>(state) << 8) | data[60 + i]);
    const int cardId = read16(data + 64);
    const int level = static_cast<int8_t>(data[66]);
    const int cardType = static_cast<int8_t>(data[67]);
    for (size_t i = 0; i < m_cells->count(); ++i) {
        CommanderInfoItem* cell = cellAt(m_cells, i);
        if (!cell || cell->getSkillID() != cardId) continue;
        // The cell is changed in place and keeps its position in the list. Its kind becomes the
        // owned one, and the null name is stored as an empty string.
        cell->initWithAttributes(commanderId, nullptr, state, level, cardType, 0, cardId);
        cell->setDataDirty(true);
        if (accepts(cardType)) {
            ++m_ownedCount;
            // The shown count is left alone, as no cell is added to the list; only the owned count
            // grows.
            setNumber(m_ownedCount, m_shownCount);
        }
        return;
    }
}

// ---- neighbours ----------------------------------------------------------------------------------------

long long CommanderIllustrations::getPreviousCommanderId(int cardId, bool& isCommander) {
    // Looks at the rows now in the list, so the result follows the filter. With cards 10, 11 and
    // 12, where 11 is owned as commander 900, the row before 12 gives 900 with isCommander true,
    // and the row before 11 gives 10 with false. -1 means no neighbour.
    if (!m_list) return -1;
    const std::vector<SScale9Button*>& rows = m_list->getButtons();
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* cell = dynamic_cast<CommanderInfoItem*>(rows[i]);
        if (!cell || cell->getSkillID() != cardId) continue;
        if (i == 0) {
            isCommander = false;
            return -1;
        }
        auto* before = dynamic_cast<CommanderInfoItem*>(rows[i - 1]);
        if (!before) return -1;
        isCommander = before->getCommanderID() != -1;
        return isCommander ? before->getCommanderID() : before->getSkillID();
    }
    return -1;
}

long long CommanderIllustrations::getNextCommanderId(int cardId, bool& isCommander) {
    if (!m_list) return -1;
    const std::vector<SScale9Button*>& rows = m_list->getButtons();
    // The last row is left out because nothing follows it, so it ends in -1. Writing i + 1 < size
    // also avoids the unsigned wrap that size() - 1 would have on an empty list.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        auto* cell = dynamic_cast<CommanderInfoItem*>(rows[i]);
        if (!cell || cell->getSkillID() != cardId) continue;
        auto* after = dynamic_cast<CommanderInfoItem*>(rows[i + 1]);
        if (!after) return -1;
        isCommander = after->getCommanderID() != -1;
        return isCommander ? after->getCommanderID() : after->getSkillID();
    }
    return -1;
}

engine::Node* CommanderIllustrationsFactory::createControl(int priority, AttributeMap&) {
    return CommanderIllustrations::create(priority);
}

CUSTOM_CONTROL_REGISTRAR(CommanderIllustrations, CommanderIllustrationsFactory)
