// The recycle-or-repair chooser and its pages: the requests on opening, the
// tabs, the recycle rows from the stock in its key order, the kind tabs, the
// recycle reply with its report, the repair rows from the damaged ships,
// repair replies counting ships off and finished rows leaving one per
// second, also after the page left the stage and came back.
#include "Common/Controls/SScale9ToggleButton.h"
#include "ShipRD/ShipScreensTestSupport.h"
#include "UI/Dialog/SDialogBack.h"
#include "UI/Dialog/Ships/SShipRecycleReport.h"
#include "UI/Dialog/Ships/SShipRecycleSelecUI.h"
#include "UI/Dialog/Ships/SShipRecycleUI.h"
#include "UI/Dialog/Ships/SShipRecycleUIItem.h"
#include "UI/Dialog/Ships/SShipRepairUI.h"
#include "UI/MsgBox/SShipEnterNumberBox.h"
#include "support/BoxPlacement.h"

namespace {

class ShipRecycleRepairTest : public shipstest::ShipsTest {
protected:
    void TearDown() override {
        SShipEnterNumberBox::releaseInstance();
        ShipsTest::TearDown();
    }
    // The damaged ships (1419), which the fight controller stores and announces (2653).
    static void postDamaged(const std::vector<std::pair<int64_t, int>>& entries) {
        hudtest::Rec r(1419, 8 + 12 * entries.size());
        r.i32(4, static_cast<int64_t>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i)
            r.i64(8 + 12 * i, entries[i].first).i32(16 + 12 * i, entries[i].second);
        hudtest::post(1419, r.b);
    }
    static void postRepaired(int result, int64_t model, int count) {
        hudtest::post(1423, hudtest::Rec(1423, 20).i32(4, result).i64(8, model).i32(16, count).b);
    }
    static std::vector<int64_t> shownIds(SScale9ButtonList* list) {
        std::vector<int64_t> out;
        for (SScale9Button* b : list->getButtons()) out.push_back(b->getID64());
        return out;
    }
    static SShipRecycleUIItem* shownRow(SScale9ButtonList* list, int64_t id) {
        for (SScale9Button* b : list->getButtons())
            if (b->getID64() == id) return dynamic_cast<SShipRecycleUIItem*>(b);
        return nullptr;
    }
    SShipRepairUI* openRepair() {
        hud->showDialog(SShipRepairUI::kDialogType, true);
        frames(3);
        return dynamic_cast<SShipRepairUI*>(hud->getCurrentDialog());
    }
};

TEST_F(ShipRecycleRepairTest, ChooserAsksForItsDataAndSwitchesPages) {
    hud->showDialog(SShipRecycleSelecUI::kDialogType, true);
    frames(3);
    auto* chooser = dynamic_cast<SShipRecycleSelecUI*>(hud->getCurrentDialog());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(queuedWithId(1313).size(), 1u);
    EXPECT_EQ(queuedWithId(1418).size(), 1u);
    EXPECT_EQ(queuedWithId(1318).size(), 1u);
    EXPECT_TRUE(chooser->getRepairPage()->isVisible());
    EXPECT_FALSE(chooser->getRecyclePage()->isVisible());
    EXPECT_EQ(chooser->getRepairTab()->getToggleIndex(), 1);
    EXPECT_EQ(chooser->getRecycleTab()->getToggleIndex(), 0);
    boxplacement::expectPlaced(chooser, "SShipRecycleSelecUI");

    // The recycle tab drops rows whose stock has meanwhile gone.
    postStock({{20, 4}, {100, 2}});
    ships()->setShipNum(100, 0);
    ASSERT_TRUE(layouttouch::tapNode(chooser->getRecycleTab()));
    EXPECT_TRUE(chooser->getRecyclePage()->isVisible());
    EXPECT_FALSE(chooser->getRepairPage()->isVisible());
    EXPECT_EQ(chooser->getRecycleTab()->getToggleIndex(), 1);
    EXPECT_EQ(shownIds(chooser->getRecyclePage()->getRowList()), std::vector<int64_t>{20});
    ASSERT_TRUE(layouttouch::tapNode(chooser->getRepairTab()));
    EXPECT_TRUE(chooser->getRepairPage()->isVisible());
    chooser->setToggleIndex(5);  // no such page: nothing changes
    EXPECT_TRUE(chooser->getRepairPage()->isVisible());
}

// The kind tabs mark the kind the rows show: "All ships" when a page opens
// (on its own or in the station), then only the tab last tapped.
TEST_F(ShipRecycleRepairTest, TheKindTabOfTheShownRowsIsTheOneMarked) {
    auto marked = [](SScale9ButtonList* tabs) {
        std::vector<int> out;
        for (SScale9Button* b : tabs->getButtons())
            if (auto* t = dynamic_cast<SScale9ToggleButton*>(b); t != nullptr && t->getToggleIndex() == 1)
                out.push_back(t->getTag());
        return out;
    };
    for (int type : {SShipRecycleUI::kDialogType, SShipRepairUI::kDialogType, SShipRecycleSelecUI::kDialogType}) {
        SCOPED_TRACE(type);
        hud->showDialog(type, true);
        frames(3);
        auto* dialog = dynamic_cast<SDialogBase*>(hud->getCurrentDialog());
        ASSERT_NE(dialog, nullptr);
        std::vector<SDialogBase*> pages{dialog};
        if (auto* chooser = dynamic_cast<SShipRecycleSelecUI*>(dialog))
            pages = {chooser->getRepairPage(), chooser->getRecyclePage()};
        for (SDialogBase* page : pages) {
            auto* tabs = dynamic_cast<SScale9ButtonList*>(page->FindControl("6"));
            ASSERT_NE(tabs, nullptr);
            EXPECT_EQ(marked(tabs), std::vector<int>{0});
        }
        if (auto* chooser = dynamic_cast<SShipRecycleSelecUI*>(dialog)) {
            ASSERT_TRUE(layouttouch::tapNode(chooser->getRecycleTab()));
        }
        auto* tabs = dynamic_cast<SScale9ButtonList*>(pages.back()->FindControl("6"));
        for (int tag : {2, 1, 1, 0}) {
            ASSERT_TRUE(layouttouch::tapNode(tabs->GetButtonByTag(tag))) << tag;
            EXPECT_EQ(marked(tabs), std::vector<int>{tag}) << "after a tap on " << tag;
        }
        hud->hideDialog();
        frames(30);
    }
}

// The home building menus open the recycle page as a dialog of its own (the
// repair page likewise can be): its own frame with title and close, which
// the station's pages leave to the station; on its own the repair page asks
// for the damaged ships.
// A kind tab a player taps shows its caption larger; it still fits its tab.
TEST_F(ShipRecycleRepairTest, EachKindTabsCaptionFitsItsTabOnceTapped) {
    for (int type : {SShipRecycleUI::kDialogType, SShipRepairUI::kDialogType}) {
        SCOPED_TRACE(type);
        hud->showDialog(type, true);
        frames(20);
        auto* page = dynamic_cast<SDialogBase*>(hud->getCurrentDialog());
        ASSERT_NE(page, nullptr);
        auto* tabs = dynamic_cast<SScale9ButtonList*>(page->FindControl("6"));
        ASSERT_NE(tabs, nullptr);
        for (int tag = 0; tag < 4; ++tag) {
            SCOPED_TRACE(tag);
            SScale9Button* tab = tabs->GetButtonByTag(tag);
            ASSERT_NE(tab, nullptr);
            ASSERT_TRUE(layouttouch::tapNode(tab));
            frames(2);
            ASSERT_NE(tab->getLabelNode(), nullptr);
            const engine::Rect2 caption = layouttouch::worldRect(tab->getLabelNode());
            const engine::Rect2 face = layouttouch::worldRect(tab);
            EXPECT_LE(caption.size.width, face.size.width) << tab->getLabel();
        }
        hud->hideDialog();
        frames(30);
    }
}

TEST_F(ShipRecycleRepairTest, PagesOnTheirOwnHaveAFrameAndAWayOut) {
    struct Case {
        int type;
        const char* title;
        int request;
    };
    for (const Case& c : {Case{SShipRecycleUI::kDialogType, "Recycling Station", 1318},
                          Case{SShipRepairUI::kDialogType, "Repair", 1418}}) {
        SCOPED_TRACE(c.type);
        const size_t asked = queuedWithId(c.request).size();
        hud->showDialog(c.type, true);
        frames(20);
        auto* page = dynamic_cast<SDialogBase*>(hud->getCurrentDialog());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(queuedWithId(c.request).size(), asked + 1);
        auto* frame = dynamic_cast<SDialogBack*>(page->FindControl("1"));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(text(frame->getTitleLabel()), c.title);
        ASSERT_TRUE(layouttouch::tapNode(frame->FindControl("1")));
        frames(30);
        EXPECT_EQ(hud->getCurrentDialog(), nullptr);
    }
    const size_t asked = queuedWithId(1418).size();
    hud->showDialog(SShipRecycleSelecUI::kDialogType, true);
    frames(3);
    auto* chooser = dynamic_cast<SShipRecycleSelecUI*>(hud->getCurrentDialog());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getRecyclePage()->FindControl("1"), nullptr);
    EXPECT_EQ(chooser->getRepairPage()->FindControl("1"), nullptr);
    EXPECT_EQ(queuedWithId(1418).size(), asked + 1);  // the station's, not its page's too
}

