// The commander chooser: who is listed, the timed first fill with its empty
// cells, the immediate loads of modify mode, the three orders, choosing in
// both modes and the fleet limit.
#include <cstring>

#include "Common/Controls/SScale9RadioButtonList.h"
#include "ForceUI/FleetScreensTestSupport.h"
#include "UI/ForceUI/ChooseCommanderItem.h"
#include "UI/ForceUI/CommanderMetaItem.h"
#include "UI/ForceUI/FleetChooseCommander.h"
#include "UI/ForceUI/FleetModifyPage.h"

namespace {

using fleetscreens::FleetScreensTest;

class FleetChooseCommanderTest : public FleetScreensTest {
protected:
    FleetChooseCommander* openChooser() {
        FleetMainUI* fleets = openFleets(FleetMainUI::kPageChooseCommander);
        return fleets ? fleets->getFleetChooseCommanderPage() : nullptr;
    }
    static std::vector<long long> ids(FleetChooseCommander* page) {
        return idsByIndex<ChooseCommanderItem>(page->getList(), &ChooseCommanderItem::getCommanderID);
    }
};

TEST_F(FleetChooseCommanderTest, WhoIsListedInCreateAndModifyMode) {
    FleetChooseCommander* page = openChooser();
    ASSERT_NE(page, nullptr);
    summary(1, 31, 2, 0, 5);          // ready, no fleet
    summary(2, -1, 1, 0, 5);          // no card
    summary(3, 32, 3, 0, 5, 1);       // hurt
    summary(4, 32, 3, 0, 5, 2);       // dead
    summary(5, 32, 3, 0, 5, 0, 701);  // leads fleet 701
    summary(6, 33, 2, 0, 5, 0, 702);  // leads fleet 702 with card 33
    summary(7, 33, 2, 1, 6);          // ready, card 33 like the leader of 702
    summary(8, 33, 2, 1, 6, 2);       // dead, card 33
    struct Case {
        long long id;
        bool create;   // no replaced commander
        bool modify6;  // commander 6 (card 33) is being replaced
        bool modify5;  // commander 5 (card 32) is being replaced
    };
    const Case cases[] = {{1, true, true, true},   {2, false, false, false}, {3, false, false, true},
                          {4, false, false, true}, {5, false, false, false}, {6, false, false, false},
                          {7, false, true, false}, {8, false, true, false}};
    for (const Case& c : cases) {
        page->setEnterModifyMode(false);
        page->loadCommanderList(-1);
        EXPECT_EQ(page->isAcceptCommander(*commanders()->GetBaseInfoById(c.id)), c.create) << c.id;
        page->setEnterModifyMode(true);
        page->loadCommanderList(6);
        EXPECT_EQ(page->isAcceptCommander(*commanders()->GetBaseInfoById(c.id)), c.modify6) << c.id;
        page->loadCommanderList(5);
        EXPECT_EQ(page->isAcceptCommander(*commanders()->GetBaseInfoById(c.id)), c.modify5) << c.id;
    }
}

TEST_F(FleetChooseCommanderTest, NoCommanderGivesOnlyEmptyCellsThatOpenTheRecruitDialog) {
    summary(1, 31, 2, 0, 5, 1);  // hurt: not listed
    FleetChooseCommander* page = openChooser();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getList(), nullptr);
    EXPECT_EQ(labelText(page->getCountLabel()), "Commanders: 0/6");
    // 880 x 420: four columns, two rows.
    EXPECT_EQ(page->getCommanderCount(), 0);
    EXPECT_EQ(page->getEmptyCount(), 8);
    stepFor(0.15f);
    EXPECT_EQ(page->getList()->count(), 0);
    stepFor(0.1f);
    const int first = page->getList()->count();
    EXPECT_GE(first, 1);
    frame();
    EXPECT_EQ(page->getList()->count(), first + 1);
    frames(12);
    EXPECT_FALSE(page->isFilling());
    EXPECT_EQ(ids(page), std::vector<long long>(8, -1));
    // The cards of the two rows stand apart: each card was taller than its
    // cell, and the lower row covered the names and levels of the upper one.
    const auto card = [page](int i) {
        auto* cell = dynamic_cast<ChooseCommanderItem*>(page->getList()->GetButtonAtIndex(i));
        return cell && cell->getCard() && !cell->getCard()->getChildren().empty()
                   ? layouttouch::worldRect(cell->getCard()->getChildren().front())
                   : engine::Rect2();
    };
    ASSERT_GT(card(0).size.height, 0.f);
    EXPECT_GE(card(0).getMinY(), card(4).getMaxY());
    EXPECT_EQ(STaskGuideUI::getInstance()->getGuideNode(FleetChooseCommander::kGuideFirstCell),
              static_cast<engine::Node*>(page->getList()->GetButtonAtIndex(0)));
    ASSERT_TRUE(layouttouch::tapNode(page->getList()->GetButtonAtIndex(3)));
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, 23);
    EXPECT_EQ(ForceUI_GetLastRequest().value, 0);
}

