#include "ScreenTour.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <map>
#include <set>
#include <thread>
#include <typeinfo>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "SourceCtrl/SourceCtrl.h"
#include "SourceCtrl/StaticTableSlot.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "MainViewCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Dialog/Events/DailyAwardBox.h"
#include "UI/Dialog/DialogFactory.h"
#include "Common/Helpers/LocalizedString.h"
#include "Common/Helpers/ZurEvadi.h"
#include "SourceCtrl/SourceCtrl.h"
#include "DataCtrl/EctypeRecords.h"
#include "UI/Dialog/BattleHub/InstanceMopUpReport.h"
#include "UI/Dialog/Alliance/SCorpsRankPage.h"
#include "UI/Dialog/Alliance/SCorpsRankPageItem.h"
#include "UI/Dialog/Alliance/SCorpsResourceRuleBox.h"
#include "UI/Dialog/Alliance/SCorpsStarUI.h"
#include "UI/Dialog/Alliance/SCorpsUI.h"
#include "UI/Dialog/Rank/RankDialog.h"
#include "UI/Dialog/Alliance/SCorpsEnterResourcesUI.h"
#include "UI/Dialog/Alliance/SCorpsPiratesUIDefendUI.h"
#include "UI/Dialog/Alliance/SCorpsResourceFleetUI.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUI.h"
#include "UI/Dialog/BattleHub/SDispatchFleetPVPUI.h"
#include "UI/Dialog/BattleHub/SDispatchFleetUI.h"
#include "UI/Chat/ChatUI.h"
#include "UI/Chat/ChatWhisperUI.h"
#include "DataCtrl/CConsortiaInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
#include "DataCtrl/ShipRecords.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/Dialog/SScale9ButtonItemBase.h"
#include "UI/Dialog/SDialogBaseBack.h"
#include "UI/Dialog/SDialogBaseTitle.h"
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"
#include "UI/Dialog/BattleHub/InstanceNodeRules.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueFleet.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueMatchPage.h"
#include "UI/SpacePort/BattleScene.h"
#include "UI/Dialog/Events/SGameEventInfoBox.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Dialog/Ships/SShipBuildPageItem.h"
#include "UI/Dialog/Ships/SShipBuildUI.h"
#include "UI/Dialog/Ships/SShipRecycleWarningBox.h"
#include "UI/Dialog/Ships/SShipRepairUI.h"
#include "UI/Dialog/Ships/SShipRecycleSelecUI.h"
#include "UI/Dialog/Ships/SShipRecycleUI.h"
#include "UI/Dialog/Ships/SShipRecycleUIItem.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "UI/ForceUI/CommanderDetailFrame.h"
#include "UI/ForceUI/CommanderIllustrationAttrib.h"
#include "UI/ForceUI/CommanderIllustrations.h"
#include "UI/ForceUI/CommanderInfoItem.h"
#include "UI/ForceUI/CommanderListPage.h"
#include "UI/ForceUI/DismissFleetComfirmBox.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/ForceUI/CommanderGemsPage.h"
#include "UI/ForceUI/CommanderGene.h"
#include "UI/ForceUI/CommanderReruitFrame.h"
#include "UI/ForceUI/FleetInfoItem.h"
#include "UI/ForceUI/FleetInstructionPage.h"
#include "UI/ForceUI/FleetModifyPage.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "UI/ShipRD/ShipBlueprintViewerOpener.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/ShipInfoCtrl.h"
#include "UI/Home/BuildDetailUI.h"
#include "UI/Home/BuildUpgradeComplete.h"
#include "UI/Home/BuildingPopupMenu.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/Kv2Build.h"
#include "Common/Layout/SFileNode.h"
#include "Common/Controls/SUIButton.h"
#include "engine/Touch.h"
#include "UI/Portrait/PortraitChooseListPage.h"
#include "UI/Portrait/Portrait.h"
#include "UI/Dialog/Events/SFirstPunchUI.h"
#include "DataCtrl/BuildRecords.h"
#include "DataCtrl/TaskRecords.h"
#include "UI/Main/FaceUI.h"
#include "UI/Main/SPlayerInfoUI.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/MenuUI.h"
#include "UI/Main/UserInfoViewer.h"
#include "UI/Friend/FriendGameItem.h"
#include "UI/Friend/SFriendDialog.h"
#include "UI/MergeCenter/MergeCenterMainUI.h"
#include "UI/MsgBox/SBattleUIInstanceInfoBox.h"
#include "UI/MsgBox/SBuildingQueueWarningBox.h"
#include "UI/MsgBox/SBuyBuildQueueBox.h"
#include "UI/MsgBox/SBuyResourceBox.h"
#include "UI/MsgBox/SCommonAwardBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "UI/MsgBox/SCorpsInfoBox.h"
#include "UI/MsgBox/SEctypeUseMoneyBox.h"
#include "UI/MsgBox/SEnterNumberBox.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "UI/MsgBox/SItemUseBox.h"
#include "UI/MsgBox/SLotteryAwardBox.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/Mall/SMallResourceUI.h"
#include "UI/Dialog/Mall/SMallUIInfoUI.h"
#include "UI/Dialog/Mall/SMallUI.h"
#include "UI/Dialog/Mall/SItemUIInfoUI.h"
#include "UI/Dialog/Mall/SItemUIInfoUIItem.h"
#include "UI/Dialog/Mall/SLotteryDialog.h"
#include "UI/Dialog/Mall/SLotteryItem.h"
#include "UI/Dialog/Mall/SMallUIInfoUIItem.h"
#include "UI/MergeCenter/LevelUpCommander.h"
#include "UI/MergeCenter/LevelUpCommanderItem.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueMatchPage.h"
#include "Common/Helpers/SMessage.h"
#include "DataCtrl/ShopRecords.h"
#include "engine/Notifier.h"
#include "UI/MsgBox/SMallBuyBox.h"
#include "UI/MsgBox/SMallQuickBuyBox.h"
#include "UI/MsgBox/SMallQuickUseBox.h"
#include "UI/MsgBox/SOnlineAwardBox.h"
#include "UI/MsgBox/SQuickPayDialog.h"
#include "UI/MsgBox/SShipEnterNumberBox.h"
#include "UI/MsgBox/STradingSellBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/MsgBox/SUserMsgBox.h"
#include "UI/MsgBox/SVIPAwardBox.h"
#include "UI/MsgBox/SWaitBox.h"
#include "UI/MsgBox/SelectJumpDriectionBox.h"
#include "UI/MsgBox/ShipTeamInfoOverview.h"
#include "UI/ShipRD/ShipBlueprintInfoBox.h"
#include "UI/ShipRD/SScienceDialog.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "UI/TaskUI/DailyTaskPage.h"
#include "UI/TaskUI/TaskMainUI.h"
#include "UI/TaskUI/TaskUI.h"
#include "UI/Main/VIPUI.h"
#include "UI/ShipRD/ShipPartInfoBox.h"
#include "UI/ShipRD/ShipProduceFrame.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/BattleReport.h"
#include "UI/SpacePort/ShipTeam.h"
#include "UI/SpacePort/ShipTeamBody.h"
#include "UI/Wormhole/SearchWormholeListUI.h"
#include "UI/Wormhole/WormholeUI.h"
#include "engine/Action.h"
#include "engine/ColorOpacity.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "NetCenter/NetCtrl.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Battle/SBattleUI.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "UI/SpacePort/BattleReportDetail.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchInjector.h"
#include "TourSettle.h"

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int kSettleFrames = 360;  // the longest a screen's opening is waited for (6 s)
constexpr int kWaitBoxFrames = 660; // past the longest wait box (10 s), which takes every touch
constexpr int kQuietFrames = 6;     // settled: this many frames in a row with nothing opening
constexpr int kBattleFrames = 600;  // the tutorial battle's fleets on the field
constexpr int kGuideFrames = 600;   // the advisor's line: the bubble opens at 1.2 s, then the text is typed
// Past the connection's own wait for an answer (5 s), in real time.
constexpr std::chrono::seconds kAnswerWaitLimit{8};

// The tabs of the dialogs that have them: the tab list (or the tab buttons'
// parent) below the dialog's layout root and the tabs' tags in order.
struct TabSpec {
    int type;
    const char* path;
    std::vector<int> tags;
};

const std::vector<TabSpec>& tabSpecs() {
    static const std::vector<TabSpec> entries = {
        {3, "4", {1, 2, 7, 8}},   {4, "4", {1, 2}},           {7, "2", {1, 2, 3, 4}},
        {11, "2", {1, 2, 3, 4}},  {12, "3", {1, 2, 3, 4}},    {14, "1", {1, 2, 3}},
        {15, "4", {1, 2, 3}},     {16, "4", {1, 2, 3}},       {23, "4", {1, 2, 3, 4}},
        {27, "4", {1, 2}},        {43, "12", {1001, 1002, 1003}},
        {50, "2", {1, 2}},        {51, "3", {1, 2, 3, 4, 5}}, {53, "2", {0, 1, 2}},
        {56, "3", {1, 2}},        {59, "2", {1, 2}},          {63, "3", {0, 1, 2, 3, 6}},
        {64, "4", {1, 2, 3, 4}},  {66, "4", {1, 2}},          {68, "4", {1, 2, 3}},
        {71, "6", {0, 1, 2, 3}},  {72, "6", {0, 1, 2, 3}},    {73, "10", {1, 2}},
        {76, "10", {1, 2, 3}},    {79, "5", {1, 2}},
        {81, "4/1/1", {1, 2, 3, 4}}, {83, "4/1/1", {1, 2, 3}},
        {85, "4", {0, 1, 2}},
    };
    return entries;
}

// Tabs a dialog refuses on purpose, with a toast, keeping the tab before
// selected: (dialog type, tab tag, the tab that stays, what the toast says).
struct RefusedTab {
    int type;
    int tag;
    int kept;
    const char* toastKey;
};

const RefusedTab* refusedTabOf(int type, int tag) {
    // The research centre's carrier tab: carriers are not open yet.
    static const RefusedTab entries[] = {{81, 4, 1, "ShipRDCenterFrame_6"}};
    for (const RefusedTab& r : entries)
        if (r.type == type && r.tag == tag) return &r;
    return nullptr;
}

const TabSpec* tabsOf(int type) {
    for (const TabSpec& s : tabSpecs())
        if (s.type == type) return &s;
    return nullptr;
}

// A dialog opened by its caller's call instead of the bare
// MainUICtrl::showDialog(type): what the call is, for people, and the call,
// given the entry's 1-based tab position (0 without tabs). The tab entries
// still tap their tab after it.
struct DialogOpener {
    int type;
    const char* how;
    std::function<void(int page)> open;
    // A dialog that its caller shows inside another screen instead of
    // through the HUD (the close-up battle on the battle map): the dialog's
    // node once open has shown it, and the way back a player takes.
    std::function<engine::Node*()> panel = nullptr;
    std::function<void()> close = nullptr;
};

// Screens outside the alliance, fleet and home areas, and the account's own.
std::vector<DialogOpener> accountOpeners() {
    return {
        {CommanderListPage::kDialogType, "ForceUI_ShowCommanderListPage(0, 0, 0, true), as the menu opens it",
         [](int) { ForceUI_ShowCommanderListPage(0, 0, 0, true); }},
        {RankDialog::kDialogType, "the HUD's rankings button and the menu's entry 7: MainUICtrl::showDialog(39, true)",
         [](int) { MainUICtrl::shareMainUICtrl()->showDialog(RankDialog::kDialogType, true); }},
        {WormholeUI::kDialogType, "the HUD's wormhole button: MainUICtrl::showDialog(87, true)",
         [](int) { MainUICtrl::shareMainUICtrl()->showDialog(WormholeUI::kDialogType, true); }},
    };
}

// The alliance's first held star as the server's star list (1581) gave it;
// before any list, the local server's first one.
MSG_RESP_CONSORTIAFIELD_TEMP firstHeldStar() {
    const MSG_RESP_CONSORTIAFIELD& held =
        PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaField();
    if (held.count > 0) return held.fields[0];
    MSG_RESP_CONSORTIAFIELD_TEMP star;
    std::memset(&star, 0, sizeof(star));
    star.fleetLimit = 5;
    star.fleetCount = 1;
    star.starId = 500024;
    star.starIndex = 24;
    star.secondsLeft = 3600;
    star.state = 1;
    return star;
}

// The opponent a defence report's revenge finds: the attacker of the played
// account's defence report, as the local server's 1947 answers the revenge's
// 1946 for him (Kestrel of Red Comet, guid 888, and what he holds).
MSG_RESP_FINDOPPONENT revengeOpponent() {
    MSG_RESP_FINDOPPONENT out;
    const int32_t counters[5] = {8000, 5000, 12000, 4, 0};
    for (size_t i = 0; i < 5; ++i) out.counters[i] = counters[i];
    out.opponentId = 888;
    out.allianceId = 77;
    out.allianceFlag = 2;
    std::strncpy(out.name, "Kestrel", sizeof(out.name) - 1);
    std::strncpy(out.allianceName, "Red Comet", sizeof(out.allianceName) - 1);
    return out;
}

// The game server's answer `messageId` to what `send` asks, stepping the
// stage until it is posted (at most 5 s); empty without a game server.
std::vector<unsigned char> serverAnswer(const char* messageId, const std::function<void()>& send) {
    struct Answer : engine::Object {
        std::vector<unsigned char> bytes;
        void onAnswer(engine::Object* message) {
            auto* m = dynamic_cast<SMessage*>(message);
            if (m == nullptr || m->getMsgData() == nullptr || m->GetMsgLength() <= 0) return;
            bytes.assign(m->getMsgData(), m->getMsgData() + m->GetMsgLength());
        }
    };
    std::vector<unsigned char> out;
    if (!NetCtrl::shareNetCtrl()->isConnected()) return out;
    Answer* answer = new Answer();
    engine::Notifier::get().addObserver(answer, ENGINE_NOTIFY(Answer::onAnswer), messageId);
    send();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (answer->bytes.empty() && std::chrono::steady_clock::now() < until) {
        engine::Stage::get().step(kStep);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    engine::Notifier::get().removeObserver(answer, messageId);
    out = answer->bytes;
    answer->release();
    return out;
}

// The revenge's search as the defence report's revenge sends it (1946 for
// Kestrel, kind 1, the report's mail id) and the local server's answer
// (1947), which comes after his space port (1950, 1951), so that the dispatch
// dialog opens with the opponent's planet; without a game server, the record
// alone.
MSG_RESP_FINDOPPONENT revengeFound() {
    MSG_RESP_FINDOPPONENT out = revengeOpponent();
    constexpr long long kDefenceReportMail = 602;
    const long long opponent = out.opponentId;
    const std::vector<unsigned char> bytes = serverAnswer("1947", [opponent, mail = kDefenceReportMail] {
        NetCtrl::shareNetCtrl()->get_MSG_REQUEST_FINDOPPONENT(opponent, 1, mail);
    });
    if (!bytes.empty()) out.copyFrom(bytes.data(), static_cast<int>(bytes.size()));
    return out;
}

// The home view's UI mode while the tour visits an alliance star.
int& enteredStarHomeMode() {
    static int mode = 0;
    return mode;
}

// Before a star is visited: the home view's mode, for the way back.
void keepHomeMode() {
    enteredStarHomeMode() = MainUICtrl::shareMainUICtrl()->getUIMode();
}

// Back home from a visited star.
void leaveStar() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->returnHome();
    hud->switchView(0);
    hud->setUIMode(enteredStarHomeMode());
}

// Alliance, friends, mail and chat.
std::vector<DialogOpener> socialOpeners() {
    return {
        {SCorpsResourcesUI::kDialogType, "SCorpsResourcesUI::show(1, true), as the alliance battle page opens it",
         [](int) { SCorpsResourcesUI::show(1, true); }},
        {SCorpsStarUI::kDialogType, "SCorpsStarUI::show(0, false), as the alliance battle page opens it",
         [](int) { SCorpsStarUI::show(0, false); }},
        {SCorpsEnterResourcesUI::kDialogType,
         "SCorpsStarUI::visitStar then SCorpsEnterResourcesUI::open with the alliance's first held star, as its "
         "star row's Go opens it over the star's view (back home: MainUICtrl::returnHome, switchView(0) and the "
         "home view's UI mode)",
         [](int) {
             const MSG_RESP_CONSORTIAFIELD_TEMP star = firstHeldStar();
             keepHomeMode();
             SCorpsStarUI::visitStar(star.starId, star.type, star.state);
             SCorpsEnterResourcesUI::open(star);
         },
         nullptr, leaveStar},
        {SCorpsResourceFleetUI::kDialogType,
         "SCorpsResourceFleetUI::show(1, star, limit, index) with the first held star, as the star entry's Fleets opens it",
         [](int) {
             const MSG_RESP_CONSORTIAFIELD_TEMP star = firstHeldStar();
             SCorpsResourceFleetUI::show(1, star.starId, star.fleetLimit, star.starIndex);
         }},
        {SCorpsPiratesUIDefendUI::kDialogType,
         "MainUICtrl::changeDialog(55) with difficulty 0, as the pirate difficulty row opens it",
         [](int) {
             MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
             hud->changeDialog(SCorpsPiratesUIDefendUI::kDialogType, true, false);
             if (SDialog* dialog = hud->getCurrentDialog()) dialog->setTag(0);
         }},
        {SDispatchFleetUI::kDialogType,
         "SDispatchFleetUI::show(-1, 500040, 1, true), as a row of the stars the alliance attacks opens it",
         [](int) { SDispatchFleetUI::show(-1, 500040, 1, true); }},
        {SDispatchFleetPVPUI::kDialogType,
         "SDispatchFleetPVPUI::show(opponent, true, false, false) with the opponent the local server finds (1947, "
         "after his space port: 1950, 1951) for the revenge's search (1946) on the defence report's attacker "
         "Kestrel, as the report's revenge opens it",
         [](int) {
             MSG_RESP_FINDOPPONENT opponent = revengeFound();
             SDispatchFleetPVPUI::show(&opponent, true, false, false);
         }},
        {ChatWhisperUI::kDialogType, "ChatUI_OpenWhisper(9002, 0, \"Nova\"), as a private chat line's name opens it",
         [](int) { ChatUI_OpenWhisper(9002, 0, "Nova"); }},
    };
}

