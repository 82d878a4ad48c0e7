// The PVP opponent search popup: cost and raids, the checks before 1946,
// the radar's blips and markers, the found and no-opponent answers (the
// found one from the devserver playing the game server).
#include <cstring>

#include "Battle/PVPTestSupport.h"
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "DataCtrl/ShipRecords.h"
#include "DevServer.h"
#include "MainViewCtrl.h"
#include "UI/Battle/PVPSeachRival.h"
#include "UI/Battle/RadarSpotNode.h"
#include "UI/Battle/RadarUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "engine/ColorNode.h"
#include "support/GameServerSession.h"

namespace {

// Starts every test able to search: civic level 1 makes a random search cost 500, and there are
// 1000 money and 3 raids. Tests then take away the one thing they are about.
class PVPSeachRivalTest : public pvptest::PVPTest {
protected:
    void SetUp() override {
        PVPTest::SetUp();
        setLevels(1, 0);
        setRaids(3, 0);
        setResources(1000, 0, 0);
        hub->getPlayerResourceInfo()->credits = 100;
        hub->getPlayerResourceInfo()->cups = 42;
    }
    void TearDown() override {
        // The popup is closed while the HUD still exists, and the frame after it lets the closing
        // take effect before the base class tears the rest down.
        if (PVPSeachRival* p = popup.get()) p->closeDialog();
        frame();
        if (m_mainView) {
            // The message box stands on the main view, so it is released before that view goes.
            SCommonMsgBox::releaseSingleton();
            MainViewCtrl::shareMainViewCtrl()->removeFromParentAndCleanup(true);
            MainViewCtrl::releaseMainViewCtrl();
        }
        PVPTest::TearDown();
    }
    // Target -1 asks for a random opponent and any other value for that player. With autoSearch
    // the search runs without a tap, so a request or a buy box may already be there on return.
    PVPSeachRival* open(bool autoSearch = false, long long target = -1) {
        PVPSeachRival* p = PVPSeachRival_Show(autoSearch, target);
        popup.reset(p);
        frames(2);
        return p;
    }
    bool tapSearch() { return layouttouch::tap(popup.get()->getLayoutRoot(), "6/2"); }
    size_t spots() const { return popup.get()->getSpotLayer()->getChildren().size(); }
    // A 1947 of `length` bytes whose size field says `size`.
    static std::vector<char> found(int result, long long opponent, int length = 160, int size = 160) {
        // Length and size field are set apart so that a record can claim more or less than it
        // carries. A field is written only if the length holds it: the result ends at byte 8, the
        // opponent id at byte 56.
        hudtest::Rec r(1947, static_cast<size_t>(length));
        r.put(0, static_cast<uint64_t>(size), 2);
        if (length >= 8) r.i32(4, result);
        if (length >= 56) r.i64(48, opponent);
        return r.b;
    }

    // The common message box stands on the main view: on the stage it takes taps.
    void showMainView() {
        scene->addChild(MainViewCtrl::shareMainViewCtrl());
        m_mainView = true;
    }

    // Weak, so it reads null once the popup is destroyed; tests use that to see that it closed by
    // itself.
    engine::WeakRef<PVPSeachRival> popup;
    // Tells TearDown to remove the main view, which only some tests put on the stage.
    bool m_mainView = false;
};

TEST_F(PVPSeachRivalTest, ShowsCostAndRaidsAndTheButtonSendsTheSearch) {
    ASSERT_NE(open(), nullptr);
    PVPSeachRival* p = popup.get();
    EXPECT_EQ(PVPSeachRival_ShowCalls() > 0, true);
    EXPECT_EQ(p->getParent(), hud);
    EXPECT_EQ(p->getZOrder(), PVPSeachRival::kZOrder);
    EXPECT_TRUE(hud->hasMsgBox());
    EXPECT_EQ(hud->popupCount(), 1u);
    EXPECT_EQ(p->getCostLabel()->getString(),
              "<img src='resource_gold.png'/><font color='#00FF00'> 500</font>");
    auto* trophies = dynamic_cast<engine::LabelTTF*>(layouttouch::find(p->getLayoutRoot(), "6/1"));
    ASSERT_NE(trophies, nullptr);
    EXPECT_EQ(trophies->getString(), "42");
    auto* raids = dynamic_cast<engine::LabelTTF*>(layouttouch::find(p->getLayoutRoot(), "7/2"));
    ASSERT_NE(raids, nullptr);
    EXPECT_EQ(raids->getString(), "Raids left: 3/5");
    EXPECT_TRUE(p->getSearchButton()->getEnabled());

    ASSERT_TRUE(tapSearch());
    const auto sent = queuedWithId(1946);
    ASSERT_EQ(sent.size(), 1u);
    // Offset 4 carries the target, -1 for a random search. The one-byte field at 12 is followed
    // directly by the next one at 13, without padding.
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), -1);
    EXPECT_EQ(fieldAt<uint8_t>(sent[0], 12), 0);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 13), -1);

    // Too little money: the cost shows red.
    setResources(499, 0, 0);
    // The label is computed only when asked to: 499 is one short of the cost of 500, and this call
    // turns it red.
    p->updateSearchBtn();
    EXPECT_NE(p->getCostLabel()->getString().find("#FF0000"), std::string::npos);
}

