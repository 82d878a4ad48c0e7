// The reward cell: what each creator shows and in which order, the reveal's
// timing, and a commander's experience counted up across level-ups with the
// commander controller's record advanced.
#include <gtest/gtest.h>

#include <string>

#include "BattleNodeTestSupport.h"
#include "Common/Display/SIconItem.h"
#include "Common/Display/SProgressBar.h"
#include "DataCtrl/CCommanderCtrl.h"
#include "DataCtrl/CommanderRecords.h"
#include "UI/SpacePort/BattleReportRewardItem.h"
#include "engine/ActionCall.h"
#include "engine/LabelTTF.h"
#include "engine/Stage.h"

namespace {

// Commander level maxima of type 1 ("Exp1"), levels 0 to 4.
const char* const kCommanderTable = R"(<?xml version="1.0" encoding="utf-8"?>
<Commander>
    <Section ID="0">
        <Entry ID="30" Type="1" Name="Nova" Image="Cmd30" ImageFileName="Cmd30" />
    </Section>
    <Section ID="1">
        <Entry Exp1="100" />
        <Entry Exp1="200" />
        <Entry Exp1="300" />
        <Entry Exp1="500" />
        <Entry Exp1="800" />
    </Section>
</Commander>
)";

// The fixture swaps in its own commander level table and offers helpers that bring a cell to the
// state the tests start from, plus readers for the cell's labels and bar.
class BattleReportRewardItemTest : public battletest::BattleNodeTest {
protected:
    void SetUp() override {
        BattleNodeTest::SetUp();
        // The override must be in the map before installPack, since the expected experience
        // numbers below come from this table and not from the one in the fixture pack.
        auto over = packfixture::filesBelow(std::string(VOSTREL_FIXTURES) + "/battle/pack");
        over["xml/base/Commander.xml"] = kCommanderTable;
        installPack(over);
    }
    // Loaded and filled, in the running scene.
    BattleReportRewardItem* shown(BattleReportRewardItem* cell) {
        // The layout has to be loaded before updateData can fill its views, and the cell has to be
        // in the running scene for the later time steps to move its actions. A null cell is
        // reported and handed back, so callers still assert on it.
        EXPECT_NE(cell, nullptr);
        if (cell == nullptr) return nullptr;
        scene->addChild(cell);
        EXPECT_TRUE(cell->initLayout());
        cell->updateData();
        return cell;
    }
    // The returned reference is the controller's own record, so a test can watch the cell advance
    // it. Calling again with the same id resets level, type and experience. Type 1 selects the
    // Exp1 column.
    MSG_RESP_COMMANDERINFO& commander(int64_t id, int level, int exp) {
        MSG_RESP_COMMANDERINFOEX& ex =
            hub->GetCommanderInfoCtrl()->GetCommanderAllDetailInfo()[std::to_string(id)];
        ex.info.commanderId = id;
        ex.info.level = static_cast<int8_t>(level);
        ex.info.cardType = 1;
        ex.info.exp = exp;
        return ex.info;
    }
    static std::string text(BattleReportRewardItem* cell, const char* path) {
        engine::LabelTTF* label = nullptr;
        cell->FindControl(&label, path);
        return label ? label->getString() : std::string("<none>");
    }
    static SProgressBar* bar(BattleReportRewardItem* cell) {
        SProgressBar* b = nullptr;
        cell->FindControl(&b, "4/4");
        return b;
    }
};

