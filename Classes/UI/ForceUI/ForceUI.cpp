/*
 * Opens the commander, fleet and merge dialogs, turns card data into image names and texts, and
 * works out fleet limits from the static tables. A typical opener notes its request in s_last, has
 * MainUICtrl show or change the dialog, then casts the current dialog and sets it up when the cast
 * succeeds, so a failed switch ends quietly. Merge_ShowCommanderLevelUp keeps its request in
 * s_levelUp instead. The text and rule functions hold no state beyond name tables built once; they
 * read SourceCtrl by table slot, sub-table and key, and take live commander and fleet data from
 * PlayerInfoCtrl.
 */
#include "UI/ForceUI/ForceUI.h"

#include <vector>

#include "Common/Display/Alert.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Controls/SDialog.h"
#include "Common/Helpers/ZurEvadi.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/FightInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "UI/ForceUI/CommanderDetailFrame.h"
#include "UI/ForceUI/CommanderListPage.h"
#include "UI/ForceUI/CommanderReruitFrame.h"
#include "UI/ForceUI/FleetChooseCommander.h"
#include "UI/ForceUI/FleetMainUI.h"
#include "UI/ForceUI/FleetModifyPage.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/MergeCenter/MergeCenterMainUI.h"
#include "UI/SpacePort/ShipTeam.h"
#include "engine/ActionCall.h"
#include "engine/ActionDelay.h"
#include "engine/ActionHide.h"
#include "engine/ActionOrbitCamera.h"
#include "engine/ActionSequence.h"
#include "engine/ActionShow.h"
#include "engine/Node.h"

namespace {

// Overwritten by each recorded request, so it describes the latest one while calls keeps counting
// until ForceUI_ResetRequests.
ForceUIRequest s_last;
MergeLevelUpRequest s_levelUp;
constexpr float kToastSeconds = 3.5f;
constexpr int kMaxValidShips = 500;

// Openers call this before they switch the dialog, so a request is counted even when no dialog
// results.
void record(int type, int value) {
    s_last.dialogType = type;
    s_last.value = value;
    ++s_last.calls;
}

// Shows the dialog, or changes to it; whether a dialog is current afterwards.
SDialog* showOrChange(int type, bool pushBack, bool change) {
    // Showing needs both conditions: no change asked and no dialog current. With change set,
    // changeDialog is used even when nothing is open.
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (!change && hud->getCurrentDialog() == nullptr)
        hud->showDialog(static_cast<unsigned>(type), true);
    else
        hud->changeDialog(static_cast<unsigned>(type), pushBack, false);
    // A type without a dialog leaves the former one current.
    if (hud->getCurrentDialogID() != static_cast<unsigned>(type)) return nullptr;
    return hud->getCurrentDialog();
}

// Keeps a card type usable as a table index: 0 becomes 1 and 9 becomes 5.
int clampType(int type) {
    return type < 1 ? 1 : (type > 5 ? 5 : type);
}

// Fifteen names in three runs of five, one run per size, indexed by size * 5 + type - 1. The big
// and middle files are numbered from 0 and the mall files from 1, so the loops differ while the
// index formula stays the same. Adding a name inside a run would shift the runs after it.
const std::vector<std::string>& frameTable() {
    static const std::vector<std::string> table = [] {
        std::vector<std::string> t;
        for (int type = 0; type < 5; ++type)
            t.push_back(ZurEvadi::stringWithFormat("cmnd_type_big_frame_%d.png", type));
        for (int type = 0; type < 5; ++type)
            t.push_back(ZurEvadi::stringWithFormat("cmnd_type_mid_frame_%d.png", type));
        for (int type = 1; type <= 5; ++type)
            t.push_back(ZurEvadi::stringWithFormat("mall_frame_%d.png", type));
        return t;
    }();
    return table;
}

// Entry 0 belongs to type 1, which has no title background and gets the null frame. Type 4
// therefore uses card_type_title_bg_3.png.
const std::vector<std::string>& badgeTable() {
    static const std::vector<std::string> table = {"NullFrame.png", "card_type_title_bg_1.png",
                                                   "card_type_title_bg_2.png", "card_type_title_bg_3.png",
                                                   "card_type_title_bg_4.png"};
    return table;
}

const char* text(const char* key) {
    return CCLocalizedString(key, key);
}

// A missing attribute arrives as null and is replaced by an empty text, so readInt is not handed a
// null pointer.
int intOf(const char* value) {
    return BaseXMLReader::readInt(value ? value : "");
}

SourceCtrl* source() {
    return SourceCtrl::shareSourceCtrl();
}

CCommanderCtrl* commanders() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
}

