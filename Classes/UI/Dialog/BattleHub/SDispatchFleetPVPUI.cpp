/*
 * Shows a found opponent and lets the player choose fleets and attack, with a search for another
 * rival, a fee for paid fights and a countdown for the rob attempts. The static show stores the
 * opponent and flags, opens the dialog through the HUD and then calls setInfo, so onEnter runs
 * before the dialog knows its opponent. setInfo copies the record and fills the fleet list, at
 * once or row by row when deferred; the last used fleets are marked after the list is complete.
 * ConfirmFight saves the choice, closes the dialog, switches the view and sends the request.
 */
#include "UI/Dialog/BattleHub/SDispatchFleetPVPUI.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Display/SProgressBar.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/GalaxyMapCtrl.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "DataCtrl/ShipRecords.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Battle/RadarUI.h"
#include "UI/Dialog/BattleHub/FleetDispatchSteps.h"
#include "UI/Dialog/BattleHub/SEctypeMapFleetItem.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/BattleHub/SSpaceportMapView.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SelectJumpDriectionBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionDelay.h"
#include "engine/ActionEase.h"
#include "engine/ActionMoveBy.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Sprite.h"

int SDispatchFleetPVPUI::s_planetType = 0;
int SDispatchFleetPVPUI::s_shows = 0;
bool SDispatchFleetPVPUI::s_pushBack = false;
bool SDispatchFleetPVPUI::s_paid = false;
bool SDispatchFleetPVPUI::s_deferred = false;
int SDispatchFleetPVPUI::s_enterAnimations = 0;

namespace {

// Outlives the dialog. show fills it, and the dialog then takes its own copy in setInfo.
MSG_RESP_FINDOPPONENT s_opponent;
const engine::Color3B kWhite{255, 255, 255};
// The ids removed on exit and on destruction; onEnter registers the first and the last of them.
const char* const kObserved[] = {"1372", "1624", "1553", "2600"};
constexpr int64_t kRobRequestGapMs = 1000;

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

// A field of the player's resource record; 0 before the player is known.
int resource(int32_t MSG_RESP_PLAYERRESOURCE::*field) {
    if (!hub()->getPlayerInfo()) return 0;
    int32_t value = 0;  // packed record: no aligned load
    std::memcpy(&value, &(hub()->getPlayerResourceInfo()->*field), sizeof(value));
    return value;
}

int attributeInt(unsigned slot, int first, int second, const char* key) {
    const char* value = SourceCtrl::shareSourceCtrl()->FindAttribute(slot, first, second, key);
    // A missing row or attribute reads as 0, since atoi of an empty text is 0.
    return std::atoi(value ? value : "");
}

int fightCredit() {
    return attributeInt(StaticTableSlot::SysParam, 3, 0, "FightCredit");
}

// A zero-terminated text of at most `size` bytes.
std::string boundedText(const char* s, size_t size) {
    return std::string(s, strnlen(s, size));
}

}  // namespace

// --- the opener ---------------------------------------------------------------

const MSG_RESP_FINDOPPONENT& SDispatchFleetPVPUI::getOpponent() {
    return s_opponent;
}

void SDispatchFleetPVPUI::resetForTest() {
    s_opponent = MSG_RESP_FINDOPPONENT();
    s_shows = 0;
    s_pushBack = s_paid = s_deferred = false;
    s_enterAnimations = 0;
    s_planetType = 0;
}

// The flags, the record and the planet type are stored even when there is no HUD to show a dialog.
// The planet type has to be reset before the dialog opens, because onEnter passes it to the map
// view.
void SDispatchFleetPVPUI::show(const MSG_RESP_FINDOPPONENT* opponent, bool pushBack, bool paid, bool deferred) {
    ++s_shows;
    s_pushBack = pushBack;
    s_paid = paid;
    s_deferred = deferred;
    if (opponent == nullptr) {
        s_opponent = MSG_RESP_FINDOPPONENT();
        engine::Log::print("SDispatchFleetPVPUI::show() no opponent");
    } else {
        s_opponent.copyFrom(opponent, opponent->head.usSize);
    }
    s_planetType = 0;
    if (!MainUICtrl::hasInstance()) return;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    // An open dialog is exchanged, with pushBack handed on; otherwise a new one is shown. The cast
    // afterwards makes sure that the dialog now current is really this type before setInfo is
    // called.
    if (hud->getCurrentDialog())
        hud->changeDialog(kDialogType, pushBack, false);
    else
        hud->showDialog(kDialogType, true);
    if (auto* dialog = dynamic_cast<SDispatchFleetPVPUI*>(hud->getCurrentDialog()))
        dialog->setInfo(&s_opponent, paid, deferred);
}