TEST_F(BattleReportRewardItemTest, EachCreatorShowsItsRewardInTheCellsOrder) {
    const int kResource = SIconItem::kTypeResource;
    // Mode 0 is a cell with nothing to show, 1 an amount and 2 an item; -1 marks an id, kind or
    // count that was not set. Zero is not treated alike: no He3 gives an empty cell, but zero
    // experience is still shown. A negative trophy count is kept as it is.
    struct Case {
        const char* what;
        BattleReportRewardItem* cell;
        int mode;
        int64_t id;
        int type, count;
    } cases[] = {
        {"no He3", BattleReportRewardItem::createWithHe3(0), 0, -1, -1, -1},
        {"He3", BattleReportRewardItem::createWithHe3(40), 1, 1, kResource, 40},
        {"metal", BattleReportRewardItem::createWithMetal(7), 1, 0, kResource, 7},
        {"gold", BattleReportRewardItem::createWithGold(9), 1, 2, kResource, 9},
        {"coins show no icon", BattleReportRewardItem::createWithCoin(5), 1, -1, -1, -1},
        {"item", BattleReportRewardItem::createWithProps(1001, 3), 2, 1001, SIconItem::kTypeProps, 3},
        {"no item", BattleReportRewardItem::createWithProps(-1, 3), 0, -1, -1, -1},
        {"no experience is still shown", BattleReportRewardItem::createWithExp(0), 1, 9, kResource, 0},
        {"trophies", BattleReportRewardItem::createWithTrophy(-4), 1, 8, kResource, -4},
        {"badges", BattleReportRewardItem::createWithBadge(2), 1, 5, kResource, 2},
        {"honour", BattleReportRewardItem::createWithHonor(3), 1, 6, kResource, 3},
        {"genes", BattleReportRewardItem::createWithGen(4), 1, 7, kResource, 4},
        {"SP", BattleReportRewardItem::createWithSP(5), 1, 10, kResource, 5},
        {"credits", BattleReportRewardItem::createWithCredit(6), 1, 3, kResource, 6},
        {"gems", BattleReportRewardItem::createWithGem(8), 1, 14, kResource, 8},
    };
    for (const Case& c : cases) {
        BattleReportRewardItem* cell = shown(c.cell);
        ASSERT_NE(cell, nullptr) << c.what;
        EXPECT_EQ(cell->getContentSize().width, 124.f) << c.what;
        EXPECT_EQ(cell->getShowMode(), c.mode) << c.what;
        EXPECT_EQ(cell->getRewardId(), c.id) << c.what;
        EXPECT_EQ(cell->getRewardKind(), c.type) << c.what;
        EXPECT_EQ(cell->getRewardCount(), c.count) << c.what;
        SIconItem* icon = nullptr;
        // Coins also have mode 1 but carry no icon kind, so the icon and its plus sign are checked
        // only for rows of the resource kind.
        if (c.type == kResource) {
            ASSERT_NE(cell->FindControl(&icon, "1/1"), nullptr) << c.what;
            EXPECT_EQ(icon->getNumberPreffix(), "+") << c.what;
        }
        // Nothing is on screen before the reveal; with nothing to show there is none.
        for (const char* view : {"1", "2", "4"}) EXPECT_FALSE(cell->FindControl(view)->isVisible()) << c.what;
        // The return value tells whether a reveal was started, so a caller waiting for the
        // callback can tell that none will come from an empty cell. A null callback is accepted.
        EXPECT_EQ(cell->startShowAnimation(nullptr), c.mode != 0) << c.what;
    }

    // He3 and gold together show the gold; an item wins over both amounts
    // only when no gold, He3 or metal is given.
    BattleReportRewardItem* both = shown(BattleReportRewardItem::create());
    // The 30 is He3 and the 12 is gold, while -1 means no item. The same cell is then filled
    // again, so the second call must also replace the mode and id left by the first.
    both->initWithValue(30, 0, 12, 0, -1, 0);
    EXPECT_EQ(both->getShowMode(), 1);
    EXPECT_EQ(both->getRewardId(), 2);
    EXPECT_EQ(both->getRewardCount(), 12);
    both->initWithValue(0, 0, 0, 0, 1002, 1);
    EXPECT_EQ(both->getShowMode(), 2);
    EXPECT_EQ(both->getRewardId(), 1002);
}

