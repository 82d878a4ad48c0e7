/*
 * Runs the screen of one instance, where the player picks fleets, sees costs and possible rewards,
 * and then fights or sweeps. afterInit binds the controls and fills the fleet list; setInfo must
 * follow, as it sets the cost, the fleet limit and the first choice of fleets. m_chosen,
 * m_chosenCount and m_combatTotal hold the selection and are changed together. Both actions pass
 * through checks that show their own message or purchase box and return false, and then send the
 * ids in m_chosen. Answers arrive as notifications that redraw counters and rows.
 */
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/PopupLayer.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/BuildInfoCtrl.h"
#include "DataCtrl/CEctypeInfoCtrl.h"
#include "DataCtrl/EctypeRecords.h"
#include "DataCtrl/PlayerInfo.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "Platform/AudioPlayer.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "UI/Dialog/BattleHub/FleetDispatchSteps.h"
#include "UI/Dialog/BattleHub/InstanceMopUpReport.h"
#include "UI/Dialog/BattleHub/SEctypeMapFleetItem.h"
#include "UI/Dialog/BattleHub/SEctypeMapRewardItem.h"
#include "UI/Dialog/BattleHub/SEctypeMapStarItem.h"
#include "UI/Dialog/BattleHub/SEctypeMapView.h"
#include "UI/Dialog/BattleHub/SEctypePlotUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SEctypeUseMoneyBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionSequence.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Notifier.h"
#include "engine/Scale9Sprite.h"
#include "engine/Stage.h"

// Set when a reset or a sweep was answered; onExit then sends client message 2601. Being static,
// it has to be cleared at each onEnter.
bool SEctypeMapUI::s_bResourceChange = false;

namespace {

// True until the first fight of the running program, which plays the entry animation; later fights
// skip it.
bool s_enterAnimPending = true;

// The order matches m_panelVisible: entry i here is saved and restored through flag i there.
const char* const kPanels[8] = {"3", "4", "5", "6", "7", "8", "9", "11"};
// The constructor binds a handler to each entry by position and the destructor removes them all,
// so a new id needs both the array size and a handler.
const char* const kObserved[4] = {"1372", "2652", "1939", "2654"};
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kNoneLeft{245, 12, 34};
const engine::Vec2 kRestAt(236, 20);
const engine::Vec2 kRestCompanionAt(257, 20);
const engine::Vec2 kRestShift(-32, 0);

PlayerInfoCtrl* hub() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl();
}

CEctypeInfoCtrl* ectypes() {
    return hub()->GetEctypeInfoCtrl();
}

MSG_RESP_PLAYERRESOURCE* resources() {
    return hub()->getPlayerInfo() ? hub()->getPlayerResourceInfo() : nullptr;
}

// Gives 0 when there is no player data, so callers cannot tell that case from a true zero.
int resource(int32_t MSG_RESP_PLAYERRESOURCE::*field) {
    MSG_RESP_PLAYERRESOURCE* r = resources();
    if (!r) return 0;
    int32_t value = 0;  // the record is packed: no aligned load
    std::memcpy(&value, &(r->*field), sizeof(value));
    return value;
}

const char* text(const char* value) {
    return value ? value : "";
}

// A missing parameter becomes an empty text, which atoi turns into 0 and priceList into an empty
// list.
const char* sysParam(const char* key) {
    return text(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::SysParam, 3, 0, key));
}

void toast(const std::string& line) {
    Alert::getInstance()->show(line.c_str(), 3.5f);
}

void setText(engine::LabelTTF* label, const std::string& value) {
    if (label) label->setString(value);
}

// Position in the result is the number of earlier purchases. Empty pieces are skipped: "10,20,,50"
// gives 10, 20, 50. Callers must test for an empty list before they use back().
std::vector<int> priceList(const char* key) {
    std::vector<std::string> pieces;
    ZurEvadi::split(sysParam(key), ",", pieces);
    std::vector<int> prices;
    for (const std::string& p : pieces)
        if (!p.empty()) prices.push_back(std::atoi(p.c_str()));
    return prices;
}

// A whole XML file of the language pack; a parse error is logged and the
// document is used as far as it goes.
void loadPackXml(const char* file, TiXmlDocument& document) {
    unsigned long length = 0;
    char* data = SourceCtrl::shareSourceCtrl()->getCachePackFile(file, &length);
    document.Parse(data ? data : "", nullptr, TIXML_ENCODING_UNKNOWN);
    // The buffer belongs to the caller and TinyXML keeps its own copies, so it can go right after
    // parsing.
    delete[] data;
    if (document.Error()) engine::Log::print("LoadXml Failure %s \n%d", file, document.ErrorId());
}

}  // namespace

// The observers live as long as the object, not just while it is on stage, and are removed in the
// destructor.
SEctypeMapUI::SEctypeMapUI() : SDialogBase(kLayout, kTouchPriority, true) {
    engine::Notifier& n = engine::Notifier::get();
    n.addObserver(this, ENGINE_NOTIFY(SEctypeMapUI::onRequestShipTeamInfo), kObserved[0]);
    n.addObserver(this, ENGINE_NOTIFY(SEctypeMapUI::onResponseResetRestTimesResult), kObserved[1]);
    n.addObserver(this, ENGINE_NOTIFY(SEctypeMapUI::onResponseMopUpResult), kObserved[2]);
    n.addObserver(this, ENGINE_NOTIFY(SEctypeMapUI::onRecvVipStatusChanged), kObserved[3]);
}

SEctypeMapUI::~SEctypeMapUI() {
    engine::Notifier& n = engine::Notifier::get();
    for (const char* id : kObserved) n.removeObserver(this, id);
    // 1944 is observed just between a confirmed stamina purchase and its answer, so it has its own
    // flag.
    if (m_spObserved) n.removeObserver(this, "1944");
}

void SEctypeMapUI::resetEnterAnimForTest() {
    s_enterAnimPending = true;
    s_bResourceChange = false;
}

void SEctypeMapUI::onEnter() {
    SDialogBase::onEnter();
    s_bResourceChange = false;
    setTag(kSceneTag);
    // Shows the panels that were visible when their flags were last saved, not simply all eight.
    setUIVisible(true);
}

void SEctypeMapUI::onExit() {
    if (m_enterAnim) m_enterAnim->stopAllActions();
    // Sent once on leaving instead of after each answer.
    if (s_bResourceChange) hub()->SendClientMessage(2601);
    SDialogBase::onExit();
}