// The counterpart of a deferred show: setInfo leaves the animation out in that case, and the
// panels stay hidden until this call plays it.
void SDispatchFleetPVPUI::startEnterAnimate() {
    ++s_enterAnimations;
    if (!MainUICtrl::hasInstance()) return;
    if (auto* dialog = dynamic_cast<SDispatchFleetPVPUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog()))
        dialog->playEnterAnimate();
}

// --- the dialog -----------------------------------------------------------------

SDispatchFleetPVPUI::SDispatchFleetPVPUI() : FleetDispatchDialog("SDispatchFleetPVPUI.xml") {}

SDispatchFleetPVPUI::~SDispatchFleetPVPUI() {
    engine::Notifier& n = engine::Notifier::get();
    for (const char* id : kObserved) n.removeObserver(this, id);
}

void SDispatchFleetPVPUI::afterInit() {
    SDialogBase::afterInit();
    m_top = FindControl("41");
    m_bottom = FindControl("42");
    FindControl(&m_mapView, "10/1");
    if (m_top) {
        // Hidden until UpdateData has seen a record with a fifth counter or an alliance.
        if (engine::Node* n = FindControl("101/6", m_top)) n->setVisible(false);
        if (engine::Node* n = FindControl("101/7", m_top)) n->setVisible(false);
    }
    // The controls looked up from here on hang under "42", so without it there is nothing left to
    // wire.
    if (!m_bottom) return;
    if (FindControl(&m_fleetList, "4", m_bottom))
        m_fleetList->setCallback(this, ENGINE_CALLND(SDispatchFleetPVPUI::onFleetClick));
    if (FindControl(&m_countLabel, "6", m_bottom)) CacheLabelFormat(m_countLabel);
    m_searchPanel = FindControl("1", m_bottom);
    if (FindControl(&m_search, "1/1", m_bottom)) {
        m_search->setTapFunc(this, ENGINE_CALLND(SDispatchFleetPVPUI::onSearchRavial));
        FindControl(&m_searchCost, "1/1/1", m_bottom);
    }
    CMScale9Button* close = nullptr;
    if (FindControl(&close, "8", m_bottom)) close->setTapFunc(this, ENGINE_CALLND(SDispatchFleetPVPUI::onDialogClose));
    if (FindControl(&m_fight, "7", m_bottom)) {
        m_fight->setTapFunc(this, ENGINE_CALLND(SDispatchFleetPVPUI::onMakeSureFight1));
        FindControl(&m_fightCost, "7/1", m_bottom);
        if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->setGuideCMScale9Button(203, m_fight, 0);
    }
    if (FindControl(&m_restLabel, "9/1", m_bottom)) CacheLabelFormat(m_restLabel);
    // Keeps the label's text as the pattern that updateRobSurplusTimes later fills with the
    // remaining and maximum times.
    if (FindControl(&m_timesLabel, "9/2", m_bottom)) CacheLabelFormat(m_timesLabel);
    m_restNode = FindControl("9/11", m_bottom);
}

void SDispatchFleetPVPUI::setPanelsVisible(bool visible) {
    if (m_top) m_top->setVisible(visible);
    if (m_bottom) m_bottom->setVisible(visible);
}

