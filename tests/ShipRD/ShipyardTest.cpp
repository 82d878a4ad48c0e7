// The shipyard (dialog 70) on the project's layouts: the five slots' states
// from the queue, the factory level and technology 105; the countdown; the
// replies that refresh it; cancel and speed-up through their boxes; the
// details, factory, technology and free-slot leads; the quantity box a free
// slot leads to, on the shipped tables.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "Common/Display/Alert.h"
#include "Common/Controls/CMButton.h"
#include "Common/Helpers/ZurEvadi.h"
#include "Common/Layout/SFileNode.h"
#include "ShipRD/ShipScreensTestSupport.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/Ships/SShipBuildPage.h"
#include "UI/Dialog/Ships/SShipBuildPageItem.h"
#include "UI/Dialog/Ships/SShipBuildUI.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SShipEnterNumberBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "UI/ShipRD/SScienceDialog.h"
#include "UI/ShipRD/ShipBlueprintModelViewer.h"
#include "UI/ShipRD/ShipProduceFrame.h"
#include "UI/TaskUI/STaskGuideUI.h"
#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "support/BoxPlacement.h"

namespace {

class ShipyardTest : public shipstest::ShipsTest {
protected:
    // Returns null when the current dialog is not the shipyard, so callers assert on the result.
    // The page belongs to that dialog: after a change of dialogs it has to be fetched again,
    // unless the caller retained it.
    SShipBuildPage* open() {
        SShipBuildUI::show(0);
        frames(3);
        auto* shipyard = dynamic_cast<SShipBuildUI*>(hud->getCurrentDialog());
        if (shipyard == nullptr) return nullptr;
        return shipyard->getPage();
    }
    // The slot states in order: 0 holds an order, 1 is free, 2 waits on the factory and 3 on the
    // technology. A missing slot gives -9, so it shows up as a mismatch in the comparison instead
    // of a null access.
    static std::vector<int> states(SShipBuildPage* page) {
        std::vector<int> out;
        for (int i = 0; i < SShipBuildPage::kSlotCount; ++i)
            out.push_back(page->getSlot(i) ? page->getSlot(i)->getState() : -9);
        return out;
    }
    static std::string iconOf(SShipBuildPageItem* slot) { return hudtest::frameOf(slot->getIcon()); }
};

TEST_F(ShipyardTest, SlotStatesFollowTheFactoryLevelAndTechnology105) {
    // One row sets the factory level (-1 for none), the level of technology 105 and the number of
    // queued orders, and lists the states expected for slots 0 to 4. The requirement text is
    // compared only where slot 3 is in state 2.
    struct Case {
        int factory;
        int tech105;
        int orders;
        std::vector<int> states;
        std::string slot3Requirement;
    };
    const Case cases[] = {
        // Factory 7 gives three positions; 105 at level 0 or 1 keeps slot 4 on the technology.
        {7, 0, 0, {1, 1, 1, 2, 3}, "Needs Ship Factory Lv.10"},
        {7, 1, 0, {1, 1, 1, 1, 3}, ""},
        {7, 0, 2, {0, 0, 1, 2, 3}, "Needs Ship Factory Lv.10"},
        // Level 4: two positions.
        {4, 0, 1, {0, 1, 2, 2, 3}, "Needs Ship Factory Lv.10"},
        // No factory: only the technology's position.
        {-1, 1, 0, {1, 2, 2, 2, 3}, "Needs Ship Factory Lv.10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("factory " + std::to_string(c.factory) + " tech " + std::to_string(c.tech105));
        setFactory(c.factory);
        research(105, c.tech105);
        // Orders take the open positions from the front: with factory 7 and two orders, slots 0
        // and 1 are in state 0 and the third position stays free.
        std::vector<Order> orders;
        for (int i = 0; i < c.orders; ++i) orders.push_back({20, 90, 5});
        postQueue(orders);
        SShipBuildPage* page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(states(page), c.states);
        SShipBuildPageItem* slot3 = page->getSlot(3);
        if (c.states[3] == 2) {
            EXPECT_EQ(text(slot3->getRequirementLabel()), c.slot3Requirement);
            EXPECT_EQ(iconOf(slot3), "quest_shipcenter.png");
        }
        EXPECT_EQ(iconOf(page->getSlot(4)), "quest_science.png");
        if (c.states[0] == 1) {
            EXPECT_EQ(iconOf(page->getSlot(0)), "quest_buildship.png");
        }
        boxplacement::expectPlaced(hud->getCurrentDialog(), "SShipBuildUI");
        // Each case needs a newly opened dialog, so this one is closed and given 40 frames to go
        // before the next case changes the factory and the queue.
        hud->closeDialog();
        frames(40);
    }
}

TEST_F(ShipyardTest, SlotFourLockedByTheFactoryHasNoRequirementText) {
    // Technology 105 at level 2 and three factory positions: slot 4 waits on the factory.
    setFactory(7);
    research(105, 2);
    postQueue({});
    SShipBuildPage* page = open();
    ASSERT_NE(page, nullptr);
    // Three factory positions and one from the technology leave slots 0 to 3 free. At level 2 the
    // technology no longer holds slot 4 back, so its state is 2 where level 1 gave 3.
    EXPECT_EQ(states(page), (std::vector<int>{1, 1, 1, 1, 2}));
    EXPECT_EQ(text(page->getSlot(4)->getRequirementLabel()), "");
}

TEST_F(ShipyardTest, CountdownAmountAndRepliesRefreshTheSlots) {
    setFactory(7);
    research(105, 0);
    // Taken before the queue is posted, so that the time spent opening the page is subtracted from
    // the step below: if 0.2 s have passed by then, the step is 29.3 s and the total is still 29.5
    // s.
    const double stamped = engine::Clock::nowSeconds();
    postQueue({{20, 90, 5}});
    SShipBuildPage* page = open();
    ASSERT_NE(page, nullptr);
    SShipBuildPageItem* slot = page->getSlot(0);
    ASSERT_EQ(slot->getState(), 0);
    EXPECT_EQ(text(slot->getNameLabel()), "Corvette A");
    EXPECT_EQ(text(slot->getAmountLabel()), "Ships left: 5");
    EXPECT_EQ(slot->getImageName(), "Body1101.png");
    // The last tick 29 s after the record and a half: 60.x seconds left.
    stepFor(static_cast<float>(29.5 - (engine::Clock::nowSeconds() - stamped)));
    EXPECT_EQ(text(slot->getTimeLabel()), ZurEvadi::GetTimeFormat(60));

    // Two ships of the order done: the queue keeps its length, only the amount changes.
    engine::AudioRecorder::get().clearCalls();
    // A probe: a full refresh would write the ship's name over this text, so finding it unchanged
    // later proves that only the amount label was touched.
    slot->getNameLabel()->setString("marked");
    // The record holds the queue position at 4, the number of finished ships at 8 and the ship's
    // id at 12. Two finished out of 5 leave 3.
    hudtest::post(1315, hudtest::Rec(1315, 20).i32(4, 0).i32(8, 2).i64(12, 20).b);
    EXPECT_EQ(text(slot->getAmountLabel()), "Ships left: 3");
    frames(2);
    EXPECT_EQ(text(slot->getNameLabel()), "marked");  // no full refresh
    EXPECT_EQ(sounds(), std::vector<std::string>{"EProduceShipCompleted"});

    // The rest done: the order leaves the queue and the slot becomes free.
    hudtest::post(1315, hudtest::Rec(1315, 20).i32(4, 0).i32(8, 3).i64(12, 20).b);
    frames(2);
    // The remaining 3 ships are finished, so 3 - 3 = 0 empties the order. Both the slot and the
    // page's remembered queue length must follow.
    EXPECT_EQ(slot->getState(), 1);
    EXPECT_EQ(page->getRememberedLength(), 0);

    // Ships that did not come from the queue, and a short record: nothing.
    engine::AudioRecorder::get().clearCalls();
    // Position -1 marks ships that belong to no queued order. The 6-byte record after it ends
    // before the finished count at offset 8, so it must be dropped as well; the completion sound
    // would betray either one being handled.
    hudtest::post(1315, hudtest::Rec(1315, 20).i32(4, -1).i32(8, 3).i64(12, 20).b);
    hudtest::post(1315, hudtest::Rec(1315, 6).b);
    EXPECT_TRUE(sounds().empty());

    // A new order (1310) while shown.
    hudtest::post(1310, hudtest::Rec(1310, 20).i64(4, 100).i32(12, 40).i32(16, 2).b);
    // The posted order is for ship 100 and the queue was empty, so it lands in slot 0, the same
    // item that was freed above.
    frames(2);
    EXPECT_EQ(slot->getState(), 0);
    EXPECT_EQ(text(slot->getNameLabel()), "Lancer B");
    EXPECT_EQ(Alert::getInstance()->getText(), "Production started");
}

TEST_F(ShipyardTest, SlotZeroAndItsSpeedUpAreTutorialTargets) {
    setFactory(7);
    postQueue({{20, 90, 5}});
    SShipBuildPage* page = open();
    ASSERT_NE(page, nullptr);
    STaskGuideUI* guide = STaskGuideUI::getInstance();
    EXPECT_EQ(guide->getGuideNode(SShipBuildPage::kGuideTarget), page->getSlot(0));
    EXPECT_EQ(guide->getGuideNode(52), page->getSlot(0)->getSpeedButton());
}

TEST_F(ShipyardTest, CountdownStopsAtZero) {
    setFactory(7);
    postQueue({{20, 3, 1}});
    SShipBuildPage* page = open();
    ASSERT_NE(page, nullptr);
    // Ten seconds on a 3-second order would give -7, but the label stops at zero. The slot stays
    // in state 0, because running out of time does not take the order off the queue; the server's
    // 1315 record does that.
    stepFor(10.f);
    EXPECT_EQ(text(page->getSlot(0)->getTimeLabel()), ZurEvadi::GetTimeFormat(0));
    EXPECT_EQ(page->getSlot(0)->getState(), 0);
}

TEST_F(ShipyardTest, CancelAsksFirstAndSendsThePosition) {
    setFactory(7);
    postQueue({{20, 90, 5}, {100, 50, 1}});
    SShipBuildPage* page = open();
    ASSERT_NE(page, nullptr);

    ASSERT_TRUE(layouttouch::tapNode(page->getSlot(0)->getCancelButton()));
    frames(30);
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    ASSERT_TRUE(box->isShown());
    EXPECT_EQ(box->getText(), localized("ShipText18"));
    // Declining comes first, to show that the tap on the slot's cancel button sends nothing by
    // itself. The box is a singleton, so the same pointer serves for the second round.
    ASSERT_TRUE(layouttouch::tapReaches(box->getRightButton()));  // the box's Cancel
    frames(30);
    EXPECT_TRUE(queuedWithId(1311).empty());

    ASSERT_TRUE(layouttouch::tapNode(page->getSlot(0)->getCancelButton()));
    frames(30);
    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(layouttouch::tapReaches(box->getLeftButton()));  // OK
    frames(30);
    const auto sent = queuedWithId(1311);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the order's queue position, here 0, behind the 4-byte head, and not the
    // ship's id.
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 0);
    const std::vector<std::string> played = sounds();
    ASSERT_FALSE(played.empty());
    // Only the last sound is compared, which leaves room for sounds played by the tap itself.
    EXPECT_EQ(played.back(), "EDelItem");
}

TEST_F(ShipyardTest, SpeedUpPaysThroughTheBoxOrOffersTheMall) {
    setFactory(7);
    postQueue({{20, 90, 5}, {100, 5, 1}});
    hub->getPlayerResourceInfo()->credits = 1000;
    SShipBuildPage* page = open();
    ASSERT_NE(page, nullptr);
    stepFor(10.f);  // the second order's countdown has passed 0: still at least 1 credit

    ASSERT_TRUE(layouttouch::tapNode(page->getSlot(1)->getSpeedButton()));
    frames(30);
    SUseMoneyBox* box = SUseMoneyBox::getInstance();
    ASSERT_NE(box, nullptr);
    // The second order had 5 seconds and 10 have passed, so the cost is worked out from -5. The
    // price must not drop to zero or below for an overdue order, hence the check for at least 1.
    EXPECT_EQ(page->getSlot(1)->getSpeedCost(), ships()->GetSpeedBuildUseMoney(-5));
    EXPECT_GE(page->getSlot(1)->getSpeedCost(), 1);
    ASSERT_TRUE(layouttouch::tapReaches(box->getConfirmButton()));
    frames(30);
    auto sent = queuedWithId(1366);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 4), 1);

    // Credits short at the confirmation: the mall box and no request.
    ASSERT_TRUE(layouttouch::tapNode(page->getSlot(0)->getSpeedButton()));
    frames(30);
    // The credits are taken away while the box is already open, so it is the check made on
    // confirming that is tested, not one made on opening.
    hub->getPlayerResourceInfo()->credits = 0;
    ASSERT_NE(SUseMoneyBox::getInstance(), nullptr);
    ASSERT_TRUE(layouttouch::tapNode(SUseMoneyBox::getInstance()->getConfirmButton()));
    frames(30);
    // The one request counted here is the earlier one for slot 1; the refused speed-up adds none.
    EXPECT_EQ(queuedWithId(1366).size(), 1u);
    EXPECT_EQ(SCommonMsgBox::getSingleton()->getText(), localized("AuctionText31"));
}

