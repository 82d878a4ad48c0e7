// The technology cells and the detail panel on the project's layouts and
// sample tables: binding a cell, what the panel shows at level 0 and at the
// maximum, starting a research or buying what is short, cancelling and
// speeding up through the boxes, the unlock by many prerequisites, a
// running research elsewhere, odd table rows, checked formats and closing.
#include "Common/Controls/SButtonList.h"
#include "Common/Display/RichTextLabel.h"
#include "Platform/AudioPlayer.h"
#include "ShipRD/ScienceTestSupport.h"
#include "UI/Dialog/SPopupDialog.h"
#include "engine/Clock.h"
#include "support/BoxPlacement.h"

using sciencetest::ScienceTest;

namespace {

class SScienceItemTest : public ScienceTest {
protected:
    static int32_t i32(const std::vector<char>& rec, size_t at) { return fieldAt<int32_t>(rec, at); }
    static bool has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    // The common message box's answer buttons: OK left, Cancel right.
    void answerMsgBox(bool ok) {
        SCommonMsgBox* box = SCommonMsgBox::getSingleton();
        ASSERT_TRUE(box->isShown());
        ASSERT_TRUE(layouttouch::tapNode(ok ? box->getLeftButton() : box->getRightButton()));
        stepFor(1.f);
    }
};

}  // namespace

TEST_F(SScienceItemTest, ATapBindsTheCellAndTheLevelUpStartsTheResearch) {
    SScienceDialog* d = open(1);
    ASSERT_NE(d, nullptr);
    engine::AudioRecorder::get().clearCalls();
    ScienceInfo* info = tapCell(d, 1, 1);
    ASSERT_NE(info, nullptr);
    SScienceItem* c = cell(d, 1, 1);
    EXPECT_EQ(info->getScienceItemPtn(), c);
    EXPECT_EQ(c->getScienceInfoPtn(), info);
    EXPECT_TRUE(d->getPanelContainer()->isVisible());
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    boxplacement::expectPlaced(info->getRoot(), "ScienceInfo");

    // Level 0 of 5: the next level's texts, its costs in green, its time.
    EXPECT_EQ(text(info->getNameLabel()), "Construction Planning");
    EXPECT_EQ(text(info->getLevelLabel()), "1/5");
    EXPECT_EQ(text(info->getTitleLabel()), "Research to level 1");
    EXPECT_EQ(text(info->getHe3Label()), "300");
    EXPECT_EQ(text(info->getMetalLabel()), "500");
    EXPECT_EQ(info->getHe3Label()->getColor(), SScienceItem::s_rightColor);
    EXPECT_EQ(text(info->getTimeLabel()), "00:02:00");
    EXPECT_TRUE(info->getTimeLabel()->isVisible());
    EXPECT_TRUE(info->getLevelUpButton()->isVisible());
    EXPECT_FALSE(info->getCancelButton()->isVisible());
    EXPECT_TRUE(info->getLevelUpButton()->getEnabled());
    const std::string description = info->getDescription()->getString();
    EXPECT_EQ(description.find(CCLocalizedString("ScienceInfo_11")), std::string::npos);
    EXPECT_EQ(description.find("<font color='#06ECFF'>Next level:</font>"), 0u);
    EXPECT_TRUE(has(description, "Building time -5%"));
    EXPECT_TRUE(has(description, "+10"));

    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(tapPanel(info, "10"));
    const auto sent = queuedWithId(1209);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(i32(sent[0], 4), 106);
    EXPECT_EQ(i32(sent[0], 8), 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{"ETechUpgradeStart"});  // the button itself is silent
}

