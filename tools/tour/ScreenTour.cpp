#include "ScreenTour.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <typeinfo>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Controls/SButton.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "MainViewCtrl.h"
#include "UI/Dialog/Events/DailyAwardBox.h"
#include "UI/Dialog/DialogFactory.h"
#include "UI/Dialog/BattleHub/InstanceMopUpReport.h"
#include "UI/Dialog/Alliance/SCorpsResourceRuleBox.h"
#include "UI/Dialog/Alliance/SCorpsStarUI.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/SDialogBaseBack.h"
#include "UI/Dialog/SDialogBaseTitle.h"
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"
#include "UI/Dialog/Events/SGameEventInfoBox.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Dialog/Ships/SShipRecycleWarningBox.h"
#include "UI/ForceUI/CommanderAttribViewer.h"
#include "UI/ForceUI/CommanderDetailFrame.h"
#include "UI/ForceUI/CommanderIllustrationAttrib.h"
#include "UI/ForceUI/CommanderListPage.h"
#include "UI/ForceUI/DismissFleetComfirmBox.h"
#include "UI/ForceUI/ForceUI.h"
#include "UI/Friend/FriendPassAuth.h"
#include "UI/Home/BuildDetailUI.h"
#include "UI/Home/BuildUpgradeComplete.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/Main/UserInfoViewer.h"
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
#include "UI/ShipRD/ShipPartInfoBox.h"
#include "UI/SpacePort/BattleMap.h"
#include "UI/SpacePort/BattleReport.h"
#include "UI/Wormhole/SearchWormholeListUI.h"
#include "UI/Wormhole/WormholeUI.h"
#include "DataCtrl/FriendInfoCtrl.h"
#include "DataCtrl/PlayerInfoCtrl.h"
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

namespace {

constexpr float kStep = 1.f / 60.f;
constexpr int kOpenFrames = 30;      // past every opening animation (0.23 s for dialogs)
constexpr int kEntranceFrames = 120; // the wormhole entries fade in one after another until 1.92 s
constexpr int kReportFrames = 240;   // the battle report's show sequence: flash, split, title, shake, lists
constexpr int kTabFrames = 20;       // a page after its tab's tap
constexpr int kCloseFrames = 30;     // closing animations
constexpr int kBattleFrames = 150;   // the tutorial battle a little way in
constexpr int kMaxWaitFrames = 660;  // past the longest wait box (10 s)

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
        {27, "4", {1, 2}},        {30, "10", {1, 2, 3}},      {43, "12", {1001, 1002, 1003}},
        {50, "2", {1, 2}},        {51, "3", {1, 2, 3, 4, 5}}, {53, "2", {0, 1, 2}},
        {56, "3", {1, 2}},        {59, "2", {1, 2}},          {63, "3", {0, 1, 2, 3, 6}},
        {64, "4", {1, 2, 3, 4}},  {66, "4", {1, 2}},          {68, "4", {1, 2, 3}},
        {71, "6", {0, 1, 2, 3}},  {72, "6", {0, 1, 2, 3}},    {73, "10", {1, 2}},
        {76, "10", {1, 2, 3}},    {79, "5", {1, 2}},          {80, "10", {1, 2, 3}},
        {81, "4/1/1", {1, 2, 3, 4}}, {83, "4/1/1", {1, 2, 3}}, {84, "10", {1, 2, 3}},
        {85, "4", {0, 1, 2}},
    };
    return entries;
}

const TabSpec* tabsOf(int type) {
    for (const TabSpec& s : tabSpecs())
        if (s.type == type) return &s;
    return nullptr;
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
};

