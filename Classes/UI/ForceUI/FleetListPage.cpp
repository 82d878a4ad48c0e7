/*
 * Fills the player's fleet list with one cell per fleet, those at home first, and pads the grid
 * with create-fleet cells. Showing the page marks its data dirty; updateData then picks a timed
 * fill that adds one cell per timer call, or a rebuild in one go when a load has already started.
 * Both begin with startLoad and share m_cells and m_nextIndex, and a finished load runs
 * completeLoad. Server replies arrive through observers held while the page is visible and find
 * their cell by fleet id. Taps lead to editing, creating or dismissing a fleet, or to its galaxy.
 */
#include "UI/ForceUI/FleetListPage.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/CModuleBase.h"
#include "DataCtrl/ConsortiaRecords.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/MsgHead.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Alliance/SCorpsEnterResourcesUI.h"
#include "UI/Dialog/Alliance/SCorpsStarUI.h"
#include "UI/ForceUI/DismissFleetComfirmBox.h"
#include "UI/ForceUI/FleetInfoItem.h"
#include "UI/ForceUI/FleetMainUI.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/ForceUI/GridListFill.h"
#include "UI/ForceUI/SortWithMultiKeyHelper.h"
#include "UI/ForceUI/StandardSortItem.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/LabelTTF.h"
#include "engine/Notifier.h"
#include "engine/ObjectArray.h"

namespace {

constexpr float kToastSeconds = 3.5f;
// The last byte each record handler reads, plus one.
constexpr int kFleetInfoNeed = 309;  // 1372: level at 308
// The need is the offset plus the field's width: an 8-byte id at 12 gives 20, a 4-byte amount at
// 20 gives 24, one byte at 73 gives 74.
constexpr int kDismissNeed = 20;     // 1341: fleet id at 12
constexpr int kLoadNeed = 24;        // 1329: He3 at 20
constexpr int kStarReplyNeed = 74;   // 1957: flag at 73
const char* const kObserved[] = {"1372", "1341", "1329", "1957", "2610"};

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

const char* text(const char* key) {
    return CCLocalizedString(key, key);
}

long long homeGalaxy() {
    PlayerInfoCtrl* player = PlayerInfoCtrl::sharePlayerInfoCtrl();
    return player->getPlayerInfo() ? player->getPlayerRoleInfo()->homeId : -1;
}

bool atHome(const MSG_RESP_GALAXYSHIP_TEMP& r) {
    return r.owner == FleetInfoItem::kOwnFleet && r.galaxyId == homeGalaxy();
}

// The record's bytes the handler may read, or null for a short one.
const unsigned char* recordOf(engine::Object* object, const char* where, int need) {
    auto* msg = dynamic_cast<SMessage*>(object);
    // The cast fails on null and on other objects, and RecordLength reports a short record with a
    // negative number; the handlers take null as nothing to do.
    if (!msg) return nullptr;
    const auto* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    return CModuleBase::RecordLength(where, data, msg->GetMsgLength(), need) < 0 ? nullptr : data;
}

// Descending order puts key 1, a fleet at home, before key 0. The caller receives the reference
// from new.
SortWithMultiKeyHelper* makeSorter() {
    SortWithMultiKeyHelper* sorter = new SortWithMultiKeyHelper();
    sorter->setKeySortMode(SortWithMultiKeyHelper::kKeySortMode0);
    sorter->setAscending(false);
    return sorter;
}

// The view leaves the galaxy it showed: its fleets and buildings go.
void clearGalaxyData() {
    ships()->ClearGalaxyShipInfo();
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetBulidInfoCtrl()->ClearBuildInfo();
}

}  // namespace

FleetListPage::FleetListPage(int priority) : SFileNode(kLayout, priority) {
    setOnEnterSetDirty(false);
}

FleetListPage::~FleetListPage() {
    engine::Notifier::get().removeAllObservers(this);
    if (m_sortedIds) m_sortedIds->release();
}