// Finds the controls, caches the label formats and puts start values in them until setInfo brings
// the real ones. Each format must be cached before its label is first updated. The fleet list is
// filled last, with an empty selection.
void SEctypeMapUI::afterInit() {
    SDialogBase::afterInit();
    if (FindControl(&m_go, "9/1")) {
        m_go->setTapFunc(this, ENGINE_CALLND(SEctypeMapUI::onGoClick));
        if (STaskGuideUI::hasInstance()) STaskGuideUI::getInstance()->setGuideCMScale9Button(93, m_go, 0);
    }
    // Needed just for binding; two panels have a back button with the same handler.
    CMScale9Button* back = nullptr;
    if (FindControl(&back, "4/2")) back->setTapFunc(this, ENGINE_CALLND(SEctypeMapUI::onBackClick));
    if (FindControl(&back, "9/2")) back->setTapFunc(this, ENGINE_CALLND(SEctypeMapUI::onBackClick));
    if (FindControl(&m_mopUpOne, "9/3")) m_mopUpOne->setTapFunc(this, ENGINE_CALLND(SEctypeMapUI::onMopUpOneTimeClick));
    if (FindControl(&m_mopUpMany, "9/4")) {
        m_mopUpMany->setTapFunc(this, ENGINE_CALLND(SEctypeMapUI::onMopUpFewTimesClick));
        if (FindControl(&m_mopUpLabel, "1", m_mopUpMany)) {
            CacheLabelFormat(m_mopUpLabel);
            UpdateLabelFormat(m_mopUpLabel, 10);
        }
    }
    if (FindControl(&m_restLabel, "6/1/4")) {
        CacheLabelFormat(m_restLabel);
        UpdateLabelFormat(m_restLabel, 3);
    }
    if (FindControl(&m_restCompanion, "6/1/6")) {
        CacheLabelFormat(m_restCompanion);
        UpdateLabelFormat(m_restCompanion, 3);
    }
    if (FindControl(&m_reset, "6/1")) {
        m_reset->setTapFunc(this, ENGINE_CALLND(SEctypeMapUI::onResetRestTimesClick));
        // Stays untouchable until refreshEverydayRestTimes finds that a reset can be bought.
        m_reset->setTouchEnabled(false);
    }
    if (FindControl(&m_freeLabel, "5/1/2")) {
        CacheLabelFormat(m_freeLabel);
        UpdateLabelFormat(m_freeLabel, resource(&MSG_RESP_PLAYERRESOURCE::freeEctype));
    }
    FindControl(&m_exp, "3/1/2");
    FindControl(&m_spCostLabel, "7/1/2");
    FindControl(&m_name, "4/8");
    if (FindControl(&m_chosenLabel, "4/6")) CacheLabelFormat(m_chosenLabel);
    FindControl(&m_mapView, "10");
    FindControl(&m_background, "11/1");
    FindControl(&m_rewardList, "8/1/4");
    FindControl(&m_spRewardList, "8/1/3");
    if (FindControl(&m_fleetList, "4/4")) m_fleetList->setCallback(this, ENGINE_CALLND(SEctypeMapUI::onFleetClick));
    setGoButtonEnabled(false);
    // setInfo places the panel relative to this remembered spot, so repeated calls do not add up.
    if ((m_combatPanel = FindControl("13"))) m_combatPanelAt = m_combatPanel->getPosition();
    if (FindControl(&m_npcCombat, "13/1")) CacheLabelFormat(m_npcCombat);
    if (FindControl(&m_ownCombat, "13/2")) CacheLabelFormat(m_ownCombat);
    m_chosenCount = 0;
    m_combatTotal = 0;
    m_chosen.clear();
    if (m_npcCombat) UpdateLabelFormat(m_npcCombat, 0);
    UpdateData();
}

// Rebuilds the list from the home fleets. The new rows start unselected and m_chosen is left
// alone; marking the chosen rows is up to setInfo.
void SEctypeMapUI::UpdateData() {
    if (m_ownCombat) UpdateLabelFormat(m_ownCombat, m_combatTotal);
    if (!m_fleetList) return;
    m_fleetList->removeAllButton();
    for (const auto& entry : hub()->GetShipInfoCtrl()->GetHomeGalaxyShipInfo()) {
        SEctypeMapFleetItem* row = SEctypeMapFleetItem::create();
        if (!row) continue;
        // The id must be set before the row builds its layout, because the row asks for its fleet
        // record by this id.
        row->setID64(ZurEvadi::atoi64(entry.first));
        m_fleetList->addButton(row, true, nullptr, nullptr, -1);
    }
    if (STaskGuideUI::hasInstance() && STaskGuideUI::getInstance()->getTaskID() == 7) {
        const std::vector<SScale9Button*>& rows = m_fleetList->getButtons();
        // The guide points at the first two fleets, and the player may have fewer.
        if (rows.size() > 0) STaskGuideUI::getInstance()->setGuideScale9Button(92, rows[0], 0);
        if (rows.size() > 1) STaskGuideUI::getInstance()->setGuideScale9Button(95, rows[1], 0);
    }
}

// The limit comes from the level of building 13; a missing table entry counts as 0 fleets.
int SEctypeMapUI::getMaxFleetNum() const {
    const int level = hub()->GetBulidInfoCtrl()->getBuildingLevelByID(13);
    return std::atoi(text(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, 13, level,
                                                                       "BattleShipTeamNum")));
}

SEctypeMapFleetItem* SEctypeMapUI::rowOf(int64_t fleetId) const {
    // Null without a list, for an unknown id, or if the button is of another type.
    return m_fleetList ? dynamic_cast<SEctypeMapFleetItem*>(m_fleetList->GetButtonByID64(fleetId)) : nullptr;
}