TEST_F(SScienceItemTest, TooLittleHe3OpensTheBuyBoxWithTheShortCostOnly) {
    setResources(100, 100, 100000);
    hub->getPlayerResourceInfo()->credits = 1000;
    SScienceDialog* d = open(1);
    ScienceInfo* info = tapCell(d, 1, 1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getHe3Label()->getColor(), SScienceItem::s_wrongColor);
    EXPECT_EQ(info->getMetalLabel()->getColor(), SScienceItem::s_rightColor);
    ASSERT_TRUE(tapPanel(info, "10"));
    EXPECT_TRUE(queuedWithId(1209).empty());
    SBuyResourceBox* box = SBuyResourceBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_GT(box->getPrice(), 0);
    EXPECT_EQ(box->getPrice(), SBuyResourceBox::GetResourceCostCredit(0, 300, 0));
    EXPECT_NE(box->getPrice(), SBuyResourceBox::GetResourceCostCredit(500, 300, 0) + 1);
    EXPECT_EQ(box->getText(),
              ZurEvadi::stringWithFormat(CCLocalizedString("ScienceInfo_15"), box->getPrice()));
    stepFor(1.f);
    // Bought: the research starts.
    ASSERT_TRUE(layouttouch::tapReaches(box->getBuyButton()));
    stepFor(1.f);
    const auto sent = queuedWithId(1209);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(i32(sent[0], 4), 106);
}

TEST_F(SScienceItemTest, AtTheMaximumTheButtonIsOffAndSaysSo) {
    setTechs({{106, 5}});
    SScienceDialog* d = open(1);
    ScienceInfo* info = tapCell(d, 1, 1);
    ASSERT_NE(info, nullptr);
    SScienceItem* c = cell(d, 1, 1);
    EXPECT_EQ(text(dynamic_cast<engine::LabelTTF*>(c->FindControl("4"))), "5/5");
    EXPECT_TRUE(c->isItemEnabled());
    EXPECT_FALSE(c->FindControl("6")->isVisible());
    EXPECT_EQ(text(info->getLevelLabel()), "5/5");
    EXPECT_EQ(text(info->getTitleLabel()), "Construction Planning is at its highest level");
    EXPECT_EQ(info->getHe3Label()->getColor(), SScienceItem::s_rightColor);
    EXPECT_FALSE(info->getTimeLabel()->isVisible());
    EXPECT_FALSE(info->getTimeIcon()->isVisible());
    EXPECT_FALSE(info->getLevelUpButton()->getEnabled());
    const std::string description = info->getDescription()->getString();
    EXPECT_EQ(
        description.find("<font color='#06ECFF'>Current level:</font><br/>Building time -25%<br/><br/>"), 0u);
    EXPECT_FALSE(has(description, CCLocalizedString("ScienceInfo_10")));
    EXPECT_FALSE(has(description, CCLocalizedString("ScienceInfo_22")));
    ASSERT_TRUE(tapPanel(info, "10"));
    EXPECT_TRUE(queuedWithId(1209).empty());
    EXPECT_EQ(Alert::getInstance()->getText(), "Construction Planning is at its highest level");
}