TEST_F(ShipyardTest, LeadsToDetailsFactoryTechnologyAndProduction) {
    // Level 4 with one order gives every kind of slot at once: slot 0 produces, slot 1 is free,
    // slots 2 and 3 wait on the factory and slot 4 on the technology. The non-zero second argument
    // marks the upgrade as running.
    setFactory(4, 300);  // being upgraded
    research(105, 0);
    postQueue({{100, 90, 5}});
    SShipBuildPage* page = open();
    ASSERT_NE(page, nullptr);

    // Details: the model viewer with the shipyard behind it.
    ASSERT_TRUE(layouttouch::tapNode(page->getSlot(0)->getDetailsButton()));
    frames(3);
    ASSERT_EQ(hud->getCurrentDialogID(), 82u);
    auto* viewer = dynamic_cast<ShipBlueprintModelViewer*>(hud->getCurrentDialog());
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->getModelId(), 100);
    EXPECT_TRUE(viewer->isWithTechnology());
    ASSERT_NE(hud->getBackDialog(70), nullptr);
    hud->changeBackDialog();
    frames(40);
    ASSERT_EQ(hud->getCurrentDialogID(), 70u);
    // The page is looked up again after coming back, since the old pointer may belong to a dialog
    // that has been replaced.
    page = dynamic_cast<SShipBuildUI*>(hud->getCurrentDialog())->getPage();
    frames(2);

    // The factory is busy: a toast, no lead.
    SShipBuildPageItem* locked = page->getSlot(2);
    ASSERT_EQ(locked->getState(), 2);
    EXPECT_FALSE(locked->getFactoryButton()->getEnabled());
    // The button reports itself as not enabled but still has to take the tap, because the tap is
    // what brings up the toast. The build type staying at -1 shows that no lead was started.
    ASSERT_TRUE(layouttouch::tapNode(locked->getFactoryButton()));
    EXPECT_EQ(Alert::getInstance()->getText(), localized("SShipBuildPageItem_10"));
    EXPECT_EQ(HomeCtrl::sharedHomeCtrl()->getLevelUpBuildType(), -1);
    setFactory(4, 0);
    // With the upgrade time cleared, the 1204 record makes the open page look at the factory
    // again. The dialog has not changed, so the slot pointer still holds, and the same button now
    // leads to building 7.
    hudtest::post(1204, hudtest::Rec(1204, 8).b);
    frames(2);
    EXPECT_TRUE(locked->getFactoryButton()->getEnabled());
    ASSERT_TRUE(layouttouch::tapNode(locked->getFactoryButton()));
    EXPECT_EQ(HomeCtrl::sharedHomeCtrl()->getLevelUpBuildType(), 7);

    // A free slot: the production dialog with the shipyard behind it.
    ASSERT_EQ(page->getSlot(1)->getState(), 1);
    ASSERT_TRUE(layouttouch::tapNode(page->getSlot(1)));
    frames(3);
    EXPECT_EQ(hud->getCurrentDialogID(), 83u);
    EXPECT_NE(hud->getBackDialog(70), nullptr);
    hud->changeBackDialog();
    frames(40);
    page = dynamic_cast<SShipBuildUI*>(hud->getCurrentDialog())->getPage();
    frames(2);

    // The technology: dialog 3 on the tab of technology 105.
    ASSERT_TRUE(layouttouch::tapNode(page->getSlot(4)->getTechButton()));
    frames(3);
    ASSERT_EQ(hud->getCurrentDialogID(), 3u);
    auto* science = dynamic_cast<SScienceDialog*>(hud->getCurrentDialog());
    ASSERT_NE(science, nullptr);
    EXPECT_EQ(science->getTechId(), 105);
    EXPECT_EQ(science->getTab(), SScienceDialog::getTagByScienceID(105));
}