bool shownInTree(const engine::Node* node);
bool stepUntil(const std::function<bool()>& done, float seconds);
void tapCentre(engine::Node* node);
template <class T>
T* firstBelow(engine::Node* root);

void openPlayedInstanceMap();

// The played instance's map as its node opens it, then a tap on its sweep
// button 9/3 once it shows.
void sweepPlayedInstance() {
    openPlayedInstanceMap();
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    engine::Node* sweep = nullptr;
    stepUntil(
        [hud, &sweep] {
            auto* map = dynamic_cast<SEctypeMapUI*>(hud->getCurrentDialog());
            sweep = map != nullptr ? map->FindControl("9/3") : nullptr;
            return sweep != nullptr && shownInTree(sweep);
        },
        2.f);
    if (sweep != nullptr) tapCentre(sweep);
}

// The played instance's map for the played account with its free sweeps of
// the day spent, a tap on its sweep button: the map asks to pay. The day's
// free sweeps are given back once the box shows.
void askPaidSweep() {
    MSG_RESP_PLAYERRESOURCE* resources = PlayerInfoCtrl::sharePlayerInfoCtrl()->getPlayerResourceInfo();
    const int32_t free = resources->freeEctype;
    resources->freeEctype = 0;
    sweepPlayedInstance();
    stepUntil([] { return SEctypeUseMoneyBox::getInstance() != nullptr; }, 1.f);
    resources->freeEctype = free;
}

// The wormhole dialog as the HUD opens it, a tap on its second entry once
// the opening has faded it in: the Orion Rift's search list.
void searchOrionRift() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->showDialog(WormholeUI::kDialogType, true);
    engine::Node* entry = nullptr;
    stepUntil(
        [hud, &entry] {
            auto* wormholes = dynamic_cast<WormholeUI*>(hud->getCurrentDialog());
            entry = wormholes != nullptr ? wormholes->FindControl("2/1/2") : nullptr;
            return entry != nullptr && shownInTree(entry);
        },
        3.f);
    if (entry == nullptr) return;
    stepUntil([] { return false; }, 1.f);  // its fade-in
    tapCentre(entry);
    stepUntil([hud] { return firstBelow<SearchWormholeListUI>(hud) != nullptr; }, 1.f);
}

// The revenge's PVP dispatch, its first fleet chosen and its attack tapped,
// as a player asks for the attack direction.
void askRevengeDirection() {
    MSG_RESP_FINDOPPONENT opponent = revengeFound();
    SDispatchFleetPVPUI::show(&opponent, true, false, false);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    SDispatchFleetPVPUI* pvp = nullptr;
    engine::Node* row = nullptr;
    stepUntil(
        [&] {
            pvp = dynamic_cast<SDispatchFleetPVPUI*>(hud->getCurrentDialog());
            SScale9ButtonList* list = pvp != nullptr ? pvp->getFleetList() : nullptr;
            row = list != nullptr && !list->getButtons().empty() ? list->getButtons().front() : nullptr;
            // Rows and the fight button in place: its entry animation over.
            return row != nullptr && shownInTree(row) && pvp->getFightButton() != nullptr &&
                   pvp->getLayoutRoot()->numberOfRunningActions() == 0;
        },
        3.f);
    if (row == nullptr) return;
    tapCentre(row);
    stepUntil([] { return false; }, 0.1f);
    tapCentre(pvp->getFightButton());
    stepUntil([hud] { return firstBelow<SelectJumpDriectionBox>(hud) != nullptr; }, 1.f);
}

// Fleets, commanders, ships, research, blueprints, battles and instances.
// The fight result of the played account's attack report, as the mail's
// battle page asks for it; steps until the server's answer is posted.
const MSG_RESP_FIGHTRESULT* attackReportResult() {
    FriendInfoCtrl* friends = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl();
    constexpr int64_t kReport = 601;
    if (friends->getEmailFightResultById(kReport) != nullptr) return friends->getEmailFightResultById(kReport);
    if (!NetCtrl::shareNetCtrl()->isConnected()) return nullptr;  // no game server: the report opens bare
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_READEMAIL(kReport, 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (friends->getEmailFightResultById(kReport) == nullptr && std::chrono::steady_clock::now() < until) {
        engine::Stage::get().step(kStep);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return friends->getEmailFightResultById(kReport);
}

bool stepUntil(const std::function<bool()>& done, float seconds);

// The end of the played account's PVP fight on Vesper as the battle map plays
// it: the attack report's fight result arrives live, and the map's queue
// opens the battle report over the map.
void endPVPFight() {
    const MSG_RESP_FIGHTRESULT* stored = attackReportResult();
    BattleMap* map = BattleMap::sharedBattleMap();
    map->setBattleType(kBattlePVP);
    MainViewCtrl::shareMainViewCtrl()->showMainView(3);
    stepUntil([] { return false; }, 2.f / 60.f);
    if (stored == nullptr) {  // no game server: the report opens bare
        BattleReport_Show(nullptr, false);
        return;
    }
    MSG_RESP_FIGHTRESULT live = *stored;
    live.openMode = 0;
    live.reportId = 0;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->SendClientMessage(1415, &live, static_cast<int>(sizeof(live)));
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    stepUntil([hud] { return dynamic_cast<BattleReport*>(hud->getCurrentDialog()) != nullptr; }, 2.f);
}


// Battles and instances: steps the stage, with a pause for the game
// server's answers, until `done` holds, at most `seconds`.
bool stepUntil(const std::function<bool()>& done, float seconds) {
    const int limit = static_cast<int>(seconds * 60.f);
    for (int i = 0; i < limit && !done(); ++i) {
        engine::Stage::get().step(kStep);
        if (NetCtrl::shareNetCtrl()->isConnected()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// The close-up battle while the battle map shows it, else null.
engine::Node* shownCloseUp() {
    if (!DialogFactory::hasFactory()) return nullptr;
    SDialogBase* fight = DialogFactory::shareFactory()->getCachedDialog(BattleScene::kDialogType);
    return fight != nullptr && fight->getParent() != nullptr ? fight : nullptr;
}

// The first node of class T at or below `root`, else null.
template <class T>
T* firstBelow(engine::Node* root) {
    if (root == nullptr) return nullptr;
    if (auto* hit = dynamic_cast<T*>(root)) return hit;
    for (engine::Node* c : root->getChildren())
        if (T* hit = firstBelow<T>(c)) return hit;
    return nullptr;
}

// A tap at the centre of the node, as a player's finger gives it.
void tapCentre(engine::Node* node) {
    if (node == nullptr) return;
    float r[4];
    ScreenTour::touchRect(node, r);
    engine::TouchInjector::get().tap(engine::Vec2(r[0] + r[2] / 2, r[1] + r[3] / 2));
}

// How many nodes of class T lie at or below `root`.
template <class T>
int countBelow(engine::Node* root) {
    if (root == nullptr) return 0;
    int n = dynamic_cast<T*>(root) != nullptr ? 1 : 0;
    for (engine::Node* c : root->getChildren()) n += countBelow<T>(c);
    return n;
}

// The battle map at play as a player meets it: fleets of both sides on the
// field, both commander panels shown and faded in, no close-up over it.
bool battleMapAtPlay() {
    BattleMap* map = BattleMap::sharedBattleMap();
    if (shownCloseUp() != nullptr || countBelow<ShipTeam>(map) < 2) return false;
    for (engine::Node* panel : {map->GetLeftCmndBg(), map->GetRightCmndBg()})
        if (!shownInTree(panel) || panel->numberOfRunningActions() != 0) return false;
    return true;
}

// The close-up at play: its ship groups have flown in and no warning bar of
// either half flashes (a hit's flash covers the half's edges).
bool closeUpAtRest(engine::Node* fight) {
    if (fight == nullptr) return false;
    std::function<bool(engine::Node*)> flying = [&flying](engine::Node* n) {
        if (dynamic_cast<ShipTeamBody*>(n) != nullptr && n->numberOfRunningActions() != 0) return true;
        for (engine::Node* c : n->getChildren())
            if (flying(c)) return true;
        return false;
    };
    if (flying(fight)) return false;
    for (const char* path : {"106/1", "106/2", "106/3", "106/4", "108/5", "108/6", "108/7", "108/8"}) {
        auto* bar = dynamic_cast<engine::ColorOpacity*>(LayoutManager::GetChildByID(path, fight));
        if (bar != nullptr && bar->getOpacity() != 0) return false;
    }
    return true;
}

void startTutorial();
void endTutorial();

// The tutorial as a new player meets its battle: guide 0 from its first
// step, each talk tapped on as it takes the tap, up to its battle step
// (163), which shows the battle map and replays the tutorial battle.
bool tapToTutorialBattle() {
    startTutorial();
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    for (int talk = 0; talk < 4 && view->getCurrentView() != 3; ++talk) {
        stepUntil([view, guide] { return view->getCurrentView() == 3 || guide->canOperate(); }, 10.f);
        if (view->getCurrentView() == 3 || !guide->canOperate()) break;
        const engine::Size2 win = engine::Stage::get().winSize();
        engine::TouchInjector::get().tap(engine::Vec2(win.width / 2, win.height / 2));
        stepUntil([view, guide] { return view->getCurrentView() == 3 || !guide->canOperate(); }, 1.f);
    }
    if (view->getCurrentView() != 3) {
        // No guide that reaches it (a client without the shipped guides): the
        // battle as its step shows it.
        BattleMap* map = BattleMap::sharedBattleMap();
        map->setBattleType(kBattleReplay);
        map->setInstanceID(0);
        view->showMainView(3);
        stepUntil([] { return false; }, 2.f / 60.f);
        map->showGuideBattle(nullptr, "");
    }
    return view->getCurrentView() == 3;
}

// The instance the played account opens its instance map on: Twin Suns
// (17), won with three stars, two fleets (LoginScript's progress 1436).
constexpr int kPlayedInstance = 17;
constexpr int kPlayedInstanceFleets = 2;

// The instance map as the instance selection's node opens it.
void openPlayedInstanceMap() {
    SBattleUI::show(SBattleUI::kInstancePage, kPlayedInstance);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    stepUntil([hud] { return hud->getCurrentDialog() != nullptr; }, 1.f);
    if (SDialog* hub = hud->getCurrentDialog())
        InstanceNodeRules::openMap(hub, 0, kPlayedInstance, kPlayedInstanceFleets);
}

// Battles and instances opened as their callers open them.
std::vector<DialogOpener> battleOpeners() {
    return {
        {BattleScene::kDialogType,
         "the battle map's close-up of a fleet section in the tutorial battle as a new player meets it (guide 0 "
         "from its first step, its talks tapped on, its battle step 163: MainViewCtrl::showMainView(3) and "
         "BattleMap::showGuideBattle), drawn once the section playback has added it "
         "(DialogFactory::getDialog(45, true), setTeamStartPos, setIsSwap) and its groups have flown in, between "
         "two hits' warning flashes; "
         "the map's skip button and leaving the map end it",
         [](int) {
             if (!tapToTutorialBattle()) return;
             if (stepUntil([] { return shownCloseUp() != nullptr; }, 20.f))
                 stepUntil([] { return shownCloseUp() == nullptr || closeUpAtRest(shownCloseUp()); }, 3.f);
         },
         [] { return shownCloseUp(); },
         [] {
             MainViewCtrl::shareMainViewCtrl()->showMainView(0);
             endTutorial();
         }},
        {SEctypeMapUI::kDialogType,
         "SBattleUI::show(1, 17) as a quest's go-to-instance action opens the hub on Twin Suns "
         "(MissionTaskGuideHelper::gotoInstance), then InstanceNodeRules::openMap(node, 0, 17, 2) as the instance "
         "page's node of "
         "Twin Suns (won with three stars, two fleets) opens it: changeDialog(41, true, false), setInfo(0, 17, 2, 0)",
         [](int) { openPlayedInstanceMap(); }},
        {SBattleUILeagueFleet::kDialogType,
         "SBattleUI::show(5, -1), then a tap on the league match page's fleet button 3/1/2: "
         "MainUICtrl::changeDialog(44, true, false)",
         [](int) {
             SBattleUI::show(SBattleUI::kLeagueMatchPage, -1);
             MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
             engine::Node* button = nullptr;
             stepUntil(
                 [hud, &button] {
                     auto* page = firstBelow<SBattleUILeagueMatchPage>(hud->getCurrentDialog());
                     button = page != nullptr ? page->FindControl("3/1/2") : nullptr;
                     return button != nullptr && shownInTree(button) && !SWaitBox::isShown();
                 },
                 6.f);
             if (button != nullptr) tapCentre(button);
         }},
    };
}

// A commander's detail as the commander list opens it: a tap on his row.
void tapCommanderInList(int64_t commanderId);
// A codex card as the codex opens it: a tap on the first cell that `which`
// takes; without such a cell (no game server), the codex's call `open`.
void tapCodexCell(const std::function<bool(CommanderInfoItem*)>& which,
                  const std::function<void(CommanderIllustrations*)>& open);

const char kVegaFromListHow[] =
    "the commander list as the menu's commanders button opens it (ForceUI_ShowCommanderListPage(0, 0, 0, true)), "
    "then a tap on the row of Vega 7001: ForceUI_ShowCommanderDetail(7001, false), the list on the back stack";

// Fleets, ships and battles: the dialogs their callers open with what the
// played account holds (its commander Vega 7001, its Lancers 1001, its
// attack report 601), instead of a bare showDialog.
std::vector<DialogOpener> fleetOpeners() {
    return {
        {SBattleUI::kDialogType,
         "SBattleUI::show(1, 17): the hub on its instance page, as a quest's go-to-instance action opens it on Twin "
         "Suns (MissionTaskGuideHelper::gotoInstance; the home view's battle entries open the instance selection "
         "and the league page instead)",
         [](int) { SBattleUI::show(SBattleUI::kInstancePage, kPlayedInstance); }},
        {SBattleSelectUI::kDialogType, "SBattleSelectUI::show(-1, true, true, true), as the gem page's instance link opens it",
         [](int) { SBattleSelectUI::show(-1, true, true, true); }},
        {CommanderDetailFrame::kDialogType, kVegaFromListHow, [](int) { tapCommanderInList(7001); }},
        {CommanderIllustrationAttrib::kDialogType,
         "the codex as a player reaches it (the recruitment hall's recruit dialog, ForceUI_ShowRecruitePage(false, 0, "
         "true), then its codex tab 4/4), then a tap on the cell of Vega 7001, a commander the player holds: "
         "CommanderIllustrationAttrib_ShowWithCommanderID(7001, the codex)",
         [](int) {
             tapCodexCell([](CommanderInfoItem* c) { return c->getCommanderID() == 7001; },
                          [](CommanderIllustrations* codex) { CommanderIllustrationAttrib_ShowWithCommanderID(7001, codex); });
         }},
        {BattleReport::kDialogType,
         "the end of a PVP fight on the battle map: setBattleType(3), MainViewCtrl::showMainView(3), then the fight "
         "result (1415) of the played account's attack on Vesper (the attack report 601's, mail 1611) as it comes "
         "live (report id 0): the queue opens it with BattleReport_Show",
         [](int) { endPVPFight(); },
         nullptr,
         [] { MainViewCtrl::shareMainViewCtrl()->showMainView(0); }},
        {BattleReportDetail::kDialogType,
         "the battle report at the end of the PVP fight on Vesper (as its entry opens it), then a tap on its detail "
         "button 63/1/1 once its opening has ended: BattleReportDetail_Show",
         [](int) {
             if (attackReportResult() == nullptr) {  // no game server: no fight to end, the detail opens bare
                 BattleReportDetail_Show(nullptr, true, false);
                 return;
             }
             endPVPFight();
             MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
             auto* report = dynamic_cast<BattleReport*>(hud->getCurrentDialog());
             engine::Node* details = report != nullptr ? report->FindControl("63/1/1") : nullptr;
             if (details == nullptr) return;
             // Its show animation's last step (the rating prompt, step 4) has run.
             stepUntil([report] { return report->getAnimStep() > 4; }, 6.f);
             tapCentre(details);
         },
         nullptr,
         [] { MainViewCtrl::shareMainViewCtrl()->showMainView(0); }},
    };
}

// ---- Ships, research, blueprints, commanders and the fleet screens ----

// Steps frames (and lets the game server answer) until `ready` holds, at
// most `seconds` of wall time; whether it holds.
bool stepUntil(const std::function<bool()>& ready, int seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!ready() && std::chrono::steady_clock::now() < until) {
        engine::Stage::get().step(kStep);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ready();
}

// The first node of class T below root (itself included), breadth first, for which `match` holds.
template <class T>
T* findBelow(engine::Node* root, const std::function<bool(T*)>& match) {
    if (root == nullptr) return nullptr;
    std::vector<engine::Node*> queue{root};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (auto* t = dynamic_cast<T*>(queue[i]))
            if (match(t)) return t;
        for (engine::Node* c : queue[i]->getChildren()) queue.push_back(c);
    }
    return nullptr;
}

// As a player waits before tapping: until the wait box, which takes every
// touch, has stayed away for half a second (the screen's opening done), at
// most 11 s.
void waitUntilTappable() {
    int quiet = 0;
    stepUntil(
        [&] {
            quiet = SWaitBox::isShown() ? 0 : quiet + 1;
            return quiet >= 30;
        },
        11);
}


// A commander's detail as the commander list opens it (the menu's call,
// ForceUI_ShowCommanderListPage(0, 0, 0, true)): a tap on the commander's
// row, which leaves the list on the back stack for the detail's arrows.
void tapCommanderInList(int64_t commanderId) {
    ForceUI_ShowCommanderListPage(0, 0, 0, true);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    CommanderInfoItem* row = nullptr;
    stepUntil(
        [&] {
            row = findBelow<CommanderInfoItem>(hud->getCurrentDialog(), [commanderId](CommanderInfoItem* r) {
                return r->getCommanderID() == commanderId && shownInTree(r);
            });
            return row != nullptr;
        },
        NetCtrl::shareNetCtrl()->isConnected() ? 5 : 1);
    if (row == nullptr) {
        ForceUI_ShowCommanderDetail(commanderId, false);
        return;
    }
    waitUntilTappable();
    tapCentre(row);
}

// A commander's detail record (1507), fetched as its card in the commander
// list fetches it before the player chooses it.
void fetchCommanderDetail(int64_t commanderId) {
    CCommanderCtrl* commanders = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetCommanderInfoCtrl();
    MSG_RESP_COMMANDERINFO detail;
    if (commanders->getCommanderDetailInfo(commanderId, detail, true) || !NetCtrl::shareNetCtrl()->isConnected())
        return;
    stepUntil([&] { return commanders->getCommanderDetailInfo(commanderId, detail, false); }, 5);
}

// The fleet list as the HUD's fleet button shows it, then a tap on the row of
// the player's home fleet 8101 once the row knows its commander.
void tapHomeFleetRow() {
    ForceUI_ShowFleetListPage(false);
    constexpr int64_t kFleet = 8101;
    FleetInfoItem* row = nullptr;
    const int seconds = NetCtrl::shareNetCtrl()->isConnected() ? 5 : 0;
    stepUntil(
        [&] {
            row = findBelow<FleetInfoItem>(MainUICtrl::shareMainUICtrl()->getCurrentDialog(), [](FleetInfoItem* r) {
                return r->getFleetID() == kFleet && r->getCommanderID() != -1 && r->isRunning();
            });
            return row != nullptr;
        },
        seconds);
    if (row == nullptr) {
        // No game server (nothing lists the fleet): the fleet as the row would give it.
        const MSG_RESP_SHIPTEAMINFO* info = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetShipInfoCtrl()->GetShipTeamInfo(kFleet);
        ForceUI_ShowFleetModifyPage(info != nullptr ? info->commanderId : -1, kFleet, ApronPanel::kEditOwnFleet, true, 0);
        return;
    }
    waitUntilTappable();
    tapCentre(row);
}

// The fleet help as a player meets it: the home fleet's edit dialog, then a
// tap on its help button once the dialog has come up.
void tapFleetHelp() {
    tapHomeFleetRow();
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    FleetModifyPage* page = nullptr;
    stepUntil(
        [&] {
            page = dynamic_cast<FleetModifyPage*>(hud->getCurrentDialog());
            return page != nullptr && page->isRunning();
        },
        5);
    if (page == nullptr) return;
    waitUntilTappable();
    engine::Node* help = page->FindControl("2/10/3");
    if (help != nullptr) tapCentre(help);
}

// The tab of the current dialog's tab list `listPath` with `tag`, tapped once
// the dialog has come up.
void tapDialogTab(const char* listPath, int tag) {
    engine::Node* layout = MainUICtrl::shareMainUICtrl()->getCurrentDialog();
    if (layout == nullptr) return;
    if (auto* base = dynamic_cast<SDialogBase*>(layout))
        if (base->getLayoutRoot() != nullptr) layout = base->getLayoutRoot();
    auto* tabs = dynamic_cast<SScale9ButtonList*>(LayoutManager::GetChildByID(listPath, layout));
    if (tabs == nullptr) return;
    waitUntilTappable();
    tapCentre(tabs->GetButtonByTag(tag));
}

void tapCodexCell(const std::function<bool(CommanderInfoItem*)>& which,
                  const std::function<void(CommanderIllustrations*)>& open) {
    ForceUI_ShowRecruitePage(false, 0, true);
    tapDialogTab("4", 4);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    CommanderIllustrations* codex = nullptr;
    CommanderInfoItem* cell = nullptr;
    const int seconds = NetCtrl::shareNetCtrl()->isConnected() ? 5 : 1;
    stepUntil(
        [&] {
            auto* frame = dynamic_cast<CommanderReruitFrame*>(hud->getCurrentDialog());
            codex = frame != nullptr ? firstBelow<CommanderIllustrations>(frame->getFourthPage()) : nullptr;
            cell = codex != nullptr && shownInTree(codex)
                       ? findBelow<CommanderInfoItem>(codex, [&which](CommanderInfoItem* c) { return shownInTree(c) && which(c); })
                       : nullptr;
            return cell != nullptr;
        },
        seconds);
    if (cell == nullptr) {
        open(codex);
        return;
    }
    waitUntilTappable();
    tapCentre(cell);
}

CommanderReruitFrame* recruitFrame() {
    return dynamic_cast<CommanderReruitFrame*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
}

CommanderDetailFrame* detailFrame() {
    return dynamic_cast<CommanderDetailFrame*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
}

// The gene page's loot record panel: the recruit dialog as the recruitment
// hall's Enter opens it, a tap on its gene tab 4/2, then on the page's All
// players button 43/8/1.
void showGeneRecords() {
    ForceUI_ShowRecruitePage(false, 0, true);
    tapDialogTab("4", 2);
    CommanderGene* gene = nullptr;
    stepUntil(
        [&] {
            gene = recruitFrame() != nullptr ? recruitFrame()->getGenePage() : nullptr;
            return gene != nullptr && gene->isVisible() && gene->GetContent() != nullptr;
        },
        5);
    waitUntilTappable();
    if (gene != nullptr) tapCentre(gene->FindControl("8/1"));
}

// The gems page's gem panel: Vega's detail as her row in the list opens it, a tap on the
// gems tab 4/2, then on the first gem of the bag list.
void showGemInfo() {
    tapCommanderInList(7001);
    tapDialogTab("4", 2);
    SScale9ButtonList* gems = nullptr;
    stepUntil(
        [&] {
            CommanderGemsPage* page = detailFrame() != nullptr ? detailFrame()->getGemsPage() : nullptr;
            gems = page != nullptr ? page->getGemList() : nullptr;
            return gems != nullptr && !gems->getButtons().empty() && gems->isRunning();
        },
        5);
    waitUntilTappable();
    if (gems != nullptr && !gems->getButtons().empty()) tapCentre(gems->getButtons().front());
}

// The ship quantity box as a player meets it: the ship factory's dialog as
// its menu's Enter opens it (showDialog(70)), a tap on its free slot (the
// production dialog 83), then on the first design of the Frigate tab.
void showBuildQuantityBox() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->showDialog(SShipBuildUI::kDialogType, true);
    SShipBuildPageItem* slot = nullptr;
    stepUntil(
        [&] {
            slot = findBelow<SShipBuildPageItem>(hud->getCurrentDialog(), [](SShipBuildPageItem* item) {
                return item->getState() == 1 && shownInTree(item);
            });
            return slot != nullptr;
        },
        5);
    waitUntilTappable();
    tapCentre(slot);
    SScale9ButtonList* designs = nullptr;
    stepUntil(
        [&] {
            auto* produce = dynamic_cast<ShipProduceFrame*>(hud->getCurrentDialog());
            designs = produce != nullptr ? produce->getDesignList() : nullptr;
            return designs != nullptr && !designs->getButtons().empty() && designs->isRunning();
        },
        5);
    waitUntilTappable();
    if (designs != nullptr && !designs->getButtons().empty()) tapCentre(designs->getButtons().front());
}

// The research centre's ship model viewer as its Lancer II row opens it
// (blueprint mode; the Lancer is researched), then a tap on its part list's
// icon with `tag`: 0 the
// blueprint icon (the blueprint info box), 1 the first part's (the part info
// box), each opened over the viewer as its icons open them.
void tapViewerIcon(int tag) {
    ShipRDCenter_ShowShipBlueprintModelViewer(1002, true);
    SScale9Button* icon = nullptr;
    stepUntil(
        [&icon, tag] {
            auto* viewer = dynamic_cast<ShipBlueprintModelViewer*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
            SScale9ButtonList* parts = viewer != nullptr ? viewer->getPartList() : nullptr;
            icon = parts != nullptr && parts->isRunning() ? parts->GetButtonByTag(tag) : nullptr;
            return icon != nullptr && shownInTree(icon);
        },
        5);
    waitUntilTappable();
    tapCentre(icon);
}

// A dialog as its building's Enter opens it (showDialog(type)), then a tap
// on the action button 15/7 of the first row of the list `rows` finds: the
// quantity box for that row's ships.
void tapFirstRowAction(int type, const std::function<SScale9ButtonList*(SDialog*)>& rows) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->showDialog(type, true);
    SShipRecycleUIItem* row = nullptr;
    stepUntil(
        [hud, &rows, &row] {
            SScale9ButtonList* list = hud->getCurrentDialog() != nullptr ? rows(hud->getCurrentDialog()) : nullptr;
            row = list != nullptr && list->count() > 0 ? dynamic_cast<SShipRecycleUIItem*>(list->GetButtonAtIndex(0))
                                                       : nullptr;
            return row != nullptr && shownInTree(row) && row->FindControl("15/7") != nullptr;
        },
        5);
    waitUntilTappable();
    if (row != nullptr) tapCentre(row->FindControl("15/7"));
}

// The salvage yard's recycle page (72): its first row, the Lancers at home.
void recycleFirstRow() {
    tapFirstRowAction(SShipRecycleUI::kDialogType, [](SDialog* d) -> SScale9ButtonList* {
        auto* page = dynamic_cast<SShipRecycleUI*>(d);
        return page != nullptr ? page->getRowList() : nullptr;
    });
}

// The recycling station's chooser (73) on its repair page: its first row,
// the damaged Lancer IIs.
void repairFirstRow() {
    tapFirstRowAction(SShipRecycleSelecUI::kDialogType, [](SDialog* d) -> SScale9ButtonList* {
        auto* chooser = dynamic_cast<SShipRecycleSelecUI*>(d);
        return chooser != nullptr && chooser->getRepairPage() != nullptr ? chooser->getRepairPage()->getRowList()
                                                                         : nullptr;
    });
}

// The technology dialog as the technology centre's Enter opens it
// (showDialog(3), on the tab it showed last), then a tap on the first cell of
// that page: the detail panel of that technology.
void showScienceInfo() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->showDialog(SScienceDialog::kDialogType, true);
    SScale9Button* cell = nullptr;
    stepUntil(
        [hud, &cell] {
            auto* science = dynamic_cast<SScienceDialog*>(hud->getCurrentDialog());
            SScale9ButtonList* cells =
                science != nullptr ? science->getContentList(science->getPage(science->getTab())) : nullptr;
            cell = cells != nullptr && cells->isRunning() ? cells->GetButtonByTag(1) : nullptr;
            return cell != nullptr && shownInTree(cell);
        },
        5);
    waitUntilTappable();
    tapCentre(cell);
}

// The screens of ships, research and commanders opened as their callers open them.
std::vector<DialogOpener> shipOpeners() {
    return {
        {MergeCenterMainUI::kDialogType,
         "Merge_ShowCommanderLevelUp(7001, true): Vega chosen for level-up in the commander list (her detail "
         "record 1507 fetched first, as her card there fetches it)",
         [](int) {
             fetchCommanderDetail(7001);
             Merge_ShowCommanderLevelUp(7001, true);
         }},
        {FleetModifyPage::kDialogType,
         "the fleet list (ForceUI_ShowFleetListPage), then a tap on the row of the home fleet 8101: "
         "ForceUI_ShowFleetModifyPage(its commander, 8101, own fleet, true, its He3)",
         [](int) { tapHomeFleetRow(); }},
        {FleetInstructionPage::kDialogType,
         "the fleet edit dialog of the home fleet 8101 as its row in the fleet list opens it, then a tap on its "
         "help button 2/10/3: MainUICtrl::changeDialog(86, push back, no cleanup)",
         [](int) { tapFleetHelp(); }},
        {ShipBlueprintModelViewer::kDialogType,
         "ShipRDCenter_ShowShipBlueprintModelViewer(1002, true), as the research centre's Lancer II row opens it",
         [](int) { ShipRDCenter_ShowShipBlueprintModelViewer(1002, true); }},
    };
}

// The HUD's own screens, tasks, activities, VIP, settings, profile, mall and shop.
std::vector<DialogOpener> homeOpeners() {
    return {
        {SMallResourceUI::kDialogType,
         "SIncreaseQuantityUI::showResourceMall(tab), as the HUD's resource bar opens it on its metal, he3 or gold pack",
         [](int page) { SIncreaseQuantityUI::showResourceMall(page > 0 ? page : 1); }},
        // Tasks and VIP, as the HUD's task and VIP buttons call them.
        {TaskMainUI::kDialogType, "TaskUI_Show(2, true), as the HUD's task button opens it",
         [](int) { TaskUI_Show(2, true); }},
        {VIPUI::kDialogType, "VIPUI_Show(-1, false), as the HUD's VIP button opens it (the player's level)",
         [](int) { VIPUI_Show(-1, false); }},
    };
}

// The tasks record before the tour gave the played account a first top-up
// whose bonus waits; set while that entry is shown.
struct SavedTasks {
    bool saved = false;
    MSG_RESP_TASKINFO tasks;
};
SavedTasks g_playedTasks;

// A player whose first top-up's bonus waits, as the server's task list gives
// it after the top-up: side task 539 done, not collected. The HUD's task
// update shows the first top-up button and opens the dialog once by itself;
// a player who closed it since taps the button.
void openFirstTopUpBonus() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    const MSG_RESP_TASKINFO* now = hub->getPlayerTaskInfo();
    if (now == nullptr) return;
    if (!g_playedTasks.saved) {
        g_playedTasks.tasks = *now;
        g_playedTasks.saved = true;
    }
    MSG_RESP_TASKINFO tasks = *now;
    const int count = std::max(0, std::min<int>(tasks.taskCount, MSG_RESP_TASKINFO::kMaxTasks));
    if (count < MSG_RESP_TASKINFO::kMaxTasks) {
        MSG_RESP_TASKINFO_TEMP bonus;
        std::memset(&bonus, 0, sizeof(bonus));
        bonus.taskId = SFirstPunchUI::kTaskId;
        bonus.kind = SFirstPunchUI::kTaskKind;
        bonus.progress = 1;
        bonus.finished = 1;
        bonus.accepted = 1;
        tasks.tasks[count] = bonus;
        tasks.taskCount = static_cast<int16_t>(count + 1);
    }
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hub->setPlayerTaskInfo(&tasks);
    auto open = [hud] {
        return hud->getCurrentDialog() != nullptr &&
               static_cast<int>(hud->getCurrentDialogID()) == SFirstPunchUI::kDialogType;
    };
    stepUntil(open, 0.5f);
    if (!open()) tapCentre(hud->getHudControl("101/18"));
}