ShipInfoCtrl* ships() {
    return PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl();
}

}  // namespace

// ---- openers ----------------------------------------------------------------

void Force_ShowFleetMainUI(int page, bool pushBack, bool change) {
    record(FleetMainUI::kDialogType, page);
    // The cast of a null result is null too, so one test covers both a failed switch and a dialog
    // of another class.
    if (auto* fleets = dynamic_cast<FleetMainUI*>(showOrChange(FleetMainUI::kDialogType, pushBack, change)))
        fleets->setSelectedPage(page);
}

void ForceUI_ShowFleetListPage(bool change) {
    // Checked before anything is recorded, so a refusal during a fight leaves s_last as it was.
    if (PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFightInfoCtrl()->isSpaceFighting()) {
        Alert::getInstance()->show(text("FleetText30"), kToastSeconds);
        return;
    }
    Force_ShowFleetMainUI(FleetMainUI::kPageFleetList, true, change);
}

void ForceUI_ShowChooseCommanderPage(bool modifyMode, long long fleetId, bool pushBack, bool change) {
    Force_ShowFleetMainUI(FleetMainUI::kPageChooseCommander, pushBack, change);
    // The call above recorded the page number; this replaces it with the fleet id, narrowed to
    // int. The request still counts once.
    s_last.value = static_cast<int>(fleetId);
    // The opener returns nothing, so the dialog is fetched again and its class checked before the
    // page is used.
    auto* fleets = dynamic_cast<FleetMainUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
    if (!fleets) return;
    if (FleetChooseCommander* page = fleets->getFleetChooseCommanderPage()) {
        page->setEnterModifyMode(modifyMode);
        page->loadCommanderList(fleetId);
    }
}

// The recorded value is the commander id narrowed to int, while the dialog gets the full 64-bit
// id.
void ForceUI_ShowCommanderDetail(long long commanderId, bool readOnly) {
    record(CommanderDetailFrame::kDialogType, static_cast<int>(commanderId));
    if (auto* detail = dynamic_cast<CommanderDetailFrame*>(
            showOrChange(CommanderDetailFrame::kDialogType, true, false))) {
        detail->setCommanderId(commanderId);
        detail->setReadOnly(readOnly);
    }
}

void ForceUI_ShowFleetModifyPage(long long commanderId, long long fleetId,
                                 ApronPanel::EShipTeamEditType editType, bool pushBack, int loadedHe3) {
    record(FleetModifyPage::kDialogType, static_cast<int>(fleetId));
    if (auto* page =
            dynamic_cast<FleetModifyPage*>(showOrChange(FleetModifyPage::kDialogType, pushBack, false))) {
        page->setShipTeamEidtType(editType);
        page->setCommanderID(commanderId, fleetId);
        page->setShipTeamLoadedGas(loadedHe3);
    }
}

void ForceUI_ShowFleetModifyPage(ShipTeam* node, bool pushBack) {
    // Returns before recording, so a null node does not count as a request.
    if (!node) return;
    record(FleetModifyPage::kDialogType, static_cast<int>(node->getTeamID()));
    auto* page = dynamic_cast<FleetModifyPage*>(showOrChange(FleetModifyPage::kDialogType, pushBack, false));
    if (!page) return;
    MSG_RESP_FIGHTINIT_SHIPTEAM_TEMP* fight = node->getTeamDetailData();
    // Battle data with fleet id -1 counts as absent and falls through to the player's own fleets.
    // When battle data is present it wins, and the read-only setup below is skipped.
    if (fight && fight->fleetId != -1) {
        page->setFightShipteamInfo(fight);
        return;
    }
    // If the id is not among the player's fleets either, the dialog stays open with no fleet set
    // on it.
    if (MSG_RESP_SHIPTEAMINFO* team = ships()->GetShipTeamInfo(node->getTeamID())) {
        page->setShipTeamEidtType(ApronPanel::kEditReadOnly);
        page->setCommanderID(team->commanderId, node->getTeamID());
    }
}

void ForceUI_EnhancementCommander(bool change) {
    record(31, -1);
    showOrChange(31, true, change);
}

void ForceUI_ShowCommanderChip(bool change) {
    record(20, -1);
    showOrChange(20, true, change);
}

void ForceUI_ShowCommandAttribViewer(int cardId, int cardLevel, const char*) {
    CommanderAttribViewer_ShowWithSkillID(cardId, cardLevel, nullptr);
}

void ForceUI_ShowCommandAttribViewer(int propsId) {
    CommanderAttribViewer_ShowWithPropsID(propsId, nullptr);
}