const std::vector<BoxSpec>& boxSpecs() {
    static const engine::Color3B white{255, 255, 255};
    static const std::vector<BoxSpec> entries = {
        {"SCommonMsgBox", "SCommonMsgBox::showMsgBox, two buttons",
         [] {
             SCommonMsgBox::getSingleton()->showMsgBox(1, "Notice", "The fleet has returned to base.",
                                                       nullptr, engine::CallNDFn(nullptr), 0, white, "OK",
                                                       "Cancel", true);
         }},
        {"SUserMsgBox", "SUserMsgBox::showMsgBox",
         [] {
             SUserMsgBox::getSingleton()->showMsgBox(1, "Notice", "Your alliance has a new leader.", nullptr,
                                                     nullptr, 0, white, "OK", "Cancel");
         }},
        {"SUseMoneyBox", "SUseMoneyBox::showUseBox, 50 credits",
         [] {
             SUseMoneyBox::getSingleton()->showUseBox("Speed up", "Finish the upgrade now?", nullptr, nullptr,
                                                      50, 0, nullptr);
         }},
        {"SEctypeUseMoneyBox", "SEctypeUseMoneyBox::showUseBox",
         [] {
             SEctypeUseMoneyBox::getSingleton()->showUseBox("Reset", "Reset the instance's attempts?",
                                                            nullptr, nullptr, 20, 3);
         }},
        {"SBuildingQueueWarningBox", "SBuildingQueueWarningBox::showSpeedUpChoice",
         [] {
             SBuildingQueueWarningBox::showSpeedUpChoice("Queue full", "Every building queue is busy.",
                                                         nullptr, nullptr, 30);
         }},
        {"SBuyBuildQueueBox", "SBuyBuildQueueBox::show, 100 credits",
         [] { SBuyBuildQueueBox::show(100, "Buy a building queue for %d credits?", nullptr, nullptr); }},
        {"SBuyResourceBox", "SBuyResourceBox::show, metal and He3 short",
         [] {
             SBuyResourceBox::show(500000, 200000, 0, "Buy the missing resources for %d credits?", nullptr,
                                   nullptr, nullptr);
         }},
        {"SCommonAwardBox", "SCommonAwardBox::show, a metal crate",
         [] { SCommonAwardBox::show("Reward", 1001, 3); }},
        {"SConnectRetryBox", "SConnectRetryBox::show",
         [] { SConnectRetryBox::show("Connection lost", "Reconnect to the server?", nullptr, nullptr); }},
        {"SCorpsInfoBox", "SCorpsInfoBox::show, alliance 1", [] { SCorpsInfoBox::show(1); }},
        {"SEnterNumberBox", "SEnterNumberBox::show, 1 to 10 speed-ups",
         [] { SEnterNumberBox::show(0, 1, 10, 2500, false, nullptr, nullptr); }},
        {"SItemInfoBox", "SItemInfoBox::show, a metal crate", [] { SItemInfoBox::show(1001, 0, true); }},
        {"SItemUseBox", "SItemUseBox::show, a metal crate",
         [] { SItemUseBox::show(1001, 0, false, nullptr, nullptr); }},
        {"SLotteryAwardBox", "SLotteryAwardBox::show, a metal crate",
         [] { SLotteryAwardBox::show("Lucky draw", 1001, 0, 2, 0.f, nullptr, nullptr, nullptr); }},
        {"SMallBuyBox", "SMallBuyBox::show, a speed-up",
         [] { SMallBuyBox::show(2500, false, nullptr, nullptr); }},
        {"SMallQuickBuyBox", "SMallQuickBuyBox::show, two med kits",
         [] { SMallQuickBuyBox::show(904, 2, true, nullptr, nullptr); }},
        {"SMallQuickUseBox", "SMallQuickUseBox::show, a speed-up",
         [] { SMallQuickUseBox::show(2500, 1, nullptr, nullptr); }},
        {"SOnlineAwardBox", "SOnlineAwardBox::show, a metal crate", [] { SOnlineAwardBox::show(1001, 2); }},
        {"SQuickPayDialog", "SQuickPayDialog::show, a repair drone",
         [] { SQuickPayDialog::show(905, 1, "Buy a repair drone?", false, nullptr, nullptr, nullptr); }},
        {"SShipEnterNumberBox", "SShipEnterNumberBox::show, model 1001",
         [] { SShipEnterNumberBox::show(0, 1001, nullptr, nullptr, 20); }},
        {"STradingSellBox", "STradingSellBox::show, ten metal crates",
         [] { STradingSellBox::show(1001, 0, 10, nullptr, nullptr); }},
        {"SVIPAwardBox", "SVIPAwardBox::show", [] { SVIPAwardBox::show(); }},
        {"SWaitBox", "SWaitBox::show", [] { SWaitBox::show(0, 5.f); }},
        {"SelectJumpDriectionBox", "SelectJumpDriectionBox_Show",
         [] {
             SelectJumpDriectionBox_Show("Attack direction", "Choose where to jump in", 0, nullptr, nullptr,
                                         nullptr, nullptr);
         }},
        {"SBattleUIInstanceInfoBox", "SBattleUIInstanceInfoBox::show, instance 1",
         [] { SBattleUIInstanceInfoBox::show(0, 1, 0); }},
        {"SGameEventInfoBox", "SGameEventInfoBox::show, the first event", [] { SGameEventInfoBox::show(0); }},
        {"SShipRecycleWarningBox", "SShipRecycleWarningBox::showWarningBox",
         [] { SShipRecycleWarningBox::showWarningBox("Corvette", 5, 1200, 300, nullptr, nullptr); }},
        {"DismissFleetComfirmBox", "DismissFleetComfirmBox_Show, the player's home fleet 8101",
         [] { DismissFleetComfirmBox_Show(8101, nullptr, nullptr); }},
        {"ShipBlueprintInfoBox", "ShipBlueprintInfoBox_Show, the corvette blueprint 3101",
         [] { ShipBlueprintInfoBox_Show(3101); }},
        {"ShipPartInfoBox", "ShipPartInfoBox_Show, the laser part item 3201", [] { ShipPartInfoBox_Show(3201, 1); }},
        {"ShipTeamInfoOverview", "ShipTeamInfoOverview::show, the player's home fleet 8101",
         [] { ShipTeamInfoOverview::show(int64_t{8101}, ShipTeamInfoOverview::kStyleFull, nullptr); }},
        {"SearchWormholeListUI", "SearchWormholeListUI_Show, wormhole 2 (the Orion Rift) as the wormhole map opens it",
         [] { SearchWormholeListUI_Show(2, -1); }},
        {"CommanderAttribViewer", "CommanderAttribViewer_ShowWithPropsID, the Nova card",
         [] { CommanderAttribViewer_ShowWithPropsID(27, "Nova"); }},
        {"UserInfoViewer", "UserInfoViewer_Show, the player", [] { UserInfoViewer_Show(10001, 1); }},
        {"BuildDetailUI", "BuildDetailUI_Show, the command centre", [] { BuildDetailUI_Show(0); }},
        {"BuildUpgradeComplete", "BuildUpgradeComplete::show, command centre level 1",
         [] { BuildUpgradeComplete::show(0, 1); }},
        {"DailyAwardBox", "DailyAwardBox_PopUp, the first chest",
         [] { DailyAwardBox_PopUp(MainUICtrl::shareMainUICtrl(), 0); }},
        {"FriendPassAuth", "FriendPassAuth::show, a friend request from Orion",
         [] {
             MSG_RESP_ADDFRIENDAUTH request{};
             request.headId = 2;
             request.guid = 20002;
             std::strncpy(request.name, "Orion", sizeof(request.name) - 1);
             request.level = 12;
             FriendPassAuth::show(request);
         }},
        {"InstanceMopUpReport", "InstanceMopUpReport::showMopUpReport, no result",
         [] {
             InstanceMopUpReport::showMopUpReport("Sweep", "No fights were needed.", nullptr, nullptr,
                                                  nullptr, 0);
         }},
        // Panels inside a screen, as its own control shows them.
        {"CommanderIllustrationAttrib-card",
         "a codex cell: CommanderIllustrationAttrib_ShowWithSkillID, Vega",
         [] { CommanderIllustrationAttrib_ShowWithSkillID(31, nullptr); }},
        {"SCorpsResourceRuleBox",
         "the resource-star map's rules button 2/5 (SCorpsStarUI::show, the rules box)",
         [] {
             SCorpsStarUI::show(0, false);
             if (auto* map = dynamic_cast<SCorpsStarUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog()))
                 if (SCorpsResourceRuleBox* rules = map->getRuleBox()) rules->show();
         },
         []() -> engine::Node* {
             auto* map = dynamic_cast<SCorpsStarUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog());
             return map != nullptr ? map->getRuleBox() : nullptr;
         }},
        {"SEctypeMapStarItem", "the instance map on instance 1 with its stars 3/2 (SEctypeMapUI::setInfo)",
         [] {
             MainUICtrl::shareMainUICtrl()->showDialog(SEctypeMapUI::kDialogType);
             if (auto* map = dynamic_cast<SEctypeMapUI*>(MainUICtrl::shareMainUICtrl()->getCurrentDialog()))
                 map->setInfo(0, 1, 0, 0);
         }},
    };
    return entries;
}