void closeFirstTopUpBonus() {
    if (!g_playedTasks.saved) return;
    g_playedTasks.saved = false;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->setPlayerTaskInfo(&g_playedTasks.tasks);
}

// The portrait chooser as the profile's Portrait button raises it: a pop-up
// on the HUD over the profile.
engine::Node* shownPortraitChooser() {
    return PortraitChooseListPage::getPopUpPage();
}

// As a player leaves it: its frame's close button.
void closePortraitChooser() {
    PortraitChooseListPage* page = PortraitChooseListPage::getPopUpPage();
    if (page == nullptr) return;
    engine::Node* frame = ScreenTour::findFrame(page);
    engine::Node* button = dynamic_cast<SPopupDialog2*>(frame) != nullptr ? frame->getChildByTag(3) : nullptr;
    if (button != nullptr && shownInTree(button)) {
        tapCentre(button);
        stepUntil([] { return PortraitChooseListPage::getPopUpPage() == nullptr; }, 1.f);
    }
    if (PortraitChooseListPage* left = PortraitChooseListPage::getPopUpPage()) left->onCloseDialog(nullptr, nullptr);
}

// The profile's screens: the portrait chooser and the first top-up bonus.
std::vector<DialogOpener> profileOpeners() {
    return {
        {PortraitChooseListPage::kDialogType,
         "the profile's Portrait button 4/12 (or its portrait 4/11): Portrait_PopUp(MainUICtrl), a pop-up over "
         "the profile",
         [](int) {
             MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
             hud->showDialog(SPlayerInfoUI::kDialogType, true);
             stepUntil([hud] { return hud->getCurrentDialog() != nullptr; }, 1.f);
             Portrait_PopUp(hud);
         },
         shownPortraitChooser, closePortraitChooser},
        {SFirstPunchUI::kDialogType,
         "a player whose first top-up's bonus waits (side task 539 done, not collected, as the server's task "
         "list gives it after the top-up): the HUD's task update shows its first top-up button 101/18 and opens "
         "it once by itself (OnFirstPunchClick: MainUICtrl::showDialog(88, true))",
         [](int) { openFirstTopUpBonus(); }, nullptr, closeFirstTopUpBonus},
    };
}

// The mall's screens that their callers open with arguments.
std::vector<DialogOpener> mallOpeners() {
    return {
        {SMallUI::kDialogType,
         "SIncreaseQuantityUI::show(page) as its callers pass it: the HUD's credits button the top-up page (0; "
         "the shop is its tab 2), a shield item the shields (2), the gem page's offers the diamonds (3)",
         [](int page) { SIncreaseQuantityUI::show(page == 3 ? 2 : page == 4 ? 3 : 0); }},
        {SMallUIInfoUI::kDialogType,
         "SMallUIInfoUI::show(6, \"Pirate items\", true, -1): the honour goods, as the league page's shop button "
         "opens them",
         [](int) {
             SMallUIInfoUI::show(SBattleUILeagueMatchPage::kShopKind,
                                 CCLocalizedString("SBattleUILeagueMatchPage1", "SBattleUILeagueMatchPage1"), true,
                                 -1);
         }},
    };
}

// ---- The mall's, bag's and lottery's boxes as their screens open them ----

// The bag as the HUD's bag button opens it (SItemUIInfoUI::show(0)), its
// cells loaded, then a tap on the cell of the first count of `propsId`;
// the bag once the tip shows that cell, else null.
SItemUIInfoUI* bagOnCell(int propsId) {
    SItemUIInfoUI::show(0);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    SItemUIInfoUI* bag = nullptr;
    SItemUIInfoUIItem* cell = nullptr;
    stepUntil(
        [&] {
            bag = dynamic_cast<SItemUIInfoUI*>(hud->getCurrentDialog());
            if (bag == nullptr || bag->isLoading() || bag->getItemList() == nullptr) return false;
            cell = findBelow<SItemUIInfoUIItem>(bag->getItemList(), [propsId](SItemUIInfoUIItem* c) {
                return c->getPropsId() == propsId && !c->isVariant() && shownInTree(c);
            });
            return cell != nullptr;
        },
        5);
    if (cell == nullptr) return nullptr;
    waitUntilTappable();
    tapCentre(cell);
    stepUntil([&] { return bag->getSelected() == cell && shownInTree(bag->getTip()); }, 2);
    return bag->getSelected() == cell ? bag : nullptr;
}

