/*
 * Supplies the layout loader with factories for the client's own elements. Each row of one
 * constant table pairs an element name with a function that makes the factory for it, and
 * registerAll walks the table and hands a newly made factory to the given loader under that name.
 * The table itself holds no factory objects, so the whole set can be registered again on a new
 * loader. rows and rowCount expose the same table for reading and belong together, because it has
 * no end marker.
 */
#include "UI/Main/ClientControlTable.h"

#include "Common/Effects/BrightNodeFactory.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Display/SIconItemBigFactory.h"
#include "Common/Display/SIconItemFactory.h"
#include "Common/Display/SIconItemMiddleFactory.h"
#include "UI/Dialog/BattleHub/ArcSliderFactory.h"
#include "UI/Dialog/Events/DaySignBonusUIFactory.h"
#include "UI/Dialog/Alliance/SCorpsBattlePage.h"
#include "UI/Dialog/Alliance/SCorpsCreatePage.h"
#include "UI/Dialog/Alliance/SCorpsDonateBox.h"
#include "UI/Dialog/Alliance/SCorpsInfoPage.h"
#include "UI/Dialog/Alliance/SCorpsJoinBox.h"
#include "UI/Dialog/Alliance/SCorpsJoinPage.h"
#include "UI/Dialog/Alliance/SCorpsMallBuyBox.h"
#include "UI/Dialog/Alliance/SCorpsMallPage.h"
#include "UI/Dialog/Alliance/SCorpsMemberPage.h"
#include "UI/Dialog/Alliance/SCorpsMoreInfoBox.h"
#include "UI/Dialog/Alliance/SCorpsPirateSelectBox.h"
#include "UI/Dialog/Alliance/SCorpsRankPage.h"
#include "UI/Dialog/Alliance/SCorpsResourceCallHomePage.h"
#include "UI/Dialog/Alliance/SCorpsResourceDefendPage.h"
#include "UI/Dialog/Alliance/SCorpsResourceInfoBox.h"
#include "UI/Dialog/Alliance/SCorpsResourceRuleBox.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUIAttackPage.h"
#include "UI/Dialog/Alliance/SCorpsResourcesUIOwnerPage.h"
#include "UI/Dialog/Alliance/SCorpsSendMailBox.h"
#include "UI/Dialog/Alliance/SCorpsSettingBox.h"
#include "UI/Dialog/Alliance/SCorpsStarUIItem.h"
#include "UI/Dialog/Alliance/SCorpsUpgradeBox.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/BattleHub/SEctypeMapView.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueExplainPage.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueMatchPage.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueRankPage.h"
#include "UI/Dialog/BattleHub/SBattleUILeagueResultPage.h"
#include "UI/Dialog/BattleHub/SBattleUIStarBack.h"
#include "UI/Dialog/BattleHub/SEctypeMapStarItem.h"
#include "UI/Dialog/Events/SGameEventPageFactory.h"
#include "UI/Dialog/Mall/SLotteryDialogFactory.h"
#include "UI/Dialog/Mall/SLotteryItemFactory.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Home/ResourceInfoLayerFactory.h"
#include "UI/Main/GameFollowUsPage.h"
#include "UI/ShipRD/SSciencePageFactory.h"
#include "UI/ShipRD/SShipBigIconFactory.h"
#include "UI/Dialog/Ships/SShipBuildPageFactory.h"
#include "UI/ForceUI/CardStarItem.h"
#include "UI/ForceUI/CommanderAttribChart.h"
#include "UI/ForceUI/CommanderAttribPage.h"
#include "UI/ForceUI/CommanderCrystal.h"
#include "UI/ForceUI/CommanderGene.h"
#include "UI/ForceUI/CommanderIllustrations.h"
#include "UI/ForceUI/CommanderGemsPage.h"
#include "Common/Display/SIconNumberFactory.h"
#include "UI/ShipRD/ShipPartItemFactory.h"
#include "UI/TaskUI/DailyChestItemFactory.h"