TEST_F(FleetChooseCommanderTest, AFullLastRowGetsOneMoreRowInCreateModeOnly) {
    for (int i = 1; i <= 8; ++i) summary(i, 31, 2, 0, i);
    FleetChooseCommander* page = openChooser();
    ASSERT_NE(page, nullptr);
    stepFor(0.2f);
    frames(25);
    EXPECT_EQ(page->getCommanderCount(), 8);
    EXPECT_EQ(page->getEmptyCount(), 4);
    EXPECT_EQ(page->getList()->count(), 12);
    // Highest level first.
    const std::vector<long long> created = ids(page);
    EXPECT_EQ(std::vector<long long>(created.begin(), created.begin() + 8),
              (std::vector<long long>{8, 7, 6, 5, 4, 3, 2, 1}));
    // Modify mode builds at once and fills rows only up to the ones in view.
    page->setEnterModifyMode(true);
    page->loadCommanderList(-1);
    EXPECT_EQ(page->getList()->count(), 8);
    EXPECT_EQ(page->getEmptyCount(), 0);
    EXPECT_EQ(labelText(page->getCountLabel()), "Commanders: 8/6");
}

TEST_F(FleetChooseCommanderTest, TheOrderButtonTurnsThroughThreeOrders) {
    summary(1, 31, 2, 0, 10);  // level 10, card level 0, type 2
    summary(2, 32, 3, 3, 5);   // level 5, card level 3, type 3
    summary(3, 33, 5, 1, 1);   // level 1, card level 1, type 5
    FleetChooseCommander* page = openChooser();
    ASSERT_NE(page, nullptr);
    stepFor(0.2f);
    frames(12);
    EXPECT_EQ(labelText(page->getTipLabel()), "Sorted by level");
    struct Step {
        std::vector<long long> first3;
        const char* tip;
    };
    const Step steps[] = {{{1, 2, 3}, "Sorted by level"},
                          {{2, 3, 1}, "Sorted by card level"},
                          {{3, 2, 1}, "Sorted by card type"},
                          {{1, 2, 3}, "Sorted by level"}};
    for (size_t i = 0; i < 4; ++i) {
        if (i > 0) {
            ASSERT_TRUE(layouttouch::tap(page->GetContent(), "6/1"));
        }
        const std::vector<long long> now = ids(page);
        ASSERT_GE(now.size(), 3u);
        EXPECT_EQ(std::vector<long long>(now.begin(), now.begin() + 3), steps[i].first3) << i;
        EXPECT_EQ(page->getSortOrder(), static_cast<int>(i % 3));
        EXPECT_EQ(labelText(page->getTipLabel()), steps[i].tip) << i;
        EXPECT_EQ(now.back(), -1);  // empty cells stay at the end
    }
}

