// The ship choice list on its own layout, driven by the grid panel's calls
// and the player's taps: rows from the home stock in key order, the count
// held to the commander's ships per apron and to the row, typed counts, the
// brief view's one-shot, and the join button.
#include <climits>

#include "Common/Controls/CMButton.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Controls/SScale9ButtonList.h"
#include "ForceUI/FleetGridTestSupport.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"

namespace {

using fleettest::FleetGridTest;
using fleettest::kCapacity;
using fleettest::kCommander;
using fleettest::kLancer;
using fleettest::kLancer2;
using fleettest::kLancer3;

class ShipChooseListTest : public FleetGridTest {
protected:
    void SetUp() override {
        FleetGridTest::SetUp();
        build(ApronPanel::kEditOwnFleet);
        chooser->setJoinCallback(recorder, ENGINE_CALLND(fleettest::Recorder::onPick));
        chooser->setCommanderId(kCommander);
    }
    // The full view shown for an empty apron, as the panel opens it.
    void open(long long model, bool add, int count) {
        chooser->setViewType(ShipChooseList::kViewFull);
        chooser->setVisible(true);
        chooser->setDefaultSelectItem(model, add, count);
        frame();
    }
    std::vector<long long> rowModels() const {
        std::vector<long long> out;
        for (ShipChooseListItem* row : chooser->getRows()) out.push_back(row->getShipModalID());
        return out;
    }
    bool join() { return layouttouch::tapNode(chooser->getJoinButton()); }
};

TEST_F(ShipChooseListTest, RowsFollowTheStockInDecimalKeyOrder) {
    model(999, 1101, "Old");
    model(1000, 1101, "New");
    stock(999, 5);
    stock(1000, 7);
    stock(kLancer, 0);  // an entry without ships gets no row
    open(-1, false, -1);
    EXPECT_EQ(rowModels(), (std::vector<long long>{1000, 999}));
    EXPECT_EQ(chooser->getList()->count(), 2);
    ASSERT_TRUE(boxplacement::expectPlaced(chooser, "ship choice list"));
    // The first row is selected with the largest count it allows.
    EXPECT_EQ(chooser->getSelectedModel(), 1000);
    EXPECT_TRUE(chooser->getRows()[0]->isChecked());
    EXPECT_EQ(chooser->getSlider()->getMaxValue(), 7);
    EXPECT_EQ(chooser->getCountInput()->getString(), "7");
}

TEST_F(ShipChooseListTest, CountIsHeldToTheCommanderAndTheRow) {
    struct Case {
        int stocked;
        int preset;
        int max;
        int chosen;
    } cases[] = {
        {8, -1, 8, 8},        // the row is the limit
        {100, -1, kCapacity, kCapacity},
        {100, 45, kCapacity, kCapacity},
        {100, 12, kCapacity, 12},
        {12, 30, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stocked * 1000 + c.preset);
        stock(kLancer, c.stocked);
        open(kLancer, false, c.preset);
        EXPECT_EQ(chooser->getSlider()->getMinValue(), 0);
        EXPECT_EQ(chooser->getSlider()->getMaxValue(), c.max);
        EXPECT_EQ(chooser->getSlider()->getValue(), c.chosen);
        EXPECT_EQ(chooser->getChosenCount(), c.chosen);
        EXPECT_EQ(chooser->getCountInput()->getString(), std::to_string(c.chosen));
        chooser->setVisible(false);
    }
}

TEST_F(ShipChooseListTest, TypedCountIsReadSafelyAndHeldToTheRange) {
    stock(kLancer, 30);  // the range is 0-20
    struct Case {
        const char* typed;
        const char* shown;
        int handed;
    } cases[] = {
        {"45", "20", 20},
        {"7", "7", 7},
        {"ships", "ships", 0},              // not a number reads 0 (in range: the text stays)
        {"99999999999999999999", "20", 20},  // beyond the int range saturates
        {"-99999999999999999999", "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        recorder->picks.clear();
        open(kLancer, false, 5);
        type(c.typed);
        EXPECT_EQ(chooser->getCountInput()->getString(), c.shown);
        EXPECT_EQ(chooser->getSlider()->getValue(), c.handed);
        ASSERT_TRUE(join());
        ASSERT_EQ(recorder->picks.size(), 1u);
        EXPECT_EQ(recorder->picks[0].model, kLancer);
        EXPECT_EQ(recorder->picks[0].body, 1101);
        EXPECT_EQ(recorder->picks[0].count, c.handed);
        EXPECT_FALSE(chooser->isVisible()) << "join hides the list";
        EXPECT_EQ(chooser->getSelectedModel(), -1);
    }
    EXPECT_EQ(ShipChooseList::readCount("2147483648"), INT_MAX);
    EXPECT_EQ(ShipChooseList::readCount("-2147483649"), INT_MIN);
}

TEST_F(ShipChooseListTest, ReEditingAnApronAddsItsShipsToTheRow) {
    // 20 more in stock: the row shows the apron's 30 on top.
    stock(kLancer, 20);
    open(kLancer, true, 30);
    ASSERT_NE(chooser->findItem(kLancer, false), nullptr);
    EXPECT_EQ(chooser->findItem(kLancer, false)->getShipNum(), 50);
    // Not in stock: a row of the apron's own ships is appended.
    stock(kLancer2, 4);
    chooser->setVisible(false);
    open(kLancer3, true, 30);
    EXPECT_EQ(rowModels(), (std::vector<long long>{kLancer, kLancer2, kLancer3}));
    EXPECT_EQ(chooser->findItem(kLancer3, false)->getShipNum(), 30);
    EXPECT_EQ(chooser->getSelectedModel(), kLancer3);
    EXPECT_EQ(chooser->getSlider()->getMaxValue(), kCapacity);
}

TEST_F(ShipChooseListTest, EmptyStockHandsNothingOver) {
    open(-1, false, -1);
    EXPECT_TRUE(chooser->getRows().empty());
    EXPECT_EQ(chooser->getSlider()->getMaxValue(), 1);
    EXPECT_EQ(chooser->getSlider()->getValue(), 0);
    EXPECT_EQ(chooser->getCountInput()->getString(), "0");
    EXPECT_TRUE(chooser->getCountInput()->isReadOnly());
    EXPECT_FALSE(chooser->getViewButton()->isVisible());
    ASSERT_TRUE(join());
    EXPECT_TRUE(recorder->picks.empty());
    EXPECT_FALSE(chooser->isVisible());
}

TEST_F(ShipChooseListTest, AddingBeyondTheRowsIsLoggedAndIgnored) {
    stock(kLancer, 3);
    open(-1, false, -1);
    engine::Log::clear();
    chooser->addShip(5, kLancer2, 1102, 9, "Lancer II");
    chooser->addShip(-1, kLancer2, 1102, 9, "Lancer II");
    EXPECT_EQ(rowModels(), (std::vector<long long>{kLancer}));
    EXPECT_TRUE(engine::Log::contains("ShipChooseList::addShip() row 5 beyond the 1 rows, ignored"));
    chooser->addShip(1, kLancer2, 1102, 9, "Lancer II");
    EXPECT_EQ(rowModels(), (std::vector<long long>{kLancer, kLancer2}));
}

TEST_F(ShipChooseListTest, BriefViewHandsTheLastTappedModelOverOneStepLater) {
    stock(kLancer, 5);
    stock(kLancer2, 6);
    chooser->setViewType(ShipChooseList::kViewBrief);
    chooser->setVisible(true);
    chooser->setAutoSetupSelectItem(-1, -1, false);
    frame();
    ASSERT_EQ(chooser->getRows().size(), 2u);
    EXPECT_TRUE(chooser->getRows()[0]->isChecked());
    EXPECT_TRUE(recorder->picks.empty()) << "preselection hands nothing over";

    // One tap: handed over on the next step, then hidden.
    ASSERT_TRUE(layouttouch::tapNode(chooser->getRows()[1]));
    EXPECT_TRUE(recorder->picks.empty());
    frame();
    ASSERT_EQ(recorder->picks.size(), 1u);
    EXPECT_EQ(recorder->picks[0].model, kLancer2);
    EXPECT_EQ(recorder->picks[0].body, 1102);
    EXPECT_EQ(recorder->picks[0].count, -1);
    EXPECT_FALSE(chooser->isVisible());

    // Two taps before the one-shot fires: only the second is handed over.
    recorder->picks.clear();
    chooser->setVisible(true);
    chooser->setAutoSetupSelectItem(-1, -1, false);
    frame();
    ASSERT_TRUE(layouttouch::tapNode(chooser->getRows()[0]));
    ASSERT_TRUE(layouttouch::tapNode(chooser->getRows()[1]));
    EXPECT_FALSE(chooser->getRows()[0]->isChecked());
    stepFor(0.1);
    ASSERT_EQ(recorder->picks.size(), 1u);
    EXPECT_EQ(recorder->picks[0].model, kLancer2);
}

}  // namespace