TEST_F(ShipyardTest, WaitingBehindTheProductionDialogOnlyTheNewOrderReachesThePage) {
    setFactory(7);
    postQueue({});
    SShipBuildPage* page = open();
    ASSERT_NE(page, nullptr);
    // The page is read while another dialog is in front, so the test holds its own reference. It
    // uses only EXPECT checks until the matching release, as a failed ASSERT would return early
    // and leave the reference behind.
    page->retain();
    hud->changeDialog(83, true, false);
    frames(3);
    hudtest::post(1310, hudtest::Rec(1310, 20).i64(4, 20).i32(12, 40).i32(16, 2).b);
    EXPECT_EQ(Alert::getInstance()->getText(), "Production started");
    EXPECT_EQ(page->getRememberedLength(), 1);
    engine::AudioRecorder::get().clearCalls();
    // The hidden page plays no sound, yet the ship data still counts the finished ship: 2 ordered
    // less 1 done is what the slot shows after the return.
    hudtest::post(1315, hudtest::Rec(1315, 20).i32(4, 0).i32(8, 1).i64(12, 20).b);
    EXPECT_TRUE(sounds().empty());  // not observed while hidden
    hud->changeBackDialog();
    frames(40);
    EXPECT_EQ(page->getSlot(0)->getState(), 0);
    EXPECT_EQ(text(page->getSlot(0)->getAmountLabel()), "Ships left: 1");
    page->release();
}