TEST_F(ShipRecycleRepairTest, RecycleRowsFollowTheStockAndTheKindTabs) {
    hud->showDialog(SShipRecycleUI::kDialogType, true);
    frames(3);
    auto* page = dynamic_cast<SShipRecycleUI*>(hud->getCurrentDialog());
    ASSERT_NE(page, nullptr);
    postStock({{20, 4}, {100, 2}});
    frames(2);
    boxplacement::expectPlaced(page, "SShipRecycleUI");
    postStock({{20, 4}, {100, 2}, {3, 1}, {999, 0}});
    frames(2);
    SScale9ButtonList* list = page->getRowList();
    EXPECT_EQ(shownIds(list), (std::vector<int64_t>{100, 20, 3}));
    SShipRecycleUIItem* row = shownRow(list, 20);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(text(row->getNameLabel()), "Corvette A");
    EXPECT_EQ(text(row->getCountLabel()), "Ships: 4");
    EXPECT_EQ(row->getActionButton()->getLabel(), "Recycle");

    const std::pair<int, std::vector<int64_t>> tabs[] = {{3, {3}}, {1, {20}}, {2, {100}}, {0, {100, 20, 3}}};
    for (const auto& t : tabs) {
        ASSERT_TRUE(layouttouch::tapNode(page->getKindTabs()->GetButtonByTag(t.first))) << t.first;
        EXPECT_EQ(shownIds(list), t.second) << "tab " << t.first;
    }

    // The action opens the quantity box on the home stock.
    ASSERT_TRUE(layouttouch::tapNode(shownRow(list, 20)->getActionButton()));
    ASSERT_NE(SShipEnterNumberBox::getInstance(), nullptr);
    EXPECT_EQ(SShipEnterNumberBox::getInstance()->getMode(), SShipEnterNumberBox::kRecycle);
    EXPECT_EQ(SShipEnterNumberBox::getInstance()->getModelId(), 20);
}