// The bag's tip button `tag` (2 Delete, 4 Use) tapped for the repair drones 905.
void tapBagTipButton(int tag) {
    SItemUIInfoUI* bag = bagOnCell(905);
    if (bag == nullptr) return;
    waitUntilTappable();
    tapCentre(bag->getTipButton(tag));
}

// The mall on its diamond page as the gem page's offers open it
// (SIncreaseQuantityUI::show(3)), then a tap on the card of `propsId`.
void tapDiamondCard(int propsId) {
    if (!NetCtrl::shareNetCtrl()->isConnected()) {  // no game server: no mall list to tap in
        SMallBuyBox::show(propsId, false, nullptr, nullptr);
        return;
    }
    SIncreaseQuantityUI::show(3);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    engine::Node* card = nullptr;
    stepUntil(
        [&] {
            auto* mall = dynamic_cast<SMallUI*>(hud->getCurrentDialog());
            if (mall == nullptr || mall->isLoading() || mall->getDiamondList() == nullptr) return false;
            card = findBelow<SMallUIInfoUIItem>(mall->getDiamondList(), [propsId](SMallUIInfoUIItem* c) {
                return c->getPropsId() == propsId && !c->isCashVariant() && shownInTree(c);
            });
            return card != nullptr;
        },
        5);
    waitUntilTappable();
    tapCentre(card);
}

// The lucky-draw page: the activities dialog as the HUD's activities
// button opens it (showDialog(76), on its events page), then a tap on its
// Lucky draw tab 10/1; once its cards came from the server's list.
SLotteryDialog* lotteryPage() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->showDialog(76, true);
    tapDialogTab("10", 1);
    SLotteryDialog* page = nullptr;
    stepUntil(
        [&] {
            page = findBelow<SLotteryDialog>(hud->getCurrentDialog(),
                                             [](SLotteryDialog* p) { return shownInTree(p); });
            if (page == nullptr) return false;
            for (int n = 0; n <= 12; ++n)
                if (SLotteryItem* card = page->getCard(n); card != nullptr && card->getLootID() >= 0) return true;
            return false;
        },
        5);
    return page;
}

// The lottery's card of item `propsId`, tapped on its background "10".
void tapLotteryCard(int propsId) {
    SLotteryDialog* page = lotteryPage();
    if (page == nullptr) return;
    for (int n = 0; n <= 12; ++n) {
        SLotteryItem* card = page->getCard(n);
        if (card == nullptr || card->getKind() != 0 || card->getPropId() != propsId) continue;
        waitUntilTappable();
        tapCentre(card->FindControl("10"));
        return;
    }
}

// The lottery's free draw, a tap on its Draw button "34/1", until the
// prize box shows (the light's run takes a few seconds).
void drawFreeLottery() {
    SLotteryDialog* page = lotteryPage();
    if (page == nullptr) return;
    waitUntilTappable();
    tapCentre(page->FindControl("34/1"));
    stepUntil([] { return shownInTree(SLotteryAwardBox::getInstance()); }, 15);
}

// The commander level-up as Vega's level-up opens it (the opener of the
// merge centre), then a tap on the first card of its list held twice or
// more, which asks how many to put in.
void tapMultipleCard() {
    fetchCommanderDetail(7001);
    Merge_ShowCommanderLevelUp(7001, true);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    engine::Node* row = nullptr;
    stepUntil(
        [&] {
            auto* merge = dynamic_cast<MergeCenterMainUI*>(hud->getCurrentDialog());
            LevelUpCommander* page = merge != nullptr ? merge->getPage() : nullptr;
            SScale9ButtonList* list = page != nullptr ? page->getCardList() : nullptr;
            row = findBelow<LevelUpCommanderItem>(
                list, [](LevelUpCommanderItem* r) { return r->getNum() >= 2 && shownInTree(r); });
            return row != nullptr;
        },
        5);
    waitUntilTappable();
    tapCentre(row);
}

// The dialogs whose rows come one a frame after their opening (a loader
// the settling does not see): the picture waits until their loader stopped.
std::vector<std::pair<int, std::function<bool()>>> rowLoaders() {
    auto current = [] { return MainUICtrl::shareMainUICtrl()->getCurrentDialog(); };
    return {
        {SMallUI::kDialogType,
         [current] {
             auto* mall = dynamic_cast<SMallUI*>(current());
             return mall == nullptr || !mall->isLoading();
         }},
        {SItemUIInfoUI::kDialogType,
         [current] {
             auto* bag = dynamic_cast<SItemUIInfoUI*>(current());
             return bag == nullptr || !bag->isLoading();
         }},
        // The daily page's points track grows to today's points a step a frame.
        {TaskMainUI::kDialogType,
         [current] {
             auto* tasks = dynamic_cast<TaskMainUI*>(current());
             return tasks == nullptr || tasks->getDailyPage() == nullptr || !tasks->getDailyPage()->isSpeedingUp();
         }},
    };
}

const std::vector<DialogOpener>& dialogOpeners() {
    static const std::vector<DialogOpener> all = [] {
        std::vector<DialogOpener> out;
        for (auto part : {shipOpeners, accountOpeners, socialOpeners, fleetOpeners, battleOpeners, homeOpeners,
                          mallOpeners, profileOpeners})
            for (DialogOpener& o : part()) out.push_back(std::move(o));
        return out;
    }();
    return all;
}

// The screens a player opens by a short tap path from the home view: a
// button of the HUD, of its menu ring (opened first by the HUD's menu
// button) or of a home building's menu (the building tapped first). Taken
// instead of the call, which opens the screen when a tap cannot be made.
// A type an area's opener opens with its caller's arguments (the mall, the
// tasks, VIP, the merge centre) is left to that opener.
struct TapPath {
    int type;
    std::vector<ScreenTour::Tap> taps;
    // The way back to the home view as the tour keeps it, when the taps
    // changed it (null: the screen's close is enough).
    std::function<void()> close = nullptr;
    // The state of the player who makes the taps, set before them (close
    // gives the played state back), and for people what it is.
    std::function<void()> before = nullptr;
    const char* who = "";
};

// A player in no alliance, as the alliance centre meets one: the role
// record's alliance id -1 and no job. endNoAlliance() gives the played
// account's alliance and job back.
struct PlayedAlliance {
    bool saved = false;
    int64_t id = -1;
    uint8_t job = 0;
};
PlayedAlliance g_playedAlliance;

void startNoAlliance() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return;
    MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    if (!g_playedAlliance.saved) g_playedAlliance = {true, role.consortiaId, role.consortiaJob};
    role.consortiaId = -1;
    role.consortiaJob = 0;
    hub->setPlayerRoleInfo(&role);
}

void endNoAlliance() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr || !g_playedAlliance.saved) return;
    MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    role.consortiaId = g_playedAlliance.id;
    role.consortiaJob = g_playedAlliance.job;
    g_playedAlliance.saved = false;
    hub->setPlayerRoleInfo(&role);
}

// The alliance between two pirate events, as a player meets the difficulty
// box: the stored alliance record with no pirate event running (galaxy id
// -1). endNoPirateEvent() gives the played event back.
struct PlayedPirateEvent {
    bool saved = false;
    int64_t galaxy = -1;
};
PlayedPirateEvent g_playedPirates;

void startNoPirateEvent() {
    MSG_RESP_CONSORTIAMYSELF* mine = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself();
    if (!g_playedPirates.saved) g_playedPirates = {true, mine->pirateGalaxyId};
    mine->pirateGalaxyId = -1;
}

void endNoPirateEvent() {
    if (!g_playedPirates.saved) return;
    PlayerInfoCtrl::sharePlayerInfoCtrl()->GetConsortiaInfoCtrl()->GetConsortiaMyself()->pirateGalaxyId =
        g_playedPirates.galaxy;
    g_playedPirates.saved = false;
}

// After the chat: the menu ring open again, as the home view starts, by a
// tap on the HUD's menu button (which puts the chat strip away).
void reopenMenuRing() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    auto* ring = dynamic_cast<MenuUI*>(hud->getHudControl("201/12"));
    if (ring == nullptr || ring->isShowed()) return;
    tapCentre(hud->getHudControl("201/104/10"));
}

// The recruitment centre's Enter (the recruit dialog 23), its gene tab,
// the gene page's debris source button and the source panel's lucky draw.
std::vector<ScreenTour::Tap> luckyDrawFromGenePage() {
    using On = ScreenTour::Tap::On;
    return {{On::Building, "5", "the recruitment centre"},
            {On::BuildingMenu, std::to_string(kPopupBtnEnter), "its menu's Enter button"},
            {On::Dialog, "4/2", "the recruit dialog's gene tab"},
            {On::Dialog, "43/7/2", "the gene page's debris source button"},
            {On::Dialog, "43/41/2/3", "the source panel's lucky-draw button"}};
}

// The HUD's task button (the task dialog on its quests), then the Go of the
// played account's lucky-draw side quest 534, its third row.
std::vector<ScreenTour::Tap> luckyDrawFromQuest() {
    using On = ScreenTour::Tap::On;
    return {{On::Hud, "103/17", "the HUD's task button"},
            {On::Dialog, "9/#2/-1/8", "the Go of the lucky-draw quest 534 (its third row)"}};
}

const std::vector<TapPath>& tapPaths() {
    using On = ScreenTour::Tap::On;
    static const std::vector<TapPath> paths = [] {
        auto hud = [](const char* path, const char* what) {
            return std::vector<ScreenTour::Tap>{{On::Hud, path, what}};
        };
        auto ring = [](int place, const char* what) {
            return std::vector<ScreenTour::Tap>{{On::MenuRing, std::to_string(place), what}};
        };
        auto building = [](int type, const char* what) {
            return std::vector<ScreenTour::Tap>{{On::Building, std::to_string(type), what},
                                                {On::BuildingMenu, std::to_string(kPopupBtnEnter), "its menu's Enter button"}};
        };
        std::vector<ScreenTour::Tap> blueprints = building(10, "the research centre");
        // The production dialog as the shipyard's free slot opens it (slot 0
        // holds the played account's Lancer order).
        std::vector<ScreenTour::Tap> shipyardFreeSlot = building(7, "the ship factory");
        shipyardFreeSlot.push_back({On::Dialog, "2/1/#1", "the shipyard's free slot"});
        // The model viewer as the research centre's first design opens it:
        // the Lancer II, the next of the researched Lancer.
        std::vector<ScreenTour::Tap> researchRow = building(10, "the research centre");
        researchRow.push_back({On::Dialog, "5/#0", "its first design row"});
        blueprints.push_back({On::Dialog, "7", "the research centre's catalogue button"});
        // The alliance dialog's information page (tab 1, "4/1") and a button of it.
        auto alliancePage = [&building](const char* path, const char* what) {
            std::vector<ScreenTour::Tap> taps = building(6, "the alliance centre");
            taps.push_back({On::Dialog, std::string("4/1/") + path, what});
            return taps;
        };
        // The battle page's resource-star panel ("4/4/2/1") or its list button.
        auto starsOf = [&building](const char* path, const char* what) {
            std::vector<ScreenTour::Tap> taps = building(6, "the alliance centre");
            taps.push_back({On::Dialog, "3/#3", "the alliance dialog's Battle tab"});
            taps.push_back({On::Dialog, path, what});
            return taps;
        };
        // The first held star's Go on the resource-star lists' Held stars page.
        std::vector<ScreenTour::Tap> enterStar = starsOf("4/4/2/1/2", "the battle page's resource-star list button");
        enterStar.push_back({On::Dialog, "3/#0", "the resource-star lists' Held stars tab"});
        enterStar.push_back({On::Dialog, "4/1/2/#0/7", "the first held star's Go"});
        std::vector<ScreenTour::Tap> starFleets = enterStar;
        starFleets.push_back({On::Dialog, "4", "the star entry's Fleets button"});
        auto pirateDefence = [&building] {
            std::vector<ScreenTour::Tap> taps = building(6, "the alliance centre");
            taps.push_back({On::Dialog, "3/#3", "the alliance dialog's Battle tab"});
            ScreenTour::Tap panel{On::Dialog, "4/4/1/1",
                                  "the battle page's pirate panel, while no pirate event runs (the stored alliance "
                                  "record's pirate galaxy -1; the played event given back when it closes),"};
            panel.before = startNoPirateEvent;
            taps.push_back(panel);
            taps.push_back({On::Dialog, "4/4/6/2/1/#0", "the difficulty box's first difficulty"});
            return taps;
        };
        // The chat strip's lines, tapped within the band below their top.
        ScreenTour::Tap chatLines{On::ChatStrip, "2", "the chat strip's lines"};
        chatLines.atY = -0.5f;
        return std::vector<TapPath>{
            {7, hud("101/17", "the HUD's mail button")},
            {12, {chatLines}, reopenMenuRing},
            {76, hud("103/14", "the HUD's activities button")},
            {11, ring(3, "the friends button 4/8")},
            {14, ring(5, "the settings button 4/10")},
            {15, ring(1, "the fleets button 4/5")},
            {19, ring(0, "the commanders button 4/4")},
            {39, ring(4, "the rankings button 4/9")},
            {SPlayerInfoUI::kDialogType, hud("101/11", "the HUD's head portrait (FaceUI)")},
            // The portrait chooser, a pop-up the profile's Portrait button raises.
            {PortraitChooseListPage::kDialogType,
             {{On::Hud, "101/11", "the HUD's head portrait (FaceUI)"},
              {On::Dialog, "4/12", "the profile's Portrait button"}}},
            {63, ring(2, "the bag button 4/6")},
            {3, building(9, "the technology centre")},
            {4, blueprints},
            {51, building(6, "the alliance centre")},
            // The no-alliance dialog, which the alliance centre opens for a
            // player in no alliance.
            {50, building(6, "the alliance centre"), endNoAlliance, startNoAlliance,
             ", by a player in no alliance (the role record's alliance id -1 and job 0; the played account's given "
             "back when it closes)"},
            {52, alliancePage("2/2/7", "the alliance information page's Requests button")},
            {53, alliancePage("2/2/8", "the alliance information page's Events button")},
            {54, alliancePage("4/1/2", "the alliance information page's Settings button")},
            // The pirate defence from the battle page's difficulty box, which
            // its pirate panel shows while no pirate event runs.
            {55, pirateDefence(), endNoPirateEvent},
            {56, starsOf("4/4/2/1/2", "the battle page's resource-star list button")},
            {57, starsOf("4/4/2/1", "the battle page's resource-star panel")},
            // Over the star's view; back home as the opener's close goes.
            {58, enterStar, nullptr, keepHomeMode},
            {59, starFleets, leaveStar, keepHomeMode},
            {66, building(11, "the black market")},
            {70, building(7, "the ship factory")},
            {72, building(12, "the salvage yard")},
            {73, building(32, "the recycling station")},
            {81, building(10, "the research centre")},
            {83, shipyardFreeSlot},
            {82, researchRow},
            // Under the HUD's menu ring as the home view opens: the view is dragged first.
            {23, building(5, "the recruitment hall")},
            // A private chat as its conversation row in the chat history opens it.
            {13,
             {chatLines,
              {On::Dialog, "3/4", "the chat history's Private tab"},
              {On::Dialog, "42/8/#0", "its first conversation row"}},
             reopenMenuRing},
            // The activities dialog as its callers other than the HUD open it,
            // on the lucky-draw page: the gene page's source panel
            // (changeDialog(30)) and a lucky-draw quest's Go (changeDialog(84)).
            {30, luckyDrawFromGenePage()},
            {84, luckyDrawFromQuest()},
        };
    }();
    return paths;
}

// Dialog types the factory builds that no player meets by their type, with
// why and which entry shows that screen as players meet it. Not drawn.
const std::vector<std::pair<int, std::string>>& unmetTypeList() {
    static const std::vector<std::pair<int, std::string>> types = {
        {33, "no caller opens the message box by its type; the box entry SCommonMsgBox shows it as its callers do"},
        {80,
         "only DaySignBonusUI_Show opens the activities dialog on its sign-in page, and only "
         "DoingsMainUI::onDaySignBtnClcked calls it, which no control reaches; DoingsMainUI_76-2 shows the page "
         "as a player meets it, by its tab"},
        {71,
         "no caller opens the repair page by its type; the recycling station's chooser holds it, as "
         "SShipRecycleSelecUI-1 shows it"},
        {74,
         "no caller opens the ship info dialog by its type; the ship rows' Details buttons call SShipInfoUI::show, "
         "which opens the model viewer 82 in model mode, as SShipInfoUI-details shows it"},
    };
    return types;
}

bool unmetType(int type) {
    for (const auto& t : unmetTypeList())
        if (t.first == type) return true;
    return false;
}

// Screens a class's opener shows in a dialog of another type, drawn once
// more as that route meets them: (picture name, the dialog type the taps end
// on, the taps from the home view, what the last tap calls).
struct RouteEntry {
    const char* name;
    int type;
    std::vector<ScreenTour::Tap> taps;
    const char* calls;
};

const std::vector<RouteEntry>& routeEntries() {
    using On = ScreenTour::Tap::On;
    static const std::vector<RouteEntry> entries = {
        // A ship's details as the ship rows show them (the recycle page's
        // first row, the Lancers at home): the model viewer in model mode.
        {"SShipInfoUI-details",
         ShipBlueprintModelViewer::kDialogType,
         {{On::Building, "12", "the salvage yard"},
          {On::BuildingMenu, std::to_string(kPopupBtnEnter), "its menu's Enter button"},
          {On::Dialog, "5/#0", "its first ship row"}},
         "SShipInfoUI::show(1001, true), the model viewer 82 on the Lancer in model mode"},
    };
    return entries;
}

