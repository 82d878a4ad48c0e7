/*
 * Maps a dialog number to a creation function and keeps a small cache of built dialogs. The
 * constructor registers the creators through setCreator, which accepts just the numbers listed in
 * kTable; getDialog then looks in the cache, calls the creator, runs init, checks the layout and
 * hands the dialog out. References are counted by hand: the creation reference goes to the
 * autorelease pool and a cached dialog gets one more, which removeDiaLogCache or a getDialog call
 * without reuse gives back. The shared instance appears on the first shareFactory call and goes
 * with releaseFactory.
 */
#include "UI/Dialog/DialogFactory.h"

#include "UI/Chat/ChatHistoryUI.h"
#include "UI/Chat/ChatWhisperUI.h"
#include "UI/Friend/SFriendDialog.h"
#include "UI/Dialog/Alliance/SCorpsEnterResourcesUI.h"
#include "UI/Dialog/Alliance/SCorpsEventUI.h"
#include "UI/Dialog/Alliance/SCorpsNoneUI.h"
#include "UI/Dialog/Alliance/SCorpsPiratesUIDefendUI.h"
#include "UI/Dialog/Alliance/SCorpsRectuiyUI.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUI.h"
#include "UI/Dialog/Alliance/SCorpsResourceFleetUI.h"
#include "UI/Dialog/Alliance/SCorpsSettingUI.h"
#include "UI/Dialog/Alliance/SCorpsStarUI.h"
#include "UI/Dialog/Alliance/SCorpsUI.h"
#include "UI/Dialog/SDialogBase.h"
#include "UI/ForceUI/CommanderDetailFrame.h"
#include "UI/ForceUI/FleetInstructionPage.h"
#include "UI/ForceUI/CommanderIllustrationAttrib.h"
#include "UI/ForceUI/CommanderReruitFrame.h"
#include "UI/ForceUI/CommanderListPage.h"
#include "UI/ForceUI/FleetMainUI.h"
#include "UI/ForceUI/FleetModifyPage.h"
#include "UI/Mail/EmailListDialog.h"
#include "UI/Main/SPlayerInfoUI.h"
#include "UI/Main/VIPUI.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/Main/SettingDialog.h"
#include "UI/Portrait/PortraitChooseListPage.h"
#include "UI/ShipRD/SScienceDialog.h"
#include "UI/ShipRD/BlueprintUI.h"
#include "UI/Dialog/Ships/SShipBuildUI.h"
#include "UI/Dialog/Ships/SShipRecycleSelecUI.h"
#include "UI/Dialog/Ships/SShipRecycleUI.h"
#include "UI/Dialog/Ships/SShipRepairUI.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "UI/ShipRD/ShipProduceFrame.h"
#include "UI/ShipRD/ShipRDCenterFrame.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "UI/SpacePort/BattleReport.h"
#include "UI/SpacePort/BattleReportDetail.h"
#include "UI/SpacePort/BattleScene.h"
#include "UI/TaskUI/DoingsMainUI.h"
#include "UI/TaskUI/TaskMainUI.h"
#include "UI/Wormhole/WormholeUI.h"
#include "UI/Dialog/Events/SFirstPunchUI.h"
#include "UI/Dialog/Mall/SMallUI.h"
#include "UI/Dialog/Mall/SItemUIInfoUI.h"
#include "UI/Dialog/Mall/SMallResourceUI.h"
#include "UI/Dialog/Mall/SMallUIInfoUI.h"
#include "UI/Dialog/Mall/STradingUI.h"
#include "UI/Dialog/BattleHub/SEctypeMapUI.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueFleet.h"
#include "UI/Dialog/BattleHub/SDispatchFleetPVPUI.h"
#include "UI/Dialog/BattleHub/SDispatchFleetUI.h"
#include "UI/Battle/SBattleSelectUI.h"
#include "UI/Battle/SBattleUI.h"
#include "UI/Dialog/Rank/RankDialog.h"
#include "UI/MergeCenter/MergeCenterMainUI.h"
#include "engine/Log.h"