// Loads a target: first the costs and panels for its kind, then the selection, then the rewards.
// The controls must already be bound by afterInit.
void SEctypeMapUI::setInfo(int kind, int ectypeId, int, int activityId) {
    // Goes first because the enemy's combat value is read from the view further down.
    if (m_mapView) m_mapView->setViewType(kind, ectypeId);
    // The requests carry at most kMaxRequestFleets ids, whatever the table says.
    m_maxFleets = std::max(0, std::min(getMaxFleetNum(), static_cast<int>(kMaxRequestFleets)));
    // The helpers called below read these fields, so they are set before any of them runs.
    m_ectypeId = ectypeId;
    m_activityId = activityId;
    m_kind = kind;
    if (m_exp) m_exp->setVisible(true);
    setText(m_spCostLabel, "0");
    // The cost is reset so that none is carried over from an earlier target.
    m_spCost = 0;
    engine::Size2 backgroundSize(271, 344);
    SourceCtrl* tables = SourceCtrl::shareSourceCtrl();
    if (kind == 0 || kind == 1) {
        const unsigned slot = kind == 0 ? StaticTableSlot::Instance : StaticTableSlot::InstanceChallenge;
        setText(m_exp, text(tables->FindAttribute(slot, ectypeId, "Exp")));
        setText(m_name, text(tables->FindAttribute(slot, ectypeId, "Name")));
        m_spCost = std::atoi(sysParam(kind == 0 ? "CommonEctypeSp" : "EliteEctypeSp"));
        setText(m_spCostLabel, ZurEvadi::stringWithFormat("%d", m_spCost));
        const int stars = ectypes()->getEctypeStarLevel(ectypeId);
        showStars(stars);
        // Three stars unlock sweeping, together with the display of free sweeps.
        const bool threeStars = stars > 2;
        setFreeMopupTimesVisible(threeStars);
        setMopupButtonsVisible(threeStars);
        // Must follow setMopupButtonsVisible, which hides the multiple sweep button, and the cost
        // above, which limits its count.
        if (threeStars) refreshBtnMaxAvailableLabel();
        if (kind == 0) {
            // Kind 0 has no daily limit, so the panel with the remaining fights goes, the
            // background shrinks from 344 to 292 and the combat panel moves by 51 below.
            if (engine::Node* panel = FindControl("6")) panel->setVisible(false);
            backgroundSize = engine::Size2(271, 292);
        } else {
            refreshEverydayRestTimes();
        }
    } else if (kind == 2) {
        setText(m_name, text(tables->FindAttribute(StaticTableSlot::InstanceActivity, activityId, ectypeId, "Name")));
        if (m_restLabel)
            UpdateLabelFormat(m_restLabel, kActivityFightsPerDay - resource(&MSG_RESP_PLAYERRESOURCE::freeFight));
        m_spCost = std::atoi(sysParam("ActivityEctypeSp"));
        setText(m_spCostLabel, ZurEvadi::stringWithFormat("%d", m_spCost));
        setFreeMopupTimesVisible(false);
        setMopupButtonsVisible(false);
        if (engine::Node* marker = FindControl("6/1/5")) marker->setVisible(false);
        if (engine::Node* row = FindControl("3/2")) row->setVisible(false);  // activities give no stars
    }
    if (m_combatPanel)
        m_combatPanel->setPosition(kind == 0 ? m_combatPanelAt + engine::Vec2(0, 51) : m_combatPanelAt);
    // Starts from the fleets used last time; if none are remembered, all rows are candidates and
    // the loop below cuts them to the limit.
    m_chosen = ectypes()->getLastFleets();
    m_chosenCount = 0;
    m_combatTotal = 0;
    if (m_chosen.empty() && m_fleetList)
        for (SScale9Button* row : m_fleetList->getButtons()) m_chosen.push_back(row->getID64());
    // Keeps the candidates that still have a row while there is room, and erases the rest so
    // m_chosen matches the marked rows. With a limit of 3 and remembered fleets 1 to 5 of which 2
    // is gone, 1, 3 and 4 stay. erase returns the next position, so the iterator advances only for
    // kept entries.
    for (auto it = m_chosen.begin(); it != m_chosen.end();) {
        SEctypeMapFleetItem* row = rowOf(*it);
        if (row && m_chosenCount < m_maxFleets) {
            row->setSelected(true);
            ++m_chosenCount;
            // setSelected has just refreshed the row, so its value is current when its record is
            // present.
            m_combatTotal += row->getCombatValue();
            ++it;
        } else {
            it = m_chosen.erase(it);
        }
    }
    setGoButtonEnabled(m_chosenCount > 0);
    showChosenCount();
    if (m_npcCombat) UpdateLabelFormat(m_npcCombat, m_mapView ? m_mapView->getNPCCombatValue() : 0);
    updateOwnerShipTeam();
    readConfigRewards(ectypeId);
    if (m_background) m_background->setContentSize(backgroundSize);
    // Comes last so that the visibility chosen above is what setUIVisible(true) brings back.
    saveUIVisibleFlag();
}

void SEctypeMapUI::showStars(int stars) {
    engine::Node* row = FindControl("3/2");
    if (row == nullptr) return;
    row->setVisible(true);
    for (int k = 1; k <= kMaxStars; ++k) {
        // The stars are children tagged from 1 up to kMaxStars. With a level of 2, stars 1 and 2
        // are lit and the third is grey.
        auto* star = dynamic_cast<SEctypeMapStarItem*>(row->getChildByTag(k));
        if (star == nullptr) continue;
        star->setTouchEnabled(false);  // a read-out, not a choice
        // Grey goes before the index, because setToggleIndex reads it when it decides on the
        // selected marker.
        star->setGrayMode(stars < k);
        star->setToggleIndex(stars >= k ? 1 : 0);
    }
}

// The first label's format takes two integers, the chosen fleets and the limit.
void SEctypeMapUI::showChosenCount() {
    if (m_chosenLabel) UpdateLabelFormat(m_chosenLabel, static_cast<int>(m_chosen.size()), m_maxFleets);
    if (m_ownCombat) UpdateLabelFormat(m_ownCombat, m_combatTotal);
}

void SEctypeMapUI::updateOwnerShipTeam() {
    if (m_mapView) m_mapView->setOwnerShip(m_chosen);
}

void SEctypeMapUI::setGoButtonEnabled(bool enabled) {
    // Kept as a flag of its own because the three click handlers test it and answer with a hint.
    m_goEnabled = enabled;
    if (m_go) m_go->Enabled(enabled);
    if (m_mopUpOne) m_mopUpOne->Enabled(enabled);
    if (m_mopUpMany) m_mopUpMany->Enabled(enabled);
}