TEST_F(SScienceItemTest, SixPrerequisitesAllCountAndUnlockTheConnector) {
    // Technology 110 needs 101 to 106 at level 1 each.
    setTechs({{101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 1}});
    SScienceDialog* d = open(1);
    SScienceItem* c = cell(d, 1, 9);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getID(), 110);
    EXPECT_FALSE(c->isUnlocked());
    EXPECT_FALSE(c->isItemEnabled());
    EXPECT_EQ(c->getPrerequisiteFlags(), (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_FALSE(line(d, 1, 9)->isVisible());
    ScienceInfo* info = tapCell(d, 1, 9);
    EXPECT_EQ(info->getCondition1(), "Construction Planning Lv.1");
    EXPECT_FALSE(info->getLevelUpButton()->getEnabled());
    ASSERT_TRUE(tapPanel(info, "10"));
    EXPECT_EQ(Alert::getInstance()->getText(), CCLocalizedString("ScienceInfo_18"));
    EXPECT_TRUE(has(c->getDescription(), "<font color='#FF0000'>Construction Planning Lv.1</font><br/>"));
    EXPECT_TRUE(has(c->getDescription(), "<font color='#00FF00'>Second Slipway Lv.1</font><br/>"));

    setTechs({{101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 1}, {106, 1}});
    d->setItemsDataDirty();
    stepFor(0.1f);
    EXPECT_EQ(c->getPrerequisiteFlags(), std::vector<bool>(6, true));
    EXPECT_FALSE(c->isUnlocked());  // its own building need: a technology centre of level 3
    setBuildings({{9, 3}});
    d->setItemsDataDirty();
    stepFor(0.1f);
    EXPECT_TRUE(c->isUnlocked());
    EXPECT_TRUE(c->isItemEnabled());
    EXPECT_EQ(c->getPrerequisiteFlags(), std::vector<bool>(6, true));
    EXPECT_TRUE(line(d, 1, 9)->isVisible());
    EXPECT_TRUE(info->getCondition1().empty());
    EXPECT_TRUE(info->getLevelUpButton()->getEnabled());
}

TEST_F(SScienceItemTest, OddRowsSkipWhatIsMalformedAndTestOnlyMemoLines) {
    setTechs({{201, 1}});
    SScienceDialog* d = open(8);
    // 202 names its prerequisite without a level: skipped, so unlocked; its
    // building need "9" is reported and skipped, "9:1" still counts.
    SScienceItem* flagship = cell(d, 8, 2);
    ASSERT_NE(flagship, nullptr);
    EXPECT_TRUE(flagship->isUnlocked());
    EXPECT_TRUE(engine::Log::contains("checkScienceBuildLevel strValue.size() < 2"));
    EXPECT_TRUE(flagship->FindControl("6")->isVisible());  // researchable now: the hint bobs
    // 203 has three pairs for two memo lines: the third (201 at 3) is not tested.
    SScienceItem* wing = cell(d, 8, 3);
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->getPrerequisiteFlags(), (std::vector<bool>{true, false}));
    setTechs({{201, 1}, {202, 1}});
    d->setItemsDataDirty();
    stepFor(0.1f);
    EXPECT_TRUE(wing->isUnlocked());
    // Level 2 of 201 needs a technology centre of level 5: the requirement in red.
    setTechs({{201, 2}, {202, 1}});
    ScienceInfo* info = tapCell(d, 8, 1);
    EXPECT_FALSE(info->getLevelUpButton()->getEnabled());
    EXPECT_EQ(info->getCondition2(), "Technology Centre Lv.6");
    EXPECT_TRUE(
        has(info->getDescription()->getString(), "<font color='#FF0000'>Technology Centre Lv.6</font><br/>"));
}

TEST_F(SScienceItemTest, AnotherResearchGreysTheOtherCells) {
    setTechs({{106, 5}});
    startResearch(103, 600);
    SScienceDialog* d = open(1);
    SScienceItem* running = cell(d, 1, 2);
    SScienceItem* next = cell(d, 1, 3);
    EXPECT_TRUE(running->isItemEnabled());
    EXPECT_TRUE(running->FindControl("5")->isVisible());
    EXPECT_TRUE(cell(d, 1, 1)->isItemEnabled());  // at its maximum
    EXPECT_FALSE(next->isItemEnabled());
    for (int tag = 1; tag <= 9; ++tag) EXPECT_FALSE(cell(d, 1, tag)->FindControl("6")->isVisible()) << tag;
    // The running one counts down and stops at zero.
    stepFor(10.f);
    EXPECT_EQ(text(dynamic_cast<engine::LabelTTF*>(running->FindControl("5/4"))), "00:09:49");
    engine::Clock::advance(595.0);  // the clock jumps; the next frames count on from there
    stepFor(1.f);
    EXPECT_EQ(text(dynamic_cast<engine::LabelTTF*>(running->FindControl("5/4"))), "00:00:00");
    EXPECT_FALSE(running->isScheduled(ENGINE_TIMER(SScienceItem::updateCountDown)));
    // Unlocked, affordable, but blocked by the other research.
    setTechs({{106, 5}, {103, 1}});
    d->setItemsDataDirty();
    ScienceInfo* info = tapCell(d, 1, 3);
    EXPECT_FALSE(info->getLevelUpButton()->getEnabled());
    ASSERT_TRUE(tapPanel(info, "10"));
    EXPECT_EQ(Alert::getInstance()->getText(), CCLocalizedString("ScienceInfo_23"));
    EXPECT_TRUE(queuedWithId(1209).empty());
}

