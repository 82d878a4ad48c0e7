#include "UI/Main/ClientControlTable.h"

#include "Common/BrightNodeFactory.h"
#include "Common/LayoutManager.h"
#include "Common/SIconItemBigFactory.h"
#include "Common/SIconItemFactory.h"
#include "Common/SIconItemMiddleFactory.h"
#include "UI/Dialog/ArcSliderFactory.h"
#include "UI/Dialog/DaySignBonusUIFactory.h"
#include "UI/Dialog/SCorpsBattlePage.h"
#include "UI/Dialog/SCorpsCreatePage.h"
#include "UI/Dialog/SCorpsDonateBox.h"
#include "UI/Dialog/SCorpsInfoPage.h"
#include "UI/Dialog/SCorpsJoinBox.h"
#include "UI/Dialog/SCorpsJoinPage.h"
#include "UI/Dialog/SCorpsMallBuyBox.h"
#include "UI/Dialog/SCorpsMallPage.h"
#include "UI/Dialog/SCorpsMemberPage.h"
#include "UI/Dialog/SCorpsMoreInfoBox.h"
#include "UI/Dialog/SCorpsPirateSelectBox.h"
#include "UI/Dialog/SCorpsRankPage.h"
#include "UI/Dialog/SCorpsResourceCallHomePage.h"
#include "UI/Dialog/SCorpsResourceDefendPage.h"
#include "UI/Dialog/SCorpsResourceInfoBox.h"
#include "UI/Dialog/SCorpsResourceRuleBox.h"
#include "UI/Dialog/SCorpsResourcesUIAttackPage.h"
#include "UI/Dialog/SCorpsResourcesUIOwnerPage.h"
#include "UI/Dialog/SCorpsSendMailBox.h"
#include "UI/Dialog/SCorpsSettingBox.h"
#include "UI/Dialog/SCorpsStarUIItem.h"
#include "UI/Dialog/SCorpsUpgradeBox.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/SEctypeMapView.h"
#include "UI/Dialog/SBattleUILeagueExplainPage.h"
#include "UI/Dialog/SBattleUILeagueMatchPage.h"
#include "UI/Dialog/SBattleUILeagueRankPage.h"
#include "UI/Dialog/SBattleUILeagueResultPage.h"
#include "UI/Dialog/SBattleUIStarBack.h"
#include "UI/Dialog/SEctypeMapStarItem.h"
#include "UI/Dialog/SGameEventPageFactory.h"
#include "UI/Dialog/SLotteryDialogFactory.h"
#include "UI/Dialog/SLotteryItemFactory.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Home/ResourceInfoLayerFactory.h"
#include "UI/Main/GameFollowUsPage.h"
#include "UI/ShipRD/SSciencePageFactory.h"
#include "UI/ShipRD/SShipBigIconFactory.h"
#include "UI/Dialog/SShipBuildPageFactory.h"
#include "UI/ForceUI/CardStarItem.h"
#include "UI/ForceUI/CommanderAttribChart.h"
#include "UI/ForceUI/CommanderAttribPage.h"
#include "UI/ForceUI/CommanderCrystal.h"
#include "UI/ForceUI/CommanderGene.h"
#include "UI/ForceUI/CommanderIllustrations.h"
#include "UI/ForceUI/CommanderGemsPage.h"
#include "Common/SIconNumberFactory.h"
#include "UI/ShipRD/ShipPartItemFactory.h"
#include "UI/TaskUI/DailyChestItemFactory.h"

namespace {

template <class F>
CustomControlFactory* makeOf() {
    return new F();
}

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

const ClientControlRow* ClientControlTable::rows() {
    return kRows;
}

size_t ClientControlTable::rowCount() {
    return sizeof(kRows) / sizeof(kRows[0]);
}

void ClientControlTable::registerAll(LayoutManager& loader) {
    for (const ClientControlRow& row : kRows) loader.RegisterControlFactory(row.name, row.make());
}