namespace {

// Owns the creation reference of the shared factory; null before the first shareFactory call and
// after releaseFactory.
DialogFactory* s_factory = nullptr;

struct TableEntry {
    int type;
    const char* name;
};

// Every type that builds a dialog, with the class its owner supplies.
const TableEntry kTable[] = {
    {3, "SScienceDialog"},
    {4, "BlueprintUI"},
    {7, "EmailListDialog"},
    {11, "SFriendDialog"},
    {12, "ChatHistoryUI(window type 0)"},
    {13, "ChatWhisperUI(window type 0)"},
    {14, "SettingDialog"},
    {15, "FleetMainUI"},
    {16, "CommanderDetailFrame"},
    {19, "CommanderListPage"},
    {21, "CommanderIllustrationAttrib(-77)"},
    {23, "CommanderReruitFrame"},
    {25, "FleetModifyPage"},
    {27, "MergeCenterMainUI"},
    {30, "DoingsMainUI(page 1)"},
    {33, "SCommonMsgBox"},
    {37, "BattleReport"},
    {38, "BattleReportDetail"},
    {39, "RankDialog"},
    {40, "SPlayerInfoUI"},
    {41, "SEctypeMapUI"},
    {42, "SBattleUI"},
    {43, "SBattleSelectUI"},
    {44, "SBattleUILeagueFleet"},
    {45, "BattleScene"},
    {46, "SDispatchFleetUI"},
    {47, "SDispatchFleetPVPUI"},
    {50, "SCorpsNoneUI"},
    {51, "SCorpsUI"},
    {52, "SCorpsRectuiyUI"},
    {53, "SCorpsEventUI"},
    {54, "SCorpsSettingUI"},
    {55, "SCorpsPiratesUIDefendUI"},
    {56, "SCorpsResourcesUI"},
    {57, "SCorpsStarUI"},
    {58, "SCorpsEnterResourcesUI"},
    {59, "SCorpsResourceFleetUI"},
    {63, "SItemUIInfoUI"},
    {64, "SMallUI"},
    {65, "SMallUIInfoUI"},
    {66, "STradingUI"},
    {68, "SMallResourceUI"},
    {70, "SShipBuildUI"},
    {71, "SShipRepairUI"},
    {72, "SShipRecycleUI"},
    {73, "SShipRecycleSelecUI"},
    {74, "SShipInfoUI"},
    {76, "DoingsMainUI(page 3)"},
    {77, "PortraitChooseListPage"},
    {79, "TaskMainUI"},
    {80, "DoingsMainUI(page 2)"},
    {81, "ShipRDCenterFrame"},
    {82, "ShipBlueprintModelViewer"},
    {83, "ShipProduceFrame"},
    {84, "DoingsMainUI(page 1)"},
    {85, "VIPUI"},
    {86, "FleetInstructionPage"},
    {87, "WormholeUI"},
    {88, "SFirstPunchUI"},
};
// A new dialog type needs a row above, a new count here and a setCreator call in the constructor.
// The count covers the rows alone: a row without a creator still compiles and shows up as a log
// line when getDialog is asked for it.
static_assert(sizeof(kTable) / sizeof(kTable[0]) == 59, "59 types build a dialog");

// Guards the direct indexing of m_creators and m_cache in hasCreator, getCachedDialog and
// getDialog: 0 and 88 pass, -1 and 89 do not.
bool inRange(int type) {
    return type >= 0 && type < DialogFactory::kTypeCount;
}

}  // namespace

DialogFactory* DialogFactory::shareFactory() {
    if (s_factory == nullptr) s_factory = new DialogFactory();
    return s_factory;
}

// Clears the pointer before the release, so a dialog destructor that runs along with the factory
// sees hasFactory as false. Calling shareFactory at that point would build a second factory.
void DialogFactory::releaseFactory() {
    if (s_factory == nullptr) return;
    DialogFactory* factory = s_factory;
    s_factory = nullptr;
    factory->release();
}

bool DialogFactory::hasFactory() {
    return s_factory != nullptr;
}

