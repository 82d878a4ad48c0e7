// The technology dialog on the project's layouts: opening on a tab through
// the HUD (one cached dialog), the money read-out, the tab of a technology,
// the research countdown on its tab, the update markers, the connectors and
// arrows of the pages, and the research price.
#include "ShipRD/ScienceTestSupport.h"
#include "UI/TaskUI/MissionTaskGuideHelper.h"
#include "engine/Clock.h"
#include "support/BoxPlacement.h"

using sciencetest::ScienceTest;

namespace {

class SScienceDialogTest : public ScienceTest {};

}  // namespace

TEST_F(SScienceDialogTest, OpensOnTheAskedTabAndIsTheSameDialogEachTime) {
    SScienceDialog* d = open(2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(hud->getCurrentDialogID(), 3u);
    EXPECT_EQ(d->getTab(), 2);
    EXPECT_EQ(d->getTabList()->getSelectedID(), 2);
    EXPECT_TRUE(d->getPage(2)->isVisible());
    EXPECT_FALSE(d->getPage(1)->isVisible());
    EXPECT_FALSE(d->getPage(7)->isVisible());
    EXPECT_EQ(text(d->getMoneyLabel()), ZurEvadi::GetCountString(123456, true));
    EXPECT_FALSE(d->getPanelContainer()->isVisible());
    // The page's cells were built and drawn: the first is filled.
    ASSERT_NE(cell(d, 2, 1), nullptr);
    EXPECT_EQ(cell(d, 2, 1)->getID(), 89);
    EXPECT_EQ(text(dynamic_cast<engine::LabelTTF*>(cell(d, 2, 1)->FindControl("4"))), "0/5");

    // A tap on a tab switches the page.
    ASSERT_TRUE(layouttouch::tapNode(d->getTabButton(7)));
    stepFor(0.2f);
    EXPECT_EQ(d->getTab(), 7);
    EXPECT_TRUE(d->getPage(7)->isVisible());
    EXPECT_FALSE(d->getPage(2)->isVisible());
    EXPECT_EQ(d->getTabButton(2)->getToggleIndex(), 0);
    d->setContent(2);
    stepFor(0.2f);

    // With the panel open, every button of both stands inside the window.
    tapCell(d, 2, 1);
    boxplacement::expectPlaced(d, "SScienceDialog");

    hud->hideDialog();
    stepFor(1.f);
    SScienceDialog* again = open(1);
    EXPECT_EQ(again, d);
    EXPECT_EQ(again->getTab(), 1);
    EXPECT_EQ(again->getTabList()->getSelectedID(), 1);
    EXPECT_TRUE(again->getPage(1)->isVisible());
    EXPECT_FALSE(again->getPage(2)->isVisible());
}

TEST_F(SScienceDialogTest, TabOfEachTechnologyAndOfEachKind) {
    const std::pair<int, int> ids[] = {{100, 1}, {97, 1},  {64, 1},  {69, 1},  {0, 3},  {15, 3}, {16, 4},
                                       {47, 5},  {48, 6},  {88, 7},  {70, 7},  {89, 2}, {96, 2}, {101, 1},
                                       {110, 1}, {200, 1}, {201, 8}, {205, 8}, {-1, 1}};
    for (const auto& c : ids) EXPECT_EQ(SScienceDialog::getTagByScienceID(c.first), c.second) << c.first;
    const std::pair<int, int> kinds[] = {{0, 7},  {1, 2},  {2, 1},  {12, 3}, {13, 4},
                                         {14, 5}, {15, 6}, {16, 8}, {3, 0}};
    for (const auto& c : kinds) EXPECT_EQ(SScienceDialog::getTagByScienceKind(c.first), c.second) << c.first;
}

TEST_F(SScienceDialogTest, ResearchCountsDownOnItsTabAndStopsAtZero) {
    // Stamped now; the dialog opens half a second later and ticks each second.
    const double stamped = engine::Clock::nowSeconds();
    startResearch(102, 300);
    stepFor(0.5f);
    SScienceDialog* d = open(2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getResearchTag(), 1);
    ASSERT_NE(marker(d, 1, 2), nullptr);
    EXPECT_TRUE(marker(d, 1, 2)->isVisible());
    EXPECT_FALSE(marker(d, 2, 2)->isVisible());
    stepFor(static_cast<float>(100.5 - (engine::Clock::nowSeconds() - stamped)));
    EXPECT_EQ(markerText(d, 1), "00:03:19");
    EXPECT_TRUE(d->isScheduled(ENGINE_TIMER(SScienceDialog::updateCountDown)));
    engine::Clock::advance(198.0);
    stepFor(2.f);
    EXPECT_EQ(markerText(d, 1), "00:00:00");
    EXPECT_FALSE(d->isScheduled(ENGINE_TIMER(SScienceDialog::updateCountDown)));
    // Never below zero.
    stepFor(5.f);
    d->setToggleBtnArrowByTag(1, -40);
    EXPECT_EQ(markerText(d, 1), "00:00:00");
}

TEST_F(SScienceDialogTest, UpdateMarkersShowWhereSomethingCanBeResearchedNow) {
    SScienceDialog* d = open(1);
    ASSERT_NE(d, nullptr);
    // Nothing researched: the first building technology needs nothing.
    EXPECT_TRUE(d->checkSciencePageCanUpdateByTag(1));
    EXPECT_TRUE(marker(d, 1, 3)->isVisible());
    EXPECT_TRUE(marker(d, 2, 3)->isVisible());
    // The tip sprite plays its animation.
    stepFor(0.2f);
    EXPECT_TRUE(marker(d, 1, 3)->getChildByTag(1)->numberOfRunningActions() > 0);

    // Too poor for any first level.
    setResources(100, 0, 0);
    d->setItemsDataDirty();
    EXPECT_FALSE(marker(d, 1, 3)->isVisible());
    EXPECT_FALSE(d->checkSciencePageCanUpdateByTag(8));

    // The first technology at its maximum, the second affordable and its prerequisite met.
    setResources(100, 1000, 1000);
    setTechs({{106, 5}});
    EXPECT_TRUE(d->checkSciencePageCanUpdateByTag(1));
    // Their levels need a technology centre that is built.
    setBuildings({{9, -1}});
    setTechs({{106, 5}, {103, 1}});
    EXPECT_FALSE(d->checkSciencePageCanUpdateByTag(1));
    setBuildings({{9, 2}});

    // A research running anywhere: no marker at all.
    setResources(100, 100000, 100000);
    startResearch(89, 60);
    d->setItemsDataDirty();
    for (int tab : {1, 2, 7, 8}) EXPECT_FALSE(marker(d, tab, 3)->isVisible()) << tab;
}

TEST_F(SScienceDialogTest, ConnectorsLightWithTheirCellsAndArrowsWithBothLines) {
    SScienceDialog* d = open(7);
    ASSERT_NE(d, nullptr);
    // Nothing researched: only the first cell of the chain is unlocked.
    EXPECT_TRUE(cell(d, 7, 1)->isUnlocked());
    EXPECT_FALSE(line(d, 7, 2)->isVisible());
    EXPECT_FALSE(line(d, 7, 306)->isVisible());

    // Lines 6 and 7 lead to technologies 85 and 82: 85 needs 72, 82 needs 85.
    setTechs({{72, 1}});
    d->setItemsDataDirty();
    stepFor(0.1f);
    EXPECT_TRUE(line(d, 7, 6)->isVisible());
    EXPECT_FALSE(line(d, 7, 7)->isVisible());
    EXPECT_FALSE(line(d, 7, 306)->isVisible());
    setTechs({{72, 1}, {85, 1}});
    d->setItemsDataDirty();
    stepFor(0.1f);
    EXPECT_TRUE(line(d, 7, 7)->isVisible());
    EXPECT_TRUE(line(d, 7, 306)->isVisible());
    EXPECT_FALSE(line(d, 7, 308)->isVisible());
    // Line 6 dark again: the arrow goes out with it.
    d->setArrowActive(7, 6, false);
    EXPECT_FALSE(line(d, 7, 306)->isVisible());
    // Tags of missing pages or nodes change nothing.
    d->setArrowActive(3, 9, true);
    d->setArrowActive(7, 55, true);
    EXPECT_FALSE(line(d, 7, 306)->isVisible());
}

TEST_F(SScienceDialogTest, ResearchPriceByBandsOfTheSpeedTable) {
    const std::pair<int, int> cases[] = {{0, 10},
                                         {30, 10},
                                         {60, 10},
                                         {1800, 27},
                                         {3600, 45},
                                         {100000, 472},
                                         {604800, 10 + 35 + 414 + 518},
                                         {2000000, 10 + 35 + 414 + 518}};
    for (const auto& c : cases) EXPECT_EQ(ScienceInfo::GetSpeedBuildUseMoney(c.first), c.second) << c.first;
    // A table that prices nothing still asks one credit.
    installPack({{"xml/base/BuildingSpeed.xml",
                  "<BuildingSpeed><Row Type=\"1\"><Step Credit=\"0\" Time=\"60\"/><Step Time=\"3600\" "
                  "Variable=\"0\"/></Row></BuildingSpeed>"}});
    EXPECT_EQ(ScienceInfo::GetSpeedBuildUseMoney(30), 1);
    EXPECT_EQ(ScienceInfo::GetSpeedBuildUseMoney(5000), 1);
}

TEST_F(SScienceDialogTest, OpeningOnATechnologyPointsTheGuideArrowAtIt) {
    SScienceDialog* d = open(2);
    ASSERT_NE(d, nullptr);
    d->setContentByTechId(105);
    stepFor(0.5f);
    EXPECT_EQ(d->getTab(), 1);
    EXPECT_EQ(d->getGuideTechID(), 105);
    SScienceItem* c = cell(d, 1, 8);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getID(), 105);
    EXPECT_TRUE(c->isGuided());
    EXPECT_TRUE(c->FindControl("7")->isVisible());
    EXPECT_GT(c->FindControl("7/3")->numberOfRunningActions(), 0);
    EXPECT_FALSE(cell(d, 1, 1)->isGuided());
    // A tap on it takes the arrow away.
    tapCell(d, 1, 8);
    EXPECT_EQ(d->getGuideTechID(), -1);
    EXPECT_FALSE(c->FindControl("7")->isVisible());
}