void ForceUI_ShowGemPage(long long) {}

void ForceUI_ShowFleetSupplies(long long, bool) {}

void ForceUI_ShowCommanderListPage(int op, int, int, bool pushBack) {
    record(CommanderListPage::kDialogType, op);
    showOrChange(CommanderListPage::kDialogType, pushBack, false);
    // The current dialog's class decides here, not the result of showOrChange, which is dropped.
    auto* page = dynamic_cast<CommanderListPage*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
    if (!page) return;
    page->setCommanderOperatorType(static_cast<CommanderListPage::EOPType>(op));
    page->setDefaultOrder(0);
}

void ForceUI_ShowRecruitePage(bool change, int tab, bool pushBack) {
    record(CommanderReruitFrame::kDialogType, tab);
    showOrChange(CommanderReruitFrame::kDialogType, pushBack, change);
    if (auto* frame = dynamic_cast<CommanderReruitFrame*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog()))
        frame->setSelectedPage(tab);
}

// The merge centre shown, or the current dialog changed to it; null when
// no merge centre is current afterwards.
static MergeCenterMainUI* openMergeCenter(bool pushBack) {
    // Unlike showOrChange this takes no change flag and compares no dialog id; the cast at the end
    // tells whether the merge centre is really current.
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    if (!hud->getCurrentDialog())
        hud->showDialog(MergeCenterMainUI::kDialogType, true);
    else
        hud->changeDialog(MergeCenterMainUI::kDialogType, pushBack, false);
    return dynamic_cast<MergeCenterMainUI*>(hud->getCurrentDialog());
}

void Merge_ShowDoMergeUI(int tab) {
    record(MergeCenterMainUI::kDialogType, tab);
    if (MergeCenterMainUI* centre = openMergeCenter(false)) centre->setSelectedPage(tab);
}

bool Merge_IsSyntheticScroll(int propsId) {
    // Both ranges include their ends; 953 lies between them and is not a scroll.
    return (propsId >= 945 && propsId <= 952) || (propsId >= 954 && propsId <= 965);
}

void Merge_ShowScrollMergeUI(int, bool, int, int, int) {}

void Merge_ShowCommanderLevelUp(long long commanderId, bool flag) {
    // Stored before the dialog opens, so the request can be read back even when no merge centre
    // appears.
    s_levelUp.commanderId = commanderId;
    s_levelUp.flag = flag;
    ++s_levelUp.calls;
    if (MergeCenterMainUI* centre = openMergeCenter(flag)) centre->setLevelUpMainCommander(commanderId);
}

std::string Merge_FeatureTypeToString(int type, int value) {
    // Type 2 and all types from 4 up share the last key, so 7 gives CommanderText51 just as 2
    // does.
    const char* key = type <= 0   ? "Boss33"
                      : type == 1 ? "CommanderText50"
                      : type == 3 ? "CommanderText52"
                                  : "CommanderText51";
    return ZurEvadi::formatKey(key, value);
}

const MergeLevelUpRequest& Merge_GetLastLevelUpRequest() {
    return s_levelUp;
}

// The reference is to the live record: a caller that keeps it sees later requests overwrite the
// values, and must copy them to compare before and after.
const ForceUIRequest& ForceUI_GetLastRequest() {
    return s_last;
}

void ForceUI_ResetRequests() {
    // Assigning fresh objects brings back the defaults: ids and values -1, counters 0.
    s_last = ForceUIRequest();
    s_levelUp = MergeLevelUpRequest();
}

// ---- texts and images -----------------------------------------------------------

void ForceUI_CardTypeFrame(int type, std::string& name, int size) {
    // Both inputs are clamped, so the index stays within 0 to 14. Size 5 and type 3 give 2 * 5 + 3
    // - 1 = 12, which is mall_frame_3.png.
    size = size < 0 ? 0 : (size > 2 ? 2 : size);
    name = frameTable()[static_cast<size_t>(size * 5 + clampType(type) - 1)];
}

void ForceUI_CardTypeIcon(int type, int, std::string& name, bool) {
    name = badgeTable()[static_cast<size_t>(clampType(type) - 1)];
}