TEST_F(FleetChooseCommanderTest, ChoosingInBothModesAndTheFleetLimit) {
    summary(1, 31, 2, 0, 5, 0, 501);  // leads fleet 501
    summary(2, 32, 3, 0, 7);
    summary(3, 33, 2, 0, 4, 2);  // dead, card 33
    ownFleet(501, 1, 10);
    // Create mode: a new fleet for the commander chosen.
    FleetChooseCommander* page = openChooser();
    ASSERT_NE(page, nullptr);
    stepFor(0.2f);
    frames(12);
    ASSERT_EQ(ids(page).front(), 2);
    ASSERT_TRUE(layouttouch::tapNode(page->getList()->GetButtonAtIndex(0)));
    frame();
    ASSERT_EQ(hud->getCurrentDialogID(), 25u);
    auto* edit = dynamic_cast<FleetModifyPage*>(hud->getCurrentDialog());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getCommanderID(), 2);
    EXPECT_EQ(edit->getFleetID(), -1);
    hud->changeBackDialog();
    frame();

    // At the fleet limit (2 at space-station level 0): only the toast.
    ownFleet(502, 9, 10);
    ASSERT_EQ(ships()->getShipteamCapacity(), 2);
    stepFor(0.2f);
    frames(12);
    ForceUI_ResetRequests();
    ASSERT_TRUE(layouttouch::tapNode(page->getList()->GetButtonAtIndex(0)));
    EXPECT_EQ(toast(), "No more fleets: upgrade the space station to lead more.");
    EXPECT_EQ(ForceUI_GetLastRequest().calls, 0);

    // Modify mode from the edit dialog of fleet 501: no limit, back with the new commander.
    ForceUI_ShowFleetModifyPage(1, 501, ApronPanel::kEditOwnFleet, true, 0);
    frame();
    edit = dynamic_cast<FleetModifyPage*>(hud->getCurrentDialog());
    ASSERT_NE(edit, nullptr);
    ForceUI_ShowChooseCommanderPage(true, 1, true, true);
    auto* fleets = dynamic_cast<FleetMainUI*>(hud->getCurrentDialog());
    ASSERT_NE(fleets, nullptr);
    page = fleets->getFleetChooseCommanderPage();
    EXPECT_TRUE(page->isEnterModifyMode());
    EXPECT_EQ(page->getReplacedCommander(), 1);
    // Built at once; the dead commander with card 33 is not listed (his card leads nothing).
    EXPECT_EQ(ids(page).front(), 2);
    EXPECT_EQ(page->getCommanderCount(), 1);
    ASSERT_TRUE(layouttouch::tapNode(page->getList()->GetButtonAtIndex(0)));
    frame();
    ASSERT_EQ(hud->getCurrentDialog(), edit);
    EXPECT_EQ(edit->getCommanderID(), 2);
    EXPECT_EQ(edit->getFleetID(), 501);

    // Hidden in modify mode (the other tab): back to create mode, order 0, no replaced commander.
    ForceUI_ShowChooseCommanderPage(true, 1, true, true);
    fleets = dynamic_cast<FleetMainUI*>(hud->getCurrentDialog());
    ASSERT_NE(fleets, nullptr);
    page = fleets->getFleetChooseCommanderPage();
    ASSERT_TRUE(page->isEnterModifyMode());
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "6/1"));
    EXPECT_EQ(page->getSortOrder(), 1);
    ASSERT_TRUE(layouttouch::tapNode(fleets->getTabList()->GetButtonAtIndex(1)));
    EXPECT_FALSE(page->isEnterModifyMode());
    EXPECT_EQ(page->getSortOrder(), 0);
    EXPECT_EQ(page->getReplacedCommander(), -1);
    EXPECT_EQ(page->getList()->count(), 0);
}

TEST_F(FleetChooseCommanderTest, ACardsNameAndLevelLieInItsCellWhereATapChoosesTheCommander) {
    // The name under the card and the level at its bottom right lie inside
    // the cell's touch rectangle, above its dead strip: a tap on them
    // chooses the commander.
    std::strcpy(summary(1, 31, 2, 0, 12).name, "Vega");
    FleetChooseCommander* page = openChooser();
    ASSERT_NE(page, nullptr);
    stepFor(0.2f);
    frames(12);
    ASSERT_FALSE(ids(page).empty());
    ASSERT_EQ(ids(page).front(), 1);
    auto* cell = dynamic_cast<ChooseCommanderItem*>(page->getList()->GetButtonAtIndex(0));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getCard(), nullptr);
    const engine::Rect2 box = layouttouch::touchRect(cell);
    for (const char* path : {"6", "2/9"}) {
        SCOPED_TRACE(path);
        auto* label = dynamic_cast<engine::LabelTTF*>(cell->getCard()->FindControl(path));
        ASSERT_NE(label, nullptr);
        ASSERT_TRUE(label->isVisible());
        EXPECT_EQ(label->getString(), std::string(path[0] == '6' ? "Vega" : "Lv.13"));
        const engine::Rect2 text = layouttouch::worldRect(label);
        EXPECT_GE(text.getMinY(), box.getMinY() - 0.5f);
        EXPECT_LE(text.getMaxY(), box.getMaxY() + 0.5f);
        EXPECT_GE(text.getMinX(), box.getMinX() - 0.5f);
        EXPECT_LE(text.getMaxX(), box.getMaxX() + 0.5f);
    }
    auto* name = cell->getCard()->FindControl("6");
    ASSERT_TRUE(layouttouch::tapAt(layouttouch::worldCentre(name), "the name"));
    frame();
    ASSERT_EQ(hud->getCurrentDialogID(), 25u);
    auto* edit = dynamic_cast<FleetModifyPage*>(hud->getCurrentDialog());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->getCommanderID(), 1);
}

}  // namespace