// Collects the possible rewards of an instance from its "Ectype<id>" element and the prize boxes
// named there, then fills the reward list. amounts is indexed by reward kind.
void SEctypeMapUI::readConfigRewards(int ectypeId) {
    int amounts[kRewardKinds] = {};
    std::vector<std::pair<int, int>> items;
    // Cleared before loading, so an instance without an entry shows empty lists and not the
    // previous rewards.
    if (m_rewardList) m_rewardList->removeAllButton();
    if (m_spRewardList) m_spRewardList->removeAllButton();
    TiXmlDocument document;
    loadPackXml(kEctypeFile, document);
    const TiXmlElement* root = document.RootElement();
    char name[32];
    std::snprintf(name, sizeof(name), "Ectype%d", ectypeId);
    const TiXmlElement* ectype = root ? root->FirstChildElement(name) : nullptr;
    // Just the first child element is read as the scene.
    const TiXmlElement* scene = ectype ? ectype->FirstChildElement() : nullptr;
    if (!scene) {
        engine::Log::print("Assert failed: %s", "Ectype not find");
        return;
    }
    std::vector<int> boxIds;
    if (const TiXmlElement* prize = scene->FirstChildElement("Prize")) {
        for (const TiXmlElement* e = prize->FirstChildElement(); e; e = e->NextSiblingElement()) {
            // An element supplies one of the three attributes, tried in this order; "BoxGroups"
            // lists box ids split by commas.
            if (const char* sp = e->Attribute("Sp")) {
                amounts[5] = std::atoi(sp);
            } else if (const char* cup = e->Attribute("Cup")) {
                amounts[9] = std::atoi(cup);
            } else if (const char* groups = e->Attribute("BoxGroups")) {
                std::vector<std::string> ids;
                ZurEvadi::split(groups, ",", ids);
                for (const std::string& id : ids)
                    if (!id.empty()) boxIds.push_back(std::atoi(id.c_str()));
            }
        }
    }
    readPrizeBoxInfo(boxIds, items, amounts);
    if (m_rewardList)
        for (const auto& pair : items) {
            if (pair.second <= 0 || pair.first < 0) continue;
            SEctypeMapRewardItem* row = SEctypeMapRewardItem::create();
            if (!row) continue;
            row->setInfo(pair.first, pair.second, SEctypeMapRewardItem::kCategoryItem);
            // The tag carries the prop id because the row's tap handler opens the description by
            // tag.
            row->setTag(pair.first);
            row->setInstrumentVisible(false);
            m_rewardList->addButton(row);
        }
    for (int kind = 0; kind < kRewardKinds; ++kind) {
        // Kind 8 is experience and goes to its label below; 5 and 9 get no row here.
        if (kind == 5 || kind == 8 || kind == 9) continue;
        addEctypeMapRewardsItem(kind, amounts[kind], SEctypeMapRewardItem::kCategoryResource);
    }
    // Replaces the text setInfo took from the table; when the instance is not found, the early
    // return leaves that text in place.
    setText(m_exp, ZurEvadi::stringWithFormat("%d", amounts[8]));
}

// Looks up the wanted boxes in the box file and adds what they hold: known attributes set an
// amount by kind, props are appended to items.
void SEctypeMapUI::readPrizeBoxInfo(const std::vector<int>& boxIds, std::vector<std::pair<int, int>>& items,
                                    int amounts[kRewardKinds]) {
    std::vector<int> wanted;
    for (int id : boxIds) {
        // A negative id ends the list: 12, 15, -1, 20 looks for 12 and 15.
        if (id < 0) break;
        wanted.push_back(id);
    }
    if (wanted.empty()) return;
    TiXmlDocument document;
    loadPackXml(kBoxFile, document);
    const TiXmlElement* root = document.RootElement();
    size_t found = 0;
    // Maps an attribute name to its reward kind. The first name found on an element decides, so
    // order matters for one with several.
    static const struct {
        const char* attribute;
        int kind;
    } kAmounts[] = {{"Exp", 8}, {"Money", 2}, {"Gas", 1}, {"Metal", 0}, {"Badge", 6}, {"Gen", 7}};
    for (const TiXmlElement* box = root ? root->FirstChildElement("BoxInfo") : nullptr;
         box && found < wanted.size(); box = box->NextSiblingElement("BoxInfo")) {
        const char* id = box->Attribute("ID");
        if (!id || std::find(wanted.begin(), wanted.end(), std::atoi(id)) == wanted.end()) continue;
        ++found;
        for (const TiXmlElement* e = box->FirstChildElement(); e; e = e->NextSiblingElement()) {
            bool taken = false;
            for (const auto& a : kAmounts)
                if (const char* value = e->Attribute(a.attribute)) {
                    amounts[a.kind] = std::atoi(value);
                    taken = true;
                    break;
                }
            // The presence of "PropsNum" marks a prop. Its number is not used; the prop is listed
            // with amount 1 as a possible reward.
            if (!taken && e->Attribute("PropsNum")) items.emplace_back(std::atoi(text(e->Attribute("PropsId"))), 1);
        }
    }
}

// An amount of 0 makes no row. Kinds 5 and 9 belong to the second list, others to the first, and
// the tag holds the kind.
void SEctypeMapUI::addEctypeMapRewardsItem(int kind, int amount, int category) {
    if (amount == 0) return;
    SScale9ButtonList* list = (kind == 5 || kind == 9) ? m_spRewardList : m_rewardList;
    if (!list) return;
    SEctypeMapRewardItem* row = SEctypeMapRewardItem::create();
    if (!row) return;
    row->setInfo(kind, amount, category);
    row->setTag(kind);
    row->setInstrumentVisible(false);
    list->addButton(row);
}

void SEctypeMapUI::onBackClick(engine::Node* sender, void* data) {
    SDialogBase::onDialogReturn(sender, data);
}

// Hiding first saves which panels are visible, so that showing brings back just those. Hide and
// show must alternate: a second hide would save the hidden state.
void SEctypeMapUI::setUIVisible(bool visible) {
    if (!visible) saveUIVisibleFlag();
    for (int i = 0; i < 8; ++i)
        if (engine::Node* panel = FindControl(kPanels[i])) panel->setVisible(visible && m_panelVisible[i]);
}

void SEctypeMapUI::saveUIVisibleFlag() {
    for (int i = 0; i < 8; ++i)
        if (engine::Node* panel = FindControl(kPanels[i])) m_panelVisible[i] = panel->isVisible();
}

// Marks the rows dirty without drawing; each row redraws itself at its next refresh.
void SEctypeMapUI::RefreshShipTeamInfo() {
    if (!m_fleetList) return;
    for (SScale9Button* row : m_fleetList->getButtons())
        if (auto* item = dynamic_cast<SEctypeMapFleetItem*>(row)) item->setDataDirty(true);
}