// Stores creation functions only; no dialog is built until getDialog asks for its type. Where a
// kDialogType constant is the key, it has to match a row of kTable, or setCreator logs and drops
// the creator.
DialogFactory::DialogFactory() {
    setCreator(SScienceDialog::kDialogType, [] { return new SScienceDialog(); });
    setCreator(PortraitChooseListPage::kDialogType, [] { return new PortraitChooseListPage(); });
    setCreator(BlueprintUI::kDialogType, [] { return new BlueprintUI(); });
    setCreator(33, [] { return new SCommonMsgBox(); });  // a box of its own, not the singleton
    setCreator(SettingDialog::kDialogType, [] { return new SettingDialog(); });
    // The activities dialog on its lucky-draw, sign-in or game-event page.
    setCreator(30, [] { return new DoingsMainUI(DoingsMainUI::kPageLottery); });
    // Same page as type 30; the two dialogs differ in the type number getDialog stamps on them.
    setCreator(84, [] { return new DoingsMainUI(DoingsMainUI::kPageLottery); });
    setCreator(80, [] { return new DoingsMainUI(DoingsMainUI::kPageSignIn); });
    setCreator(76, [] { return new DoingsMainUI(DoingsMainUI::kPageEvents); });
    setCreator(TaskMainUI::kDialogType, [] { return new TaskMainUI(); });
    setCreator(VIPUI::kDialogType, [] { return new VIPUI(); });
    setCreator(SPlayerInfoUI::kDialogType, [] { return new SPlayerInfoUI(); });
    setCreator(EmailListDialog::kDialogType, [] { return new EmailListDialog(); });
    setCreator(FleetMainUI::kDialogType, [] { return new FleetMainUI(); });
    setCreator(CommanderDetailFrame::kDialogType, [] { return new CommanderDetailFrame(); });
    setCreator(FleetModifyPage::kDialogType, [] { return new FleetModifyPage(); });
    setCreator(SCorpsNoneUI::kDialogType, [] { return new SCorpsNoneUI(); });
    setCreator(SCorpsUI::kDialogType, [] { return new SCorpsUI(); });
    setCreator(SMallUI::kDialogType, [] { return new SMallUI(); });
    setCreator(SFirstPunchUI::kDialogType, [] { return new SFirstPunchUI(); });
    setCreator(SCorpsStarUI::kDialogType, [] { return new SCorpsStarUI(); });
    setCreator(SCorpsEnterResourcesUI::kDialogType, [] { return new SCorpsEnterResourcesUI(); });
    setCreator(SCorpsResourceFleetUI::kDialogType, [] { return new SCorpsResourceFleetUI(); });
    // The ship screens.
    setCreator(SShipBuildUI::kDialogType, [] { return new SShipBuildUI(); });
    setCreator(SShipRepairUI::kDialogType, [] { return new SShipRepairUI(); });
    setCreator(SShipRecycleUI::kDialogType, [] { return new SShipRecycleUI(); });
    setCreator(SShipRecycleSelecUI::kDialogType, [] { return new SShipRecycleSelecUI(); });
    setCreator(SShipInfoUI::kDialogType, [] { return new SShipInfoUI(); });
    setCreator(ShipBlueprintModelViewer::kDialogType, [] { return new ShipBlueprintModelViewer(); });
    setCreator(ShipProduceFrame::kDialogType, [] { return new ShipProduceFrame(); });
    // The battle report's detail.
    setCreator(BattleReportDetail::kDialogType, [] { return new BattleReportDetail(); });
    // The shop's buy-item list and the trading dialog.
    setCreator(SMallUIInfoUI::kDialogType, [] { return new SMallUIInfoUI(); });
    setCreator(STradingUI::kDialogType, [] { return new STradingUI(); });
    setCreator(BattleScene::kDialogType, [] { return new BattleScene(); });
    setCreator(ShipRDCenterFrame::kDialogType, [] { return new ShipRDCenterFrame(); });
    setCreator(WormholeUI::kDialogType, [] { return new WormholeUI(); });
    setCreator(SCorpsPiratesUIDefendUI::kDialogType, [] { return new SCorpsPiratesUIDefendUI(); });
    setCreator(SCorpsResourcesUI::kDialogType, [] { return new SCorpsResourcesUI(); });
    setCreator(ChatHistoryUI::kDialogType, [] { return new ChatHistoryUI(ChatHistoryUI::kWinDialog); });
    setCreator(ChatWhisperUI::kDialogType, [] { return new ChatWhisperUI(ChatWhisperUI::kWinDialog); });
    setCreator(BattleReport::kDialogType, [] { return new BattleReport(); });
    setCreator(SFriendDialog::kDialogType, [] { return new SFriendDialog(); });
    setCreator(SEctypeMapUI::kDialogType, [] { return new SEctypeMapUI(); });
    setCreator(SCorpsRectuiyUI::kDialogType, [] { return new SCorpsRectuiyUI(); });
    setCreator(SCorpsEventUI::kDialogType, [] { return new SCorpsEventUI(); });
    setCreator(SCorpsSettingUI::kDialogType, [] { return new SCorpsSettingUI(); });
    setCreator(SItemUIInfoUI::kDialogType, [] { return new SItemUIInfoUI(); });
    setCreator(SBattleUILeagueFleet::kDialogType, [] { return new SBattleUILeagueFleet(); });
    setCreator(SDispatchFleetUI::kDialogType, [] { return new SDispatchFleetUI(); });
    setCreator(SDispatchFleetPVPUI::kDialogType, [] { return new SDispatchFleetPVPUI(); });
    setCreator(FleetInstructionPage::kDialogType, [] { return new FleetInstructionPage(); });
    setCreator(SMallResourceUI::kDialogType, [] { return new SMallResourceUI(); });
    setCreator(CommanderListPage::kDialogType, [] { return new CommanderListPage(); });
    setCreator(CommanderIllustrationAttrib::kDialogType, [] { return new CommanderIllustrationAttrib(); });
    setCreator(SBattleSelectUI::kDialogType, [] { return new SBattleSelectUI(); });
    setCreator(RankDialog::kDialogType, [] { return new RankDialog(); });
    setCreator(CommanderReruitFrame::kDialogType, [] { return new CommanderReruitFrame(); });
    setCreator(MergeCenterMainUI::kDialogType, [] { return new MergeCenterMainUI(); });
    setCreator(SBattleUI::kDialogType, [] { return new SBattleUI(); });
}