const TapPath* tapPathOf(int type) {
    for (const TapPath& p : tapPaths())
        if (p.type == type) return &p;
    return nullptr;
}

// "a tap on the HUD's menu button 201/104/10, then on ...".
std::string tapPathHow(const std::vector<ScreenTour::Tap>& taps) {
    std::string out;
    for (const ScreenTour::Tap& t : taps) {
        out += out.empty() ? "a tap on " : ", then on ";
        out += t.what;
        switch (t.on) {
            case ScreenTour::Tap::On::Hud:
            case ScreenTour::Tap::On::Dialog:
                out += " " + t.path;
                break;
            case ScreenTour::Tap::On::Building:
                out += " (building type " + t.path + ") on the home view (dragged first when the HUD covers it)";
                break;
            case ScreenTour::Tap::On::MenuRing:
                out += " of the menu ring 201/12 (opened first by the HUD's menu button 201/104/10 when closed)";
                break;
            case ScreenTour::Tap::On::BuildingMenu:
                break;
            case ScreenTour::Tap::On::ChatStrip:
                out += " 11/" + t.path +
                       " (the menu ring 201/12 closed first by the HUD's menu button 201/104/10 when open, which "
                       "brings the strip up)";
                break;
        }
    }
    return out;
}

// The tutorial as a new player meets it: the role record's guide progress as
// a new player's login brings it (0), and the guide resumed as the root view
// resumes it after loading. endTutorial() gives the played account's
// progress back and ends the guide.
struct PlayedState {
    bool saved = false;
    int guide = 0;
    int uiMode = 0;
};
PlayedState g_played;

// The played account's base while a new player's first one is shown.
struct PlayedBase {
    bool saved = false;
    MSG_RESP_BUILDINFO buildings;
};
PlayedBase g_playedBase;

// A new player's base at the first login: the city centre alone, at its
// first level, where the played account's stands.
void showNewPlayersBase(PlayerInfoCtrl* hub) {
    const MSG_RESP_BUILDINFO* now = hub->getPlayerBuildInfo();
    if (now == nullptr || g_playedBase.saved) return;
    g_playedBase.buildings = *now;
    g_playedBase.saved = true;
    MSG_RESP_BUILDINFO first = *now;
    const int count = std::max(0, std::min<int>(now->count, MSG_RESP_BUILDINFO::kMaxBuildings));
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (now->entries[i].type != 0) continue;
        first.entries[kept] = now->entries[i];
        first.entries[kept].level = 0;
        first.entries[kept].secondsLeft = 0;
        ++kept;
    }
    for (int i = kept; i < count; ++i) std::memset(&first.entries[i], 0, sizeof(first.entries[i]));
    first.count = kept;
    hub->setPlayerBuildInfo(&first);
}

void showPlayedBase(PlayerInfoCtrl* hub) {
    if (!g_playedBase.saved) return;
    g_playedBase.saved = false;
    hub->setPlayerBuildInfo(&g_playedBase.buildings);
}

void startTutorial() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return;
    MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    if (!g_played.saved) g_played = {true, role.guide, MainUICtrl::shareMainUICtrl()->getUIMode()};
    role.guide = 0;
    hub->setPlayerRoleInfo(&role);
    showNewPlayersBase(hub);
    MainUICtrl::shareMainUICtrl()->showGuide(0);
}

// As the guide ends: hidden, the HUD back in the mode it had.
void endTutorial() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr || !g_played.saved) return;
    MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    role.guide = g_played.guide;
    g_played.saved = false;
    hub->setPlayerRoleInfo(&role);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    STaskGuideUI::getInstance()->hide();
    hud->setUIMode(g_played.uiMode);
    showPlayedBase(hub);
}

const char kTutorialHow[] =
    "a new player's first login: the base its city centre alone, at its first level, the role record's guide "
    "progress 0, the guide resumed by MainUICtrl::showGuide as after loading";

// The technology guide as a player meets it: guide 105 hands on to it once
// the player is back home from the battle report (its last step saved the
// progress 108). Its steps are played as a player plays them, each tap on
// what the guide points at once the step takes one: the advisor's line, the
// technology centre the guide focused, its menu's Enter button; it stops
// with the technology dialog open and the guide on its first technology.
constexpr int kTechnologyGuide = 111;
constexpr int kTechnologyGuideProgress = 108;
constexpr int kFirstTechnologyTarget = 211;

bool technologyGuideReached() {
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    return guide->getTaskID() == kTechnologyGuide && guide->getGuideType() == kFirstTechnologyTarget &&
           guide->canOperate() && hud->getCurrentDialog() != nullptr &&
           static_cast<int>(hud->getCurrentDialogID()) == SScienceDialog::kDialogType;
}

void playTechnologyGuide() {
    PlayerInfoCtrl* hub = PlayerInfoCtrl::sharePlayerInfoCtrl();
    if (hub->getPlayerInfo() == nullptr) return;
    MSG_ROLE_INFO role = *hub->getPlayerRoleInfo();
    if (!g_played.saved) g_played = {true, role.guide, MainUICtrl::shareMainUICtrl()->getUIMode()};
    role.guide = kTechnologyGuideProgress;
    hub->setPlayerRoleInfo(&role);
    // The dialog keeps the tab it showed last; a new player meets it as it
    // is built, on its first tab, where the guide's technology is.
    if (DialogFactory::hasFactory())
        if (auto* science = dynamic_cast<SScienceDialog*>(
                DialogFactory::shareFactory()->getCachedDialog(SScienceDialog::kDialogType)))
            science->setContent(1);
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    guide->StartTaskGuide(kTechnologyGuide);
    const engine::Size2 win = engine::Stage::get().winSize();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!technologyGuideReached() && guide->getTaskID() == kTechnologyGuide &&
           std::chrono::steady_clock::now() < until) {
        engine::Stage::get().step(kStep);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (technologyGuideReached()) break;
        if (!guide->canOperate()) continue;
        const int type = guide->getGuideType();
        const int step = guide->getCurrentStep();
        if (type >= 153 && type <= 156) {
            // An advisor's line: a tap anywhere goes on.
            engine::TouchInjector::get().tap(engine::Vec2(win.width / 2, win.height / 2));
        } else if (auto* building = dynamic_cast<Kv2Build*>(guide->getGuideNode(type))) {
            tapCentre(building->getBuildingSprite());
        } else if (engine::Node* target = guide->getGuideNode(type)) {
            tapCentre(target);
        } else {
            continue;
        }
        // The step goes on, or waits for what the tap opens.
        for (int i = 0; i < 30 && guide->getCurrentStep() == step && guide->canOperate(); ++i)
            engine::Stage::get().step(kStep);
    }
}

void endTechnologyGuide() {
    endTutorial();
    if (HomeCtrl::hasInstance() && HomeCtrl::sharedHomeCtrl()->getCurrentBuild() != nullptr)
        HomeCtrl::sharedHomeCtrl()->unselectBuilding();
}

const char kTechnologyGuideHow[] =
    "the technology guide (111), as guide 105 hands on to it once the player is back home from the battle "
    "report (progress 108): its advisor's line, the technology centre (building type 9) it focuses and its "
    "menu's Enter button, each tapped as the guide points; the technology dialog with the guide on its first "
    "technology (target 211)";

const DialogOpener* openerOf(int type) {
    for (const DialogOpener& o : dialogOpeners())
        if (o.type == type) return &o;
    return nullptr;
}

// A shown text of the static tables, in the language of the pack; "" when missing.
const char* tourTableText(unsigned slot, int id, const char* key) {
    const char* text = SourceCtrl::shareSourceCtrl()->FindAttribute(slot, id, key);
    return text != nullptr ? text : "";
}

// The friends dialog as the menu ring's friends button opens it, then a tap
// on the first friend's portrait once the server's list has filled its row.
void tapFirstFriendPortrait() {
    constexpr int64_t kFriend = 9101;
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->showDialog(SFriendDialog::kDialogType, true);
    FriendGameItem* row = nullptr;
    const int seconds = NetCtrl::shareNetCtrl()->isConnected() ? 5 : 0;
    stepUntil(
        [&] {
            row = findBelow<FriendGameItem>(hud->getCurrentDialog(), [](FriendGameItem* r) {
                return r->getUserInfo().guid == kFriend && r->FindControl("12") != nullptr && r->isRunning();
            });
            return row != nullptr;
        },
        seconds);
    if (row == nullptr) {
        // No game server (nothing lists the friend): the viewer as the row would open it.
        UserInfoViewer_Show(kFriend, -1);
        return;
    }
    waitUntilTappable();
    tapCentre(row->FindControl("12"));
}

// The alliance dialog's ranking page as a player opens it, then a tap on its
// row `index`, which opens that alliance's info box. Without a game server
// (no rows) the box of the local server's second alliance instead.
void openRankedAllianceInfo(int index) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    hud->showDialog(SCorpsUI::kDialogType, true);
    auto* dialog = dynamic_cast<SCorpsUI*>(hud->getCurrentDialog());
    if (dialog == nullptr) return;
    // Its opening ended and the information page's answer come, as a player waits.
    stepUntil([dialog] { return !SWaitBox::isShown() && TourSettle::busy(dialog).empty(); }, 10.f);
    SScale9RadioButtonList* tabs = dialog->getTabList();
    if (tabs != nullptr) tapCentre(tabs->GetButtonByTag(3));
    auto* page = dynamic_cast<SCorpsRankPage*>(dialog->FindControl("4/3"));
    auto row = [page, index]() -> SCorpsRankPageItem* {
        if (page == nullptr || page->getList() == nullptr) return nullptr;
        auto* r = dynamic_cast<SCorpsRankPageItem*>(page->getList()->GetButtonAtIndex(index));
        return r != nullptr && !r->isPlaceholder() && shownInTree(r) ? r : nullptr;
    };
    stepUntil([&row] { return row() != nullptr; }, 10.f);
    if (SCorpsRankPageItem* r = row())
        tapCentre(r);
    else
        SCorpsInfoBox::show(7002);  // Lyra Guard
}

// A box or pop-up: how the game shows it, with arguments the sample data
// answers to (props, blueprints, parts and instances of assets/xml/base).
struct BoxSpec {
    const char* name;
    const char* how;
    std::function<void()> show;
    // A panel shown inside another screen: the panel itself, which covers
    // that screen's controls while it is up. Unset: the newest node shown.
    std::function<engine::Node*()> panel = nullptr;
    // The way back a player takes when the show left another view.
    std::function<void()> close = nullptr;
};

// The space port as the HUD's space port button 201/13 opens it, its build
// button 202/104/10 tapped when the build bar is folded, then the info button
// of the bar's first row (defence building type 15): BuildDetailUI_Show(15).
void showSpaceBuildDetail() {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    tapCentre(hud->getHudControl("201/13"));
    engine::Node* build = nullptr;
    stepUntil(
        [&] {
            build = hud->getHudControl("202/104/10");
            return MainViewCtrl::shareMainViewCtrl()->getCurrentView() == 1 && build != nullptr && shownInTree(build);
        },
        5);
    waitUntilTappable();
    if (!hud->isSpaceBuildMenuBarExpand()) tapCentre(build);
    engine::Node* info = nullptr;
    int still = 0;
    stepUntil(
        [&] {
            engine::Node* row = hud->getHudControl("202/1");
            info = row != nullptr ? LayoutManager::GetChildByID("-1/3/2", row) : nullptr;
            const bool ready = hud->isSpaceBuildMenuBarExpand() && info != nullptr && shownInTree(info) &&
                               row->numberOfRunningActions() == 0;
            still = ready ? still + 1 : 0;
            return still >= 30;  // the bar's slide over
        },
        5);
    tapCentre(info);
}

// Back home from the space port, as its home button 202/20 goes.
void backFromSpacePort() {
    MainUICtrl::shareMainUICtrl()->switchView(0);
    MainUICtrl::shareMainUICtrl()->setUIMode(0);
}