TEST_F(PVPSeachRivalTest, NoRaidsLeftDisablesTheButtonAndSendsNothing) {
    setRaids(0, 600);
    open();
    EXPECT_FALSE(popup.get()->getSearchButton()->getEnabled());
    // The disabled button still takes the tap; its handler answers with a toast instead of a
    // request.
    ASSERT_TRUE(tapSearch());
    EXPECT_TRUE(queuedWithId(1946).empty());
    EXPECT_EQ(toastText(), text("SDispatchFleetPVPUI_11"));
    // In auto-search mode the handler still runs: the toast, nothing sent, the popup stays.
    Alert::releaseInstance();
    PVPSeachRival* p = open(true);
    EXPECT_TRUE(queuedWithId(1946).empty());
    EXPECT_EQ(toastText(), text("SDispatchFleetPVPUI_11"));
    EXPECT_EQ(p->getParent(), hud);
    EXPECT_FALSE(layouttouch::find(p->getLayoutRoot(), "6")->isVisible());
}

TEST_F(PVPSeachRivalTest, ShieldAsksFirstThenShortMoneyOffersTheMissingFunds) {
    hudtest::Rec queue(1225, 20);
    // The values are 32-bit fields after the four-byte head; 600 is the shield's time in seconds.
    queue.i32(4, 1).i32(8, 1).i32(12, 600);  // a shield for ten minutes
    hudtest::post(1225, queue.b);
    ASSERT_GE(hub->getShieldTime(), 1);
    setResources(200, 0, 0);
    // Needed by the tapReaches calls below, which must hit the message box's own buttons.
    showMainView();
    open();
    ASSERT_TRUE(tapSearch());
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    ASSERT_TRUE(box->isShown());
    EXPECT_EQ(box->getStyle(), 0);
    // The shield question comes before the money check: nothing is sent and no buy box is open,
    // although 200 money is too little.
    EXPECT_TRUE(queuedWithId(1946).empty());
    EXPECT_EQ(SBuyResourceBox::getInstance(), nullptr);

    // Its close answers 1: nothing is sent and no buy box opens.
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getFrame()->getCloseButton()));
    stepFor(0.7f);
    EXPECT_FALSE(box->isShown());
    EXPECT_TRUE(queuedWithId(1946).empty());
    EXPECT_EQ(SBuyResourceBox::getInstance(), nullptr);

    // Asked again, its button runs the cost check: 300 money short of 500.
    ASSERT_TRUE(tapSearch());
    ASSERT_TRUE(box->isShown());
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(box->getLeftButton()));
    SBuyResourceBox* buy = SBuyResourceBox::getInstance();
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->isVisible());
    // The expected price is worked out from 500, the full cost of the search, not from the 300
    // that are missing.
    EXPECT_EQ(buy->getPrice(), SBuyResourceBox::GetResourceCostCredit(0, 0, 500));
    EXPECT_GT(buy->getPrice(), 0);
    EXPECT_TRUE(queuedWithId(1946).empty());
    // Buying searches.
    hub->getPlayerResourceInfo()->credits = buy->getPrice();
    // The credits now equal the price exactly, which is enough to buy.
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(buy->getBuyButton()));
    EXPECT_EQ(queuedWithId(1946).size(), 1u);
}