TEST_F(SScienceItemTest, ResearchTimeTakesTheSpeedUpValue) {
    hub->GetTechInfoCtrl()->setIncTechPercent(2500);
    SScienceDialog* d = open(8);
    ScienceInfo* info = tapCell(d, 8, 1);  // level 1 of 201 takes 1000 s
    EXPECT_EQ(text(info->getTimeLabel()), ZurEvadi::GetTimeFormatP(800));
}

TEST_F(SScienceItemTest, CancelAsksFirstAndSpeedUpPricesTheSecondsLeft) {
    startResearch(106, 1800);
    SScienceDialog* d = open(1);
    ScienceInfo* info = tapCell(d, 1, 1);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->getLevelUpButton()->isVisible());
    EXPECT_TRUE(info->getCancelButton()->isVisible());
    EXPECT_TRUE(info->getSpeedUpButton()->isVisible());
    EXPECT_EQ(info->getTimeLabel()->getColor(), (engine::Color3B{255, 255, 0}));

    ASSERT_TRUE(tapPanel(info, "11"));
    stepFor(0.5f);
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getText(), CCLocalizedString("TechnologyText3"));
    answerMsgBox(false);
    EXPECT_TRUE(queuedWithId(1217).empty());
    ASSERT_TRUE(tapPanel(info, "11"));
    stepFor(0.5f);
    answerMsgBox(true);
    const auto cancel = queuedWithId(1217);
    ASSERT_EQ(cancel.size(), 1u);
    EXPECT_EQ(i32(cancel[0], 4), 106);

    hub->getPlayerResourceInfo()->credits = 1000;
    stepFor(0.5f);
    const int rest = cell(d, 1, 1)->getRestTime();
    EXPECT_GT(rest, 1700);
    ASSERT_TRUE(tapPanel(info, "12"));
    SUseMoneyBox* box = SUseMoneyBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCost(), ScienceInfo::GetSpeedBuildUseMoney(rest));
    EXPECT_EQ(text(box->getTextLabel()), SUseMoneyBox::speedUpText("Construction Planning"));
    stepFor(1.f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getConfirmButton()));
    stepFor(1.f);
    const auto speed = queuedWithId(1228);
    ASSERT_EQ(speed.size(), 1u);
    EXPECT_EQ(i32(speed[0], 4), 106);
    EXPECT_EQ(i32(speed[0], 8), 4);
    EXPECT_EQ(i32(speed[0], 12), 0);
}

TEST_F(SScienceItemTest, ClosingTwiceUnbindsOnceAndLeavesThePanelEmpty) {
    SScienceDialog* d = open(1);
    ScienceInfo* info = tapCell(d, 1, 1);
    ASSERT_NE(info, nullptr);
    SScienceItem* c = cell(d, 1, 1);
    ASSERT_NE(info->getRoot()->getCloseButton(), nullptr);
    ASSERT_TRUE(layouttouch::tapNode(info->getRoot()->getCloseButton()));
    ASSERT_TRUE(layouttouch::tapNode(info->getRoot()->getCloseButton()));  // a double tap while it slides out
    stepFor(1.f);
    EXPECT_EQ(info->getScienceItemPtn(), nullptr);
    EXPECT_EQ(c->getScienceInfoPtn(), nullptr);
    EXPECT_FALSE(d->getPanelContainer()->isVisible());
    // A late end of a close with no cell bound does nothing more.
    info->DestroySelf(nullptr, nullptr);
    EXPECT_FALSE(info->isVisible());
    // A cell refreshed now writes into no panel.
    c->setDataDirty(true);
    stepFor(0.1f);
    // Bound again, then another cell: the first lets go.
    tapCell(d, 1, 1);
    EXPECT_EQ(c->getScienceInfoPtn(), info);
    tapCell(d, 1, 2);
    EXPECT_EQ(c->getScienceInfoPtn(), nullptr);
    EXPECT_EQ(info->getScienceItemPtn(), cell(d, 1, 2));
}

