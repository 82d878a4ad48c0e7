#include "UI/Main/ClientControlTable.h"

#include "Common/BrightNodeFactory.h"
#include "Common/LayoutManager.h"
#include "Common/SIconItemBigFactory.h"
#include "Common/SIconItemFactory.h"
#include "Common/SIconItemMiddleFactory.h"
#include "UI/Dialog/ArcSliderFactory.h"
#include "UI/Dialog/DaySignBonusUIFactory.h"
#include "UI/Dialog/SCorpsJoinBox.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/SGameEventPageFactory.h"
#include "UI/Dialog/SLotteryDialogFactory.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/Home/ResourceInfoLayerFactory.h"
#include "UI/Main/GameFollowUsPage.h"
#include "UI/ShipRD/SSciencePageFactory.h"
#include "UI/ShipRD/SShipBigIconFactory.h"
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
    {"ShipPartItem", &makeOf<ShipPartItemFactory>},
    {"SSciencePage", &makeOf<SSciencePageFactory>},
    {"SCorpsJoinBox", &makeOf<SCorpsJoinBoxFactory>},
    {"SLotteryDialog", &makeOf<SLotteryDialogFactory>},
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