const std::vector<BoxSpec>& boxSpecs() {
    static const engine::Color3B white{255, 255, 255};
    static const std::vector<BoxSpec> entries = {
        {"SCommonMsgBox", "SCommonMsgBox::showMsgBox, two buttons: the dispatch's question when He3 runs short",
         [] {
             SCommonMsgBox::getSingleton()->showMsgBox(
                 1, CCLocalizedString("CommonMsgBox_Title"), CCLocalizedString("EctypeMapUIText1"), nullptr,
                 engine::CallNDFn(nullptr), 0, white, CCLocalizedString("CommonMsgBox_Confirm"),
                 CCLocalizedString("CommonMsgBox_Cancel"), true);
         }},
        {"SUserMsgBox", "SUserMsgBox::showMsgBox, the dispatch's question when He3 runs short",
         [] {
             SUserMsgBox::getSingleton()->showMsgBox(1, CCLocalizedString("CommonMsgBox_Title"),
                                                     CCLocalizedString("EctypeMapUIText1"), nullptr, nullptr, 0, white,
                                                     CCLocalizedString("CommonMsgBox_Confirm"),
                                                     CCLocalizedString("CommonMsgBox_Cancel"));
         }},
        {"SUseMoneyBox", "SUseMoneyBox::showUseBox, as the building menu's Speed up asks for the Civic Center's last hour",
         [] {
             SUseMoneyBox::getSingleton()->showUseBox(CCLocalizedString("SQuickPayDialog_0"), 3600, nullptr, nullptr,
                                                      tourTableText(StaticTableSlot::Building, 0, "BuildingName"),
                                                      nullptr);
         }},
        {"SEctypeUseMoneyBox",
         "the instance map of Twin Suns (InstanceNodeRules::openMap(node, 0, 17, 2)) for the played account with no "
         "free sweep left today (its resource record's 68 at 0 for this entry) and below VIP 9, then a tap on its "
         "sweep button 9/3: SEctypeMapUI::IsFreeTimesEnough asks to pay MopUpEctypeCredit credits with the title "
         "UseMoneyDialogBox_SEctypeMapUITitle and the text UI_EctypeUseMoneyBox_Content01",
         [] { askPaidSweep(); },
         []() -> engine::Node* {
             return SEctypeUseMoneyBox::getInstance();
         }},
        {"SBuildingQueueWarningBox", "SBuildingQueueWarningBox::showSpeedUpChoice, as the building menu offers to finish the Civic Center",
         [] {
             const std::string text = ZurEvadi::stringWithFormat(
                 CCLocalizedString("QuickPayText20"), tourTableText(StaticTableSlot::Building, 0, "BuildingName"));
             SBuildingQueueWarningBox::showSpeedUpChoice(CCLocalizedString("QuickPayText19"), text.c_str(), nullptr,
                                                         nullptr, 30);
         }},
        {"SBuyBuildQueueBox", "SBuyBuildQueueBox::show(100, ...): no screen opens it; 100 credits",
         [] { SBuyBuildQueueBox::show(100, CCLocalizedString("SBuyBuildQueueBox_2"), nullptr, nullptr); }},
        {"SBuyResourceBox", "SBuyResourceBox::show, metal and He3 short",
         [] {
             SBuyResourceBox::show(500000, 200000, 0, CCLocalizedString("QuickPayText16"), nullptr, nullptr,
                                   nullptr);
         }},
        {"SCommonAwardBox", "SCommonAwardBox::show, a metal crate, as the gene exchange shows its reward",
         [] { SCommonAwardBox::show(CCLocalizedString("CommanderGene_13"), 1001, 3); }},
        {"SConnectRetryBox", "SConnectRetryBox::show",
         [] {
             SConnectRetryBox::show(CCLocalizedString("UI_ConnectRetryBox_Title"),
                                    CCLocalizedString("UI_ConnectRetryBox_0"), nullptr, nullptr);
         }},
        {"SCorpsInfoBox",
         "a tap on Lyra Guard's row (the second) of the alliance dialog's ranking page, the dialog opened as the "
         "alliance centre opens it (MainUICtrl::showDialog(51, true)), its Ranking tab 3/3 tapped once the "
         "information page's answer came",
         [] { openRankedAllianceInfo(1); },
         [] { return static_cast<engine::Node*>(SCorpsInfoBox::getInstance()); }},
        {"SEnterNumberBox",
         "the bag as the HUD's bag button opens it (SItemUIInfoUI::show(0)), a tap on the cell of the 5 repair "
         "drones 905, then on the tip's Delete 6/2/2: SEnterNumberBox::show(1, 1, 5, 905, false, the bag, "
         "MakeSureDeleteItem)",
         [] { tapBagTipButton(2); }},
        {"SItemInfoBox",
         "the activities dialog as the HUD's activities button opens it (showDialog(76)), a tap on its Lucky "
         "draw tab 10/1, then on the revival kit card's background 10: SItemInfoBox::show(903, 0, false)",
         [] { tapLotteryCard(903); }},
        {"SItemUseBox",
         "the bag as the HUD's bag button opens it (SItemUIInfoUI::show(0)), a tap on the cell of the 5 repair "
         "drones 905, then on the tip's Use 6/2/4: SItemUseBox::show(905, 0, false, ...)",
         [] { tapBagTipButton(4); }},
        {"SLotteryAwardBox",
         "the activities dialog as the HUD's activities button opens it (showDialog(76)), a tap on its Lucky "
         "draw tab 10/1, then on its Draw 34/1, a free draw (1082 -> 1083): the prize box once the light has stopped on the prize",
         [] { drawFreeLottery(); }},
        {"SMallBuyBox",
         "the mall on its diamond page as the gem page's offers open it (SIncreaseQuantityUI::show(3)), then a tap "
         "on the Credit gift box's card: SMallBuyBox::show(5008, false, ...)",
         [] { tapDiamondCard(5008); }},
        {"SMallQuickBuyBox",
         "SMallQuickBuyBox::show(927, 3, true, ...): no screen opens it (the fleet dispatch's quick purchase of "
         "warp fuel is never reached); a jump that needs 3 warp fuels, 2 held",
         [] { SMallQuickBuyBox::show(927, 3, true, nullptr, nullptr); }},
        {"SMallQuickUseBox",
         "the commander level-up as Vega's level-up opens it (Merge_ShowCommanderLevelUp(7001, true)), then a tap "
         "on the first card of its list held twice or more: SMallQuickUseBox::showDecompCard(the card, its count, "
         "true, 1, its count, ...), how many to put in",
         [] { tapMultipleCard(); }},
        {"SOnlineAwardBox", "SOnlineAwardBox::show(1001, 2): no screen opens it; two metal crates",
         [] { SOnlineAwardBox::show(1001, 2); }},
        {"SQuickPayDialog",
         "SQuickPayDialog::show(932, 1, QuickPayText9, false, ...), as a restricted instance's attack asks for the "
         "entry pass the bag lacks",
         [] {
             SQuickPayDialog::show(932, 1, CCLocalizedString("QuickPayText9", "QuickPayText9"), false, nullptr,
                                   nullptr, nullptr);
         }},
        {"SShipEnterNumberBox",
         "the ship factory's dialog (showDialog(70), as its menu's Enter opens it), a tap on its free slot "
         "(the production dialog 83), then on its first Frigate design, the Skirmisher 1111: "
         "SShipEnterNumberBox::show(0, 1111, the dialog, onConfirmBuildShips, -1)",
         [] { showBuildQuantityBox(); }},
        {"STradingSellBox", "STradingSellBox::show(905, 0, 5, ...): no screen opens it; the 5 repair drones held",
         [] { STradingSellBox::show(905, 0, 5, nullptr, nullptr); }},
        {"SVIPAwardBox", "SVIPAwardBox::show: no screen opens it", [] { SVIPAwardBox::show(); }},
        {"SWaitBox", "SWaitBox::show", [] { SWaitBox::show(0, 5.f); }},
        {"SelectJumpDriectionBox",
         "the PVP dispatch on Kestrel as the defence report's revenge opens it (SDispatchFleetPVPUI::show), a tap on "
         "its first fleet row, then on its attack button 7: SDispatchFleetPVPUI::Fight asks the direction "
         "(SelectJumpDriectionBox_Show with SelectJumpDriectionBox_0 and _2)",
         [] { askRevengeDirection(); },
         []() -> engine::Node* { return firstBelow<SelectJumpDriectionBox>(MainUICtrl::shareMainUICtrl()); }},
        {"SBattleUIInstanceInfoBox",
         "SBattleUIInstanceInfoBox::show(0, 17, 0): no screen opens it (the instance nodes toast its texts 3 to 5); "
         "kind 0 names Twin Suns (17), the instance the played account won last",
         [] { SBattleUIInstanceInfoBox::show(0, 17, 0); }},
        {"SGameEventInfoBox", "SGameEventInfoBox::show, the first event", [] { SGameEventInfoBox::show(0); }},
        {"SShipEnterNumberBox-recycle",
         "the salvage yard's recycle page (showDialog(72), as its menu's Enter opens it), then a tap on its first "
         "row's Recycle button 15/7: SShipEnterNumberBox::show(1, 1001, none, none, -1), the Lancers at home",
         [] { recycleFirstRow(); },
         []() -> engine::Node* { return SShipEnterNumberBox::getInstance(); }},
        {"SShipEnterNumberBox-repair",
         "the recycling station's chooser on its repair page (showDialog(73), as its menu's Enter opens it), then a "
         "tap on its first row's Repair button 15/7: SShipEnterNumberBox::show(3, 1002, none, none, 3), the damaged "
         "Lancer IIs",
         [] { repairFirstRow(); },
         []() -> engine::Node* { return SShipEnterNumberBox::getInstance(); }},
        {"SShipRecycleWarningBox",
         "SShipRecycleWarningBox::showWarningBox, five of design 1001: no screen opens it (a recycle row's Recycle "
         "opens the quantity box, which sends the recycle)",
         [] {
             SShipRecycleWarningBox::showWarningBox(tourTableText(StaticTableSlot::ShipModel, 1001, "Name"), 5, 1200,
                                                    300, nullptr, nullptr);
         }},
        {"DismissFleetComfirmBox", "DismissFleetComfirmBox_Show, the player's home fleet 8101",
         [] { DismissFleetComfirmBox_Show(8101, nullptr, nullptr); }},
        {"ShipBlueprintInfoBox",
         "the ship model viewer as the research centre's Lancer II row opens it "
         "(ShipRDCenter_ShowShipBlueprintModelViewer(1002, true)), then a tap on its blueprint icon 6/1/1 tag 0: "
         "ShipBlueprintInfoBox_Show(the Lancer II blueprint, the viewer)",
         [] { tapViewerIcon(0); },
         []() -> engine::Node* { return ShipBlueprintInfoBox::getShown(); }},
        {"ShipPartInfoBox",
         "the ship model viewer as the research centre's Lancer II row opens it "
         "(ShipRDCenter_ShowShipBlueprintModelViewer(1002, true)), then a tap on its first part icon 6/1/1 tag 1: "
         "ShipPartInfoBox_Show(that part, the count the blueprint needs, the viewer)",
         [] { tapViewerIcon(1); },
         []() -> engine::Node* { return ShipPartInfoBox::getShown(); }},
        {"ShipTeamInfoOverview",
         "ShipTeamInfoOverview::show(8101, style 0, centred), as the space port's fleet menu's View opens it for "
         "the player's home fleet 8101",
         [] { ShipTeamInfoOverview::show(int64_t{8101}, ShipTeamInfoOverview::kStyleSectionA, nullptr); }},
        {"SearchWormholeListUI",
         "the wormhole dialog (the HUD's wormhole button: MainUICtrl::showDialog(87, true)), then a tap on its entry "
         "2/1/2 once its opening has shown it: WormholeUI::onMenuItemClicked, SearchWormholeListUI_Show(2, -1) for "
         "the Orion Rift",
         [] { searchOrionRift(); },
         []() -> engine::Node* { return firstBelow<SearchWormholeListUI>(MainUICtrl::shareMainUICtrl()); }},
        {"CommanderAttribViewer", "CommanderAttribViewer_ShowWithPropsID, the Nova card",
         [] { CommanderAttribViewer_ShowWithPropsID(27, "Nova"); }},
        {"UserInfoViewer",
         "the friends dialog (MainUICtrl::showDialog(11), as the menu ring's friends button opens it), then a tap "
         "on its first friend's portrait 3/1/3/#0/12: UserInfoViewer_Show(9101, -1), Orion's profile",
         [] { tapFirstFriendPortrait(); }, []() -> engine::Node* { return UserInfoViewer::getOpen(); }},
        {"BuildDetailUI",
         "the HUD's space port button 201/13 (the build bar unfolded by its build button 202/104/10 when folded), "
         "then the info button 3/2 of the build bar's first row 202/1: BuildDetailUI_Show(15), the first defence "
         "building (back as the port's home button goes: switchView(0), setUIMode(0))",
         [] { showSpaceBuildDetail(); }, []() -> engine::Node* { return BuildDetailUI::getInstance(); },
         [] { backFromSpacePort(); }},
        {"BuildUpgradeComplete",
         "MainUICtrl::showBuildUpgradeComplete(0), as the Civic Center's finished upgrade ends its experience "
         "flight: BuildUpgradeComplete::show(0, its level 1), the level the played account's centre stands at",
         [] { MainUICtrl::shareMainUICtrl()->showBuildUpgradeComplete(0); }},
        {"DailyAwardBox", "DailyAwardBox_PopUp, the first chest",
         [] { DailyAwardBox_PopUp(MainUICtrl::shareMainUICtrl(), 0); }},
        // FriendPassAuth is not drawn: nothing in the game opens it (the requests
        // page answers on its rows).
        {"InstanceMopUpReport",
         "the instance map of Twin Suns (InstanceNodeRules::openMap(node, 0, 17, 2)), then a tap on its sweep "
         "button 9/3: the sweep request (1938) and its answer (1939: one sweep, item 1001, 500 money, Vega's "
         "experience) show it, as SEctypeMapUI::onResponseMopUpResult does",
         [] { sweepPlayedInstance(); },
         []() -> engine::Node* { return InstanceMopUpReport::getInstance(); }},
        // Panels inside a screen, as its own control shows them.
        {"CommanderGene-records",
         "the recruit dialog as the recruitment hall's Enter opens it (ForceUI_ShowRecruitePage(false, 0, true)), "
         "a tap on its gene tab 4/2, then on the page's All players button 43/8/1: the loot record panel",
         [] { showGeneRecords(); },
         []() -> engine::Node* {
             CommanderReruitFrame* frame = recruitFrame();
             return frame != nullptr && frame->getGenePage() != nullptr ? frame->getGenePage()->getInfoPanel() : nullptr;
         }},
        {"CommanderGemsPage-gem",
         "Vega's detail as her row in the commander list opens it (ForceUI_ShowCommanderDetail(7001, false), the "
         "list on the back stack), a tap on the gems tab 4/2, then on the first gem of the bag list: the gem panel",
         [] { showGemInfo(); },
         []() -> engine::Node* {
             CommanderDetailFrame* frame = detailFrame();
             return frame != nullptr && frame->getGemsPage() != nullptr ? frame->getGemsPage()->getInfoPanel() : nullptr;
         }},
        {"SScienceDialog-info",
         "the technology dialog (MainUICtrl::showDialog(3), as the technology centre's Enter opens it, on the tab "
         "it showed last), then a tap on the first cell of that page: the technology's detail panel",
         [] { showScienceInfo(); },
         []() -> engine::Node* {
             auto* science = dynamic_cast<SScienceDialog*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
             return science != nullptr ? science->getPanelContainer() : nullptr;
         }},
        {"CommanderIllustrationAttrib-card",
         "the codex as a player reaches it (the recruit dialog's codex tab 4/4), then a tap on the cell of Altair "
         "(card 34), a card the player does not hold: CommanderIllustrationAttrib_ShowWithSkillID(34, the codex)",
         [] {
             tapCodexCell([](CommanderInfoItem* c) { return c->getCommanderID() == -1 && c->getSkillID() == 34; },
                          [](CommanderIllustrations* codex) { CommanderIllustrationAttrib_ShowWithSkillID(34, codex); });
         }},
        {"SCorpsResourceRuleBox",
         "a tap on the resource-star map's rules button 2/5 (the map opened by SCorpsStarUI::show(0, false), as the "
         "alliance battle page's star panel opens it)",
         [] {
             SCorpsStarUI::show(0, false);
             auto* map = dynamic_cast<SCorpsStarUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
             if (map == nullptr) return;
             // A player taps the rules on the map the server's answer drew.
             const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             while (NetCtrl::shareNetCtrl()->isConnected() && map->getAreaCount() == 0 &&
                    std::chrono::steady_clock::now() < until) {
                 engine::Stage::get().step(kStep);
                 std::this_thread::sleep_for(std::chrono::milliseconds(5));
             }
             tapCentre(map->FindControl("2/5"));
         },
         []() -> engine::Node* {
             auto* map = dynamic_cast<SCorpsStarUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
             return map != nullptr ? map->getRuleBox() : nullptr;
         }},
        {"SEctypeMapStarItem",
         "the instance map's stars 3/2: the map opened as the instance page's node of Twin Suns opens it "
         "(InstanceNodeRules::openMap(node, 0, 17, 2)), three stars won",
         [] { openPlayedInstanceMap(); }},
    };
    return entries;
}

std::string stripArgument(const char* className) {
    std::string name = className ? className : "";
    const size_t paren = name.find('(');
    return paren == std::string::npos ? name : name.substr(0, paren);
}

// The nodes under which boxes and screens come: the scene, the root view and the HUD.
std::vector<engine::Node*> hosts() {
    std::vector<engine::Node*> out;
    if (engine::Scene* scene = engine::Stage::get().runningScene()) out.push_back(scene);
    if (MainViewCtrl::hasInstance()) out.push_back(MainViewCtrl::shareMainViewCtrl());
    if (MainUICtrl::hasInstance()) out.push_back(MainUICtrl::shareMainUICtrl());
    return out;
}

std::set<engine::Node*> childrenOf(const std::vector<engine::Node*>& parents) {
    std::set<engine::Node*> out;
    for (engine::Node* p : parents)
        for (engine::Node* c : p->getChildren()) out.insert(c);
    return out;
}

bool shownInTree(const engine::Node* node) {
    for (const engine::Node* n = node; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return node != nullptr && node->isRunning();
}

// The class of what claimed a touch, for people.
std::string classOf(const engine::TouchDelegate* d) {
    if (d == nullptr) return "nothing";
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*d).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(*d).name();
    std::free(name);
    return out;
}

template <class T>
std::string classOfObject(const T* n) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*n).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(*n).name();
    std::free(name);
    return out;
}

std::string classOfNode(const engine::Node* n) {
    return classOfObject(n);
}

void addUnique(std::vector<std::string>& list, const std::string& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

std::vector<ScreenTour::Entry> ScreenTour::catalogue() {
    std::vector<Entry> out;
    Entry home;
    home.name = "home";
    home.kind = Kind::Home;
    home.how = "the home view (MainViewCtrl::showMainView(0)) under the HUD";
    out.push_back(home);
    DialogFactory* factory = DialogFactory::shareFactory();
    std::map<std::string, int> classCount;
    for (int type = 0; type < DialogFactory::kTypeCount; ++type)
        if (factory->hasCreator(type)) ++classCount[stripArgument(DialogFactory::className(type))];
    // A box of the same class as a dialog type keeps the plain name.
    for (const BoxSpec& b : boxSpecs()) classCount[b.name] += 2;
    for (int type = 0; type < DialogFactory::kTypeCount; ++type) {
        if (!factory->hasCreator(type) || unmetType(type)) continue;
        std::string base = stripArgument(DialogFactory::className(type));
        if (classCount[base] > 1) base += "_" + std::to_string(type);
        const DialogOpener* opener = openerOf(type);
        const TapPath* taps = tapPathOf(type);
        const std::string how =
            taps != nullptr    ? tapPathHow(taps->taps) + taps->who
            : opener != nullptr ? std::string(opener->how)
                                : "MainUICtrl::showDialog(" + std::to_string(type) + ")";
        auto openFor = [opener](int page) -> std::function<void()> {
            if (opener == nullptr) return nullptr;
            return [open = opener->open, page] { open(page); };
        };
        const TabSpec* tabs = tabsOf(type);
        if (tabs == nullptr) {
            Entry e;
            e.name = base;
            e.kind = Kind::Dialog;
            e.dialogType = type;
            e.how = how;
            e.open = openFor(0);
            if (taps != nullptr) e.taps = taps->taps;
            if (opener != nullptr) {
                e.panel = opener->panel;
                e.close = opener->close;
            }
            if (taps != nullptr && taps->close && !e.close) e.close = taps->close;
            if (taps != nullptr) e.before = taps->before;
            out.push_back(e);
            continue;
        }
        for (size_t i = 0; i < tabs->tags.size(); ++i) {
            Entry e;
            e.name = base + "-" + std::to_string(i + 1);
            e.kind = Kind::Dialog;
            e.dialogType = type;
            e.tabPath = tabs->path;
            e.tabTag = tabs->tags[i];
            e.page = static_cast<int>(i + 1);
            e.how = how + ", then a tap on tab " + tabs->path + "/" + std::to_string(tabs->tags[i]);
            if (const RefusedTab* refused = refusedTabOf(type, e.tabTag)) {
                e.keptTab = refused->kept;
                e.how += std::string(", which only shows its toast ") + refused->toastKey + " and keeps tab " +
                         std::to_string(refused->kept);
            }
            e.open = openFor(e.page);
            if (taps != nullptr) e.taps = taps->taps;
            if (taps != nullptr) e.close = taps->close;
            if (taps != nullptr) e.before = taps->before;
            out.push_back(e);
        }
    }
    for (const RouteEntry& r : routeEntries()) {
        Entry e;
        e.name = r.name;
        e.kind = Kind::Dialog;
        e.dialogType = r.type;
        e.taps = r.taps;
        e.how = tapPathHow(r.taps) + ": " + r.calls;
        out.push_back(e);
    }
    for (const BoxSpec& b : boxSpecs()) {
        Entry e;
        e.name = b.name;
        e.kind = Kind::Box;
        e.how = b.how;
        e.open = b.show;
        e.panel = b.panel;
        e.close = b.close;
        out.push_back(e);
    }
    Entry port;
    port.name = "SpacePort";
    port.kind = Kind::SpacePort;
    port.how =
        "the HUD's space port button 201/13: MainUICtrl::switchView(1) and setUIMode(1) (back as its home "
        "button 202/20 goes: switchView(0), setUIMode(0))";
    port.open = [] {
        MainUICtrl::shareMainUICtrl()->switchView(1);
        MainUICtrl::shareMainUICtrl()->setUIMode(1);
    };
    port.close = [] {
        MainUICtrl::shareMainUICtrl()->switchView(0);
        MainUICtrl::shareMainUICtrl()->setUIMode(0);
    };
    out.push_back(port);
    Entry battle;
    battle.name = "BattleMap";
    battle.kind = Kind::Battle;
    battle.how =
        std::string("the tutorial battle as a new player meets it: ") + kTutorialHow +
        ", its two talks tapped on, then its battle step (guide 0's 163: MainViewCtrl::showMainView(3) and "
        "BattleMap::showGuideBattle, the skip and speed buttons hidden), drawn once both sides' fleets are on the "
        "field and their commander panels have faded in, before the first close-up";
    out.push_back(battle);
    // The tutorial's own screens, as a new player meets them.
    Entry tutorial;
    tutorial.name = "tutorial-home";
    tutorial.kind = Kind::Home;
    tutorial.how = std::string("the home view (MainViewCtrl::showMainView(0)), then ") + kTutorialHow +
                   ": its first step";
    tutorial.guided = true;
    out.push_back(tutorial);
    Entry science;
    science.name = "tutorial-SScienceDialog";
    science.kind = Kind::Dialog;
    science.dialogType = SScienceDialog::kDialogType;
    science.how = kTechnologyGuideHow;
    science.open = playTechnologyGuide;
    science.close = endTechnologyGuide;
    science.guided = true;
    out.push_back(science);
    return out;
}

const std::vector<std::pair<int, std::string>>& ScreenTour::unmetDialogTypes() {
    return unmetTypeList();
}

ScreenTour::ScreenTour(std::vector<Entry> entries) : m_entries(std::move(entries)) {}

void ScreenTour::frames(int count) {
    engine::Stage& stage = engine::Stage::get();
    for (int i = 0; i < count; ++i) {
        stage.step(kStep);
        if (m_frameHook) m_frameHook();
    }
}

engine::Node* ScreenTour::findFrame(engine::Node* root) {
    if (root == nullptr) return nullptr;
    std::vector<engine::Node*> queue{root};
    for (size_t i = 0; i < queue.size(); ++i) {
        engine::Node* n = queue[i];
        if (dynamic_cast<SDialogBack*>(n) || dynamic_cast<SDialogBaseBack*>(n) ||
            dynamic_cast<SDialogBaseTitle*>(n) || dynamic_cast<SPopupDialog*>(n) ||
            dynamic_cast<SPopupDialog2*>(n))
            return n;
        for (engine::Node* c : n->getChildren()) queue.push_back(c);
    }
    return nullptr;
}

void ScreenTour::touchRect(engine::Node* node, float out[4]) {
    engine::Rect2 local(0.f, 0.f, node->getContentSize().width, node->getContentSize().height);
    if (auto* b = dynamic_cast<SScale9Button*>(node)) {
        local = b->frameRectForTouch();
    } else if (auto* b = dynamic_cast<CMScale9Button*>(node)) {
        local = b->frameRectForTouch();
    } else if (auto* b = dynamic_cast<SButton*>(node)) {
        local = b->frameRectForTouch();
    } else if (auto* b = dynamic_cast<CMButton*>(node)) {
        local = b->frameRectForTouch();
    }
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(local.getMinX(), local.getMinY()));
    const engine::Vec2 c = node->convertToWorldSpace(engine::Vec2(local.getMaxX(), local.getMaxY()));
    out[0] = std::min(a.x, c.x);
    out[1] = std::min(a.y, c.y);
    out[2] = std::abs(c.x - a.x);
    out[3] = std::abs(c.y - a.y);
}