TEST_F(SScienceItemTest, AFormatThatDoesNotFitShowsItsKey) {
    std::string strings = packfixture::readFile(sciencetest::assets() + "/xml_en/Localized_en");
    strings = "\"ScienceInfo_16\" = \"Level %s of %s\";\n\"ScienceInfo_13\" = \"%n\";\n" + strings;
    useStrings(strings);
    setTechs({{201, 2}});
    SScienceDialog* d = open(8);
    ScienceInfo* info = tapCell(d, 8, 1);
    EXPECT_EQ(text(info->getTitleLabel()), "ScienceInfo_16");
    EXPECT_EQ(info->getCondition2(), "ScienceInfo_13");
}

// The panel of every cell of the four pages, as a tap shows it: the level,
// the costs with their icons, the time and the name stand apart, and the
// description above the buttons fits its box, or scrolls where a long list of
// prerequisites does not.
TEST_F(SScienceItemTest, EveryCellsPanelKeepsItsRowsApartAndItsDescriptionInItsBox) {
    SScienceDialog* d = open(1);
    ASSERT_NE(d, nullptr);
    auto overlap = [](const engine::Rect2& a, const engine::Rect2& b) {
        const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
        const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
        return w > 1.f && h > 1.f;
    };
    int checked = 0, fitting = 0;
    for (int page : {1, 2, 7, 8}) {
        d->setContent(page);
        stepFor(0.2f);
        SScale9ButtonList* list = d->getContentList(d->getPage(page));
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i) {
            const int tag = list->GetButtonAtIndex(i)->getTag();
            if (tag == 0) continue;  // the connector node
            SCOPED_TRACE("page " + std::to_string(page) + " cell " + std::to_string(tag));
            ScienceInfo* info = tapCell(d, page, tag);
            ASSERT_NE(info, nullptr);
            engine::Node* content = info->getContentNode();
            std::vector<std::pair<const char*, engine::Node*>> rows = {
                {"name", info->getNameLabel()},          {"level", info->getLevelLabel()},
                {"He3 icon", content->getChildByTag(20)}, {"He3", info->getHe3Label()},
                {"metal icon", content->getChildByTag(21)}, {"metal", info->getMetalLabel()},
                {"time icon", info->getTimeIcon()},      {"time", info->getTimeLabel()},
                {"description", info->getDescription()}, {"research", info->getLevelUpButton()},
            };
            for (size_t a = 0; a < rows.size(); ++a) {
                ASSERT_NE(rows[a].second, nullptr) << rows[a].first;
                for (size_t b = a + 1; b < rows.size(); ++b) {
                    if (!rows[a].second->isVisible() || !rows[b].second->isVisible()) continue;
                    EXPECT_FALSE(overlap(layouttouch::worldRect(rows[a].second), layouttouch::worldRect(rows[b].second)))
                        << rows[a].first << " over " << rows[b].first;
                }
            }
            // A description taller than its box scrolls under the finger.
            RichTextLabel* description = info->getDescription();
            if (description->getTextHeight() > description->getContentSize().height) {
                ASSERT_NE(description->getScrollView(), nullptr);
                EXPECT_TRUE(description->getScrollView()->isScrollEnabled()) << description->getString();
            } else {
                ++fitting;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    // Most need no scrolling: one next level, its experience and a building.
    EXPECT_GT(fitting * 2, checked);
}