// As a player orders ships with the shipped tables: the shipyard's free slot,
// then the production dialog's first design; the quantity box's limit is the
// factory level's per-order limit and its costs are the design's, for as many
// ships as the order capacity and the resources allow.
TEST_F(ShipyardTest, TheShippedTablesGiveTheQuantityBoxItsLimitAndCosts) {
    std::map<std::string, std::string> shipped;
    for (const char* table : {"Building", "ShipBody", "ShipPart", "ShipModel"}) {
        const std::string name = std::string("xml/base/") + table + ".xml";
        shipped[name] = packfixture::readFile(std::string(VOSTREL_FIXTURES) + "/../../assets/" + name);
    }
    // The shipped tables go in before the factory level is set and the page is opened, so that the
    // limits and costs checked below are read from them.
    installPack(shipped);
    setFactory(4);
    postQueue({});  // an order capacity of 10
    hub->getPlayerResourceInfo()->metal = 9000;
    hub->getPlayerResourceInfo()->helium = 5000;
    hub->getPlayerResourceInfo()->gold = 8000;
    SShipBuildPage* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->getSlot(0)->getState(), 1);
    ASSERT_TRUE(layouttouch::tapNode(page->getSlot(0)));
    frames(3);
    auto* produce = dynamic_cast<ShipProduceFrame*>(hud->getCurrentDialog());
    ASSERT_NE(produce, nullptr);
    frames(40);
    ASSERT_FALSE(produce->getDesignList()->getButtons().empty());
    ASSERT_TRUE(layouttouch::tapNode(produce->getDesignList()->getButtons().front()));
    frames(40);
    SShipEnterNumberBox* box = SShipEnterNumberBox::getInstance();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    ASSERT_EQ(box->getMode(), 0);

    // The expected limit is read from the table row for building 7 at level 4, so the test follows
    // the table's values instead of repeating them.
    const int perOrder = std::atoi(SourceCtrl::shareSourceCtrl()->FindAttribute(StaticTableSlot::Building, 7, 4,
                                                                               "ShipProduceNumberOnce"));
    // The limit has to lie above the order capacity of 10; otherwise the slider's maximum and the
    // number of ships preset in the box could not be told apart.
    EXPECT_GT(perOrder, 10);
    EXPECT_EQ(box->getSlider()->getMaxValue(), perOrder);
    EXPECT_EQ(box->getMaxShipsNum(), perOrder);
    const ShipModelInfoEx* model = ships()->GetShipModelInfo(box->getModelId(), true);
    ASSERT_NE(model, nullptr);
    ASSERT_GT(model->Metal, 0);
    ASSERT_GT(model->He3, 0);
    ASSERT_GT(model->Money, 0);
    // The scarcest of the four decides, with whole ships only: at 1000 metal a ship, for example,
    // 9000 metal would allow 9 and undercut the capacity of 10. The assertions above keep the
    // divisors from being zero.
    const int ships = std::min({10, 9000 / model->Metal, 5000 / model->He3, 8000 / model->Money});
    EXPECT_EQ(box->getCurrentValue(), ships);
    engine::LabelTTF* label = nullptr;
    ASSERT_TRUE(box->FindControl(&label, "7/8"));
    EXPECT_EQ(label->getString(), ZurEvadi::stringWithFormat(localized("SShipEnterNumberBox_5").c_str(), perOrder));
    const struct {
        const char* path;
        int perShip;
    } costs[] = {{"7/6/1", model->Metal}, {"7/6/2", model->He3}, {"7/6/3", model->Money}};
    for (const auto& c : costs) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(box->FindControl(&label, c.path));
        EXPECT_TRUE(label->isVisible());
        // The labels show the cost of the whole preset order, not of one ship, in the game's own
        // count format.
        EXPECT_EQ(label->getString(), ZurEvadi::GetCountString(c.perShip * ships, true));
    }
    // The box is a shared instance, so it is released here to keep its state out of later tests.
    SShipEnterNumberBox::releaseInstance();
}

}  // namespace