// A kind tab chosen before the rows arrive (or while they refresh) keeps
// listing its kind: the rows that come are those the chosen tab shows.
TEST_F(ShipRecycleRepairTest, RowsThatArriveFollowTheChosenKindTab) {
    struct Case {
        int type;
        bool repair;
    };
    for (const Case& c : {Case{SShipRecycleUI::kDialogType, false}, Case{SShipRepairUI::kDialogType, true}}) {
        SCOPED_TRACE(c.type);
        hud->showDialog(c.type, true);
        frames(3);
        auto* page = dynamic_cast<SDialogBase*>(hud->getCurrentDialog());
        ASSERT_NE(page, nullptr);
        auto* tabs = dynamic_cast<SScale9ButtonList*>(page->FindControl("6"));
        auto* list = dynamic_cast<SScale9ButtonList*>(page->FindControl("5"));
        ASSERT_NE(tabs, nullptr);
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(layouttouch::tapNode(tabs->GetButtonByTag(2)));  // hull kind 1
        // No row yet: the hint says so.
        auto* hint = dynamic_cast<engine::LabelTTF*>(page->FindControl("7"));
        ASSERT_NE(hint, nullptr);
        EXPECT_TRUE(hint->isVisible());
        EXPECT_EQ(text(hint), c.repair ? "No damaged ships of this kind." : "No ships of this kind at home.");
        if (c.repair)
            postDamaged({{3, 1}, {20, 4}, {100, 2}});
        else
            postStock({{20, 4}, {100, 2}, {3, 1}});
        frames(2);
        EXPECT_EQ(shownIds(list), std::vector<int64_t>{100});
        EXPECT_FALSE(hint->isVisible());
        ASSERT_TRUE(layouttouch::tapNode(tabs->GetButtonByTag(0)));
        EXPECT_EQ(shownIds(list).size(), 3u);
        hud->hideDialog();
        frames(30);
    }
}