FleetListPage* FleetListPage::create(int priority) {
    FleetListPage* page = new FleetListPage(priority);
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool FleetListPage::initLayout() {
    if (!SFileNode::initLayout()) return false;
    // The page's own reference keeps the array until the destructor; the null test makes a second
    // initLayout reuse it.
    if (!m_sortedIds) {
        m_sortedIds = engine::ObjectArray::create();
        m_sortedIds->retain();
    }
    FindControl(&m_list, "4");
    FindControl(&m_countLabel, "5");
    CMScale9Button* station = nullptr;
    if (FindControl(&station, "6"))
        station->setTapFunc(this, ENGINE_CALLND(FleetListPage::onGotoSpaceStation));
    return true;
}

void FleetListPage::dropObservers(bool withProfile) {
    engine::Notifier& notifier = engine::Notifier::get();
    for (const char* id : kObserved) notifier.removeObserver(this, id);
    if (withProfile) notifier.removeObserver(this, "1624");
}

void FleetListPage::setVisible(bool visible) {
    SFileNode::setVisible(visible);
    // Dropping first keeps a repeated showing from registering an observer twice. Hiding drops
    // 1329 as well, which comes back with the next completeLoad.
    dropObservers(false);
    if (visible) {
        engine::Notifier& notifier = engine::Notifier::get();
        notifier.addObserver(this, ENGINE_NOTIFY(FleetListPage::onRecvFleetInfo), "1372");
        notifier.addObserver(this, ENGINE_NOTIFY(FleetListPage::onRespDismissFleet), "1341");
        notifier.addObserver(this, ENGINE_NOTIFY(FleetListPage::onRespResStarInfo), "1957");
        notifier.addObserver(this, ENGINE_NOTIFY(FleetListPage::on_CLIENT_CHANGE_GALAXY_SHIP), "2610");
        setDataDirty(true);
        return;
    }
    // A running fill goes on; the next showing starts without delay when a load had started.
    m_firstFillDelay = m_loaded ? 0.f : kFirstFillDelay;
    // Cleared after the delay is taken from it. The next showing therefore uses the timed fill and
    // saves no scroll offset.
    m_loaded = false;
}

void FleetListPage::onEnter() {
    SFileNode::onEnter();
}

void FleetListPage::onExit() {
    // Unlike hiding, leaving stops a running fill, so the timer does not go on for a page that has
    // left the scene.
    unschedule(ENGINE_TIMER(FleetListPage::onAsynLoadFleet));
    dropObservers(true);
    SFileNode::onExit();
}

bool FleetListPage::isFilling() const {
    return isScheduled(ENGINE_TIMER(FleetListPage::onAsynLoadFleet));
}

void FleetListPage::updateData() {
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl()->requestUpdateCommmandersInfo();
    // The offset has to be read before the load, since startLoad empties the list. completeLoad
    // hands it to restoreScroll, with the sign turned from getRealPoint.
    if (m_loaded && m_list) {
        m_restorePending = true;
        m_savedOffset = -m_list->getRealPoint();
    }
    requestFleetList();
}

void FleetListPage::requestFleetList() {
    onRecvFleetList(nullptr);
}

void FleetListPage::onRecvFleetList(engine::Object*) {
    // m_loaded is set when a load starts, not when it ends. A change during a timed fill therefore
    // arrives here with it true, and the rebuild in one go replaces the half-filled list.
    if (m_loaded)
        doSynchLoadFleetList();
    else
        doAsynLoadFleetList();
}

FleetInfoItem* FleetListPage::getCell(long long fleetId) const {
    auto it = m_cells.find(fleetId);
    return it == m_cells.end() ? nullptr : it->second;
}

// ---- grid -------------------------------------------------------------------------------------------

int FleetListPage::getColumnCount(int width) {
    return static_cast<int>(static_cast<float>(width) / kCellWidth);
}

int FleetListPage::columns() const {
    const int c = m_list ? getColumnCount(m_list->getDimensionWidth()) : 1;
    // At least one column, because the loads divide by this number.
    return c < 1 ? 1 : c;
}

int FleetListPage::getRowCount(const engine::Size2& size, int n) {
    int c = getColumnCount(static_cast<int>(size.width));
    if (c < 1) c = 1;
    return GridListFill::rowsFor(size, c, n, kCellSpan);
}

// ---- loads ------------------------------------------------------------------------------------------

FleetInfoItem* FleetListPage::createFleet(const MSG_RESP_GALAXYSHIP_TEMP& record) {
    FleetInfoItem* cell = FleetInfoItem::create(record);
    if (!cell) return nullptr;
    if (m_list) cell->setListInfo(m_list->getDimension(), m_list->getDirectory() == 0, true);
    cell->setID64(record.fleetId);
    m_cells[record.fleetId] = cell;
    cell->setRemoveCallback(this, ENGINE_CALLND(FleetListPage::onRemoveBtnClicked));
    return cell;
}

void FleetListPage::startLoad() {
    // The timer stops before the lists are cleared, or an earlier fill would carry on into the new
    // load. Callers have checked m_list.
    unschedule(ENGINE_TIMER(FleetListPage::onAsynLoadFleet));
    m_loaded = true;
    m_sortedIds->removeAll();
    m_list->removeAllButton();
    m_cells.clear();
    m_nextIndex = 0;
}

void FleetListPage::doAsynLoadFleetList() {
    if (!m_list) return;
    startLoad();
    SortWithMultiKeyHelper* sorter = makeSorter();
    // Small sort items stand in for the cells here: the ids are sorted at once, while the cells
    // themselves are made one per timer call.
    for (const auto& entry : ships()->GetOwnerAllShipTeam()) {
        StandardSortItem* item = StandardSortItem::create(atHome(entry.second) ? 1 : 0, 0, 0, 0);
        item->setID64(entry.second.fleetId);
        sorter->putSortObject(item);
    }
    GridListFill::collectSorted(sorter, m_sortedIds);

    m_fleetCount = static_cast<int>(ships()->GetOwnerAllShipTeam().size());
    const int c = columns();
    const int r = getRowCount(m_list->getDimension(), m_fleetCount);
    const int full = m_fleetCount / c;
    m_emptyCount = 0;
    // Fills up the last started row, then the rows below it. Four fleets in 3 columns and 3 rows
    // make one full row; 3 - 1 = 2 cells end the second row and 1 * 3 make the third, so 5 empty
    // cells and 9 in all. Three fleets give 3 + 3 = 6, as a remainder of 0 counts as a whole new
    // row.
    if (full < r) {
        m_emptyCount = c - m_fleetCount % c;
        if (full + 1 < r) m_emptyCount += (r - full - 1) * c;
    }
    updateCountLabel();
    // The timer repeats without end, so onAsynLoadFleet has to unschedule itself on each way of
    // finishing.
    schedule(ENGINE_TIMER(FleetListPage::onAsynLoadFleet), 0.f, engine::kRepeatForever, m_firstFillDelay);
}

FleetInfoItem* FleetListPage::addEmptyCell() {
    FleetInfoItem* cell = FleetInfoItem::create();
    if (!cell) return nullptr;
    GridListFill::addEmptyCell(m_list, cell, this, ENGINE_CALLND(FleetListPage::onGotoCreateFleet),
                               m_nextIndex++);
    return cell;
}

void FleetListPage::completeLoad() {
    GridListFill::restoreScroll(m_list, m_restorePending, m_savedOffset, kNoOffset);
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    guide->setGuideScale9Button(kGuideSecondCell, m_list ? m_list->GetButtonAtIndex(1) : nullptr, 0);
    guide->showNext(0);
    engine::Notifier& notifier = engine::Notifier::get();
    // He3 replies are listened to from the end of a load. Loads can follow each other without a
    // hide between them, so the old observer is removed before the new one is added.
    notifier.removeObserver(this, "1329");
    notifier.addObserver(this, ENGINE_NOTIFY(FleetListPage::onRespLoadShipteam), "1329");
}

void FleetListPage::onAsynLoadFleet(float) {
    if (!m_list) {
        unschedule(ENGINE_TIMER(FleetListPage::onAsynLoadFleet));
        return;
    }
    // Each call adds one cell, and m_nextIndex tells the phase. With 4 fleets and 5 empty cells,
    // the calls for index 0 to 3 add fleets, those for 4 to 8 add empty cells, and the tenth call
    // stops the timer and completes the load.
    if (m_nextIndex < m_fleetCount && !m_sortedIds->empty()) {
        MSG_RESP_GALAXYSHIP_TEMP* record = nullptr;
        if (m_nextIndex < static_cast<int>(m_sortedIds->count())) {
            auto* item = static_cast<StandardSortItem*>(m_sortedIds->at(static_cast<size_t>(m_nextIndex)));
            // Looked up by id on every call, since the ship data can change between calls and a
            // pointer kept from the start could be stale. A fleet no longer found ends the fill.
            record = ships()->GetOwnerTeamInfoIncludeNoAtHome(item->getID64());
        }
        FleetInfoItem* cell = record ? createFleet(*record) : nullptr;
        if (!cell) {
            engine::Log::print("FleetListPage::onAsynLoadFleet() fleet %d of the load is gone", m_nextIndex);
            unschedule(ENGINE_TIMER(FleetListPage::onAsynLoadFleet));
            return;
        }
        m_list->addButton(cell, true, this, ENGINE_CALLND(FleetListPage::onItemClicked), -1);
        cell->setIndex(m_nextIndex++);
        cell->updatePos();
        return;
    }
    if (m_nextIndex < m_fleetCount + m_emptyCount) {
        if (!addEmptyCell()) unschedule(ENGINE_TIMER(FleetListPage::onAsynLoadFleet));
        return;
    }
    unschedule(ENGINE_TIMER(FleetListPage::onAsynLoadFleet));
    completeLoad();
}

void FleetListPage::doSynchLoadFleetList() {
    if (!m_list) return;
    startLoad();
    SortWithMultiKeyHelper* sorter = makeSorter();
    for (const auto& entry : ships()->GetOwnerAllShipTeam())
        if (FleetInfoItem* cell = createFleet(entry.second)) sorter->putSortObject(cell);
    sorter->doSort();
    std::vector<MultiKeySortObject*> sorted;
    sorter->getSortResult(sorted);
    for (MultiKeySortObject* object : sorted) {
        auto* cell = dynamic_cast<FleetInfoItem*>(object);
        if (!cell) continue;
        m_list->addButton(cell, true, this, ENGINE_CALLND(FleetListPage::onItemClicked), -1);
        cell->setIndex(m_nextIndex++);
        cell->updatePos();
    }
    sorter->release();
    // Counted while the list holds just fleets; fillEmptyItems needs this number and adds cells
    // that must not be part of it.
    m_fleetCount = m_list->count();
    fillEmptyItems();
    completeLoad();
    updateCountLabel();
}

void FleetListPage::fillEmptyItems() {
    m_emptyCount = 0;
    if (!m_list) return;
    const int c = columns();
    const int r = getRowCount(m_list->getDimension(), m_fleetCount);
    const int full = m_fleetCount / c;
    if (full >= r) return;
    m_nextIndex = m_list->count();
    // With 4 fleets in 3 columns and 3 rows the count goes from 4 to 9. A failed creation ends the
    // loop, which could otherwise run on without reaching that.
    while (m_list->count() < r * c) {
        if (!addEmptyCell()) break;
        ++m_emptyCount;
    }
}

void FleetListPage::updateCountLabel() {
    if (!m_countLabel) return;
    m_countLabel->setString(ZurEvadi::stringWithFormat(text("FleetListPage_4"), m_fleetCount,
                                                       ForceUI_GetCurrentLimitShipTeamLevel()));
}

// ---- server records ---------------------------------------------------------------------------------

void FleetListPage::onRecvFleetInfo(engine::Object* object) {
    const unsigned char* r = recordOf(object, "FleetListPage::onRecvFleetInfo", kFleetInfoNeed);
    if (!r) return;
    FleetInfoItem* cell = getCell(msgfield::read64(r + 4));
    if (!cell) return;
    // One byte longer than the field and terminated by hand, so a name of full length still ends
    // properly.
    char name[MSG_RESP_SHIPTEAMINFO::kNameSize + 1];
    msgfield::getText(name, r + 32, MSG_RESP_SHIPTEAMINFO::kNameSize);
    name[MSG_RESP_SHIPTEAMINFO::kNameSize] = '\0';
    cell->setData(name, msgfield::read64(r + 24), msgfield::read16(r + 304), r[308]);
}

void FleetListPage::onRespDismissFleet(engine::Object* object) {
    const unsigned char* r = recordOf(object, "FleetListPage::onRespDismissFleet", kDismissNeed);
    if (!r || !m_list) return;
    const long long fleetId = msgfield::read64(r + 12);
    FleetInfoItem* cell = getCell(fleetId);
    if (!cell) return;
    const float saved = -m_list->getRealPoint();
    m_cells.erase(fleetId);
    m_list->removeButton(cell, true);
    m_fleetCount = m_fleetCount > 0 ? m_fleetCount - 1 : 0;
    // Fleets come first in the list, so from this index on there are just empty cells. With 4
    // fleets and 5 empty cells, one dismissal leaves 3 fleets, indexes 7 down to 3 are removed,
    // and fillEmptyItems adds 6 new ones to reach 9 again.
    m_nextIndex = m_fleetCount;
    // From the end down, so that removing a cell moves none still to be looked at.
    for (int i = m_list->count() - 1; i >= m_fleetCount; --i) m_list->removeButtonByIndex(i, true);
    // The removed cell left a gap in the numbering, so the rows are renumbered before updatePos
    // places them.
    for (int i = 0; i < m_list->count(); ++i) {
        SScale9Button* row = m_list->getButtons()[static_cast<size_t>(i)];
        row->setIndex(i);
        if (auto* item = dynamic_cast<FleetInfoItem*>(row)) item->updatePos();
    }
    fillEmptyItems();
    m_list->scrollTo(saved, false, true);
    updateCountLabel();
}

void FleetListPage::onRespLoadShipteam(engine::Object* object) {
    const unsigned char* r = recordOf(object, "FleetListPage::onRespLoadShipteam", kLoadNeed);
    if (!r) return;
    FleetInfoItem* cell = getCell(msgfield::read64(r + 12));
    if (!cell) return;
    // The reply carries the amount loaded, not the new total: 400 aboard plus 250 gives 650, and
    // with room for 1000 the box offers to buy the remaining 350.
    cell->setGasValue(cell->getCurrGasValue() + msgfield::read32(r + 20));
    const int remaining = cell->getGasStore() - cell->getCurrGasValue();
    if (remaining < 1) {
        Alert::getInstance()->show(text("FleetListItem0"), kToastSeconds);
        return;
    }
    SBuyResourceBox::show(0, static_cast<uint32_t>(remaining), 0, text("FleetListItem1"), cell,
                          ENGINE_CALLND(FleetInfoItem::onConfirmSupplyFull), nullptr);
}

void FleetListPage::fieldOfStarReply(const unsigned char* r, MSG_RESP_CONSORTIAFIELD_TEMP& out) {
    out.fleetLimit = msgfield::read32(r + 23);
    out.fleetCount = msgfield::read32(r + 27);
    out.starId = msgfield::read64(r + 8);
    out.starIndex = msgfield::read32(r + 4);
    out.secondsLeft = msgfield::read32(r + 19);
    out.state = r[18];
    // The level byte is signed: 0xFF is read as -1, not 255.
    out.level = static_cast<int8_t>(r[17]);
    out.type = r[16];
}

void FleetListPage::onRespResStarInfo(engine::Object* object) {
    const unsigned char* r = recordOf(object, "FleetListPage::onRespResStarInfo", kStarReplyNeed);
    if (!r) return;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    const long long starId = msgfield::read64(r + 8);
    // An index other than -1 takes the star route, where byte 73 at 1 closes the dialog and any
    // other value opens the resource dialog. Index -1 goes on to the player's own pirate galaxy
    // below.
    if (msgfield::read32(r + 4) != -1) {
        clearGalaxyData();
        SCorpsStarUI::visitStar(starId, r[16], r[18]);
        if (r[73] == 1) {
            hud->closeDialog();
            return;
        }
        MSG_RESP_CONSORTIAFIELD_TEMP field;
        fieldOfStarReply(r, field);
        SCorpsEnterResourcesUI::open(field);
        return;
    }
    hud->closeDialog();
    const MSG_RESP_CONSORTIAMYSELF& mine =
        *PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    // A reply for any other galaxy stops here, before the cached data is cleared and the map state
    // changed.
    if (starId != mine.pirateGalaxyId) return;
    clearGalaxyData();
    GalaxyMapCtrl* map = GalaxyMapCtrl::shareGalaxyMapCtrl();
    map->isVisiting = true;
    map->viewGalaxyId = mine.pirateGalaxyId;
    map->viewOwnerId = mine.pirateMemberGuid;
    BattleMap::sharedBattleMap()->setBattleType(2);
    NetCtrl::shareNetCtrl()->sendMsgWithMsgId(1100);
    if (MainViewCtrl::hasInstance()) MainViewCtrl::shareMainViewCtrl()->showMainView(3);
}

void FleetListPage::on_CLIENT_CHANGE_GALAXY_SHIP(engine::Object*) {
    setDataDirty(true);
}

// ---- taps ---------------------------------------------------------------------------------------------

void FleetListPage::onItemClicked(engine::Node* node, void*) {
    auto* cell = dynamic_cast<FleetInfoItem*>(node);
    if (!cell) return;
    const MSG_RESP_SHIPTEAMINFO* info = ships()->GetShipTeamInfo(cell->getFleetID());
    if (info && info->actFlag != 0) Alert::getInstance()->show(text("FleetText1"), kToastSeconds);
    const uint8_t owner = cell->getOwnerFlag();
    // Flag 3 in the home galaxy opens the editor. Flag 3 elsewhere, or flag 2, asks the server for
    // the fleet's galaxy; a flag of 1 does nothing.
    if (owner == FleetInfoItem::kOwnFleet && cell->getGalaxyId() == homeGalaxy()) {
        ForceUI_ShowFleetModifyPage(cell->getCommanderID(), cell->getFleetID(), ApronPanel::kEditOwnFleet,
                                    true, cell->getCurrGasValue());
        return;
    }
    if (owner != FleetInfoItem::kOwnFleet && owner != FleetInfoItem::kOwnFleetAway) return;
    // The galaxy data is cleared only when the reply moves the view.
    SWaitBox::show(1957, kStarWaitSeconds);
    // The target is noted before the request, so it is in place when the 1957 reply arrives.
    ships()->setGotoTargetShipteam(cell->getFleetID());
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RES_STAR_INFO(cell->getGalaxyId());
}

void FleetListPage::onGotoCreateFleet(engine::Node*, void*) {
    if (ships()->getOwnerAllShipTeamNum() >= ships()->getShipteamCapacity()) {
        Alert::getInstance()->show(text("FleetListPage_6"), kToastSeconds);
        return;
    }
    if (auto* fleets = dynamic_cast<FleetMainUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog()))
        fleets->setSelectedPage(FleetMainUI::kPageChooseCommander);
}