// --- actions ----------------------------------------------------------------

int SEctypeMapUI::selectedRows(int* needHe3) const {
    return FleetDispatchSteps::countSelected(m_fleetList, needHe3);
}

std::string SEctypeMapUI::instanceName() const {
    return m_name ? m_name->getString() : std::string();
}

// The row has toggled itself before this runs, so IsSelected is the new state while m_chosen still
// holds the old one.
void SEctypeMapUI::onFleetClick(engine::Node* sender, void*) {
    auto* row = dynamic_cast<SEctypeMapFleetItem*>(sender);
    if (!row) return;
    const bool selected = row->IsSelected();
    // With a limit of 3 and three fleets in m_chosen, a fourth tap is undone on the row. Nothing
    // was counted yet, so the totals need no correction.
    if (selected && static_cast<int>(m_chosen.size()) >= m_maxFleets) {
        row->setSelected(false);
        toast(CCLocalizedString("SDispatchFleetPVPUI_10"));
        return;
    }
    m_chosenCount += selected ? 1 : -1;
    m_combatTotal += (selected ? 1 : -1) * row->getCombatValue();
    setGoButtonEnabled(m_chosenCount > 0);
    if (selected) {
        m_chosen.push_back(row->getID64());
    } else {
        auto it = std::find(m_chosen.begin(), m_chosen.end(), row->getID64());
        if (it != m_chosen.end()) m_chosen.erase(it);
    }
    showChosenCount();
    updateOwnerShipTeam();
    // Comes after updateOwnerShipTeam, which has to hand the new fleet to the view before the view
    // can go to it.
    if (selected && m_mapView) m_mapView->gotoOwnerShipTeam(row->getID64());
}

// Checks in order the selection, the fleet limit, stamina, the fight limits and the He3 stock. The
// first failure ends the click with its own message or box.
void SEctypeMapUI::onGoClick(engine::Node*, void*) {
    if (!m_goEnabled) {
        toast(CCLocalizedString("SEctypeMapUI_TEXT1"));
        return;
    }
    int need = 0;
    const int n = selectedRows(&need);
    if (n > m_maxFleets) {
        toast(ZurEvadi::formatKey("BattleTXT08", m_maxFleets));
        return;
    }
    // The argument is the number of fights. Stamina is tested first, so its purchase box appears
    // before a message about used up fights.
    if (!IsSPValueEnough(1) || !IsFreeTimesEnoughFight(1)) return;
    // need is the room left in all selected fleets together. A lower stock is not a refusal: the
    // player may still go with what is there.
    if (resource(&MSG_RESP_PLAYERRESOURCE::helium) < need) {
        FleetDispatchSteps::askLowHe3(this, ENGINE_CALLND(SEctypeMapUI::onMakeSureFight));
        return;
    }
    Fight();
}

void SEctypeMapUI::onMakeSureFight(engine::Node*, void* answer) {
    // In this box the answer 1 means no, and anything else goes on. The purchase boxes further
    // down use 1 for yes.
    if (answer && *static_cast<int*>(answer) == 1) return;
    Fight();
}

void SEctypeMapUI::SupplyFull() {
    FleetDispatchSteps::topUpSelected(m_fleetList, resource(&MSG_RESP_PLAYERRESOURCE::helium));
}

// Sends the fleets off and starts the battle view. The checks are the caller's; this method
// repeats none of them.
void SEctypeMapUI::Fight() {
    long long ids[kMaxRequestFleets] = {};
    // Writes at most kMaxRequestFleets ids and returns how many, which is the count the request
    // carries.
    const int n = FleetDispatchSteps::requestIds(m_chosen, ids, kMaxRequestFleets);
    // The refill goes out before the fight request, while the fleets are still at home.
    SupplyFull();
    BattleMap* battle = BattleMap::sharedBattleMap();
    if (battle) {
        battle->setBattleType(1);
        battle->setInstanceID(m_ectypeId);
    }
    MainViewCtrl::shareMainViewCtrl()->showMainView(3);
    if (m_mapView) m_mapView->setGotoBattleFlag(true);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_ECTYPE(m_ectypeId, 0, n, ids, 0, 0, 0, 0, 0);
    // The battle stands still while the entry animation runs; onAnimationEnd lifts the pause.
    if (battle) battle->setBattlePause(true);
    // Remembered for later: setInfo offers these fleets again the next time.
    CEctypeInfoCtrl* e = ectypes();
    e->setLastFightEctypeId(m_ectypeId);
    e->setLastFightSPNeed(m_spCost);
    e->setLastFightEctypeType(m_kind);
    e->setLastEctypeId(m_ectypeId);
    e->setLastFleets(m_chosen);
    // Without an animation the closing steps follow directly.
    if (!s_enterAnimPending) {
        onAnimationEnd();
        return;
    }
    s_enterAnimPending = false;
    m_enterAnim = LayoutManager::shareLayoutManager()->LoadFromFile(kEnterAnim, getPriority(), nullptr);
    if (m_enterAnim) {
        addChild(m_enterAnim);
        // A tap on this layer cuts the animation short.
        if (auto* skip = dynamic_cast<PopupLayer*>(m_enterAnim->getChildByTag(3)))
            skip->addTapFunc(this, ENGINE_CALLND(SEctypeMapUI::onSkip));
        const engine::Size2 win = engine::Stage::get().winSize();
        // Shifts the layout by half a window to line up with the dialog's centre: a 960 x 640
        // window gives (-480, -320).
        m_enterAnim->setPosition(engine::Vec2(-win.width / 2, -win.height / 2));
    }
    // The timer runs on the dialog and not on the animation, so the battle starts after four
    // seconds even if the layout did not load, and onSkip can cancel it.
    runAction(engine::ActionSequence::create(
        {engine::ActionDelay::create(4.f), engine::ActionCall::create(this, [this]() { onAnimationEnd(); })}));
    AudioPlayer::getInstance()->play(58);
    SEctypePlotUI::show(m_ectypeId);
}

// Closes the dialog and releases the battle from its pause. Reached directly, by the timer or by a
// skip.
void SEctypeMapUI::onAnimationEnd() {
    retain();  // closing may drop the dialog's last holder
    MainUICtrl::shareMainUICtrl()->closeDialog();
    setVisible(false);
    AudioPlayer::getInstance()->play(2);
    if (BattleMap* battle = BattleMap::sharedBattleMap()) battle->setBattlePause(false);
    SEctypePlotUI::show(m_ectypeId);
    // Balances the retain above, but later, so the object outlives the action or tap that called
    // this method.
    autorelease();
}