std::string ForceUI_CardTypeIcon(int cardId, bool flag) {
    // The row is looked up before its attribute is read. The flag is merely handed to the other
    // overload, which ignores it.
    if (cardId < 0 || !source()->hasPropertyMap(StaticTableSlot::Commander, 0, cardId))
        return "NullFrame.png";
    std::string name;
    ForceUI_CardTypeIcon(intOf(source()->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Type")), 0,
                         name, flag);
    return name;
}

void ForceUI_CardInfoIcon(int, int, std::string& name) {
    name = "icon_info.png";
}

// Returns string literals, so the pointer stays valid and the caller must not free it.
const char* ForceUI_GetCommanderTypeFontColor(int type) {
    switch (type) {
        case 2:
            return "#7AD201";
        case 3:
            return "#237FFF";
        case 4:
            return "#F800F8";
        case 5:
            return "#FFEF19";
        default:
            return "#FFFFFF";
    }
}

void ForceUI_CommanderTypeToString(int cardId, int n, std::string* typeName, std::string* nameLine) {
    // A negative id means no card: the texts use the default type, white and a placeholder name,
    // and the function returns before any table is read.
    if (cardId < 0) {
        if (typeName) *typeName = ZurEvadi::stringWithFormat(text("CommanderText110"), n);
        if (nameLine)
            *nameLine =
                ZurEvadi::stringWithFormat(text("CommanderText142"), n, "#ffffff", text("CommanderText100"));
        return;
    }
    const int type = intOf(source()->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Type"));
    const std::string name = source()->FindAttribute(StaticTableSlot::Commander, 0, cardId, "Name");
    if (typeName) {
        // The first key belongs to type 2, so type 4 takes keys[2], CommanderText113. Types
        // outside 2 to 5 fall back to CommanderText110.
        static const char* const keys[] = {"CommanderText111", "CommanderText112", "CommanderText113",
                                           "CommanderText114"};
        // Formatted with n: a type text without a conversion comes out as it is.
        *typeName = ZurEvadi::stringWithFormat(text(type >= 2 && type <= 5 ? keys[type - 2] : "CommanderText110"), n);
    }
    if (nameLine)
        *nameLine = ZurEvadi::stringWithFormat(text("CommanderText142"), n,
                                               ForceUI_GetCommanderTypeFontColor(type), name);
}

std::string ForceUI_CommanderFeatureToString(int, int) {
    return std::string();
}

std::string ForceUI_GiftLevelToString(char grade) {
    // The match is case-sensitive: 'a' gives the empty text.
    switch (grade) {
        case 'A':
            return "lv_a.png";
        case 'B':
            return "lv_b.png";
        case 'C':
            return "lv_c.png";
        case 'D':
            return "lv_d.png";
        case 'S':
            return "lv_s.png";
        default:
            return std::string();
    }
}

void ForceUI_mappingAttactRangToString(std::string& out, int range) {
    static const char* const keys[] = {"FleetModify_9", "FleetModify_10"};
    // Cleared first, so an unknown range does not leave the caller's former text behind.
    out.clear();
    if (range >= 0 && range < 2) out = text(keys[range]);
}

void ForceUI_mappingAttactTargetToString(std::string& out, int target) {
    out.clear();
    if (target < 0 || target > 6) return;
    // The keys run on from 11: target 3 reads FleetModify_14.
    const std::string key = "FleetModify_" + std::to_string(11 + target);
    out = text(key.c_str());
}

bool ForceUI_HasStone(const short stones[12]) {
    if (!stones) return false;
    for (int i = 0; i < 12; ++i)
        if (stones[i] != -1) return true;
    return false;
}

// ---- fleet rules ------------------------------------------------------------------

int ForceUI_GetCommanderShipCapacity(int type, int cardLevel, int bodyId) {
    int result = 0;
    // Stays -1 when no body is given, which later selects the Frigate bonus just as body type 0
    // does.
    int bodyType = -1;
    if (bodyId != -1) {
        PropertyMap& body = source()->FindPropertyMapBySecond(StaticTableSlot::ShipBody, bodyId);
        if (body.empty()) return 0;
        result = intOf(BaseXMLReader::GetProps(body, "ValidNum", ""));
        bodyType = intOf(BaseXMLReader::GetProps(body, "BodyType", ""));
    }
    if (cardLevel < 0) cardLevel = 0;
    // Types 0 and 1 read the rows of type 2.
    if (type <= 1) type = 2;
    // Packs type and card level into one row key: type 3 at level 4 gives 3 * 65536 + 4 = 196612.
    const int key = type * 65536 + cardLevel;
    // Without a bonus row the body's own number stands alone, or 0 when no body was given.
    if (!source()->hasPropertyMap(StaticTableSlot::Commander, 5, key)) return result;
    const char* bonus = nullptr;
    if (bodyType == -1 || bodyType == 0)
        bonus = "Frigate";
    else if (bodyType == 1)
        bonus = "Cruiser";
    else if (bodyType == 2)
        bonus = "Warship";
    // A body type above 2 has no bonus column, so the result is left unchanged.
    if (bonus) result += intOf(source()->FindAttribute(StaticTableSlot::Commander, 5, key, bonus));
    return result;
}

int ForceUI_GetCommanderShipCapacity(long long commanderId, int bodyId) {
    const MSG_RESP_COMMANDERBASEINFO_TEMP* s = commanders()->GetBaseInfoById(commanderId);
    if (!s) return 0;
    return ForceUI_GetCommanderShipCapacity(s->cardType, s->cardLevel, bodyId);
}

int ForceUI_GetCommanderShipTeamMaxShipNum(long long commanderId) {
    const MSG_RESP_COMMANDERBASEINFO_TEMP* s = commanders()->GetBaseInfoById(commanderId);
    if (!s) return 0;
    // No body is passed, so the capacity per apron is the Frigate bonus alone.
    const int capacity = ForceUI_GetCommanderShipCapacity(commanderId, -1);
    int sum = 0;
    // Each row whose Level the commander has reached adds one capacity. With rows at levels 1, 10
    // and 20, a level 12 commander with capacity 300 gets 2 * 300 = 600.
    for (const auto& apron : source()->GetAllSecondProperty(StaticTableSlot::Commander, 9))
        if (apron.second && s->level >= intOf(BaseXMLReader::GetProps(*apron.second, "Level", "")))
            sum += capacity;
    return sum;
}

bool ForceUI_IsShipTeamFull(long long fleetId) {
    const MSG_RESP_GALAXYSHIP_TEMP* entry = ships()->GetOwnerTeamInfoIncludeNoAtHome(fleetId);
    const MSG_RESP_SHIPTEAMINFO* team = ships()->GetShipTeamInfo(fleetId);
    if (!entry || !team) return false;
    // A fleet exactly at the limit already counts as full.
    return entry->number >= ForceUI_GetCommanderShipTeamMaxShipNum(team->commanderId);
}

int ForceUI_GetCurrentLimitShipTeamLevel() {
    return ships()->getShipteamCapacity();
}

int ForceUI_CalculateValidShipNum(int bodyId, int count, int, int) {
    if (source()->FindPropertyMapBySecond(StaticTableSlot::ShipBody, bodyId).empty()) return 0;
    // With a known body, 720 ships come out as 500 and 120 stay 120.
    return count > kMaxValidShips ? kMaxValidShips : count;
}

// ---- actions ------------------------------------------------------------------------

void ForceUI_DismissAllCommonCommander() {
    // Ids are gathered first and the requests sent after the loop, so a change to the commander
    // map while sending cannot disturb the iteration.
    std::vector<long long> chosen;
    for (const auto& e : commanders()->GetCommanderAllBaseInfo()) {
        const MSG_RESP_COMMANDERBASEINFO_TEMP& s = e.second;
        // Having no fleet is not enough: a commander whose state is above 2 is kept as well.
        if (s.cardType == 1 && s.state <= 2 && s.fleetId == -1) chosen.push_back(s.commanderId);
    }
    for (long long id : chosen) NetCtrl::shareNetCtrl()->get_MSG_REQUEST_DELETECOMMANDER(id);
}

void ForeceUI_FlipNode(engine::Node* front, engine::Node* back, engine::Object* target,
                       engine::CallFn callback) {
    // Both nodes are required; without one of them nothing turns and the callback is not called.
    if (!front || !back) return;
    // Stops an unfinished flip so two do not run on the same nodes. It also drops that flip's
    // pending callback.
    front->stopAllActions();
    back->stopAllActions();
    back->runAction(engine::ActionSequence::create(
        {engine::ActionOrbitCamera::create(0.4f, 1.f, 0.f, 0.f, 90.f, 0.f, 0.f),
         engine::ActionHide::create()}));
    // The delay equals the back node's turn, so the front appears when the back is edge-on, then
    // turns from 270 by 90 degrees to face the viewer. The front is not hidden here, so a caller
    // must have hidden it for the first 0.4 s to look right.
    std::vector<engine::Action*> steps = {
        engine::ActionDelay::create(0.4f), engine::ActionShow::create(),
        engine::ActionOrbitCamera::create(0.8f, 1.f, 0.f, 270.f, 90.f, 0.f, 0.f)};
    // Last in the sequence, so it runs about 0.4 + 0.8 = 1.2 s after the start.
    if (target && callback) steps.push_back(engine::ActionCall::create(target, callback));
    front->runAction(engine::ActionSequence::create(steps));
}