TEST_F(BattleReportRewardItemTest, TheRevealShowsTheViewIntoTheFlashAndCallsBackAfterIt) {
    BattleReportRewardItem* cell = shown(BattleReportRewardItem::createWithProps(1001, 2));
    int calls = 0;
    // The lambda holds a reference to the local counter, so the reveal has to run out within this
    // test; the steps below take it past the callback.
    ASSERT_TRUE(cell->startShowAnimation(engine::ActionCall::create([&calls]() { ++calls; })));
    engine::Node* item = cell->FindControl("2");
    engine::Node* flash = cell->FindControl("3");
    EXPECT_TRUE(flash->isVisible());
    // The checks are placed on either side of each change: the view appears between 0.15 and 0.25
    // s, the flash ends by 0.35 s, and the callback comes between 0.35 and 0.41 s.
    stepFor(0.15f);
    EXPECT_FALSE(item->isVisible());
    stepFor(0.1f);  // 0.25 s
    EXPECT_TRUE(item->isVisible());
    EXPECT_TRUE(flash->isVisible());
    stepFor(0.1f);  // 0.35 s: the flash has ended, the callback waits
    EXPECT_FALSE(flash->isVisible());
    EXPECT_EQ(calls, 0);
    stepFor(0.06f);  // 0.41 s
    EXPECT_EQ(calls, 1);
    // Only the item's view is revealed; the one for amounts stays hidden throughout.
    EXPECT_FALSE(cell->FindControl("1")->isVisible());

    // Marked revealed, the next refresh shows the view at once; the info
    // button stays hidden once asked.
    BattleReportRewardItem* other = shown(BattleReportRewardItem::createWithProps(1002, 1));
    // The shown helper has already refreshed this cell once, so both settings reach the views only
    // through the updateData call below.
    other->setInfoButtonVisible(false);
    other->showAward();
    EXPECT_TRUE(other->isAwardShown());
    other->updateData();
    EXPECT_TRUE(other->FindControl("2")->isVisible());
    SIconItem* icon = nullptr;
    ASSERT_NE(other->FindControl(&icon, "2/1"), nullptr);
    EXPECT_TRUE(icon->isForceHideInfoBtn());
}