TEST_F(PVPSeachRivalTest, ChosenTargetShortOfCreditsSendsNothingAndOpensNoBox) {
    hub->getPlayerResourceInfo()->credits = 29;  // "FightCredit" is 30
    open(false, 777);
    // The quote is part of the pattern: it matches an image named without a suffix, so
    // resource_mallpoint_big.png would not pass.
    EXPECT_NE(popup.get()->getCostLabel()->getString().find("resource_mallpoint'"), std::string::npos);
    ASSERT_TRUE(tapSearch());
    EXPECT_TRUE(queuedWithId(1946).empty());
    EXPECT_EQ(SBuyResourceBox::getInstance(), nullptr);
    hub->getPlayerResourceInfo()->credits = 30;
    // The same popup is tapped again without reopening, so the credits must be read at each tap:
    // 29 is refused and 30 is enough.
    ASSERT_TRUE(tapSearch());
    const auto sent = queuedWithId(1946);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), 777);
}

TEST_F(PVPSeachRivalTest, CancellingTheBuyBoxInAutoSearchClosesAndRestoresTheDispatchDialog) {
    probeType(47);
    SDispatchFleetPVPUI::show(nullptr, false, false, false);
    // The dispatch dialog has to be the current one before the popup opens, since its return is
    // what the end of the test checks.
    ASSERT_EQ(hud->getCurrentDialogID(), 47u);
    setResources(100, 0, 0);
    open(true);
    // No tap is needed: auto-search ran the cost check on opening, and 100 money is short of 500.
    ASSERT_NE(SBuyResourceBox::getInstance(), nullptr);
    stepFor(0.7f);
    ASSERT_TRUE(layouttouch::tapReaches(SBuyResourceBox::getInstance()->getFrame()->getCloseButton()));
    stepFor(1.f);
    frame();
    EXPECT_EQ(popup.get(), nullptr);
    EXPECT_EQ(SDispatchFleetPVPUI::getEnterAnimateCount(), 1);
}

TEST_F(PVPSeachRivalTest, RaidRefillCountsDownAndAsksForTheNewCountAtZero) {
    setRaids(2, 4);
    open();
    PVPSeachRival* p = popup.get();
    auto* countdown = dynamic_cast<engine::LabelTTF*>(layouttouch::find(p->getLayoutRoot(), "7/1"));
    ASSERT_NE(countdown, nullptr);
    // The first call shows one second less than computed.
    EXPECT_EQ(p->getSecondsToRefill(), 3);
    EXPECT_EQ(countdown->getString(), "Refill in 00:03");
    EXPECT_TRUE(countdown->isVisible());
    // The extra 0.05 puts the check just past the second tick: 3 less 2 leaves 00:01. One more
    // second brings it to zero.
    stepFor(2.05);
    EXPECT_EQ(countdown->getString(), "Refill in 00:01");
    EXPECT_TRUE(queuedWithId(10000).empty());
    stepFor(1.0);
    EXPECT_EQ(p->getSecondsToRefill(), 0);
    EXPECT_FALSE(countdown->isVisible());
    EXPECT_FALSE(layouttouch::find(p->getLayoutRoot(), "7/11")->isVisible());
    EXPECT_EQ(queuedWithId(10000).size(), 1u);
    stepFor(3);
    // The request goes out once on reaching zero; three more seconds without an answer must not
    // repeat it.
    EXPECT_EQ(queuedWithId(10000).size(), 1u);

    // At the maximum: no countdown and no request.
    net->clearSendPool();
    setRaids(5, 100);
    // Changing the role record alone does not reach the popup; this notification makes it read the
    // raids again.
    engine::Notifier::get().post("2600", nullptr);
    EXPECT_EQ(countdown->getString(), "Refill in 00:00");
    EXPECT_FALSE(countdown->isVisible());
    stepFor(2);
    EXPECT_TRUE(queuedWithId(10000).empty());
    // A refill time already past: zero at once and one request.
    setRaids(1, -50);
    engine::Notifier::get().post("2600", nullptr);
    EXPECT_EQ(p->getSecondsToRefill(), 0);
    // The send pool was cleared above, so this one request belongs to the refill 50 seconds in the
    // past.
    EXPECT_EQ(queuedWithId(10000).size(), 1u);
}