void FleetListPage::onRemoveBtnClicked(engine::Node*, void* data) {
    if (!m_list || !data) return;
    // The pointer leads into the cell, so the id is copied; the message box answers later and
    // finds it in m_pendingDismiss. The cell itself stays until the 1341 reply reaches
    // onRespDismissFleet.
    const long long fleetId = *static_cast<const long long*>(data);
    const MSG_RESP_SHIPTEAMINFO* info = ships()->GetShipTeamInfo(fleetId);
    if (info && info->actFlag != 0) {
        m_pendingDismiss = fleetId;
        SCommonMsgBox::getSingleton()->showMsgBox(text("CommonMsgBox_Title"), text("FleetText2"), this,
                                                  ENGINE_CALLND(FleetListPage::onConfirmRemoveShipTeam), 1,
                                                  engine::Color3B{255, 255, 255}, "", "");
        return;
    }
    DismissFleetComfirmBox_Show(fleetId, nullptr, nullptr);
}

void FleetListPage::onConfirmRemoveShipTeam(engine::Node*, void* result) {
    // A result of 0 goes on to the dismiss box. Resetting the pending id to -1 afterwards makes a
    // repeated answer do nothing.
    if (!result || *static_cast<int*>(result) != 0) return;
    if (m_pendingDismiss == -1) return;
    DismissFleetComfirmBox_Show(m_pendingDismiss, nullptr, nullptr);
    m_pendingDismiss = -1;
}

void FleetListPage::onGotoSpaceStation(engine::Node*, void*) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->closeDialog();
    hud->switchView(1);
    hud->setUIMode(1);
}

engine::Node* FleetListPageFactory::createControl(int priority, AttributeMap&) {
    // The attributes are not used. A failed init passes null on to the caller.
    return FleetListPage::create(priority);
}