TEST_F(ShipRecycleRepairTest, RecycleReplyRefreshesAndReports) {
    hud->showDialog(SShipRecycleUI::kDialogType, true);
    frames(3);
    auto* page = dynamic_cast<SShipRecycleUI*>(hud->getCurrentDialog());
    postStock({{20, 4}, {100, 2}});
    frames(2);
    ships()->setShipNum(20, 0);
    ships()->setLastDestroyShipInfo(20, 4);
    hudtest::post(1365, hudtest::Rec(1365, 16).i32(4, 300).i32(8, 12500).i32(12, 7).b);
    EXPECT_EQ(shownIds(page->getRowList()), std::vector<int64_t>{100});
    EXPECT_EQ(page->rowCount(), 1u);
    SShipRecycleReport* report = SShipRecycleReport::getInstance();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(text(report->getLabel(1)), "4 x Corvette A");
    EXPECT_EQ(text(report->getLabel(2)), "Metal returned: 12.5K");
    EXPECT_EQ(text(report->getLabel(3)), "He3 returned: 300");

    // A reply too short for its amounts shows no report; no model known, no name.
    report->hide();
    hudtest::post(1365, hudtest::Rec(1365, 8).i32(4, 300).b);
    EXPECT_FALSE(report->isVisible());
    ships()->setLastDestroyShipInfo(-1, 1);
    hudtest::post(1365, hudtest::Rec(1365, 16).i32(4, 1).i32(8, 2).b);
    EXPECT_EQ(text(report->getLabel(1)), "1 x ");
}

TEST_F(ShipRecycleRepairTest, RepairRepliesCountShipsOffAndFinishedRowsLeaveOnePerSecond) {
    SShipRepairUI* page = openRepair();
    ASSERT_NE(page, nullptr);
    postDamaged({{100, 2}, {20, 3}, {3, 4}});
    frames(2);
    SScale9ButtonList* list = page->getRowList();
    EXPECT_EQ(shownIds(list), (std::vector<int64_t>{3, 20, 100}));
    SShipRecycleUIItem* row = shownRow(list, 20);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTag(), 20);
    EXPECT_EQ(text(row->getCountLabel()), "Ships: 3");
    EXPECT_EQ(row->getActionButton()->getLabel(), "Repair");
    ASSERT_TRUE(layouttouch::tapNode(row->getActionButton()));
    ASSERT_NE(SShipEnterNumberBox::getInstance(), nullptr);
    EXPECT_EQ(SShipEnterNumberBox::getInstance()->getMode(), SShipEnterNumberBox::kRepair);
    SShipEnterNumberBox::getInstance()->setVisible(false);

    // A failed repair, a short reply and one for a model without a row change no row.
    postRepaired(3, 20, 1);
    hudtest::post(1423, hudtest::Rec(1423, 12).i32(4, 0).b);
    postRepaired(0, 555, 1);
    EXPECT_EQ(row->getShipsNum(), 3);
    EXPECT_EQ(queuedWithId(1318).size(), 1u);  // the done reply for an unknown model still asks for the stock
    postRepaired(0, 20, 1);
    EXPECT_EQ(row->getShipsNum(), 2);
    frames(2);
    EXPECT_EQ(text(row->getCountLabel()), "Ships: 2");

    // Two rows finish within a second (5 repaired of 2 leaves 0): one leaves per tick.
    postRepaired(0, 20, 5);
    postRepaired(0, 3, 4);
    EXPECT_EQ(row->getShipsNum(), 0);
    EXPECT_EQ(row->getTag(), -1);
    stepFor(1.05f);
    EXPECT_EQ(list->count(), 2);
    stepFor(1.f);
    EXPECT_EQ(shownIds(list), std::vector<int64_t>{100});
    EXPECT_EQ(page->rowCount(), 1u);
}

TEST_F(ShipRecycleRepairTest, FinishedRowLeavesAfterThePageCameBackToTheStage) {
    SShipRepairUI* page = openRepair();
    ASSERT_NE(page, nullptr);
    postDamaged({{20, 3}, {100, 1}});
    frames(2);
    postRepaired(0, 20, 3);
    // Straight to the model viewer and back, before the tick.
    ASSERT_TRUE(layouttouch::tapNode(shownRow(page->getRowList(), 100)->getInfoButton()));
    frames(3);
    ASSERT_EQ(hud->getCurrentDialogID(), 82u);
    EXPECT_EQ(page->getParent(), nullptr);
    hud->changeBackDialog();
    frames(3);
    ASSERT_EQ(hud->getCurrentDialog(), page);
    EXPECT_EQ(page->getRowList()->count(), 2);
    stepFor(1.1f);
    EXPECT_EQ(shownIds(page->getRowList()), std::vector<int64_t>{100});
}

}  // namespace