DialogFactory::~DialogFactory() {
    removeDiaLogCache();
}

// Scans the table, so gaps in the numbering such as 5 give null just as -1 or 89 do. The names are
// string literals and stay valid for the whole run.
const char* DialogFactory::className(int type) {
    for (const TableEntry& e : kTable)
        if (e.type == type) return e.name;
    return nullptr;
}

// The table lookup doubles as the bounds check, since the table's numbers all lie between 3 and
// 88. A replaced creator does not touch the cache: if type 3 is already cached, getDialog with
// reuse keeps returning the old dialog.
bool DialogFactory::setCreator(int type, Creator creator) {
    if (className(type) == nullptr) {
        engine::Log::print("DialogFactory::setCreator() type %d builds no dialog", type);
        return false;
    }
    m_creators[type] = std::move(creator);
    return true;
}

bool DialogFactory::hasCreator(int type) const {
    return inRange(type) && static_cast<bool>(m_creators[type]);
}

// The pointer is borrowed: the cache keeps its reference and may drop it later, so a caller that
// stores the dialog has to retain it.
SDialogBase* DialogFactory::getCachedDialog(int type) const {
    return inRange(type) ? m_cache[type] : nullptr;
}

// Gives a dialog the caller does not own and must retain or add to a parent to keep. With reuse a
// cached dialog comes back; without it the cached one is dropped and a new one is built. Null
// means an unknown type, no creator, a creator that gave null or a layout that did not load.
SDialogBase* DialogFactory::getDialog(int type, bool reuse) {
    if (!inRange(type)) return nullptr;
    if (SDialogBase* cached = m_cache[type]) {
        if (reuse) {
            // init runs again just when the cached dialog reports itself uninitialised, so one
            // that is still set up is not initialised twice.
            if (!cached->isInitialised()) cached->init();
            return cached;
        }
        // The slot is emptied before the release so that nothing reached from the dialog's
        // destructor can fetch it from the cache. If the rebuild below fails, the slot stays
        // empty.
        m_cache[type] = nullptr;
        cached->release();
    }
    const char* name = className(type);
    if (name == nullptr) return nullptr;
    // Calling an empty std::function would throw, so a missing creator is caught here.
    if (!m_creators[type]) {
        engine::Log::print("DialogFactory::getDialog() no creator for type %d (%s)", type, name);
        return nullptr;
    }
    SDialogBase* dialog = m_creators[type]();
    if (dialog == nullptr) return nullptr;
    dialog->init();
    if (dialog->hasError()) {
        // The path is logged before the release, because the dialog may be gone after it.
        engine::Log::print("DialogFactory::getDialog() type %d (%s): layout %s did not load", type, name,
                           dialog->getLayoutPath().c_str());
        dialog->release();
        return nullptr;
    }
    dialog->setDialogID(type);
    // Reference count of a new dialog of type 3: 1 from creation, 2 after this retain, 1 once the
    // pool has drained, held by the cache. For type 4 there is no retain, so it falls to 0 at the
    // drain unless the caller has retained it or given it a parent.
    if (isCached(type)) {
        dialog->retain();
        m_cache[type] = dialog;
    }
    dialog->autorelease();
    return dialog;
}

// Empties the cache but leaves the creators in place, so the next getDialog builds afresh.
void DialogFactory::removeDiaLogCache() {
    // The loop variable is a reference to the slot, so setting it to null changes the array
    // itself; this happens before the release for the same reason as in getDialog.
    for (SDialogBase*& slot : m_cache) {
        if (slot == nullptr) continue;
        SDialogBase* dialog = slot;
        slot = nullptr;
        dialog->release();
    }
}