void SDispatchFleetPVPUI::onEnter() {
    SDialogBase::onEnter();
    // The panels stay hidden until playEnterAnimate shows them, so they are not seen standing
    // still before they slide in.
    setPanelsVisible(false);
    engine::Notifier& n = engine::Notifier::get();
    // Removed before being added, so that entering again does not leave the dialog registered
    // twice.
    n.removeObserver(this, "1372");
    n.removeObserver(this, "2600");
    n.addObserver(this, ENGINE_NOTIFY(SDispatchFleetPVPUI::onRequestShipTeamInfo), "1372");
    n.addObserver(this, ENGINE_NOTIFY(SDispatchFleetPVPUI::onLeftRobTimeChanged), "2600");
    if (m_mapView) m_mapView->setPlanetType(s_planetType);
    updateFightButton();
    updateSearchBtn();
    // Called by hand to start the countdown from the current state, without waiting for a
    // notification.
    onLeftRobTimeChanged(nullptr);
}

void SDispatchFleetPVPUI::onExit() {
    engine::Notifier& n = engine::Notifier::get();
    for (const char* id : kObserved) n.removeObserver(this, id);
    setPanelsVisible(false);
    SDialogBase::onExit();
}

void SDispatchFleetPVPUI::onDialogClose(engine::Node*, void*) {
    retain();  // closing drops the dialog's holder
    MainUICtrl::shareMainUICtrl()->closeDialog();
    NetCtrl::shareNetCtrl()->sendMsgWithMsgId(1100);
    // Balances the retain above. The release is delayed, so the object is still alive while this
    // call returns.
    autorelease();
}

int SDispatchFleetPVPUI::getMaxShipTemaNum() const {
    const int level = hub()->GetBulidInfoCtrl()->getBuildingLevelByID(13);
    // A request carries at most kMaxRequestFleets ids, whatever the table says.
    return std::max(0, std::min(attributeInt(StaticTableSlot::Building, 13, level, "BattleShipTeamNum"),
                                static_cast<int>(kMaxRequestFleets)));
}

void SDispatchFleetPVPUI::setInfo(const MSG_RESP_FINDOPPONENT* opponent, bool paid, bool deferred) {
    if (!m_opponent) m_opponent.reset(new MSG_RESP_FINDOPPONENT());
    m_paid = paid;
    m_direction = 0;
    // Must be known before UpdateData, which trims the restored fleet choice to this limit.
    m_maxFleets = getMaxShipTemaNum();
    if (opponent)
        m_opponent->copyFrom(opponent, opponent->head.usSize);
    else
        *m_opponent = MSG_RESP_FINDOPPONENT();
    // Set ahead of the animation and UpdateData: the first takes its delay from it, the second
    // chooses between loading at once and row by row.
    m_deferred = deferred;
    if (paid && m_mapView) m_mapView->setManualLoadDataMode(false);
    if (!deferred) playEnterAnimate();
    UpdateData();
    updateSearchBtn();  // the paid flag came after the entry
}

bool SDispatchFleetPVPUI::isRobTimesLacking() const {
    // An unknown player counts as having no attempts left, which keeps the fight button disabled
    // until the data is there.
    return hub()->getPlayerInfo() == nullptr || hub()->getLeftRobTimes() <= 0;
}

void SDispatchFleetPVPUI::updateFightButton() {
    if (m_fight) m_fight->Enabled(!isRobTimesLacking() && m_chosenCount > 0);
}