// Fleets, ships and battles: the dialogs their callers open with what the
// played account holds (its commander Vega 7001, its Lancers 1001, its
// attack report 601), instead of a bare showDialog.
struct CallerSpec {
    int type;
    const char* how;
    std::function<void()> show;
};

// The fight result of the played account's attack report, as the mail's
// battle page asks for it; waits for the server's answer.
const MSG_RESP_FIGHTRESULT* attackReportResult(const std::function<void(int)>& frames) {
    FriendInfoCtrl* friends = PlayerInfoCtrl::sharePlayerInfoCtrl()->GetFriendInfoCtrl();
    constexpr int64_t kReport = 601;
    if (friends->getEmailFightResultById(kReport) != nullptr) return friends->getEmailFightResultById(kReport);
    if (!NetCtrl::shareNetCtrl()->isConnected()) return nullptr;
    NetCtrl::shareNetCtrl()->get_MSG_REQUEST_READEMAIL(kReport, 0);
    for (int waited = 0; friends->getEmailFightResultById(kReport) == nullptr && waited < 300; ++waited) frames(1);
    return friends->getEmailFightResultById(kReport);
}

const std::vector<CallerSpec>& callerSpecs() {
    static const std::vector<CallerSpec> entries = {
        {SBattleUI::kDialogType, "SBattleUI::show(1, -1): the hub on its instance page, as the HUD's battle button opens it",
         [] { SBattleUI::show(SBattleUI::kInstancePage, -1); }},
        {SBattleSelectUI::kDialogType, "SBattleSelectUI::show(-1, true, true, true), as the gem page's instance link opens it",
         [] { SBattleSelectUI::show(-1, true, true, true); }},
        {SShipInfoUI::kDialogType, "MainUICtrl::showDialog(74), then setShipInfo(1001): the Lancer the player holds",
         [] {
             MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
             hud->showDialog(SShipInfoUI::kDialogType);
             if (auto* info = dynamic_cast<SShipInfoUI*>(hud->getCurrentDialog())) info->setShipInfo(1001);
         }},
        {CommanderDetailFrame::kDialogType, "ForceUI_ShowCommanderDetail(7001, false): Vega, a commander the player holds",
         [] { ForceUI_ShowCommanderDetail(7001, false); }},
        {BattleReport::kDialogType, "BattleReport_Show with the fight result of the attack report 601 (mail 1611, answer 1415)",
         [] {}},
        {BattleReportDetail::kDialogType,
         "BattleReportDetail_Show with the fight result of the attack report 601, as the report's detail button opens it",
         [] {}},
    };
    return entries;
}