void ScreenTour::sortLog(const std::vector<std::string>& lines, Opened& into) {
    static const char* const fileMarks[] = {"missing file",    "cannot read",        "cannot load",
                                            "no frame named",  "no texture",         "LoadFromFile() failed",
                                            "LoadXml Failure", "missing string file"};
    for (const std::string& line : lines) {
        if (line.find("no text for key") != std::string::npos) {
            addUnique(into.missingTextKeys, line);
        } else if (line.find("Not Found") != std::string::npos || line.find("no row") != std::string::npos) {
            addUnique(into.missingTableKeys, line);
        } else {
            for (const char* mark : fileMarks)
                if (line.find(mark) != std::string::npos) {
                    addUnique(into.missingFiles, line);
                    break;
                }
        }
    }
}

ScreenTour::Opened ScreenTour::open(size_t index) {
    Opened out;
    if (index >= m_entries.size()) {
        out.error = "no entry " + std::to_string(index);
        return out;
    }
    const Entry& e = m_entries[index];
    if (!MainUICtrl::hasInstance() || !MainViewCtrl::hasInstance() ||
        engine::Stage::get().runningScene() == nullptr) {
        out.error = "no running scene with the HUD and the root view";
        return out;
    }
    if (e.before) e.before();
    engine::Log::clear();
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    switch (e.kind) {
        case Kind::Home:
            if (e.open)
                e.open();
            else
                view->showMainView(0);
            settle([view] { return view->getCurrentViewNode(); }, out);
            out.root = view->getCurrentViewNode();
            out.ok = out.root != nullptr;
            if (!out.ok) out.error = "the home view did not show";
            break;
        case Kind::SpacePort:
            if (e.open)
                e.open();
            else
                view->showMainView(1);
            settle([view] { return view->getCurrentViewNode(); }, out);
            out.root = view->getCurrentViewNode();
            out.ok = out.root != nullptr && view->getCurrentView() == 1;
            if (!out.ok) out.error = "the space port did not show";
            break;
        case Kind::Battle: {
            BattleMap* map = BattleMap::sharedBattleMap();
            tapToTutorialBattle();
            int waited = 0;
            for (; waited < kBattleFrames && !battleMapAtPlay(); ++waited) frames(1);
            out.root = view->getCurrentViewNode();
            out.ok = out.root == map && map->isReplay();
            if (!out.ok) out.error = "the battle map did not replay the tutorial battle";
            if (out.ok && waited == kBattleFrames)
                addUnique(out.problems, "the battle map shows no fleets of both sides with their commanders after " +
                                            std::to_string(kBattleFrames / 60) + " s");
            break;
        }
        case Kind::Dialog:
            out.ok = openDialog(e, out);
            break;
        case Kind::Box:
            out.ok = openBox(e, out);
            break;
    }
    // The tutorial over the opened screen; its step has shown once it takes
    // the player's tap (its advisor has spoken).
    if (out.ok && e.guided) {
        // Unless the entry's opening played the guide that opened it.
        if (STaskGuideUI::getInstance()->getTaskID() < 0) startTutorial();
        for (int i = 0; i < kGuideFrames && !STaskGuideUI::getInstance()->canOperate(); ++i) frames(1);
        if (!STaskGuideUI::getInstance()->canOperate())
            addUnique(out.problems, "the guide's step takes no tap after 10 s");
    }
    if (out.ok) out.frame = findFrame(out.root);
    sortLog(engine::Log::texts(), out);
    return out;
}

void ScreenTour::waitForAnswers(Opened& out) {
    settle([] { return static_cast<engine::Node*>(nullptr); }, out);
}

void ScreenTour::settle(const std::function<engine::Node*()>& root, Opened& out, bool waitBoxIsTheScreen) {
    frames(1);
    // What ran from the start: an opening longer than the wait. A node that
    // starts one animation after another (a search's blips) is at rest.
    std::set<std::pair<const engine::Node*, const engine::Action*>> fromStart;
    for (const TourSettle::Busy& b : TourSettle::busy(root())) fromStart.insert({b.node, b.action});
    // A timer due later than a moment at the start stays the screen's next
    // act while the wait goes on (an award box's close under a loaded machine).
    const std::set<const engine::Node*> laterActs = TourSettle::laterTimers(root());
    int quiet = 0;
    const auto heldSince = std::chrono::steady_clock::now();
    for (int waited = 0;; ++waited) {
        const bool waitBox = !waitBoxIsTheScreen && SWaitBox::isShown();
        // A request a screen before this one left unanswered is that screen's.
        const bool asked = TourSettle::requestInHand() || !awaitedRequests().empty();
        engine::Node* top = root();
        std::vector<TourSettle::Busy> busy = TourSettle::busy(top);
        busy.erase(std::remove_if(busy.begin(), busy.end(),
                                  [&](const TourSettle::Busy& b) {
                                      return b.action == nullptr && laterActs.count(b.node) != 0;
                                  }),
                   busy.end());
        // Quiet for a few frames: the next request of a chain, or the
        // handling of an answer, may follow a frame later.
        quiet = !waitBox && !asked && busy.empty() ? quiet + 1 : 0;
        if (quiet >= kQuietFrames) {
            noteTimedOutRequests(out);
            return;
        }
        // Only an answer awaited and the screen at rest: the connection
        // keeps its rules in real time, so the screen's own time stands
        // still while the answer is on its way (a box that closes itself
        // would otherwise close on a loaded machine before it is drawn).
        if (!waitBox && asked && busy.empty() &&
            std::chrono::steady_clock::now() - heldSince < kAnswerWaitLimit) {
            engine::Stage::get().step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            --waited;
            continue;
        }
        if (quiet == 0 && waited >= kSettleFrames && !(waitBox && waited < kWaitBoxFrames)) {
            const std::string after = " after " + std::to_string(kSettleFrames / 60) + " s";
            if (waitBox)
                addUnique(out.problems, "the wait box still shows after " + std::to_string(kWaitBoxFrames / 60) +
                                            " s: no answer came");
            for (const auto& [id, sentMs] : awaitedRequests()) {
                addUnique(out.problems, "request " + std::to_string(id) + " is still unanswered" + after);
                m_notWaited.insert(sentMs);
                m_staleRequestIds.insert(id);
            }
            noteTimedOutRequests(out);
            for (const TourSettle::Busy& b : busy)
                if (b.action != nullptr && fromStart.count({b.node, b.action}) != 0)
                    addUnique(out.problems, "an action still runs" + after + " (" + classOfObject(b.action) +
                                                ", opening " +
                                                std::to_string(static_cast<int>(TourSettle::showsUntil(b.action))) +
                                                " s) on " + classOfNode(b.node) +
                                                " at " +
                                                (b.node == top ? std::string("the root")
                                                               : TourSettle::idPath(b.node, top)));
            return;
        }
        frames(1);
    }
}

std::vector<std::pair<int, int64_t>> ScreenTour::awaitedRequests() const {
    std::vector<std::pair<int, int64_t>> out;
    for (const TourSettle::Request& r : TourSettle::unansweredRequests())
        if (m_notWaited.count(r.sentMs) == 0) out.push_back({r.id, r.sentMs});
    return out;
}

void ScreenTour::noteTimedOutRequests(Opened& out) {
    // The connection stops waiting for an answer after a while; a request of
    // a screen before this one is that screen's.
    static const char kMark[] = "no reply to ";
    for (const std::string& line : engine::Log::texts()) {
        const size_t at = line.find(kMark);
        if (at == std::string::npos) continue;
        const int id = std::atoi(line.c_str() + at + sizeof(kMark) - 1);
        if (m_staleRequestIds.count(id) == 0) addUnique(out.problems, "request " + std::to_string(id) + " is unanswered: " + line);
    }
}

bool ScreenTour::openDialog(const Entry& e, Opened& out) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    MainViewCtrl::shareMainViewCtrl()->showMainView(0);
    if (e.panel && !e.taps.empty()) {
        // A pop-up its caller raises over the screen the taps opened.
        std::string stopped;
        if (!tapPath(e, out, &stopped)) {
            out.how = e.how + " (not made: " + stopped + "; its caller's call opened it instead)";
            out.tapStopped = stopped;
            if (hud->getCurrentDialog() != nullptr) hud->hideDialog();
            if (e.open) e.open();
        }
        engine::Node* shown = e.panel();
        if (shown == nullptr) {
            out.error = e.how + " showed no pop-up of type " + std::to_string(e.dialogType);
            return false;
        }
        settle([shown] { return shown; }, out);
        out.root = e.panel();
        if (out.root == nullptr) {
            out.error = "the pop-up closed while its opening ran";
            return false;
        }
        return true;
    }
    if (e.open && e.panel) {
        // Shown inside another screen, whose controls are drawn and used with
        // it; its opener has stepped until it shows.
        e.open();
        out.root = e.panel();
        if (out.root == nullptr) {
            out.error = e.how + " showed no dialog of type " + std::to_string(e.dialogType);
            return false;
        }
        if (out.root->getParent() != nullptr) out.around.push_back(out.root->getParent());
        return true;
    }
    std::string stopped;
    const bool tapped = !e.taps.empty() && tapPath(e, out, &stopped);
    if (!e.taps.empty() && !tapped) {
        // The call it makes opens it instead, and the index says so.
        const std::string call =
            e.open ? std::string("its caller's call") : "MainUICtrl::showDialog(" + std::to_string(e.dialogType) + ")";
        out.how = e.how + " (not made: " + stopped + "; " + call + " opened it instead)";
        out.tapStopped = stopped;
        if (hud->getCurrentDialog() != nullptr) hud->hideDialog();
        if (hud->isPopUp()) hud->hideBuildingButtons(true);
    }
    if (tapped) {
    } else if (e.open) {
        e.open();
    } else {
        hud->showDialog(static_cast<unsigned>(e.dialogType));
    }
    settle([hud] { return static_cast<engine::Node*>(hud->getCurrentDialog()); }, out);
    if (tapped) {
        // The HUD the taps went through at rest too: its menu ring, put away
        // for a building's menu, comes back a moment after that menu closed.
        Opened hudAtRest;
        settle([hud] { return static_cast<engine::Node*>(hud); }, hudAtRest);
    }
    SDialog* dialog = hud->getCurrentDialog();
    if (dialog == nullptr || static_cast<int>(hud->getCurrentDialogID()) != e.dialogType) {
        out.error = e.how + " showed no dialog of type " + std::to_string(e.dialogType);
        return false;
    }
    out.root = dialog;
    if (e.tabTag >= 0 && !tapTab(e, out)) return false;
    waitForAnswers(out);
    for (const auto& loader : rowLoaders()) {
        if (loader.first != e.dialogType) continue;
        for (int i = 0; i < kSettleFrames && !loader.second(); ++i) frames(1);
        waitForAnswers(out);
    }
    out.root = hud->getCurrentDialog();
    if (out.root == nullptr) {
        out.error = "the dialog closed while the wait box showed";
        return false;
    }
    return true;
}

namespace {

// The node at the id path below from; below a file node the path goes on in
// the node's own layout.
engine::Node* nodeAtPath(const std::string& path, engine::Node* from) {
    size_t at = 0;
    while (from != nullptr && at <= path.size()) {
        const size_t slash = path.find('/', at);
        const std::string step = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        // "#n": the list's row at index n, whatever its tag.
        if (!step.empty() && step[0] == '#') {
            auto* list = dynamic_cast<SScale9ButtonList*>(from);
            from = list != nullptr ? list->GetButtonAtIndex(std::atoi(step.c_str() + 1)) : nullptr;
            if (slash == std::string::npos) return from;
            at = slash + 1;
            continue;
        }
        const int tag = std::atoi(step.c_str());
        engine::Node* next = from->getChildByTag(tag);
        // A list's button by its tag, wherever the list keeps it.
        if (next == nullptr)
            if (auto* list = dynamic_cast<SScale9ButtonList*>(from)) next = list->GetButtonByTag(tag);
        if (next == nullptr)
            if (auto* file = dynamic_cast<SFileNode*>(from))
                if (file->GetContent() != nullptr) next = file->GetContent()->getChildByTag(tag);
        // Below a list row the path goes on in the row's layout.
        if (next == nullptr)
            if (auto* row = dynamic_cast<SScale9ButtonItemBase*>(from))
                if (row->getLayoutRoot() != nullptr) next = row->getLayoutRoot()->getChildByTag(tag);
        from = next;
        if (slash == std::string::npos) return from;
        at = slash + 1;
    }
    return nullptr;
}

// The highest ancestor of node below top (node itself when its parent is top).
engine::Node* holderBelow(engine::Node* node, const engine::Node* top) {
    engine::Node* n = node;
    while (n != nullptr && n->getParent() != nullptr && n->getParent() != top) n = n->getParent();
    return n;
}

// A point of the window where a tap takes this building as the home view
// picks one: on its picture, on no building's bubble, and the building the
// lowest of those whose picture holds the point; whether one was found.
// Whether a touch at the point goes to the map (or a node on it), not to a
// HUD control over it: a touch that begins there and is cancelled.
bool mapTakesTouchAt(BuildingScene* scene, const engine::Vec2& point) {
    engine::TouchInjector& fingers = engine::TouchInjector::get();
    constexpr int kProbe = 990002;
    const std::vector<engine::TouchDelegate*> claimed = fingers.began(kProbe, point);
    if (fingers.isDown(kProbe)) fingers.cancelled(kProbe);
    if (claimed.empty()) return true;  // the map's own touch may come below the delegates
    const auto* taker = dynamic_cast<const engine::Node*>(claimed.front());
    for (const engine::Node* n = taker; n != nullptr; n = n->getParent())
        if (n == scene) return true;
    for (const engine::Node* n = scene; n != nullptr; n = n->getParent())
        if (n == taker) return true;
    return false;
}

bool buildingTapPoint(BuildingScene* scene, Kv2Build* building, engine::Vec2* at) {
    engine::Sprite* picture = building->getBuildingSprite();
    if (picture == nullptr || !shownInTree(picture)) return false;
    const engine::Size2 size = picture->getContentSize();
    const engine::Size2 win = engine::Stage::get().winSize();
    constexpr int kSteps = 12;
    // From the middle outwards: a player taps a building's middle.
    std::vector<std::pair<float, engine::Vec2>> points;
    for (int i = 1; i < kSteps; ++i)
        for (int j = 1; j < kSteps; ++j) {
            const float fx = static_cast<float>(i) / kSteps, fy = static_cast<float>(j) / kSteps;
            const float off = std::abs(fx - 0.5f) + std::abs(fy - 0.4f);
            points.push_back({off, picture->convertToWorldSpace(engine::Vec2(size.width * fx, size.height * fy))});
        }
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& p : points) {
        const engine::Vec2 w = p.second;
        if (w.x < 1 || w.y < 1 || w.x >= win.width - 1 || w.y >= win.height - 1) continue;
        engine::Touch* touch = new engine::Touch(0, w);
        bool onIcon = false;
        Kv2Build* lowest = nullptr;
        for (Kv2Build* b : scene->getBuildingList()) {
            if (b->touchInIconRect(touch)) onIcon = true;
            if (b->touchInFrameRect(touch) && (lowest == nullptr || b->getPositionY() < lowest->getPositionY()))
                lowest = b;
        }
        touch->release();
        if (!onIcon && lowest == building && mapTakesTouchAt(scene, w)) {
            *at = w;
            return true;
        }
    }
    return false;
}

// The home view's map where it stood before the tour dragged it.
std::optional<engine::Vec2>& homeMapBeforeDrag() {
    static std::optional<engine::Vec2> where;
    return where;
}