void SEctypeMapUI::onSkip(engine::Node*, void*) {
    // Stops the waiting timer first; otherwise it would call onAnimationEnd a second time.
    stopAllActions();
    onAnimationEnd();
}

// Just kind 1 has a limited number of challenges per instance. The message depends on whether a
// reset can still be bought.
bool SEctypeMapUI::IsChallengeTimesEnough(int n) {
    if (m_kind != 1) return true;
    if (ectypes()->getEctypeRestTimes(m_ectypeId) >= n) return true;
    const bool canReset = ectypes()->getEctypeResetTimes(m_ectypeId) < ectypes()->getMaxRefreshEliteEctypeTimes();
    toast(CCLocalizedString(canReset ? "EctypeMapUIText3" : "EctypeMapUIText5"));
    return false;
}

// Ten runs at a cost of 6 need 60 stamina. With less, the purchase box opens and the result is
// false; the player has to start the action again after buying.
bool SEctypeMapUI::IsSPValueEnough(int n) {
    if (resource(&MSG_RESP_PLAYERRESOURCE::sp) >= n * m_spCost) return true;
    onSpButtonClick(nullptr, nullptr);
    return false;
}

// Runs beyond the free ones cost credits: for 10 runs with 3 free at 5 credits each, the box asks
// for 7 * 5 = 35. The result is false even though the player may pay, because the sweep then
// continues from onBuyTimeConfirm.
bool SEctypeMapUI::IsFreeTimesEnough(int n) {
    const int free = resource(&MSG_RESP_PLAYERRESOURCE::freeEctype);
    if (free >= n) return true;
    const int cost = std::atoi(sysParam("MopUpEctypeCredit")) * (n - free);
    // Without player data this is -1, which falls into the last branch with the first of the two
    // texts.
    const int vip = hub()->getPlayerInfo() ? hub()->getPlayerInfo()->vipType : -1;
    const std::string name = instanceName();
    if (vip == 11) {
        SUseMoneyBox::getSingleton()->showUseBox(
            CCLocalizedString("UseMoneyDialogBox_SEctypeMapUITitle"),
            ZurEvadi::formatKey("UseMoneyDialogBox_SEctypeMapUIContext", name, cost).c_str(), this,
            ENGINE_CALLND(SEctypeMapUI::onBuyTimeConfirm), cost, 0, nullptr);
    } else {
        const char* key = vip == 9 || vip == 10 ? "UI_EctypeUseMoneyBox_Content02" : "UI_EctypeUseMoneyBox_Content01";
        SEctypeUseMoneyBox::getSingleton()->showUseBox(CCLocalizedString("UseMoneyDialogBox_SEctypeMapUITitle"),
                                                       ZurEvadi::formatKey(key, name, cost).c_str(), this,
                                                       ENGINE_CALLND(SEctypeMapUI::onBuyTimeConfirm), cost, 0);
    }
    return false;
}

bool SEctypeMapUI::IsFreeTimesEnoughFight(int n) {
    if (!IsChallengeTimesEnough(n)) return false;
    // For this check freeFight counts the fights already used, which is why setInfo shows the
    // daily limit minus this value.
    if (m_kind == 2 && resource(&MSG_RESP_PLAYERRESOURCE::freeFight) >= kActivityFightsPerDay) {
        toast(CCLocalizedString("EctypeMapUIText4"));
        return false;
    }
    return true;
}

void SEctypeMapUI::onMopUpOneTimeClick(engine::Node*, void*) {
    if (!m_goEnabled) {
        toast(CCLocalizedString("SEctypeMapUI_TEXT1"));
        return;
    }
    if (!isAllFleetsCanFight()) return;
    // Stored because the confirm callbacks carry no count and read it from here.
    m_mopUpTimes = 1;
    if (isAllFleetsSelected()) mopUpEntype(1, true);
}

void SEctypeMapUI::onMopUpFewTimesClick(engine::Node*, void*) {
    if (!m_goEnabled) {
        toast(CCLocalizedString("SEctypeMapUI_TEXT1"));
        return;
    }
    if (!isAllFleetsCanFight()) return;
    // Computed before the selection check, since that check may open a box whose callback
    // continues with this number.
    m_mopUpTimes = getMaxAvailableMopUpTimes();
    if (isAllFleetsSelected() && m_mopUpTimes > 0) mopUpEntype(m_mopUpTimes, true);
}

bool SEctypeMapUI::isAllFleetsCanFight() {
    if (selectedRows() <= m_maxFleets) return true;
    toast(ZurEvadi::formatKey("BattleTXT08", m_maxFleets));
    return false;
}

// Compares the choice with what is possible and, if fewer are chosen, asks whether to go on. With
// 5 rows, a limit of 3 and 2 chosen, the text gets 3, 2 and 1. False means the box is open and
// onMakeSureMopup takes over.
bool SEctypeMapUI::isAllFleetsSelected() {
    const int rows = m_fleetList ? m_fleetList->count() : 0;
    const int possible = std::min(rows, m_maxFleets);
    const int n = selectedRows();
    if (n >= possible) return true;
    SCommonMsgBox::getSingleton()->showMsgBox(CCLocalizedString("EctypeMapUI_MsgBoxTitle"),
                                              ZurEvadi::formatKey("EctypeMapUIText8", possible, n, possible - n).c_str(),
                                              this, ENGINE_CALLND(SEctypeMapUI::onMakeSureMopup), 1, kWhite, nullptr,
                                              nullptr);
    return false;
}

void SEctypeMapUI::onMakeSureMopup(engine::Node*, void* answer) {
    // As in onMakeSureFight, 1 means no in this box.
    if (answer && *static_cast<int*>(answer) == 1) return;
    if (m_mopUpTimes > 0) mopUpEntype(m_mopUpTimes, true);
}

// Runs the sweep checks and sends the request. Challenges and stamina are tested even after a paid
// confirmation, since paying covers just the missing free runs.
void SEctypeMapUI::mopUpEntype(int times, bool checkFree) {
    long long ids[kMaxRequestFleets] = {};
    const int n = FleetDispatchSteps::requestIds(m_chosen, ids, kMaxRequestFleets);
    if (!IsChallengeTimesEnough(times) || !IsSPValueEnough(times)) return;
    // A paid sweep the player already confirmed does not ask again.
    if (checkFree && !IsFreeTimesEnough(times)) return;
    ectypes()->setLastFleets(m_chosen);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_MOPUP_ECTYPE(m_ectypeId, 0, n, ids, times, 1);
    // Waits for 1939, the answer handled by onResponseMopUpResult.
    SWaitBox::show(1939, 10);
}

