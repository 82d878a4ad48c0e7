/*
 * Registers a further set of layout elements and can take it back. The table pairs element names
 * with functions that make their factories; RegisterCustomControl makes a factory for each row and
 * gives it to the shared layout manager, and UnRegisterCustomControl removes the same names. Both
 * walk the table through rows and rowCount, so a new row takes part in both without further
 * change. The registration has to come before loading a layout that uses an element found only in
 * this table.
 */
#include "UI/Main/CustomControlTable.h"

#include "Common/Layout/LayoutManager.h"
#include "UI/Chat/ChatInputBarFactory.h"
#include "UI/Chat/ChatMsgContPanelFactory.h"
#include "UI/Chat/ChatUIFactory.h"
#include "UI/Dialog/BattleHub/ArcSliderFactory.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/BattleHub/SSpaceportMapView.h"
#include "UI/ForceUI/ApronButtonFactory.h"
#include "UI/ForceUI/ApronPanelFactory.h"
#include "UI/Dialog/Ships/SShipShipUIFactory.h"
#include "UI/ForceUI/FleetChooseCommander.h"
#include "UI/ForceUI/FleetListPage.h"
#include "UI/ForceUI/CommanderCardBuyItem.h"
#include "UI/Dialog/Rank/RankCupPageFactory.h"
#include "UI/ForceUI/CommanderGetCard.h"
#include "UI/ForceUI/CommanderMetaItemFactory.h"
#include "UI/ForceUI/ShipChooseListFactory.h"
#include "UI/Home/BuildSpaceBuildingItemFactory.h"
#include "UI/Friend/FriendAuthPage.h"
#include "UI/Friend/FriendFaceBookPage.h"
#include "UI/Friend/FriendGamePage.h"
#include "UI/Friend/FriendSearchPage.h"
#include "UI/Mail/ComposeEmailDialog.h"
#include "UI/Mail/EmailAttackPage.h"
#include "UI/Mail/EmailCommonPageFactory.h"
#include "UI/Mail/EmailDefendPage.h"
#include "UI/Main/CashButtonFactory.h"
#include "UI/Main/CashUIFactory.h"
#include "UI/Main/GameHelpPage.h"
#include "UI/Main/GameSettingPage.h"
#include "UI/Main/MenuButtonFactory.h"
#include "UI/Main/MenuUIFactory.h"
#include "UI/Main/SwitchButton.h"
#include "UI/Dialog/Mall/STradingUIBlackMarketPage.h"
#include "UI/MergeCenter/LevelUpCommander.h"
#include "UI/MergeCenter/LevelUpCommanderItem.h"
#include "UI/ShipRD/SScienceItemFactory.h"
#include "UI/TaskUI/DailyChestItemFactory.h"
#include "UI/TaskUI/QuestListItemFactory.h"

namespace {

// Gives each factory type a plain function to store in a row. It also takes template types such as
// EmailBattlePageFactory<EmailAttackPage>, which lets one factory template serve both battle mail
// pages.
template <class F>
CustomControlFactory* makeOf() {
    return new F();
}

// The name, not the factory type, is what registering and unregistering go by, and the two can
// differ: "ScienceItem" is made by SScienceItemFactory.
const CustomControlRow kRows[] = {
    {"ChatInputBar", &makeOf<ChatInputBarFactory>},
    {"ChatMsgContPanel", &makeOf<ChatMsgContPanelFactory>},
    {"ChatUI", &makeOf<ChatUIFactory>},
    {"ScienceItem", &makeOf<SScienceItemFactory>},
    {"SDialogBack", &makeOf<SDialogBackFactory>},
    {"ShipChooseList", &makeOf<ShipChooseListFactory>},
    {"CommanderMetaItem", &makeOf<CommanderMetaItemFactory>},
    {"CommanderCardBuyItem", &makeOf<CommanderCardBuyItemFactory>},
    {"ApronPanel", &makeOf<ApronPanelFactory>},
    {"ApronButton", &makeOf<ApronButtonFactory>},
    {"CommanderGetCard", &makeOf<CommanderGetCardFactory>},
    {"FleetChooseCommander", &makeOf<FleetChooseCommanderFactory>},
    {"FleetListPage", &makeOf<FleetListPageFactory>},
    {"CashButton", &makeOf<CashButtonFactory>},
    {"MenuButton", &makeOf<MenuButtonFactory>},
    {"MenuUI", &makeOf<MenuUIFactory>},
    {"DailyChestItem", &makeOf<DailyChestItemFactory>},
    {"QuestListItem", &makeOf<QuestListItemFactory>},
    {"ComposeEmailDialog", &makeOf<ComposeEmailDialogFactory>},
    {"LevelUpCommanderItem", &makeOf<LevelUpCommanderItemFactory>},
    {"SwitchButton", &makeOf<SwitchButtonFactory>},
    {"CashUI", &makeOf<CashUIFactory>},
    {"ArcSlider", &makeOf<ArcSliderFactory>},
    {"SPopupDialog", &makeOf<SPopupDialogFactory>},
    {"LevelUpCommander", &makeOf<LevelUpCommanderFactory>},
    {"SShipShipUI", &makeOf<SShipShipUIFactory>},
    {"FriendGamePage", &makeOf<FriendGamePageFactory>},
    {"FriendFaceBookPage", &makeOf<FriendFaceBookPageFactory>},
    {"FriendSearchPage", &makeOf<FriendSearchPageFactory>},
    {"FriendAuthPage", &makeOf<FriendAuthPageFactory>},
    {"EmailCommonPage", &makeOf<EmailCommonPageFactory>},
    {"EmailAttackPage", &makeOf<EmailBattlePageFactory<EmailAttackPage>>},
    {"EmailDefendPage", &makeOf<EmailBattlePageFactory<EmailDefendPage>>},
    {"SSpaceportMapView", &makeOf<SSpaceportMapViewFactory>},
    {"BuildSpaceBuildingItem", &makeOf<BuildSpaceBuildingItemFactory>},
    {"RankCupPage", &makeOf<RankCupPageFactory>},
    {"GameSettingPage", &makeOf<GameSettingPageFactory>},
    {"GameHelpPage", &makeOf<GameHelpPageFactory>},
    {"STradingUIBlackMarketPage", &makeOf<STradingUIBlackMarketPageFactory>},
};

}  // namespace

const CustomControlRow* CustomControlTable::rows() {
    return kRows;
}

size_t CustomControlTable::rowCount() {
    // Counted from the array, so it follows rows added or removed above; both loops below rely on
    // it for their end.
    return sizeof(kRows) / sizeof(kRows[0]);
}

// Each call makes a new factory and nothing here keeps it, so the caller has to pass it on, as
// RegisterCustomControl does.
CustomControlFactory* CustomControlTable::makeFactory(const CustomControlRow& row) {
    return row.make();
}

void RegisterCustomControl() {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    for (size_t i = 0; i < CustomControlTable::rowCount(); ++i) {
        const CustomControlRow& row = CustomControlTable::rows()[i];
        lm->RegisterControlFactory(row.name, CustomControlTable::makeFactory(row));
    }
}

void UnRegisterCustomControl() {
    LayoutManager* lm = LayoutManager::shareLayoutManager();
    // Removal passes only the name, so it can't tell which table's factory is under it:
    // "SDialogBack", "SPopupDialog", "ArcSlider" and "DailyChestItem", which ClientControlTable
    // registers as well, are unregistered like the rest.
    for (size_t i = 0; i < CustomControlTable::rowCount(); ++i)
        lm->UnRegisterControlFactory(CustomControlTable::rows()[i].name);
}