const CallerSpec* callerOf(int type) {
    for (const CallerSpec& c : callerSpecs())
        if (c.type == type) return &c;
    return nullptr;
}

const BoxSpec* boxOf(const std::string& name) {
    for (const BoxSpec& b : boxSpecs())
        if (name == b.name) return &b;
    return nullptr;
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
        if (!factory->hasCreator(type)) continue;
        std::string base = stripArgument(DialogFactory::className(type));
        if (classCount[base] > 1) base += "_" + std::to_string(type);
        const CallerSpec* caller = callerOf(type);
        const std::string how = caller ? caller->how : "MainUICtrl::showDialog(" + std::to_string(type) + ")";
        const TabSpec* tabs = tabsOf(type);
        if (tabs == nullptr) {
            Entry e;
            e.name = base;
            e.kind = Kind::Dialog;
            e.dialogType = type;
            e.how = how;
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
            out.push_back(e);
        }
    }
    for (const BoxSpec& b : boxSpecs()) {
        Entry e;
        e.name = b.name;
        e.kind = Kind::Box;
        e.how = b.how;
        out.push_back(e);
    }
    Entry port;
    port.name = "SpacePort";
    port.kind = Kind::SpacePort;
    port.how = "the space port (MainViewCtrl::showMainView(1))";
    out.push_back(port);
    Entry battle;
    battle.name = "BattleMap";
    battle.kind = Kind::Battle;
    battle.how = "the battle map (MainViewCtrl::showMainView(3)) replaying the packaged tutorial battle";
    out.push_back(battle);
    return out;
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
    engine::Log::clear();
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    switch (e.kind) {
        case Kind::Home:
            view->showMainView(0);
            frames(kOpenFrames);
            out.root = view->getCurrentViewNode();
            out.ok = out.root != nullptr;
            if (!out.ok) out.error = "the home view did not show";
            break;
        case Kind::SpacePort:
            view->showMainView(1);
            frames(kOpenFrames);
            out.root = view->getCurrentViewNode();
            out.ok = out.root != nullptr && view->getCurrentView() == 1;
            if (!out.ok) out.error = "the space port did not show";
            break;
        case Kind::Battle: {
            BattleMap* map = BattleMap::sharedBattleMap();
            map->setBattleType(kBattleReplay);
            map->setInstanceID(0);
            view->showMainView(3);
            frames(2);
            map->showGuideBattle(nullptr, "");
            frames(kBattleFrames);
            out.root = view->getCurrentViewNode();
            out.ok = out.root == map && map->isReplay();
            if (!out.ok) out.error = "the battle map did not replay the tutorial battle";
            break;
        }
        case Kind::Dialog:
            out.ok = openDialog(e, out);
            break;
        case Kind::Box:
            out.ok = openBox(e, out);
            break;
    }
    if (out.ok) out.frame = findFrame(out.root);
    sortLog(engine::Log::texts(), out);
    return out;
}