void SEctypeMapUI::onBuyTimeConfirm(engine::Node*, void* answer) {
    // Here 1 means yes. Passing false skips the question about free runs, which would otherwise
    // open the same box again.
    if (answer && *static_cast<int*>(answer) == 1) mopUpEntype(m_mopUpTimes, false);
}

void SEctypeMapUI::onBuyTimeConfirmFight(engine::Node*, void* answer) {
    if (answer && *static_cast<int*>(answer) == 1) Fight();
}

// The number of sweeps for the multiple button: the least of the free runs, what stamina pays for
// and, for kind 1, the challenges left. In kind 0, 8 free runs and 30 stamina at a cost of 6 give
// min(8, 5) = 5.
int SEctypeMapUI::getMaxAvailableMopUpTimes() {
    const int free = resource(&MSG_RESP_PLAYERRESOURCE::freeEctype);
    const int sp = resource(&MSG_RESP_PLAYERRESOURCE::sp);
    int m = free;
    int rest = 0;
    if (m_kind == 1) {
        // A cost of 0 sets no stamina limit and must not be divided by.
        if (m_spCost != 0) m = std::min(m, sp / m_spCost);
        rest = ectypes()->getEctypeRestTimes(m_ectypeId);
        m = std::min(m, rest);
    } else if (m_kind == 0) {
        if (m_spCost != 0) m = std::min(m, sp / m_spCost);
    }
    // Outside 1 to 10 a fallback is offered instead, so the result stays positive and the later
    // checks tell the player what is lacking. Kind 0 with 4 free runs and no stamina gives 4, and
    // with 20 free runs and ample stamina 10. Kind 1 takes the challenges left, or 3 if there are
    // none.
    if (m > 10 || m < 1) {
        m = 10;
        if (m_kind == 1) m = rest >= 1 ? rest : 3;
        if (m_kind == 0 && free >= 1 && free <= 9) m = free;
    }
    m_maxMopUpTimes = m;
    return m;
}

void SEctypeMapUI::refreshBtnMaxAvailableLabel() {
    if (!m_mopUpMany) return;
    const int m = getMaxAvailableMopUpTimes();
    if (m_mopUpLabel) UpdateLabelFormat(m_mopUpLabel, m > 0 ? m : 1);
    // Answer handlers call this too, whatever the kind, so the rule of three stars is tested again
    // before the button is shown.
    if ((m_kind == 0 || m_kind == 1) && ectypes()->getEctypeStarLevel(m_ectypeId) > 2) setMopupMaxButtonsVisible(true);
}

void SEctypeMapUI::setMopupButtonsVisible(bool visible) {
    if (m_mopUpOne) m_mopUpOne->setVisible(visible);
    if (engine::Node* n = FindControl("9/13")) n->setVisible(visible);
    // The multiple button is hidden in either case; refreshBtnMaxAvailableLabel shows it when it
    // applies.
    setMopupMaxButtonsVisible(false);
    // Control "9/5" stands in when sweeping is not unlocked, but not for kind 2, which has no
    // sweeps at all.
    if (engine::Node* n = FindControl("9/5")) n->setVisible(m_kind != 2 && !visible);
}

void SEctypeMapUI::setMopupMaxButtonsVisible(bool visible) {
    if (m_mopUpMany) m_mopUpMany->setVisible(visible);
    if (engine::Node* n = FindControl("9/14")) n->setVisible(visible);
}

void SEctypeMapUI::setFreeMopupTimesVisible(bool visible) {
    if (engine::Node* n = FindControl("5")) n->setVisible(visible);
}

// Offers stamina for credits. Neither argument is used, so IsSPValueEnough can call it with nulls.
void SEctypeMapUI::onSpButtonClick(engine::Node*, void*) {
    const int allowed = std::atoi(sysParam("MaxBuySpCount"));
    const int made = resource(&MSG_RESP_PLAYERRESOURCE::spBuyToday);
    const std::vector<int> prices = priceList("BuySp_Credit");
    // Without prices no box opens, so nothing can be bought at a price of 0.
    if (prices.empty()) {
        engine::Log::print("SEctypeMapUI::onSpButtonClick() no stamina prices (BuySp_Credit)");
        return;
    }
    const int price = getSpBuyPrice(made);
    std::string line;
    // The two texts take their numbers in a different order, so price and limit swap places with
    // the language.
    if (CCGetCurrentLanguage() == 1)
        line = ZurEvadi::formatKey("SPlayerInfoUI0", price, allowed, made);
    else if (CCGetCurrentLanguage() == 0)
        line = ZurEvadi::formatKey("SPlayerInfoUI0", allowed, price, made);
    if (line.size() > 127) line.resize(127);
    SUseMoneyBox::getSingleton()->showUseBox(CCLocalizedString("EctypeMapUIText9"), line.c_str(), this,
                                             ENGINE_CALLND(SEctypeMapUI::onBuySpConfirm), price, 0, nullptr);
}

// Picks the price by the purchases made today and stays at the last one: with 10, 20, 50 the first
// costs 10, the third 50 and the eighth 50 as well.
int SEctypeMapUI::getSpBuyPrice(int made) {
    const std::vector<int> prices = priceList("BuySp_Credit");
    if (prices.empty()) return 0;
    if (made >= static_cast<int>(prices.size())) return prices.back();
    if (made < 0) return prices.front();
    return prices[static_cast<size_t>(made)];
}

void SEctypeMapUI::onBuySpConfirm(engine::Node*, void* answer) {
    if (!answer || *static_cast<int*>(answer) != 1) return;
    // Registered before the request goes out, so the answer finds its handler; the flag prevents a
    // second registration when two purchases overlap.
    if (!m_spObserved) {
        engine::Notifier::get().addObserver(this, ENGINE_NOTIFY(SEctypeMapUI::onSpBuyCallBack), "1944");
        m_spObserved = true;
    }
    AudioPlayer::getInstance()->play(36);
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_BUY_SP();
}