// As a player drags the home view to bring a building out from under the
// HUD: a drag of the map by half the way from the building to the window's
// middle, twice at most, until a point of it takes a tap.
bool dragBuildingIntoView(BuildingScene* scene, Kv2Build* building, engine::Vec2* at) {
    engine::Sprite* picture = building->getBuildingSprite();
    if (picture == nullptr) return false;
    if (!homeMapBeforeDrag()) homeMapBeforeDrag() = scene->getMapPosition();
    const engine::Size2 win = engine::Stage::get().winSize();
    const engine::Vec2 middle(win.width / 2, win.height / 2);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const engine::Size2 size = picture->getContentSize();
        const engine::Vec2 centre = picture->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        const engine::Vec2 half((middle.x - centre.x) / 2, (middle.y - centre.y) / 2);
        const engine::Vec2 from(middle.x - half.x, middle.y - half.y);
        const engine::Vec2 to(middle.x + half.x, middle.y + half.y);
        engine::TouchInjector& fingers = engine::TouchInjector::get();
        constexpr int kFinger = 990003;
        fingers.began(kFinger, from);
        constexpr int kMoves = 10;
        for (int i = 1; i <= kMoves; ++i) {
            const float f = static_cast<float>(i) / kMoves;
            fingers.moved(kFinger, engine::Vec2(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
            engine::Stage::get().step(kStep);
        }
        fingers.ended(kFinger, to);
        // The map coasts a little after the finger leaves.
        for (int i = 0; i < 60; ++i) engine::Stage::get().step(kStep);
        if (buildingTapPoint(scene, building, at)) return true;
    }
    return false;
}

// The home view's map back where it stood before a drag.
void restoreHomeMap() {
    if (!homeMapBeforeDrag() || !HomeCtrl::hasInstance()) return;
    const engine::Vec2 p = *homeMapBeforeDrag();
    HomeCtrl::sharedHomeCtrl()->gotoPosition(static_cast<int>(p.x), static_cast<int>(p.y));
    homeMapBeforeDrag().reset();
}

}  // namespace

bool ScreenTour::tapPath(const Entry& e, Opened& out, std::string* stopped) {
    for (const Tap& tap : e.taps)
        if (!tapOnce(tap, out, stopped)) return false;
    return true;
}

bool ScreenTour::tapOnce(const Tap& tap, Opened& out, std::string* stopped) {
    if (tap.before) tap.before();
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    const std::string name = tap.what + (tap.on == Tap::On::Hud || tap.on == Tap::On::Dialog ? " " + tap.path : "");
    std::vector<engine::TouchDelegate*> claimed;
    engine::Node* control = nullptr;
    engine::Node* holder = nullptr;  // what holds the control, whose opening ends before the tap
    engine::Vec2 at;
    bool havePoint = false;
    Kv2Build* building = nullptr;
    switch (tap.on) {
        case Tap::On::Hud: {
            // The HUD retags the controls it found: the longest path it found, then the layout's ids below it.
            std::string head = tap.path, rest;
            while (!head.empty() && hud->getHudControl(head) == nullptr) {
                const size_t slash = head.rfind('/');
                rest = head.substr(slash == std::string::npos ? 0 : slash + 1) + (rest.empty() ? "" : "/" + rest);
                head = slash == std::string::npos ? "" : head.substr(0, slash);
            }
            control = head.empty() ? nodeAtPath(tap.path, hud->getHudLayout()) : hud->getHudControl(head);
            if (control != nullptr && !head.empty() && !rest.empty()) control = nodeAtPath(rest, control);
            // The head panel builds its button in code: the portrait a finger taps.
            if (auto* face = dynamic_cast<FaceUI*>(control)) control = face->getHeadButton();
            holder = holderBelow(control, hud->getHudLayout());
            break;
        }
        case Tap::On::MenuRing: {
            auto* ring = dynamic_cast<MenuUI*>(hud->getHudControl("201/12"));
            if (ring != nullptr && !ring->isShowed() &&
                !tapOnce({Tap::On::Hud, "201/104/10", "the HUD's menu button"}, out, stopped))
                return false;
            control = ring != nullptr ? ring->getButton(std::atoi(tap.path.c_str())) : nullptr;
            holder = ring;
            break;
        }
        case Tap::On::Dialog: {
            SDialog* dialog = hud->getCurrentDialog();
            engine::Node* layout = dialog;
            if (auto* base = dynamic_cast<SDialogBase*>(dialog))
                if (base->getLayoutRoot() != nullptr) layout = base->getLayoutRoot();
            control = layout != nullptr ? nodeAtPath(tap.path, layout) : nullptr;
            holder = dialog;
            break;
        }
        case Tap::On::Building: {
            HomeCtrl* home = HomeCtrl::hasInstance() ? HomeCtrl::sharedHomeCtrl() : nullptr;
            if (home == nullptr || MainViewCtrl::shareMainViewCtrl()->getCurrentView() != 0) {
                *stopped = name + ": no home view";
                return false;
            }
            settle([home] { return static_cast<engine::Node*>(home); }, out);
            building = home->getBuildByBuildID(std::atoi(tap.path.c_str()));
            control = building;
            if (building != nullptr && !buildingTapPoint(home, building, &at) &&
                !dragBuildingIntoView(home, building, &at)) {
                *stopped = name + ": no point of it on the window takes a tap";
                return false;
            }
            havePoint = true;
            break;
        }
        case Tap::On::ChatStrip: {
            // The strip slides up as the ring closes; its move ends before the tap.
            auto* ring = dynamic_cast<MenuUI*>(hud->getHudControl("201/12"));
            if (ring != nullptr && ring->isShowed() &&
                !tapOnce({Tap::On::Hud, "201/104/10", "the HUD's menu button"}, out, stopped))
                return false;
            holder = hud->getHudControl("11");
            control = holder != nullptr ? nodeAtPath(tap.path, holder) : nullptr;
            break;
        }
        case Tap::On::BuildingMenu: {
            BuildingPopupMenu* menu =
                BuildingPopupMenu::hasInstance() ? BuildingPopupMenu::sharedBuildingPopupMenu() : nullptr;
            control = menu != nullptr && menu->isShown() ? menu->getButton(std::atoi(tap.path.c_str())) : nullptr;
            holder = menu;
            break;
        }
    }
    if (control == nullptr) {
        *stopped = name + ": no such control";
        return false;
    }
    if (holder != nullptr) settle([holder] { return holder; }, out);
    if (!shownInTree(control)) {
        *stopped = name + ": hidden";
        return false;
    }
    const engine::Size2 win = engine::Stage::get().winSize();
    auto onWindow = [&win](const engine::Vec2& p) { return p.x >= 0 && p.y >= 0 && p.x < win.width && p.y < win.height; };
    auto whereOf = [&name](const engine::Vec2& p) {
        return name + " at (" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")";
    };
    // What takes a touch at a point: the control, what holds it or a part
    // of it; else why not.
    // The control's ancestors as they stand before the tap (a tap that opens
    // another dialog may take the control off its list).
    std::vector<const engine::Node*> chain;
    for (engine::Node* n = control; n != nullptr; n = n->getParent()) chain.push_back(n);
    auto takerProblem = [control, &chain](const std::vector<engine::TouchDelegate*>& claimed) -> std::string {
        if (claimed.empty()) return "the tap reached nothing";
        auto* taker = dynamic_cast<engine::Node*>(claimed.front());
        for (const engine::Node* n : chain)
            if (n == taker) return "";
        for (engine::Node* n = taker; n != nullptr; n = n->getParent())
            if (n == control) return "";
        return "the touch went to " + classOf(claimed.front()) +
               (taker != nullptr ? " " + TourSettle::idPath(taker, nullptr) : std::string());
    };
    if (!havePoint) {
        // Where the finger lands, else, when another control lies over that
        // spot, another spot of the control that shows: each tried by a
        // touch that begins and is cancelled.
        float r[4];
        touchRect(control, r);
        std::vector<engine::Vec2> spots{engine::Vec2(r[0] + r[2] * tap.atX, r[1] + r[3] * tap.atY)};
        for (float fy : {tap.atY, 0.5f, -0.5f})
            for (float fx : {0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f})
                spots.push_back(engine::Vec2(r[0] + r[2] * fx, r[1] + r[3] * fy));
        std::string first;
        for (const engine::Vec2& p : spots) {
            std::string problem = onWindow(p) ? "" : "lies outside the window";
            if (problem.empty()) {
                engine::TouchInjector& fingers = engine::TouchInjector::get();
                constexpr int kProbe = 990001;
                problem = takerProblem(fingers.began(kProbe, p));
                if (fingers.isDown(kProbe)) fingers.cancelled(kProbe);
            }
            if (problem.empty()) {
                at = p;
                havePoint = true;
                break;
            }
            if (first.empty()) first = whereOf(p) + (problem[0] == 'l' ? " " : ": ") + problem;
        }
        if (!havePoint) {
            *stopped = first;
            return false;
        }
    }
    const std::string where = whereOf(at);
    if (!onWindow(at)) {
        *stopped = where + " lies outside the window";
        return false;
    }
    // A tap that opens another dialog may free the control and the dialog
    // it landed on (a chat row opening the private chat): both kept until
    // the taker is checked.
    control->retain();
    if (holder != nullptr) holder->retain();
    claimed = engine::TouchInjector::get().tap(at);
    // The map takes its touches as a whole layer; the building's selection tells.
    const std::string problem = tap.on != Tap::On::Building ? takerProblem(claimed) : std::string();
    control->release();
    if (holder != nullptr) holder->release();
    if (tap.on != Tap::On::Building) {
        if (!problem.empty()) {
            *stopped = where + ": " + problem;
            return false;
        }
    }
    if (tap.on == Tap::On::Building) {
        HomeCtrl* home = HomeCtrl::sharedHomeCtrl();
        if (home->getCurrentBuild() != building || !hud->isPopUp()) {
            *stopped = where + ": the tap selected " +
                       (home->getCurrentBuild() != nullptr
                            ? "building type " + std::to_string(home->getCurrentBuild()->getBuildType())
                            : std::string("no building")) +
                       (hud->isPopUp() ? "" : " and showed no building menu");
            return false;
        }
    }
    // What the tap opened, opened.
    settle([hud] {
        if (hud->getCurrentDialog() != nullptr) return static_cast<engine::Node*>(hud->getCurrentDialog());
        return BuildingPopupMenu::hasInstance() && BuildingPopupMenu::sharedBuildingPopupMenu()->isShown()
                   ? static_cast<engine::Node*>(BuildingPopupMenu::sharedBuildingPopupMenu())
                   : static_cast<engine::Node*>(nullptr);
    }, out);
    return true;
}

bool ScreenTour::tapTab(const Entry& e, Opened& out) {
    // As a player, wait until the wait box is gone before tapping.
    waitForAnswers(out);
    engine::Node* dialog = MainUICtrl::shareMainUICtrl()->getCurrentDialog();
    if (dialog == nullptr) {
        out.error = "the dialog closed while the wait box showed";
        return false;
    }
    engine::Node* layout = dialog;
    if (auto* base = dynamic_cast<SDialogBase*>(dialog))
        if (base->getLayoutRoot() != nullptr) layout = base->getLayoutRoot();
    engine::Node* holder = LayoutManager::GetChildByID(e.tabPath, layout);
    if (holder == nullptr) {
        out.error = "no tab control at " + e.tabPath;
        return false;
    }
    engine::Node* tab = nullptr;
    auto* list = dynamic_cast<SScale9ButtonList*>(holder);
    if (list != nullptr) {
        tab = list->GetButtonByTag(e.tabTag);
    } else {
        tab = holder->getChildByTag(e.tabTag);
    }
    if (tab == nullptr) {
        out.error = "no tab " + std::to_string(e.tabTag) + " in " + e.tabPath;
        return false;
    }
    float r[4];
    touchRect(tab, r);
    const engine::Vec2 at(r[0] + r[2] / 2, r[1] + r[3] / 2);
    const engine::Size2 win = engine::Stage::get().winSize();
    const std::string where = "tab " + e.tabPath + "/" + std::to_string(e.tabTag) + " at (" +
                              std::to_string(static_cast<int>(at.x)) + ", " +
                              std::to_string(static_cast<int>(at.y)) + ")";
    if (at.x < 0 || at.y < 0 || at.x >= win.width || at.y >= win.height) {
        out.error = where + " lies outside the window";
        return false;
    }
    if (!shownInTree(tab)) {
        out.error = where + " is hidden";
        return false;
    }
    const engine::WeakRef<SScale9RadioButtonList> radio(dynamic_cast<SScale9RadioButtonList*>(list));
    const std::vector<engine::TouchDelegate*> claimed = engine::TouchInjector::get().tap(at);
    const std::string claimer = classOf(claimed.empty() ? nullptr : claimed.front());
    settle([] { return static_cast<engine::Node*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog()); }, out);
    if (claimed.empty()) addUnique(out.problems, where + ": the tap reached nothing");
    // The tap may have changed the dialog.
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    out.root = hud->getCurrentDialog();
    if (out.root == nullptr) {
        out.error = where + ": the tap closed the dialog (the touch went to " + claimer + ")";
        return false;
    }
    if (out.root != dialog)
        addUnique(out.problems, where + ": the tap changed the dialog to type " +
                                    std::to_string(hud->getCurrentDialogID()));
    const int expected = e.keptTab >= 0 ? e.keptTab : e.tabTag;
    if (radio && radio->getSelectedID() != expected)
        addUnique(out.problems, where + ": the tap left tab " + std::to_string(radio->getSelectedID()) +
                                    " selected (the touch went to " + claimer + ")");
    if (e.keptTab >= 0 && !(Alert::hasInstance() && Alert::getInstance()->isShowing()))
        addUnique(out.problems, where + ": the refused tab showed no toast");
    return true;
}

bool ScreenTour::openBox(const Entry& e, Opened& out) {
    if (!e.open) {
        out.error = "no show function for " + e.name;
        return false;
    }
    MainViewCtrl::shareMainViewCtrl()->showMainView(0);
    frames(2);
    const std::vector<engine::Node*> parents = hosts();
    const std::set<engine::Node*> before = childrenOf(parents);
    std::vector<std::pair<engine::Node*, bool>> shownBefore;
    for (engine::Node* c : before) shownBefore.push_back({c, c->isVisible()});
    // A box waits only for what it asks itself: one that closes on its own
    // (the award boxes) is gone by the time an earlier request is answered.
    for (const TourSettle::Request& r : TourSettle::unansweredRequests()) m_notWaited.insert(r.sentMs);
    e.open();
    // A box that asks the server waits for its answer (the wait box itself is shown as it is).
    const bool waitBox = e.name == "SWaitBox";
    settle([] { return static_cast<engine::Node*>(nullptr); }, out, waitBox);
    // The box: a node that came under the scene, the root view or the HUD, or
    // one that was there hidden and shows now (the singletons stay).
    engine::Node* root = e.panel ? e.panel() : nullptr;
    for (engine::Node* p : e.panel ? std::vector<engine::Node*>() : hosts()) {
        for (engine::Node* c : p->getChildren()) {
            if (!c->isVisible()) continue;
            const bool isNew = before.count(c) == 0;
            bool nowShown = false;
            for (const auto& s : shownBefore)
                if (s.first == c && !s.second) nowShown = true;
            if (isNew || nowShown) root = c;  // the newest wins
        }
    }
    if (root == nullptr) {
        out.error = e.how + " showed nothing";
        return false;
    }
    root->retain();
    m_boxRoot = root;
    // Its opening under its root.
    settle([root] { return root; }, out, waitBox);
    out.root = root;
    if (root->getParent() == nullptr || !root->isVisible()) {
        out.error = e.how + " closed before its opening ended";
        return false;
    }
    return true;
}

void ScreenTour::close(size_t index) {
    if (index >= m_entries.size() || !MainUICtrl::hasInstance()) return;
    const Entry& e = m_entries[index];
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    MainViewCtrl* view = MainViewCtrl::hasInstance() ? MainViewCtrl::shareMainViewCtrl() : nullptr;
    Opened closing;  // what the closing leaves running is not reported
    switch (e.kind) {
        case Kind::Dialog:
            hud->hideDialog();
            break;
        case Kind::Box:
            if (m_boxRoot != nullptr) {
                engine::Node* box = m_boxRoot;
                m_boxRoot = nullptr;
                // As a player closes it: the frame's close button, else the
                // dialog manager's newest pop-up; what still shows is hidden.
                engine::Node* frame = findFrame(box);
                engine::Node* button = nullptr;
                if (dynamic_cast<SPopupDialog2*>(frame)) button = frame->getChildByTag(3);
                if (dynamic_cast<SPopupDialog*>(frame)) button = LayoutManager::GetChildByID("2/1", frame);
                if (button != nullptr && shownInTree(button)) {
                    float r[4];
                    touchRect(button, r);
                    engine::TouchInjector::get().tap(engine::Vec2(r[0] + r[2] / 2, r[1] + r[3] / 2));
                    settle([box] { return box; }, closing);
                }
                if (box->getParent() != nullptr && box->isVisible() && hud->HasPopupDialog()) {
                    hud->ClosePopupDialog();
                    settle([box] { return box; }, closing);
                }
                if (box->getParent() != nullptr && box->isVisible()) box->setVisible(false);
                box->release();
            }
            hud->hideDialog();
            break;
        case Kind::Home:
            break;
        case Kind::SpacePort:
            if (view != nullptr) view->showMainView(0);
            break;
        case Kind::Battle:
            if (view != nullptr) view->showMainView(0);
            endTutorial();
            break;
    }
    if (e.close) e.close();
    // A home view a building tap dragged goes back where the tour keeps it.
    if (!e.taps.empty()) restoreHomeMap();
    if (e.guided) endTutorial();
    // What the screen left open: pop-ups it raised, the building menu a
    // building's selection showed (it would lie under every later screen).
    for (size_t left = hud->popupCount(); left > 0 && hud->HasPopupDialog(); --left) hud->ClosePopupDialog();
    if (hud->getCurrentDialog() != nullptr) hud->hideDialog();
    if (hud->isPopUp()) hud->hideBuildingButtons(false);
    // A building a tap path selected is let go, as a tap beside it does.
    if (!e.taps.empty() && HomeCtrl::hasInstance() && HomeCtrl::sharedHomeCtrl()->getCurrentBuild() != nullptr)
        HomeCtrl::sharedHomeCtrl()->unselectBuilding();
    settle([] {
        return BuildingPopupMenu::hasInstance() ? static_cast<engine::Node*>(BuildingPopupMenu::sharedBuildingPopupMenu())
                                                : nullptr;
    }, closing);
    frames(1);
    // A toast the screen raised would have run out before a player reached
    // the next screen; left on, it lies over that screen's foot.
    if (Alert::hasInstance()) Alert::getInstance()->hide();
    engine::Stage::get().setTimeScale(1.f);
}