void ScreenTour::waitForAnswers(Opened& out) {
    for (int waited = 0; SWaitBox::isShown() && waited < kMaxWaitFrames; ++waited) frames(1);
    if (SWaitBox::isShown()) addUnique(out.problems, "the wait box still shows after 11 s: no answer came");
}

bool ScreenTour::openDialog(const Entry& e, Opened& out) {
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    MainViewCtrl::shareMainViewCtrl()->showMainView(0);
    if (e.dialogType == CommanderListPage::kDialogType) {
        ForceUI_ShowCommanderListPage(0, 0, 0, true);  // as the menu opens it: browsing, first order
    } else if (e.dialogType == BattleReport::kDialogType || e.dialogType == BattleReportDetail::kDialogType) {
        // Without a game server (the tour's tests) the report opens bare.
        const MSG_RESP_FIGHTRESULT* result = attackReportResult([this](int n) { frames(n); });
        if (result == nullptr) addUnique(out.problems, "no fight result came for the attack report 601");
        if (e.dialogType == BattleReport::kDialogType)
            BattleReport_Show(result, false);
        else
            BattleReportDetail_Show(result, true, false);
    } else if (const CallerSpec* caller = callerOf(e.dialogType)) {
        caller->show();
    } else {
        hud->showDialog(static_cast<unsigned>(e.dialogType));
    }
    frames(kOpenFrames);
    if (e.dialogType == WormholeUI::kDialogType) frames(kEntranceFrames);
    if (e.dialogType == BattleReport::kDialogType) frames(kReportFrames);
    SDialog* dialog = hud->getCurrentDialog();
    if (dialog == nullptr || static_cast<int>(hud->getCurrentDialogID()) != e.dialogType) {
        out.error = "MainUICtrl::showDialog(" + std::to_string(e.dialogType) + ") showed no dialog";
        return false;
    }
    out.root = dialog;
    if (e.tabTag >= 0 && !tapTab(e, out)) return false;
    waitForAnswers(out);
    out.root = hud->getCurrentDialog();
    if (out.root == nullptr) {
        out.error = "the dialog closed while the wait box showed";
        return false;
    }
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
    frames(kTabFrames);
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
    if (radio && radio->getSelectedID() != e.tabTag)
        addUnique(out.problems, where + ": the tap left tab " + std::to_string(radio->getSelectedID()) +
                                    " selected (the touch went to " + claimer + ")");
    return true;
}