void SEctypeMapUI::onSpBuyCallBack(engine::Object*) {
    // Serves one answer and then stops listening, until the next confirmed purchase.
    engine::Notifier::get().removeObserver(this, "1944");
    m_spObserved = false;
    toast(CCLocalizedString("EctypeMapUIText10"));
    // More stamina can raise the number of sweeps on offer.
    refreshBtnMaxAvailableLabel();
}

// Shows the challenges left. At 0 the number turns red, and if a reset can still be bought the
// marker appears and the labels move left by 32 to make room, from x 236 to 204.
void SEctypeMapUI::refreshEverydayRestTimes() {
    if (!m_restLabel) return;
    const int rest = ectypes()->getEctypeRestTimes(m_ectypeId);
    UpdateLabelFormat(m_restLabel, rest);
    engine::Node* marker = FindControl("6/1/5");
    bool markerShown = false;
    if (rest >= 1) {
        // Set again on purpose, since an earlier call with none left may have shifted both labels.
        m_restLabel->setPosition(kRestAt);
        if (m_restCompanion) m_restCompanion->setPosition(kRestCompanionAt);
        m_restLabel->setColor(kWhite);
    } else {
        markerShown =
            ectypes()->getEctypeResetTimes(m_ectypeId) < ectypes()->getMaxRefreshEliteEctypeTimes() && marker;
        const engine::Vec2 shift = markerShown ? kRestShift : engine::Vec2(0, 0);
        m_restLabel->setPosition(kRestAt + shift);
        if (m_restCompanion) m_restCompanion->setPosition(kRestCompanionAt + shift);
        m_restLabel->setColor(kNoneLeft);
    }
    if (marker) marker->setVisible(markerShown);
    // The reset button reacts exactly while its marker is shown.
    if (m_reset) m_reset->setTouchEnabled(markerShown);
}

void SEctypeMapUI::onResetRestTimesClick(engine::Node*, void*) {
    engine::Node* marker = FindControl("6/1/5");
    if (!marker || !marker->isVisible()) return;
    const int bought = ectypes()->getEctypeResetTimes(m_ectypeId);
    // The counts are read again, as they may have changed since the marker was drawn.
    if (ectypes()->getEctypeRestTimes(m_ectypeId) > 0 || bought >= ectypes()->getMaxRefreshEliteEctypeTimes()) return;
    const std::vector<int> prices = priceList("RefreshEliteEctype_Credit");
    if (prices.empty()) {
        engine::Log::print("SEctypeMapUI::onResetRestTimesClick() no reset prices (RefreshEliteEctype_Credit)");
        return;
    }
    // The number of resets already bought picks the price; past the end of the list the last price
    // holds.
    const int price = bought >= 0 && bought < static_cast<int>(prices.size()) ? prices[static_cast<size_t>(bought)]
                                                                               : prices.back();
    SUseMoneyBox::getSingleton()->showUseBox(
        CCLocalizedString("UseMoneyDialogBox_SEctypeMapUITitle_1"),
        ZurEvadi::formatKey("UseMoneyDialogBox_SEctypeMapUIContext_1", bought).c_str(), this,
        ENGINE_CALLND(SEctypeMapUI::onResetRestTimesConfirm), price, 0, nullptr);
}

void SEctypeMapUI::onResetRestTimesConfirm(engine::Node*, void* answer) {
    if (!answer || *static_cast<int*>(answer) != 1) return;
    AudioPlayer::getInstance()->play(36);
    // The counters are not touched here; they change when 2652 arrives.
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_RESET_ELITEECTYPE(m_ectypeId);
}

void SEctypeMapUI::onResponseResetRestTimesResult(engine::Object*) {
    s_bResourceChange = true;
    // The remaining challenges go first, then the sweep count that depends on them.
    refreshEverydayRestTimes();
    refreshBtnMaxAvailableLabel();
    toast(CCLocalizedString("EctypeMapUIText6"));
}

// Takes the sweep result 1939: refreshes the counters, hides the panels and opens the report over
// the raw message.
void SEctypeMapUI::onResponseMopUpResult(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    if (!msg || !msg->getMsgData()) return;
    const int length = msg->GetMsgLength();
    // The prize records begin at kPrizesAt, so a shorter message lacks part of its fixed head and
    // is not read.
    if (length < MSG_RESP_MOPUP_ECTYPE::kPrizesAt) {
        engine::Log::print("SEctypeMapUI::onResponseMopUpResult() 1939 of %d bytes is too short", length);
        return;
    }
    const unsigned char* data = reinterpret_cast<const unsigned char*>(msg->getMsgData());
    int32_t result = 0;
    std::memcpy(&result, data + 4, sizeof(result));
    // A positive result ends the handling: no report opens and the counters stay.
    if (result > 0) return;
    refreshEverydayRestTimes();
    if (m_freeLabel) UpdateLabelFormat(m_freeLabel, resource(&MSG_RESP_PLAYERRESOURCE::freeEctype));
    // Saves the visible panels before hiding them, so a later setUIVisible(true) can restore the
    // screen behind the report.
    setUIVisible(false);
    // The number of sweeps is a single byte at offset 11; it picks the title for one or several.
    const int times = data[11];
    InstanceMopUpReport::showMopUpReport(CCLocalizedString(times > 1 ? "InstanceMopUpReportUI_1" : "InstanceMopUpReportUI_0"),
                                         CCLocalizedString("InstanceMopUpReportUI_2"), this, nullptr, data, length);
    refreshBtnMaxAvailableLabel();
    s_bResourceChange = true;
}

// The free sweeps shown may differ after a status change, and the count on the multiple button
// depends on them.
void SEctypeMapUI::onRecvVipStatusChanged(engine::Object*) {
    if (m_freeLabel) UpdateLabelFormat(m_freeLabel, resource(&MSG_RESP_PLAYERRESOURCE::freeEctype));
    refreshBtnMaxAvailableLabel();
}

void SEctypeMapUI::onRequestShipTeamInfo(engine::Object* message) {
    SMessage* msg = dynamic_cast<SMessage*>(message);
    // The fleet id takes 8 bytes from offset 4, so 12 bytes are the least that can be read.
    if (!msg || !msg->getMsgData() || msg->GetMsgLength() < 12) return;
    int64_t id = 0;
    std::memcpy(&id, msg->getMsgData() + 4, sizeof(id));
    // An id without a row is ignored; a known row is redrawn at its next refresh from the stored
    // record, not from this message.
    if (SEctypeMapFleetItem* row = rowOf(id)) row->setDataDirty(true);
}
