// The ship info dialog (74) on the project's layout: the opener's change to
// the model viewer, the distinct parts with their counts, the totals, the
// selected part's panel, the cost panels, and models without parts or
// without a record; every figure with its caption beside it and nothing
// drawn over anything else.
#include "Common/Display/SIconNumber.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "ShipRD/ShipScreensTestSupport.h"
#include "UI/Dialog/Ships/SShipModuleItem.h"
#include "UI/ShipRD/SShipBigIcon.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "support/BoxPlacement.h"
#include "support/RootFrames.h"

namespace {

// Shown labels with text and the shown number icons below `node`.
void collectDrawn(engine::Node* node, std::vector<engine::Node*>& out) {
    if (!node->isVisible()) return;
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) {
        if (!label->getString().empty()) out.push_back(node);
        return;
    }
    if (dynamic_cast<SIconNumber*>(node)) out.push_back(node);
    for (engine::Node* child : node->getChildren()) collectDrawn(child, out);
}
bool inside(const engine::Node* node, const engine::Node* ancestor) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}
bool overlap(const engine::Rect2& a, const engine::Rect2& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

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

// As the tour opens it: each bare figure has its caption to its left on its
// row, and no two texts or number icons lie over each other.
TEST_F(SShipInfoUITest, EveryFigureHasItsCaptionAndNothingLiesOverAnother) {
    rootframes::useAtlasFrames();  // the pictures at the sizes the game draws them
    SShipInfoUI* info = open(1001);
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->getSelectedModule(), nullptr);
    struct Caption {
        const char* panel;
        const char* caption;
        const char* value;
        const char* key;
    };
    const Caption captions[] = {
        {"4/1/4", "21", "10", "SShipInfoUI_50"}, {"4/1/4", "22", "9", "SShipInfoUI_51"},
        {"4/1/4", "23", "1", "SShipInfoUI_52"},  {"4/1/4", "24", "2", "SShipInfoUI_53"},
        {"4/1/4", "25", "4", "SShipInfoUI_54"},  {"4/1/4", "26", "5", "SShipInfoUI_55"},
        {"4/1/4", "27", "7", "SShipInfoUI_56"},  {"4/1/4", "28", "8", "SShipInfoUI_57"},
        {"4/2/1/2", "21", "3", "SShipInfoUI_58"}, {"4/2/1/2", "22", "4", "SShipInfoUI_59"},
        {"4/2/1/2", "23", "5", "SShipInfoUI_60"}, {"4/2/1/2", "24", "7", "SShipInfoUI_61"},
        {"4/2/1/2", "25", "8", "SShipInfoUI_56"},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(std::string(c.panel) + "/" + c.value);
        engine::Node* panel = info->FindControl(c.panel);
        ASSERT_NE(panel, nullptr);
        engine::LabelTTF* caption = nullptr;
        engine::LabelTTF* value = nullptr;
        info->FindControl(&caption, c.caption, panel);
        info->FindControl(&value, c.value, panel);
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(text(caption), localized(c.key));
        EXPECT_TRUE(caption->isVisible());
        // The laser has no damage type: that value stays empty.
        if (std::string(c.value) != "5") {
            EXPECT_FALSE(text(value).empty());
        }
        const engine::Rect2 cr = boxplacement::worldRect(caption);
        const engine::Rect2 vr = boxplacement::worldRect(value);
        EXPECT_FLOAT_EQ(cr.getMidY(), vr.getMidY());
        EXPECT_LE(cr.getMaxX(), vr.getMinX());
        EXPECT_LE(vr.getMinX() - cr.getMaxX(), 90.f);  // the values' column
    }
    // The labels that carry their caption in their format.
    EXPECT_EQ(text(info->attribLabel(3)).rfind("Range: ", 0), 0u);
    EXPECT_EQ(text(info->attribLabel(6)).rfind("Attack: ", 0), 0u);
    EXPECT_EQ(text(info->moduleLabel(9)).rfind("Evasion: ", 0), 0u);

    std::vector<engine::Node*> drawn;
    collectDrawn(info->FindControl("4"), drawn);
    ASSERT_GT(drawn.size(), 30u);
    // The hull picture's backdrop: inside the window and clear of every figure.
    auto* hull = dynamic_cast<SShipBigIcon*>(info->FindControl("4/1/1"));
    ASSERT_NE(hull, nullptr);
    engine::Node* backdrop = hull->FindControl("0");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_TRUE(backdrop->isVisible());
    const engine::Rect2 back = boxplacement::worldRect(backdrop);
    EXPECT_TRUE(back.getMinX() >= 0.f && back.getMaxX() <= 960.f && back.getMinY() >= 0.f && back.getMaxY() <= 640.f)
        << back.getMinX() << "," << back.getMinY() << " " << back.getMaxX() << "," << back.getMaxY();
    for (engine::Node* figure : drawn)
        EXPECT_FALSE(overlap(back, boxplacement::worldRect(figure)))
            << "the hull picture under tag " << figure->getTag() << " of parent " << figure->getParent()->getTag();
    for (size_t i = 0; i < drawn.size(); ++i)
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            if (inside(drawn[i], drawn[j]) || inside(drawn[j], drawn[i])) continue;
            const engine::Rect2 a = boxplacement::worldRect(drawn[i]);
            const engine::Rect2 b = boxplacement::worldRect(drawn[j]);
            EXPECT_FALSE(overlap(a, b)) << "tags " << drawn[i]->getTag() << " and " << drawn[j]->getTag()
                                        << " of parents " << drawn[i]->getParent()->getTag() << ", "
                                        << drawn[j]->getParent()->getTag() << ": (" << a.getMinX() << ","
                                        << a.getMinY() << " " << a.getMaxX() << "," << a.getMaxY() << ") over ("
                                        << b.getMinX() << "," << b.getMinY() << " " << b.getMaxX() << ","
                                        << b.getMaxY() << ")";
        }
}

}  // namespace