bool ScreenTour::openBox(const Entry& e, Opened& out) {
    const BoxSpec* box = boxOf(e.name);
    if (box == nullptr) {
        out.error = "no show function for " + e.name;
        return false;
    }
    MainViewCtrl::shareMainViewCtrl()->showMainView(0);
    frames(2);
    const std::vector<engine::Node*> parents = hosts();
    const std::set<engine::Node*> before = childrenOf(parents);
    std::vector<std::pair<engine::Node*, bool>> shownBefore;
    for (engine::Node* c : before) shownBefore.push_back({c, c->isVisible()});
    box->show();
    frames(kOpenFrames);
    // A box that asks the server waits for its answer (the wait box itself is shown as it is).
    if (e.name != "SWaitBox") waitForAnswers(out);
    // The box: a node that came under the scene, the root view or the HUD, or
    // one that was there hidden and shows now (the singletons stay).
    engine::Node* root = box->panel ? box->panel() : nullptr;
    for (engine::Node* p : box->panel ? std::vector<engine::Node*>() : hosts()) {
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
        out.error = box->how + std::string(" showed nothing");
        return false;
    }
    root->retain();
    m_boxRoot = root;
    out.root = root;
    return true;
}

void ScreenTour::close(size_t index) {
    if (index >= m_entries.size() || !MainUICtrl::hasInstance()) return;
    const Entry& e = m_entries[index];
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    MainViewCtrl* view = MainViewCtrl::hasInstance() ? MainViewCtrl::shareMainViewCtrl() : nullptr;
    switch (e.kind) {
        case Kind::Dialog:
            hud->hideDialog();
            frames(kCloseFrames);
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
                    frames(kCloseFrames);
                }
                if (box->getParent() != nullptr && box->isVisible() && hud->HasPopupDialog()) {
                    hud->ClosePopupDialog();
                    frames(kCloseFrames);
                }
                if (box->getParent() != nullptr && box->isVisible()) box->setVisible(false);
                box->release();
            }
            hud->hideDialog();
            frames(2);
            break;
        case Kind::Home:
            break;
        case Kind::SpacePort:
        case Kind::Battle:
            if (view != nullptr) view->showMainView(0);
            frames(kCloseFrames);
            break;
    }
    // A toast the screen raised would have run out before a player reached
    // the next screen; left on, it lies over that screen's foot.
    if (Alert::hasInstance()) Alert::getInstance()->hide();
    engine::Stage::get().setTimeScale(1.f);
}