void SDispatchFleetPVPUI::UpdateData() {
    if (m_deferred)
        doAsynLoadOwnAllShipList();
    else
        doSynLoadOwnAllShipList();
    updateFightButton();
    // The empty test is needed because front() on an empty list is undefined; the guide then gets
    // null.
    if (m_fleetList && STaskGuideUI::hasInstance())
        STaskGuideUI::getInstance()->setGuideScale9Button(
            202, m_fleetList->getButtons().empty() ? nullptr : m_fleetList->getButtons().front(), 0);
    if (m_opponent && m_top) {
        const MSG_RESP_FINDOPPONENT& o = *m_opponent;
        engine::LabelTTF* label = nullptr;
        // The name is a fixed-size field that may fill its whole array without a terminating zero,
        // so the length is bounded by the array.
        if (FindControl(&label, "101/1/1", m_top)) label->setString(boundedText(o.name, sizeof(o.name)));
        // The labels do not follow the order of the counters: "101/2" shows counter 2 and "101/4"
        // shows counter 0. Changing either side alone would swap the displayed amounts.
        const struct {
            const char* path;
            int index;
        } counters[] = {{"101/2/1", 2}, {"101/3/1", 1}, {"101/4/1", 0}, {"101/5/1", 3}};
        for (const auto& c : counters)
            if (FindControl(&label, c.path, m_top)) label->setString(ZurEvadi::GetCountString(o.counters[c.index], true));
        if (engine::Node* sixth = FindControl("101/6", m_top)) {
            sixth->setVisible(o.counters[4] != 0);
            if (o.counters[4] != 0 && FindControl(&label, "1/1", sixth))
                label->setString(ZurEvadi::GetCountString(o.counters[4], true));
        }
        if (engine::Node* alliance = FindControl("101/7", m_top)) {
            // -1 marks an opponent without an alliance; 0 would count as an alliance id.
            const bool inAlliance = o.allianceId != -1;
            alliance->setVisible(inAlliance);
            if (inAlliance) {
                if (FindControl(&label, "2", alliance))
                    label->setString(boundedText(o.allianceName, sizeof(o.allianceName)));
                engine::Sprite* badge = nullptr;
                if (FindControl(&badge, "1", alliance))
                    badge->setDisplayFrame(
                        ZurEvadi::createIconSprite(ZurEvadi::stringWithFormat("corp_%d.png", o.allianceFlag)));
            }
        }
    }
    if (m_top) {
        // A negative level is raised to 0 so that the table is asked for a row number that can
        // exist.
        const int level = std::max(0, hub()->GetBulidInfoCtrl()->getBuildingLevelByID(4));
        const struct {
            const char* bar;
            const char* label;
            int32_t MSG_RESP_PLAYERRESOURCE::*field;
            const char* cap;
        } rows[] = {{"102/3/1", "102/3/2", &MSG_RESP_PLAYERRESOURCE::gold, "MostMoney"},
                    {"102/1/1", "102/1/2", &MSG_RESP_PLAYERRESOURCE::metal, "MostMetal"},
                    {"102/2/1", "102/2/2", &MSG_RESP_PLAYERRESOURCE::helium, "MostHelium_3"}};
        for (const auto& r : rows) {
            const int value = resource(r.field);
            engine::LabelTTF* label = nullptr;
            if (FindControl(&label, r.label, m_top)) label->setString(ZurEvadi::GetCountString(value, true));
            SProgressBar* bar = nullptr;
            if (FindControl(&bar, r.bar, m_top)) {
                bar->setMaxValue(attributeInt(StaticTableSlot::Building, 4, level, r.cap));
                bar->setValue(value);
                bar->UpdateBar(true);
            }
        }
    }
    if (m_fight) {
        if (m_paid) {
            m_fight->setLabel("");
            const int cost = fightCredit();
            // Red only if the cost is higher than the credits: a cost of 50 with 50 credits is
            // green, with 49 it is red.
            const char* colour = cost > resource(&MSG_RESP_PLAYERRESOURCE::credits) ? "#FF0000" : "#00FF00";
            if (m_fightCost) {
                m_fightCost->setVisible(true);
                m_fightCost->setString(ZurEvadi::formatKey("SDispatchFleetPVPUI_8", "resource_mallpoint.png", colour, cost));
            }
        } else {
            m_fight->setLabel(CCLocalizedString("SDispatchFleetPVPUI_5"));
            if (m_fightCost) m_fightCost->setVisible(false);
        }
    }
}

void SDispatchFleetPVPUI::doSynLoadOwnAllShipList() {
    // Stops a row-by-row load that may still be running, which would otherwise append its rows to
    // the list filled here.
    unschedule(ENGINE_TIMER(SDispatchFleetPVPUI::onAsynLoadOwnShipTeamItem));
    if (!m_fleetList) return;
    m_fleetList->removeAllButton();
    for (const auto& entry : hub()->GetShipInfoCtrl()->GetHomeGalaxyShipInfo()) addRow(ZurEvadi::atoi64(entry.first));
    m_loadedRows = m_fleetList->count();
    updateSelectedFleetStatus();
}