// The sweep turns towards negative angles and whole turns drop out: -420 is -60 after one turn and
// gives marker 1 too, while -722.5 is -2.5 after two turns and gives -1, no marker. The limits -45
// and -90 belong to no quadrant, and neither do zero or positive angles.
TEST_F(PVPSeachRivalTest, SweepRotationPicksTheQuadrantMarker) {
    struct Case {
        float rotation;
        int marker;
    };
    const Case cases[] = {{-60, 1},  {-45, -1}, {-90, -1}, {-100, 0},  {-200, 2}, {-300, 3},
                          {-359, 3}, {0, -1},   {30, -1},  {-400, -1}, {-420, 1}, {-722.5f, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(PVPSeachRival::markerForRotation(c.rotation), c.marker) << c.rotation;
}

TEST_F(PVPSeachRivalTest, TenSecondsWithoutAnswerKeepOnlyTheLatestBlips) {
    open();
    ASSERT_TRUE(tapSearch());
    ASSERT_EQ(queuedWithId(1946).size(), 1u);
    // No answer is posted, so the radar keeps adding blips for ten seconds; at most five may
    // remain, and none may be a target spot.
    stepFor(10);
    EXPECT_GT(spots(), 0u);
    EXPECT_LE(spots(), 5u);
    for (engine::Node* n : popup.get()->getSpotLayer()->getChildren()) {
        auto* spot = dynamic_cast<RadarSpotNode*>(n);
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(spot->getKind(), RadarSpotNode::kKindBlip);
    }
}

TEST_F(PVPSeachRivalTest, QuadrantMarkerBlinksOnceAtATime) {
    engine::Node* node = engine::ColorNode::create();
    scene->addChild(node);
    auto* marker = new PVPSeachRival::TipSptNodeWraper(node);
    // Wrapping the node hides it; it shows only while the animation runs.
    EXPECT_FALSE(node->isVisible());
    marker->startAnimate();
    frame();
    EXPECT_TRUE(marker->isRunning());
    EXPECT_TRUE(node->isVisible());
    marker->startAnimate();  // ignored while running
    // After 1.3 seconds the node is hidden again but the run is not over, so a new start would
    // still be ignored. By 2.7 seconds in all it has finished and can start afresh.
    stepFor(1.3);
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(marker->isRunning());
    stepFor(1.4);
    EXPECT_FALSE(marker->isRunning());
    marker->startAnimate();
    marker->stopAnimate();
    EXPECT_FALSE(marker->isRunning());
    // Created with new and owned by this test, unlike the node, which the scene holds.
    marker->release();
}

TEST_F(PVPSeachRivalTest, NoOpponentToastsAndBringsThePanelsBack) {
    open();
    engine::Node* bottom = layouttouch::find(popup.get()->getLayoutRoot(), "6");
    const engine::Vec2 home = bottom->getPosition();
    ASSERT_TRUE(tapSearch());
    stepFor(1);
    // The search slides the bottom panel down by 200; the start position was saved before the tap
    // so that its return can be measured.
    EXPECT_NEAR(bottom->getPosition().y, home.y - 200, 0.01);
    ASSERT_GT(spots(), 0u);
    // Result 1 means no opponent; results 0 and 2 count as found elsewhere in these tests.
    hudtest::post(1947, found(1, 0));
    stepFor(0.3);
    EXPECT_EQ(toastText(), text("PVPSeachRival_1"));
    EXPECT_NEAR(bottom->getPosition().y, home.y, 0.01);
    EXPECT_EQ(spots(), 0u);
    EXPECT_FALSE(popup.get()->isFound());
    EXPECT_EQ(SDispatchFleetPVPUI::getShowCount(), 0);
    stepFor(1);
    EXPECT_EQ(spots(), 0u);  // the blips stopped

    // In auto-search mode the popup closes and the dispatch dialog slides in again.
    popup.get()->closeDialog();
    probeType(47);
    SDispatchFleetPVPUI::show(nullptr, false, false, false);
    open(true);
    // The pool still holds the request of the tapped search above, so the automatic one makes two.
    ASSERT_EQ(queuedWithId(1946).size(), 2u);
    hudtest::post(1947, found(1, 0));
    frame();
    EXPECT_EQ(popup.get(), nullptr);
    EXPECT_EQ(SDispatchFleetPVPUI::getEnterAnimateCount(), 1);
}

// The kept length is the smallest of the size field, the bytes received and the 160 bytes of the
// structure. So 200 bytes are cut to 160, a size of 60 keeps 60 of 160 bytes, and a size of 160
// with 100 bytes received keeps 100.
TEST_F(PVPSeachRivalTest, FoundRecordIsCopiedNoFurtherThanItsSizeAndTheBytesReceived) {
    struct Case {
        int length, size, kept;
    };
    // Result 2 counts as found too.
    const Case cases[] = {{160, 160, 160}, {200, 200, 160}, {160, 60, 60}, {100, 160, 100}};
    for (const Case& c : cases) {
        open();
        hudtest::post(1947, found(2, 555, c.length, c.size));
        const MSG_RESP_FINDOPPONENT* kept = popup.get()->getFoundRecord();
        ASSERT_NE(kept, nullptr) << c.length;
        // The size field of the copy is rewritten to the kept length, so it never claims more than
        // was copied.
        EXPECT_EQ(kept->head.usSize, c.kept) << c.length << "/" << c.size;
        EXPECT_EQ(kept->opponentId, c.kept >= 56 ? 555 : 0) << c.length;
        // Each case needs a new popup, otherwise a record kept from the previous case could
        // satisfy the checks.
        popup.get()->closeDialog();
        frame();
    }
    // Too short to hold a result: ignored.
    open();
    // Six bytes end inside the result at bytes 4 to 7, so there is nothing to decide on.
    hudtest::post(1947, found(0, 0, 6, 6));
    EXPECT_EQ(popup.get()->getFoundRecord(), nullptr);
    EXPECT_TRUE(engine::Log::contains("PVPSeachRival::onRespFindOpponent() short record, 6 bytes"));
}

TEST_F(PVPSeachRivalTest, SearchCostByRadarLevelAndTarget) {
    struct Case {
        int civic;
        bool random;
        unsigned cost;
    };
    // A random search is priced by civic level, and without a civic center (-1) it costs 0. A
    // chosen target costs 30 with or without one.
    const Case cases[] = {{1, true, 500}, {2, true, 800}, {3, true, 0},
                          {-1, true, 0},  {1, false, 30}, {-1, false, 30}};
    for (const Case& c : cases) {
        setLevels(c.civic, 0);
        EXPECT_EQ(RadarUI_GetSearchCost(c.random), c.cost) << c.civic << " " << c.random;
    }
}

TEST_F(PVPSeachRivalTest, OpacityOfATreeAndTheFadedLayoutComesBackOnEntry) {
    engine::Node* root = engine::Node::create();
    engine::ColorNode* a = engine::ColorNode::create();
    engine::Node* plain = engine::Node::create();
    engine::ColorNode* b = engine::ColorNode::create();
    root->addChild(a);
    a->addChild(plain);
    plain->addChild(b);
    // 0.5 of 255 is 127.5, cut to 127. The fraction is not multiplied down the tree, so b gets the
    // same value as a, and the plain node between them, which has no opacity, must not stop the
    // walk.
    CalculateDetalAlpha(root, 0.5f);
    EXPECT_EQ(a->getOpacity(), 127);
    EXPECT_EQ(b->getOpacity(), 127);
    CalculateDetalAlpha(root, 1.f);
    EXPECT_EQ(b->getOpacity(), 255);

    PVPSeachRival* p = open();
    EXPECT_GT(p->getOpacityMapSize(), 5u);
    auto* sweep = dynamic_cast<engine::ColorOpacity*>(p->getSweep());
    ASSERT_NE(sweep, nullptr);
    CalculateDetalAlpha(p->getLayoutRoot(), 0.f);
    EXPECT_EQ(sweep->getOpacity(), 0);
    // Our own reference keeps the popup alive while it has no parent; it is given back once the
    // HUD holds the popup again.
    p->retain();
    p->removeFromParentAndCleanup(false);
    hud->addChild(p, PVPSeachRival::kZOrder);
    p->release();
    // Entering the stage again restored the opacity recorded earlier, undoing the fade to 0.
    EXPECT_EQ(sweep->getOpacity(), 255);
}

TEST_F(PVPSeachRivalTest, RadarOpenerNeedsAFleetAtHome) {
    // These counters run on across tests, so only their growth is checked.
    const int before = RadarUI_GetPVPSearchCount();
    const int shows = PVPSeachRival_ShowCalls();
    EXPECT_FALSE(RadarUI_ShowPVPSearchRival(true, false, -1));
    EXPECT_EQ(PVPSeachRival_ShowCalls(), shows);
    // One entry is enough to count as a fleet at home; the refused call before it must leave both
    // counters as they were.
    hub->GetShipInfoCtrl()->GetHomeGalaxyShipInfo()["1"] = MSG_RESP_GALAXYSHIP_TEMP();
    EXPECT_TRUE(RadarUI_ShowPVPSearchRival(true, true, -1));
    EXPECT_EQ(RadarUI_GetPVPSearchCount(), before + 1);
    EXPECT_EQ(PVPSeachRival_ShowCalls(), shows + 1);
    // Opened to search at once: panels hidden, the request out.
    EXPECT_EQ(queuedWithId(1946).size(), 1u);
    // The opener returns only a bool, so the popup is looked up among the HUD's children; storing
    // it also lets TearDown close it.
    for (engine::Node* n : hud->getChildren())
        if (auto* p = dynamic_cast<PVPSeachRival*>(n)) {
            popup.reset(p);
            EXPECT_TRUE(p->isAutoSearch());
        }
    ASSERT_NE(popup.get(), nullptr);
    EXPECT_FALSE(layouttouch::find(popup.get()->getLayoutRoot(), "5")->isVisible());
}

// The game server answers the search with an opponent.
class PVPSearchServerTest : public PVPSeachRivalTest {
protected:
    void SetUp() override {
        PVPSeachRivalTest::SetUp();
        // Done after the base SetUp, which must have created the scene and net before they can be
        // joined and connected.
        scene->addChild(net);
        ASSERT_TRUE(session.connect(net));
    }
    void TearDown() override {
        // The client disconnects and net leaves the scene before the base class tears them down;
        // the servers stop last.
        session.disconnect();
        net->removeFromParentAndCleanup(true);
        PVPSeachRivalTest::TearDown();
        session.stopServers();
    }
    testsupport::GameServerSession session;
};

TEST_F(PVPSearchServerTest, FoundOpponentOpensTheDispatchDialogAndThePopupCloses) {
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id != 1946) return;
        // The payload is the record without its four-byte head: 156 for 160, with the opponent id
        // at 44 for 48. The zeros left in place give result 0, which is found, and end the name
        // after its five letters.
        std::vector<uint8_t> payload(156, 0);
        const int64_t opponent = 888;
        std::memcpy(payload.data() + 44, &opponent, 8);
        std::memcpy(payload.data() + 92, "Rival", 5);
        s.sendRecord(1947, payload);
    });
    probeType(47);
    open();
    ASSERT_TRUE(tapSearch());
    ASSERT_TRUE(session.waitFor(1946));
    // Waits for the answer itself, since the delays checked below count from its arrival.
    ASSERT_TRUE(
        testsupport::GameServerSession::stepUntil([&] { return popup.get()->getFoundRecord() != nullptr; }));
    EXPECT_EQ(popup.get()->getFoundRecord()->opponentId, 888);
    // The dialog opens between 0.7 and 0.85 seconds after the answer. Until then the popup is
    // marked as found but 47 is not yet the current dialog.
    stepFor(0.7);
    EXPECT_TRUE(popup.get()->isFound());
    EXPECT_NE(hud->getCurrentDialogID(), 47u);
    stepFor(0.15);
    EXPECT_EQ(hud->getCurrentDialogID(), 47u);
    EXPECT_EQ(SDispatchFleetPVPUI::getShowCount(), 1);
    EXPECT_EQ(SDispatchFleetPVPUI::getOpponent().opponentId, 888);
    EXPECT_STREQ(SDispatchFleetPVPUI::getOpponent().name, "Rival");
    EXPECT_TRUE(SDispatchFleetPVPUI::getDeferred());
    EXPECT_FALSE(SDispatchFleetPVPUI::getPushBack());
    // For a while both exist: the popup outlives the dialog's opening and is gone only by about
    // 1.55 seconds.
    ASSERT_NE(popup.get(), nullptr);
    bool target = false;
    for (engine::Node* n : popup.get()->getSpotLayer()->getChildren())
        if (auto* spot = dynamic_cast<RadarSpotNode*>(n))
            target = target || spot->getKind() == RadarSpotNode::kKindTarget;
    EXPECT_TRUE(target);
    stepFor(0.7);
    EXPECT_EQ(popup.get(), nullptr);
    EXPECT_EQ(SDispatchFleetPVPUI::getEnterAnimateCount(), 1);
    EXPECT_EQ(hud->popupCount(), 0u);
    EXPECT_FALSE(hud->hasMsgBox());
}

}  // namespace