TEST_F(BattleReportRewardItemTest, ACommanderCountsItsGainAcrossTheLevelsItCompleted) {
    struct Case {
        const char* what;
        // Here level and exp are the record as stored after the fight, counted from 0, while the
        // label shows one more: stored level 3 reads "Lv.4".
        int level, exp, gain;
        std::string levelShown, levelAfter;
        // The first count runs from one value to the next, and the second pair is -1 when no level
        // was crossed. In the first case 40 of the 100 gained lie in level 3, so 60 belong to
        // level 2, which ends at 300: the count starts at 240.
        int from, to, from2, to2;
        // These are the record after the fill. In the third case 600 exceeds level 3's 500,
        // leaving 100 at level 4, whose maximum is 800. Of the 150 gained, 50 fall in level 3,
        // hence 450 to 500. In the last case there is no level below to hold the other 30, so the
        // count starts at 0.
        int storedLevel, storedExp, barMax;
    } cases[] = {
        // The gain crossed into level 3 during the fight: 240 -> 300, then 0 -> 40.
        {"into the stored level", 3, 40, 100, "Lv.3", "Lv.4", 240, 300, 0, 40, 3, 40, 500},
        {"within the level", 3, 40, 30, "Lv.4", "Lv.4", 10, 40, -1, -1, 3, 40, 500},
        // The record is still at level 3 with 600: it becomes level 4 with 100.
        {"record not advanced yet", 3, 600, 150, "Lv.4", "Lv.5", 450, 500, 0, 100, 4, 100, 800},
        {"first level", 0, 20, 50, "Lv.1", "Lv.1", 0, 20, -1, -1, 0, 20, 100},
    };
    for (const Case& c : cases) {
        // The cases share one commander id, so the record is set afresh each time and the advance
        // made in the third case does not carry over into the fourth.
        MSG_RESP_COMMANDERINFO& record = commander(30, c.level, c.exp);
        BattleReportRewardItem* cell =
            shown(BattleReportRewardItem::createWithCommanderExp({30, c.gain}, 0.f));
        ASSERT_NE(cell, nullptr) << c.what;
        // A commander cell counts as revealed from the start, so its view is visible after the
        // first refresh without startShowAnimation.
        EXPECT_TRUE(cell->isAwardShown()) << c.what;
        EXPECT_TRUE(cell->FindControl("4")->isVisible()) << c.what;
        EXPECT_EQ(cell->getRewardKind(), SIconItem::kTypeCommander) << c.what;
        EXPECT_EQ(text(cell, "4/2"), c.levelShown) << c.what;
        // The label already shows the starting value while the count is still waiting to begin.
        EXPECT_EQ(text(cell, "4/5"), std::to_string(c.from)) << c.what;
        EXPECT_EQ(cell->getCountFrom(), c.from) << c.what;
        EXPECT_EQ(cell->getCountTo(), c.to) << c.what;
        EXPECT_EQ(cell->getCountFrom2(), c.from2) << c.what;
        EXPECT_EQ(cell->getCountTo2(), c.to2) << c.what;
        EXPECT_EQ(record.level, c.storedLevel) << c.what;
        EXPECT_EQ(record.exp, c.storedExp) << c.what;
        // A second refresh fills nothing again.
        cell->updateData();
        EXPECT_EQ(record.level, c.storedLevel) << c.what;
        EXPECT_EQ(cell->getCountFrom(), c.from) << c.what;
        // The count starts 1 s after the fill and runs 2 s per segment.
        stepFor(5.5f);
        // One second of waiting and two counts of 2 s make 5 s, so even the cases that cross a
        // level have finished after 5.5 s.
        EXPECT_EQ(text(cell, "4/2"), c.levelAfter) << c.what;
        EXPECT_EQ(text(cell, "4/5"), std::to_string(c.storedExp)) << c.what;
        ASSERT_NE(bar(cell), nullptr);
        EXPECT_EQ(bar(cell)->getMaxValue(), c.barMax) << c.what;
        EXPECT_EQ(bar(cell)->getValue(), c.storedExp) << c.what;
        EXPECT_FALSE(cell->FindControl("5")->isVisible()) << c.what;
        // The finished cell leaves the scene before the next case reuses its commander.
        cell->removeFromParentAndCleanup(true);
    }

    // A commander the controller does not know: the view is left alone.
    BattleReportRewardItem* unknown = shown(BattleReportRewardItem::createWithCommanderExp({99, 10}, 0.f));
    // The cell is marked done even though nothing was filled, and its start value stays at -1.
    EXPECT_TRUE(unknown->isCommanderDone());
    EXPECT_EQ(text(unknown, "4/5"), "");
    EXPECT_EQ(unknown->getCountFrom(), -1);

    // A level below the first has a maximum of 0.
    EXPECT_EQ(BattleReportRewardItem::getCommanderLevelMaxExp(-1, 1), 0);
    // The table has only the Exp1 column, yet type 2 still gets the 500 of level 3.
    EXPECT_EQ(BattleReportRewardItem::getCommanderLevelMaxExp(3, 2), 500);
    EXPECT_EQ(BattleReportRewardItem::getCommanderLevelMaxExp(9, 1), 0);  // no such row
}

// Uses the level-crossing case, 240 to 300 and then 0 to 40, to check when the effect appears.
TEST_F(BattleReportRewardItemTest, TheLevelUpEffectPlaysBetweenTheTwoCounts) {
    commander(30, 3, 40);
    // The 0.5 s passed here is added to the usual wait of 1 s, so the first count ends at 3.5 s;
    // the checks at 3.4 and 3.6 s stand on either side of that moment.
    BattleReportRewardItem* cell = shown(BattleReportRewardItem::createWithCommanderExp({30, 100}, 0.5f));
    engine::Node* effect = cell->FindControl("5");
    stepFor(3.4f);  // 1.5 s wait, 2 s count: not yet
    EXPECT_FALSE(effect->isVisible());
    EXPECT_EQ(text(cell, "4/2"), "Lv.3");
    stepFor(0.2f);
    EXPECT_TRUE(effect->isVisible());
    // The level label changes together with the effect's appearance, before the second count has
    // ended.
    EXPECT_EQ(text(cell, "4/2"), "Lv.4");
    stepFor(1.f);
    // By 4.6 s the effect has hidden itself again.
    EXPECT_FALSE(effect->isVisible());
}

}  // namespace