// Empties the list and leaves the filling to the timer, which adds at most one row per tick, so
// that a long list does not hold up the frame in which the dialog opens.
void SDispatchFleetPVPUI::doAsynLoadOwnAllShipList() {
    unschedule(ENGINE_TIMER(SDispatchFleetPVPUI::onAsynLoadOwnShipTeamItem));
    if (!m_fleetList) return;
    m_fleetList->removeAllButton();
    m_loadedRows = 0;
    schedule(ENGINE_TIMER(SDispatchFleetPVPUI::onAsynLoadOwnShipTeamItem), kRowInterval, engine::kRepeatForever,
             kRowDelay);
}

void SDispatchFleetPVPUI::onAsynLoadOwnShipTeamItem(float) {
    // The map is read anew and walked from its start on each tick, because it may change between
    // two ticks and a kept iterator could become invalid.
    const auto& fleets = hub()->GetShipInfoCtrl()->GetHomeGalaxyShipInfo();
    const int total = static_cast<int>(fleets.size());
    if (m_fleetList && m_loadedRows < total) {
        auto it = fleets.begin();
        std::advance(it, m_loadedRows);
        addRow(ZurEvadi::atoi64(it->first));
        ++m_loadedRows;
    }
    // Tested after the row was added, so the tick that adds the last row also ends the load. With
    // three fleets the third tick raises m_loadedRows to 3, stops the timer and marks the choice;
    // with none the first tick does so.
    if (!m_fleetList || m_loadedRows >= total) {
        unschedule(ENGINE_TIMER(SDispatchFleetPVPUI::onAsynLoadOwnShipTeamItem));
        updateSelectedFleetStatus();
    }
}

// Restores the fleets of the last fight. It needs the finished list, because ids without a row are
// dropped from the choice, as are those beyond m_maxFleets. With five remembered fleets, all
// listed, and a limit of three, the first three are marked and the other two erased.
void SDispatchFleetPVPUI::updateSelectedFleetStatus() {
    m_chosen = hub()->GetEctypeInfoCtrl()->getLastPVPFleets();
    m_chosenCount = 0;
    for (auto it = m_chosen.begin(); it != m_chosen.end();) {
        auto* row = m_fleetList ? dynamic_cast<SEctypeMapFleetItem*>(m_fleetList->GetButtonByID64(*it)) : nullptr;
        if (row && m_chosenCount < m_maxFleets) {
            row->setSelected(true);
            ++m_chosenCount;
            ++it;
        } else {
            // erase returns the following element, so the iterator is advanced in the other branch
            // only.
            it = m_chosen.erase(it);
        }
    }
    showCount();
    updateFightButton();
}

// The checks run from attempts to chosen fleets to the fee, and the first one that fails gives the
// answer. Attempts and fleets are tested again although the button is disabled without them, as
// the state may have changed since it was last updated.
void SDispatchFleetPVPUI::onMakeSureFight1(engine::Node*, void*) {
    if (isRobTimesLacking()) {
        toast(CCLocalizedString("SDispatchFleetPVPUI_11"));
        return;
    }
    if (m_chosen.empty()) {
        toast(CCLocalizedString("SDispatchFleetPVPUI_9"));
        return;
    }
    if (m_paid && static_cast<uint32_t>(resource(&MSG_RESP_PLAYERRESOURCE::credits)) <
                      static_cast<uint32_t>(std::max(0, fightCredit()))) {
        SCommonMsgBox::getSingleton()->showMsgBox(0, CCLocalizedString("CommonMsgBox_Title"),
                                                  CCLocalizedString("AuctionText31"), this,
                                                  ENGINE_CALLND(SDispatchFleetPVPUI::onMallMsgBoxAccept), 1, kWhite,
                                                  CCLocalizedString("SCommonMsgBox_5"), nullptr, false);
        return;
    }
    checkFleetsAndFight("BattleTXT08");
}

