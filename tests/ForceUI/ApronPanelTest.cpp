// The formation grid driven through the touch injector with stepped time:
// taps, the 1 s long press and drags with the move icon, drops, the ship
// choice list's answers kept in step with the home stock, the edit types and
// the grid's own swallowing handler.
#include "Common/Display/Alert.h"
#include "Common/Controls/CMScale9Button.h"
#include "ForceUI/FleetGridTestSupport.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Main/MainUICtrl.h"
#include "UI/ShipRD/SShipInfoUI.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "engine/TouchDispatcher.h"

namespace {

using fleettest::FleetGridTest;
using fleettest::kCapacity;
using fleettest::kLancer;
using fleettest::kLancer2;
using fleettest::kLancer3;

class ApronPanelTest : public FleetGridTest {
protected:
    void TearDown() override {
        Alert::releaseInstance();
        FleetGridTest::TearDown();
    }
    // Closes aprons 3 to 8 as a commander of level 3 would find them.
    void closeFrom(int first) {
        for (int i = first; i < panel->apronCount(); ++i) panel->setApronOpen(i, false);
        frame();
    }
    struct Group {
        int64_t model;
        int body;
        int count;
        bool operator==(const Group& o) const { return model == o.model && body == o.body && count == o.count; }
    };
    Group group(int id) const {
        Group g{-1, -1, 0};
        panel->getApronData(id, g.model, g.body, g.count);
        return g;
    }
    std::string toast() const { return Alert::hasInstance() ? Alert::getInstance()->getText() : ""; }
};

TEST_F(ApronPanelTest, LongPressLiftsTheGroupAtOneSecond) {
    build(ApronPanel::kEditOwnFleet);
    stock(kLancer, 8);
    panel->setApronData(4, kLancer, 1101, 12);
    frame();
    ASSERT_TRUE(boxplacement::expectPlaced(panel, "formation grid", true));

    // Released at 0.9 s: a tap, the list opens for the apron.
    press(4, 0.9);
    EXPECT_FALSE(panel->isDragging());
    release(centreOf(4));
    EXPECT_TRUE(chooser->isVisible());
    ASSERT_EQ(recorder->edits.size(), 1u);
    EXPECT_EQ(recorder->edits[0].apron, 4);
    EXPECT_EQ(recorder->edits[0].editKind, 0);
    EXPECT_EQ(panel->getCurrentEditApronIdx(), 4);
    chooser->setVisible(false);
    recorder->edits.clear();

    // Held for 1.0 s: the ship goes to the move icon; a release in place changes nothing.
    press(4, 1.0);
    EXPECT_TRUE(panel->isDragging());
    EXPECT_TRUE(panel->getMoveIcon()->isVisible());
    EXPECT_EQ(hudtest::frameOf(panel->getMoveIcon()), "Body1101.png");
    EXPECT_EQ(panel->getMoveIcon()->getPosition(), apron(4)->getPosition() + ApronPanel::kIconOffset);
    EXPECT_FALSE(apron(4)->getShipSprite()->isVisible());
    // Within 30 units the icon stays; beyond, it follows the finger.
    moveTo(centreOf(4) + engine::Vec2(20, 20));
    EXPECT_EQ(panel->getMoveIcon()->getPosition(), apron(4)->getPosition() + ApronPanel::kIconOffset);
    moveTo(centreOf(4) + engine::Vec2(40, 0));
    EXPECT_EQ(panel->getMoveIcon()->getPosition(),
              apron(4)->getPosition() + ApronPanel::kIconOffset + engine::Vec2(40, 0));
    release(centreOf(4));
    EXPECT_FALSE(panel->isDragging());
    EXPECT_FALSE(panel->getMoveIcon()->isVisible());
    EXPECT_TRUE(apron(4)->getShipSprite()->isVisible());
    EXPECT_TRUE((group(4) == Group{kLancer, 1101, 12}));
    EXPECT_EQ(stockOf(kLancer), 8);
    EXPECT_FALSE(chooser->isVisible());
    ASSERT_EQ(recorder->edits.size(), 1u);
    EXPECT_EQ(recorder->edits[0].editKind, 2);
    ASSERT_EQ(recorder->joins.size(), 1u);
    EXPECT_EQ(recorder->joins[0].count, 12);
    EXPECT_EQ(recorder->joins[0].replacedCount, 12);

    // Moved 31 units before 1.0 s: no long press, and the release off the apron is no tap.
    recorder->edits.clear();
    engine::TouchInjector::get().began(1, centreOf(4));
    frame();
    moveTo(centreOf(4) + engine::Vec2(0, 31));
    stepFor(1.2);
    EXPECT_FALSE(panel->isDragging());
    release(centreOf(4) + engine::Vec2(0, 90));
    EXPECT_TRUE(recorder->edits.empty());
    EXPECT_FALSE(chooser->isVisible());

    // An empty apron never lifts.
    press(5, 1.5);
    EXPECT_FALSE(panel->isDragging());
    release(centreOf(5));
}

TEST_F(ApronPanelTest, DropsMoveSwapOrLeaveTheGroups) {
    struct Case {
        const char* what;
        bool targetClosed;
        Group target;
        Group source_after;
        Group target_after;
    } cases[] = {
        {"empty open apron", false, {-1, -1, 0}, {-1, -1, 0}, {kLancer, 1101, 40}},
        {"same model", false, {kLancer, 1101, 7}, {kLancer, 1101, 7}, {kLancer, 1101, 40}},
        {"other model", false, {kLancer2, 1102, 3}, {kLancer2, 1102, 3}, {kLancer, 1101, 40}},
        {"closed apron", true, {-1, -1, 0}, {kLancer, 1101, 40}, {-1, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(ApronPanel::kEditOwnFleet);
        panel->setApronData(1, kLancer, 1101, 40);
        panel->setApronData(2, c.target.model, c.target.body, c.target.count);
        if (c.targetClosed) panel->setApronOpen(2, false);
        frame();
        ApronPanel::s_nDeftShipNum = -1;
        drag(1, 2);
        EXPECT_TRUE((group(1) == c.source_after));
        EXPECT_TRUE((group(2) == c.target_after));
        EXPECT_EQ(stockOf(kLancer), 0) << "a move never touches the stock";
        EXPECT_FALSE(panel->getMoveIcon()->isVisible());
        if (c.targetClosed) {
            EXPECT_TRUE(recorder->joins.empty());
            EXPECT_TRUE(recorder->edits.empty());
            EXPECT_TRUE(apron(1)->getShipSprite()->isVisible()) << "the source shows its ship again";
            EXPECT_EQ(ApronPanel::s_nDeftShipNum, -1);
        } else {
            ASSERT_EQ(recorder->edits.size(), 1u);
            EXPECT_EQ(recorder->edits[0].apron, 1);
            EXPECT_EQ(recorder->edits[0].editKind, 2);
            ASSERT_EQ(recorder->joins.size(), 1u);
            EXPECT_EQ(recorder->joins[0].model, kLancer);
            EXPECT_EQ(recorder->joins[0].count, 40);
            EXPECT_EQ(recorder->joins[0].replacedModel, kLancer);
            EXPECT_EQ(recorder->joins[0].replacedCount, 40);
            EXPECT_EQ(ApronPanel::s_nDeftShipNum, 40);
            EXPECT_EQ(panel->getCurrentEditApronIdx(), -1);
        }
        recorder->joins.clear();
        recorder->edits.clear();
        root->removeFromParentAndCleanup(true);
        root = nullptr;
    }
}

TEST_F(ApronPanelTest, ChosenCountsKeepTheStockInStep) {
    build(ApronPanel::kEditOwnFleet);
    stock(kLancer, 8);
    panel->setApronData(0, kLancer, 1101, 12);
    frame();
    const int before = total(kLancer);

    // Re-editing an apron of 12 with 8 more in stock offers 20 within the capacity.
    ASSERT_TRUE(layouttouch::tapNode(apron(0)));
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->getSlider()->getMaxValue(), 20);
    EXPECT_EQ(chooser->getChosenCount(), 12);
    type("15");
    ASSERT_TRUE(layouttouch::tapNode(chooser->getJoinButton()));
    EXPECT_TRUE((group(0) == Group{kLancer, 1101, 15}));
    EXPECT_EQ(stockOf(kLancer), 5);
    EXPECT_EQ(total(kLancer), before);
    ASSERT_EQ(recorder->joins.size(), 1u);
    EXPECT_EQ(recorder->joins[0].apron, -1);
    EXPECT_EQ(recorder->joins[0].count, 15);
    EXPECT_EQ(recorder->joins[0].replacedModel, kLancer);
    EXPECT_EQ(recorder->joins[0].replacedCount, 12);
    EXPECT_EQ(ApronPanel::s_nDeftShipNum, 15);

    // An empty apron presets the last count and the last model.
    stock(kLancer2, 30);
    recorder->joins.clear();
    ASSERT_TRUE(layouttouch::tapNode(apron(1)));
    EXPECT_EQ(chooser->getSelectedModel(), kLancer);
    EXPECT_EQ(chooser->getChosenCount(), 5) << "the last count, lowered to the row";
    ASSERT_TRUE(layouttouch::tapNode(chooser->getJoinButton()));
    EXPECT_TRUE((group(1) == Group{kLancer, 1101, 5}));
    EXPECT_EQ(stockOf(kLancer), 0);
    EXPECT_EQ(total(kLancer), before);

    // Choosing 0 empties the apron and returns its ships.
    recorder->joins.clear();
    ASSERT_TRUE(layouttouch::tapNode(apron(0)));
    type("0");
    ASSERT_TRUE(layouttouch::tapNode(chooser->getJoinButton()));
    EXPECT_TRUE((group(0) == Group{-1, -1, 0}));
    EXPECT_EQ(stockOf(kLancer), 15);
    ASSERT_EQ(recorder->joins.size(), 1u);
    EXPECT_EQ(recorder->joins[0].model, -1);
    EXPECT_EQ(recorder->joins[0].replacedCount, 15);
    EXPECT_EQ(total(kLancer), before);
}

TEST_F(ApronPanelTest, CountsTheStockCannotCoverAreRefused) {
    build(ApronPanel::kEditOwnFleet);
    stock(kLancer, 3);
    panel->setApronData(6, kLancer, 1101, 2);
    ASSERT_TRUE(layouttouch::tapNode(apron(6)));
    ASSERT_TRUE(chooser->isVisible());
    recorder->joins.clear();
    // The chooser asks no more than it holds: counts beyond what the stock
    // gives and answers that do not fit reach the panel from no control, so
    // they are given as the chooser's callback would.
    ShipChooseList::SJoinShipArg asked;
    asked.model = kLancer;
    asked.body = 1101;
    asked.count = 6;  // 3 in stock and 2 on the apron
    engine::Log::clear();
    panel->onJoinShip(chooser, &asked);
    EXPECT_TRUE((group(6) == Group{kLancer, 1101, 2}));
    EXPECT_EQ(stockOf(kLancer), 3);
    EXPECT_TRUE(recorder->joins.empty());
    EXPECT_TRUE(engine::Log::contains("ApronPanel::applyCount() 6 ships of model 1001 asked for apron 6, 5 to give; refused"));
    // Typed, 6 becomes the 5 the chooser holds; its join button fills the apron.
    ASSERT_EQ(chooser->getSelectedModel(), kLancer);
    type("6");
    EXPECT_EQ(chooser->getCountInput()->getString(), "5");
    ASSERT_TRUE(layouttouch::tapReaches(chooser->getJoinButton()));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE((group(6) == Group{kLancer, 1101, 5}));
    EXPECT_EQ(stockOf(kLancer), 0);

    // Ignored, from no control either: a negative model, no record, and
    // read-only and battle views.
    asked.model = -4;
    panel->onJoinShip(chooser, &asked);
    panel->onJoinShip(chooser, nullptr);
    asked.model = kLancer;
    asked.count = 0;
    for (auto type : {ApronPanel::kEditReadOnly, ApronPanel::kEditFromBattle}) {
        panel->setShipTeamEidtType(type);
        panel->onJoinShip(chooser, &asked);
    }
    EXPECT_TRUE((group(6) == Group{kLancer, 1101, 5}));
}

TEST_F(ApronPanelTest, ABriefViewPickAsksForAutoSetupWithTheModel) {
    build(ApronPanel::kEditOwnFleet);
    stock(kLancer, 5);
    stock(kLancer2, 6);
    panel->showListBriefView();
    frame();
    ASSERT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->getViewType(), ShipChooseList::kViewBrief);
    ASSERT_EQ(chooser->getRows().size(), 2u);
    EXPECT_TRUE(chooser->getRows()[0]->isChecked());
    ASSERT_TRUE(layouttouch::tapNode(chooser->getRows()[1]));
    frame();
    ASSERT_EQ(recorder->joins.size(), 1u);
    EXPECT_EQ(recorder->joins[0].model, kLancer2);
    EXPECT_EQ(recorder->joins[0].body, 1102);
    EXPECT_EQ(recorder->joins[0].count, -1);
    EXPECT_EQ(recorder->joins[0].replacedModel, -1);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(stockOf(kLancer2), 6) << "the pick itself moves no ships";

    // The next brief view marks the model picked last, while the stock holds it.
    panel->showListBriefView();
    frame();
    EXPECT_EQ(chooser->getSelectedModel(), kLancer2);
    EXPECT_TRUE(chooser->findItem(kLancer2, false)->isChecked());
    chooser->setVisible(false);
    stock(kLancer2, 0);
    ships()->GetShipArrageInfo().erase(std::to_string(kLancer2));
    panel->showListBriefView();
    frame();
    EXPECT_EQ(chooser->getSelectedModel(), kLancer);
}

TEST_F(ApronPanelTest, ClosedApronsToastTheirOpeningLevel) {
    build(ApronPanel::kEditOwnFleet);
    closeFrom(3);
    struct Case {
        int id;
        const char* text;
    } cases[] = {{3, "Reach commander level 5 to open this apron"},
                 {4, "Reach commander level 10 to open this apron"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(layouttouch::tapNode(apron(c.id)));
        EXPECT_EQ(toast(), c.text);
        EXPECT_FALSE(chooser->isVisible());
    }
    EXPECT_TRUE(recorder->edits.empty());

    // A text that does not take the level shows its key.
    packfixture::writeFile(engine::Files::get().writablePath() + "Localized_en",
                           "\"ApronPanel_0\" = \"Level %s\";\n");
    CCLocalizedString("ApronPanel_0", "", true);
    ASSERT_TRUE(layouttouch::tapNode(apron(5)));
    EXPECT_EQ(toast(), "ApronPanel_0");
}

TEST_F(ApronPanelTest, EditTypesDecideWhatATapDoes) {
    build(ApronPanel::kEditOtherPlanet);
    stock(kLancer, 10);
    panel->setApronData(0, kLancer, 1101, 6);
    frame();
    // Type 2: a tap on an open apron does nothing; a drag still moves.
    ASSERT_TRUE(layouttouch::tapNode(apron(0)));
    ASSERT_TRUE(layouttouch::tapNode(apron(1)));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(recorder->edits.empty());
    drag(0, 1);
    EXPECT_TRUE((group(1) == Group{kLancer, 1101, 6}));

    // Type 3: a tap on an occupied apron shows the model.
    panel->setShipTeamEidtType(ApronPanel::kEditFromBattle);
    MainUICtrl* hud = MainUICtrl::shareMainUICtrl();
    ASSERT_TRUE(layouttouch::tapNode(apron(0)));
    EXPECT_EQ(hud->getCurrentDialog(), nullptr) << "an empty apron shows nothing";
    ASSERT_TRUE(layouttouch::tapNode(apron(1)));
    auto* viewer = dynamic_cast<ShipBlueprintModelViewer*>(hud->getCurrentDialog());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->getModelId(), kLancer);
    EXPECT_FALSE(chooser->isVisible());
}

TEST_F(ApronPanelTest, TheGridHandlerClaimsBeforeTheApronsAndSwallows) {
    build(ApronPanel::kEditReadOnly);
    closeFrom(3);
    // Read-only: no handler of the grid; the aprons take taps as plain buttons.
    EXPECT_FALSE(panel->isTouchRegistered());
    std::vector<engine::TouchDelegate*> claimed;
    ASSERT_TRUE(layouttouch::tapNode(apron(3), &claimed));
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0], static_cast<engine::TouchDelegate*>(apron(3)));
    EXPECT_EQ(toast(), "Reach commander level 5 to open this apron");
    ASSERT_TRUE(layouttouch::tapNode(apron(0)));
    EXPECT_FALSE(chooser->isVisible());

    panel->setShipTeamEidtType(ApronPanel::kEditOwnFleet);
    ASSERT_TRUE(panel->isTouchRegistered());
    EXPECT_EQ(panel->getPriority(), -78);
    claimed.clear();
    ASSERT_TRUE(layouttouch::tapNode(apron(0), &claimed));
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0], static_cast<engine::TouchDelegate*>(panel));
    EXPECT_TRUE(chooser->isVisible());
    ASSERT_EQ(recorder->edits.size(), 1u) << "one tap, not one per handler";

    // Off the stage the handler is gone; back on, it returns.
    root->retain();
    root->removeFromParentAndCleanup(false);
    EXPECT_FALSE(panel->isTouchRegistered());
    scene->addChild(root);
    root->release();
    EXPECT_TRUE(panel->isTouchRegistered());
}

}  // namespace