TEST_F(SScienceDialogTest, AWeaponTechnologyOfATaskOpensTheWeaponPageNeverABlankOne) {
    // The layout holds pages 1, 2, 7 and 8: weapon tabs 3 to 6 show page 8.
    struct Case {
        int techId;
        int shown;
    };
    for (const Case& c : {Case{0, 8}, Case{5, 8}, Case{20, 8}, Case{40, 8}, Case{63, 8}, Case{203, 8}, Case{90, 2}}) {
        SCOPED_TRACE(c.techId);
        MissionTaskGuideHelper::getInstance()->gotoTask(1, -1, 35, -1, 0, c.techId);
        stepFor(0.5f);
        auto* d = dynamic_cast<SScienceDialog*>(hud->getCurrentDialog());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->getTab(), c.shown);
        EXPECT_EQ(d->getTabList()->getSelectedID(), c.shown);
        ASSERT_NE(d->getPage(c.shown), nullptr);
        EXPECT_TRUE(d->getPage(c.shown)->isVisible());
        ASSERT_NE(cell(d, c.shown, 1), nullptr);
        EXPECT_GT(cell(d, c.shown, 1)->getID(), 0);
        hud->hideDialog();
        stepFor(0.5f);
    }
    // The tabs a tag opens directly fall back the same way; the page's cells answer taps.
    SScienceDialog* d = open(4);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getTab(), 8);
    tapCell(d, 8, 1);
    EXPECT_TRUE(d->getPanelContainer()->isVisible());
}