void SDispatchFleetPVPUI::onMallMsgBoxAccept(engine::Node*, void* answer) {
    // The answer arrives as a pointer to an int. Null or a value other than 0 leaves things as
    // they are.
    if (answer && *static_cast<int*>(answer) == 0) SIncreaseQuantityUI::show(0);
}

void SDispatchFleetPVPUI::showAttackDirectionPanel() {
    FleetDispatchSteps::showDirectionBox(true, m_direction, this,
                                         ENGINE_CALLND(SDispatchFleetPVPUI::onConfirmAttackDirectionPanel),
                                         ENGINE_CALLND(SDispatchFleetPVPUI::onCloseAttackDirectionPanel));
}

void SDispatchFleetPVPUI::ConfirmFight() {
    long long ids[kMaxRequestFleets] = {};
    // The ids are collected while the dialog is still open; the count returned here goes out with
    // the request.
    const int n = FleetDispatchSteps::requestIds(m_chosen, ids, kMaxRequestFleets);
    SupplyFull();
    // Stored for updateSelectedFleetStatus, which marks these fleets when the dialog is opened
    // again.
    hub()->GetEctypeInfoCtrl()->setLastPVPFleets(m_chosen);
    retain();  // closing drops the dialog's holder; the map view is still told
    MainUICtrl::shareMainUICtrl()->closeDialog();
    GalaxyMapCtrl::shareGalaxyMapCtrl()->isVisiting = true;
    if (BattleMap* battle = BattleMap::sharedBattleMap()) battle->setBattleType(3);
    MainViewCtrl::shareMainViewCtrl()->showMainView(3);
    if (m_mapView) m_mapView->setGotoBattleFlag(true);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FIGHTOPPONENT(ids, static_cast<unsigned char>(n), m_direction);
    autorelease();
}

void SDispatchFleetPVPUI::onSearchRavial(engine::Node*, void*) {
    if (isRobTimesLacking()) {
        toast(CCLocalizedString("SDispatchFleetPVPUI_11"));
        return;
    }
    // Clears the stage for the search: the panels are hidden, the map view is emptied, and its
    // manual mode is switched on. playEnterAnimate later asks for the data with manualLoadData.
    setPanelsVisible(false);
    if (m_mapView) {
        m_mapView->clearBuild();
        m_mapView->clearNpcShip();
        m_mapView->clearOwnerShip();
        m_mapView->setManualLoadDataMode(true);
    }
    RadarUI_ShowPVPSearchRival(true, true, -1);
}

void SDispatchFleetPVPUI::updateSearchBtn() {
    if (!m_searchCost) return;
    // A paid fight offers no further search, so the panel is hidden and no cost is worked out.
    if (m_paid) {
        if (m_searchPanel) m_searchPanel->setVisible(false);
        return;
    }
    if (m_searchPanel) m_searchPanel->setVisible(true);
    const int cost = static_cast<int>(RadarUI_GetSearchCost(true));
    const int funds = resource(&MSG_RESP_PLAYERRESOURCE::gold);
    const char* colour = cost > funds ? "#FF0000" : "#00FF00";
    m_searchCost->setString(ZurEvadi::formatKey("SDispatchFleetPVPUI_7", "resource_gold.png", colour, cost));
}

void SDispatchFleetPVPUI::updateRobSurplusTimes() {
    if (m_timesLabel)
        UpdateLabelFormat(m_timesLabel, hub()->getPlayerInfo() ? hub()->getLeftRobTimes() : 0, hub()->getMaxRobTimes());
    updateFightButton();
}