namespace {

// A constructor has no address to store in a table, so this wraps new F() in a plain function
// whose pointer fits ClientControlRow::make. Each call returns a separate object that the table
// doesn't keep. F must have a default constructor and convert to CustomControlFactory*; a row with
// any other type fails to compile. Being in the unnamed namespace, it doesn't clash with the
// makeOf in CustomControlTable.cpp.
template <class F>
CustomControlFactory* makeOf() {
    return new F();
}

// To add an element, include its factory header and add one row; rowCount and registerAll follow
// from the array. A name should occur once here, as the first factory registered under it stays.
// "SDialogBack", "SPopupDialog", "ArcSlider" and "DailyChestItem" are rows of CustomControlTable
// too, with the same factory types, so a change to one of them has to be made in both tables. The
// contents are literals and function addresses, so the table is ready before any static
// constructor runs.
const ClientControlRow kRows[] = {
    {"BrightNode", &makeOf<BrightNodeFactory>},
    {"SIconItem", &makeOf<SIconItemFactory>},
    {"SIconItemMiddle", &makeOf<SIconItemMiddleFactory>},
    {"SIconItemBig", &makeOf<SIconItemBigFactory>},
    {"SPopupDialog2", &makeOf<SPopupDialog2Factory>},
    {"SPopupDialog", &makeOf<SPopupDialogFactory>},
    {"SDialogBack", &makeOf<SDialogBackFactory>},
    {"GameFollowUsPage", &makeOf<GameFollowUsPageFactory>},
    {"ArcSlider", &makeOf<ArcSliderFactory>},
    {"DaySignBonusUI", &makeOf<DaySignBonusUIFactory>},
    {"SGameEventPage", &makeOf<SGameEventPageFactory>},
    {"DailyChestItem", &makeOf<DailyChestItemFactory>},
    {"ResourceInfoLayer", &makeOf<ResourceInfoLayerFactory>},
    {"SShipBigIcon", &makeOf<SShipBigIconFactory>},
    {"SShipBuildPage", &makeOf<SShipBuildPageFactory>},
    {"SIconNumber", &makeOf<SIconNumberFactory>},
    {"ShipPartItem", &makeOf<ShipPartItemFactory>},
    {"SSciencePage", &makeOf<SSciencePageFactory>},
    {"SCorpsJoinBox", &makeOf<SCorpsJoinBoxFactory>},
    {"SLotteryDialog", &makeOf<SLotteryDialogFactory>},
    {"SLotteryItem", &makeOf<SLotteryItemFactory>},
    // The alliance pages, boxes and rows.
    {"SCorpsBattlePage", &makeOf<SCorpsBattlePageFactory>},
    {"SCorpsCreatePage", &makeOf<SCorpsCreatePageFactory>},
    {"SCorpsDonateBox", &makeOf<SCorpsDonateBoxFactory>},
    {"SCorpsInfoPage", &makeOf<SCorpsInfoPageFactory>},
    {"SCorpsJoinPage", &makeOf<SCorpsJoinPageFactory>},
    {"SCorpsMallBuyBox", &makeOf<SCorpsMallBuyBoxFactory>},
    {"SCorpsMallPage", &makeOf<SCorpsMallPageFactory>},
    {"SCorpsMemberPage", &makeOf<SCorpsMemberPageFactory>},
    {"SCorpsMoreInfoBox", &makeOf<SCorpsMoreInfoBoxFactory>},
    {"SCorpsPirateSelectBox", &makeOf<SCorpsPirateSelectBoxFactory>},
    {"SCorpsRankPage", &makeOf<SCorpsRankPageFactory>},
    {"SCorpsResourceCallHomePage", &makeOf<SCorpsResourceCallHomePageFactory>},
    {"SCorpsResourceDefendPage", &makeOf<SCorpsResourceDefendPageFactory>},
    {"SCorpsResourceInfoBox", &makeOf<SCorpsResourceInfoBoxFactory>},
    {"SCorpsResourceRuleBox", &makeOf<SCorpsResourceRuleBoxFactory>},
    {"SCorpsResourcesUIAttackPage", &makeOf<SCorpsResourcesUIAttackPageFactory>},
    {"SCorpsResourcesUIOwnerPage", &makeOf<SCorpsResourcesUIOwnerPageFactory>},
    {"SCorpsSendMailBox", &makeOf<SCorpsSendMailBoxFactory>},
    {"SCorpsSettingBox", &makeOf<SCorpsSettingBoxFactory>},
    {"SCorpsStarUIItem", &makeOf<SCorpsStarUIItemFactory>},
    {"SCorpsUpgradeBox", &makeOf<SCorpsUpgradeBoxFactory>},
    // The battle hub's instance map.
    {"SEctypeMapView", &makeOf<SEctypeMapViewFactory>},
    // The commander attributes page, its chart and card stars.
    {"CommanderAttribChart", &makeOf<CommanderAttribChartFactory>},
    {"CommanderAttribPage", &makeOf<CommanderAttribPageFactory>},
    {"CardStarItem", &makeOf<CardStarItemFactory>},
    // The instance screens' star toggle.
    {"SEctypeMapStarItem", &makeOf<SEctypeMapStarItemFactory>},
    // The crystal union page (its file's registrar serves only until a loader release).
    {"CommanderCrystal", &makeOf<CommanderCrystalFactory>},
    // The recruit dialog's gene page and codex (their files' registrars serve only until a loader release).
    {"CommanderGene", &makeOf<CommanderGeneFactory>},
    {"CommanderIllustrations", &makeOf<CommanderIllustrationsFactory>},
    // The commander gems page.
    {"CommanderGemsPage", &makeOf<CommanderGemsPageFactory>},
    // The battle hub's star background.
    {"SBattleUIStarBack", &makeOf<SBattleUIStarBackFactory>},
    // The league result and level table pages.
    {"SBattleUILeagueResultPage", &makeOf<SBattleUILeagueResultPageFactory>},
    {"SBattleUILeagueExplainPage", &makeOf<SBattleUILeagueExplainPageFactory>},
    // The battle hub's league match page.
    {"SBattleUILeagueMatchPage", &makeOf<SBattleUILeagueMatchPageFactory>},
    // The league ranking page (its file's registrar serves only until a loader release).
    {"SBattleUILeagueRankPage", &makeOf<SBattleUILeagueRankPageFactory>},
};

}  // namespace

// Points at static storage, so the pointer stays valid for the whole run and isn't to be freed.
// Valid indexes are 0 to rowCount() - 1.
const ClientControlRow* ClientControlTable::rows() {
    return kRows;
}

// Works because kRows is a true array here; the same division on the pointer from rows() would not
// give the count. With 8-byte pointers a row takes 16 bytes, so the present table has 896 bytes,
// and 896 / 16 = 56 rows.
size_t ClientControlTable::rowCount() {
    return sizeof(kRows) / sizeof(kRows[0]);
}

// Uses just the loader passed in and doesn't ask for the shared one, so it can run while that
// loader is still being made. Each call makes new factories for all rows, even for names the
// loader already has.
void ClientControlTable::registerAll(LayoutManager& loader) {
    for (const ClientControlRow& row : kRows) loader.RegisterControlFactory(row.name, row.make());
}
