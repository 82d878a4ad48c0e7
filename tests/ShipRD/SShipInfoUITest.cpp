// The ship info dialog (74) on the project's layout: the opener's change to
// the model viewer, the distinct parts with their counts, the totals, the
// selected part's panel, the cost panels, and models without parts or
// without a record.
#include "Common/Display/SIconNumber.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "ShipRD/ShipScreensTestSupport.h"
#include "UI/Dialog/Ships/SShipModuleItem.h"
#include "UI/ShipRD/SShipBigIcon.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "support/BoxPlacement.h"

namespace {

class SShipInfoUITest : public shipstest::ShipsTest {
protected:
    SShipInfoUI* open(int64_t model) {
        hud->showDialog(SShipInfoUI::kDialogType, true);
        frames(2);
        auto* info = dynamic_cast<SShipInfoUI*>(hud->getCurrentDialog());
        if (info) info->setShipInfo(model);
        frames(2);
        return info;
    }
    static std::vector<std::pair<int, int>> partRows(SShipInfoUI* info) {
        std::vector<std::pair<int, int>> out;
        for (SScale9Button* b : info->getModuleList()->getButtons())
            if (auto* row = dynamic_cast<SShipModuleItem*>(b))
                out.push_back({row->getTag(), row->getCount()});
        return out;
    }
};

TEST_F(SShipInfoUITest, ShowChangesToTheModelViewerKeepingTheDialogBehind) {
    hud->showDialog(70, true);
    frames(3);
    SShipInfoUI::show(100, false);
    frames(2);
    ASSERT_EQ(hud->getCurrentDialogID(), 82u);
    auto* viewer = dynamic_cast<ShipBlueprintModelViewer*>(hud->getCurrentDialog());
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isModelMode());
    EXPECT_EQ(viewer->getModelId(), 100);
    EXPECT_FALSE(viewer->isWithTechnology());
    EXPECT_NE(hud->getBackDialog(70), nullptr);
}

TEST_F(SShipInfoUITest, DistinctPartsWithCountsTotalsAndTheFirstPartSelected) {
    SShipInfoUI* info = open(20);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(partRows(info), (std::vector<std::pair<int, int>>{{3001, 2}, {3002, 1}}));
    ASSERT_NE(info->getSelectedModule(), nullptr);
    EXPECT_EQ(info->getSelectedModule()->getTag(), 3001);
    EXPECT_EQ(info->getModuleList()->getSelectedID(), 3001);
    EXPECT_EQ(text(info->getNameLabel()), "Corvette A");
    EXPECT_EQ(info->getBigIcon()->getBodyId(), 1101);
    // Hull plus parts times their counts; range and turn are not multiplied.
    EXPECT_EQ(text(info->attribLabel(1)), "150");
    EXPECT_EQ(text(info->attribLabel(2)), "390");
    EXPECT_EQ(text(info->attribLabel(3)), "Range: 3-6");
    EXPECT_EQ(text(info->attribLabel(4)), "14");
    EXPECT_EQ(text(info->attribLabel(5)), "50");
    EXPECT_EQ(text(info->attribLabel(6)), "Attack: 200-240");
    EXPECT_EQ(text(info->attribLabel(7)), "2");
    EXPECT_EQ(text(info->attribLabel(10)), "Frigate");
    // No hull technology: both bonuses hidden.
    EXPECT_FALSE(info->attribLabel(11)->isVisible());
    EXPECT_FALSE(info->attribLabel(12)->isVisible());
    // The selected part: a Headoff of 0.29 shows 28, its Money "0" hides the money.
    EXPECT_EQ(text(info->moduleLabel(1)), "Laser");
    EXPECT_EQ(text(info->moduleLabel(2)), "Attack: 100-120");
    EXPECT_EQ(text(info->moduleLabel(6)), "Range: 3-6");
    EXPECT_EQ(text(info->moduleLabel(9)), "Evasion: 28");
    EXPECT_EQ(text(info->moduleLabel(3)), "0");  // no Backfill
    EXPECT_FALSE(info->moduleCost(3)->isVisible());
    EXPECT_EQ(text(info->moduleLabel(11)), "A laser.");
    boxplacement::expectPlaced(info, "SShipInfoUI");

    // Tapping the second part fills the panel with it.
    ASSERT_TRUE(layouttouch::tapNode(info->getModuleList()->GetButtonByTag(3002)));
    EXPECT_EQ(info->getSelectedModule()->getTag(), 3002);
    EXPECT_EQ(text(info->moduleLabel(1)), "Plate");
    EXPECT_EQ(text(info->moduleLabel(2)), "Attack: 0-0");
    EXPECT_TRUE(info->moduleCost(3)->isVisible());

    // A cost panel shows the model's costs; its money only when there is one.
    const ShipModelInfoEx* model = ships()->GetShipModelInfo(20, true);
    SIconNumber* money = nullptr;
    info->FindControl(&money, "4/1/5/10/3");
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->isVisible(), model->Money != 0);
    engine::LabelTTF* time = nullptr;
    info->FindControl(&time, "4/2/2/9/1");
    EXPECT_EQ(text(time),
              ZurEvadi::stringWithFormat("Build time: %.0f s", static_cast<double>(model->CreateTime)));
}

TEST_F(SShipInfoUITest, RowsKeepTheOrderOfFirstAppearanceAndEachShowStartsAfresh) {
    SShipInfoUI* info = open(100);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(partRows(info), (std::vector<std::pair<int, int>>{{3002, 3}, {3001, 1}}));
    EXPECT_EQ(info->getSelectedModule()->getTag(), 3002);
    EXPECT_EQ(text(info->attribLabel(1)), std::to_string(250 + 3 * 30 + 10));

    info->setShipInfo(3);
    EXPECT_EQ(partRows(info), (std::vector<std::pair<int, int>>{{3001, 1}}));
}

TEST_F(SShipInfoUITest, ModelsWithoutPartsOrWithoutARecordSelectNothing) {
    SShipInfoUI* info = open(1000);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(partRows(info).empty());
    EXPECT_EQ(info->getSelectedModule(), nullptr);
    EXPECT_EQ(text(info->attribLabel(3)), "Range: 0-0");
    EXPECT_EQ(text(info->attribLabel(1)), "100");

    info->setShipInfo(-1);
    EXPECT_TRUE(partRows(info).empty());
    EXPECT_EQ(info->getSelectedModule(), nullptr);
}

}  // namespace