void SDispatchFleetPVPUI::onLeftRobTimeChanged(engine::Object*) {
    // The old countdown is dropped first, so a repeated notification cannot leave two running or
    // show a stale rest.
    unschedule(ENGINE_TIMER(SDispatchFleetPVPUI::updateRobRestTime));
    m_robTicking = false;
    m_robRest = 0;
    if (hub()->getPlayerInfo() && hub()->getLeftRobTimes() < hub()->getMaxRobTimes()) {
        int64_t refill = 0;
        std::memcpy(&refill, &hub()->getPlayerRoleInfo()->robRefill, sizeof(refill));
        // Refill and login time are reduced to their low 32 bits and subtracted as unsigned
        // values, so the difference stays right across a wrap of the counter. With a refill at
        // 1600, a login at 1000 and 100 seconds elapsed, the rest is 600 - 100 = 500.
        const uint32_t at = static_cast<uint32_t>(static_cast<uint64_t>(refill) & 0xFFFFFFFFu);
        const uint32_t login = static_cast<uint32_t>(hub()->getServerTimeWhenLogin() & 0xFFFFFFFFu);
        m_robRest = static_cast<int32_t>(at - login) - hub()->getElapseTime();
        if (m_robRest > 0) {
            schedule(ENGINE_TIMER(SDispatchFleetPVPUI::updateRobRestTime), 1.f);
            m_robTicking = true;
            if (m_restLabel) m_restLabel->setVisible(true);
            if (m_restNode) m_restNode->setVisible(true);
        }
    }
    // Refreshes the display at once and already takes off a second, so a rest of 500 appears as
    // 499. A rest of 0 or less goes straight into the expiry branch, which hides the countdown.
    updateRobRestTime(0);
    updateRobSurplusTimes();
}

void SDispatchFleetPVPUI::sendRobRefresh() {
    // One request per expiry, and none within a second of the last: a clock
    // ahead of the server's must not make a request loop.
    const int64_t now = engine::Clock::monotonicMs();
    // A negative time stands for no request yet, so the first one passes. After a request at 5000
    // ms, one at 5600 ms is dropped and one at 6000 ms goes out.
    if (m_lastRobRequestMs >= 0 && now - m_lastRobRequestMs < kRobRequestGapMs) {
        engine::Log::print("SDispatchFleetPVPUI::sendRobRefresh() asked again within a second; not sent");
        return;
    }
    m_lastRobRequestMs = now;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_REFRESHING_LEFT_ROB_TIMES();
}

void SDispatchFleetPVPUI::updateRobRestTime(float) {
    // Held at 0, so an overdue refill cannot show a negative time and still meets the expiry test
    // below.
    m_robRest = std::max(0, m_robRest - 1);
    if (m_restLabel) m_restLabel->setString(ZurEvadi::GetTimeFormatMS(m_robRest));
    if (m_robRest != 0) return;
    unschedule(ENGINE_TIMER(SDispatchFleetPVPUI::updateRobRestTime));
    m_robTicking = false;
    if (m_restLabel) m_restLabel->setVisible(false);
    if (m_restNode) m_restNode->setVisible(false);
    updateFightButton();
    if (m_search) m_search->Enabled(!isRobTimesLacking());
    // Asks the server for the new count instead of raising it locally. At the maximum there is
    // nothing to refill, so no request is sent.
    if (hub()->getPlayerInfo() && hub()->getLeftRobTimes() < hub()->getMaxRobTimes()) sendRobRefresh();
}

void SDispatchFleetPVPUI::playEnterAnimate() {
    // A deferred show has already had its wait before this call, so it starts without the delay of
    // 0.1 seconds.
    const float d = m_deferred ? 0.f : 0.1f;
    if (m_top) {
        m_top->stopAllActions();
        m_top->runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(d), engine::ActionShow::create(),
             engine::ActionMoveBy::create(0.f, engine::Vec2(0, 470)),
             engine::ActionEase::create(engine::ActionMoveBy::create(0.6f, engine::Vec2(0, -470)),
                                        engine::ActionEase::Kind::ElasticOut, 0.8f)}));
    }
    if (m_bottom) {
        m_bottom->stopAllActions();
        m_bottom->runAction(engine::ActionSequence::create(
            {engine::ActionDelay::create(d), engine::ActionShow::create(),
             engine::ActionMoveBy::create(0.f, engine::Vec2(0, -300)),
             engine::ActionEase::create(engine::ActionMoveBy::create(0.8f, engine::Vec2(0, 300)),
                                        engine::ActionEase::Kind::ElasticOut, 0.6f)}));
    }
    // Runs right away and does not wait for the panels to finish sliding.
    if (m_mapView) m_mapView->manualLoadData();
}
