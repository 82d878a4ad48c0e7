// The card level-up view in the merge centre: the card list against the
// bag and the slots, putting and removing through the quantity box, the
// preview arithmetic, request 1522, the reply 1523 with its result display,
// and the bag-full notice.
#include <gtest/gtest.h>

#include "Common/Controls/PopupLayer.h"
#include "Common/Display/SProgressBar.h"
#include "MergeCenter/MergeCenterTestSupport.h"
#include "engine/Log.h"
#include "support/GameServerSession.h"

namespace {

// Plays the card level-up from the bag to the result display. A test fills the bag, opens the view
// on one main card, puts cards into the slots and taps the button, which queues request 1522. The
// reply 1523, posted by hand or sent by a local server, then empties the slots, updates the main
// card and either runs the result display or moves the experience bar. Between request and reply
// the button stays disabled. The timed parts advance only through stepFor, so the seconds given
// there belong to what is checked.
constexpr long long kMain = 23;
const mergetest::Cmd kRigel{kMain, 41, 3, 1, 4};  // Capella card, type 3, card level 1

class LevelUpTest : public mergetest::MergeTest {
protected:
    // Hidden before the base teardown runs, with two frames for the page to close.
    void TearDown() override {
        hud()->hideDialog();
        frames(2);
        MergeTest::TearDown();
    }
    // The merge centre on the level-up view with `main` as main card.
    void open(const mergetest::Cmd& main, int cardExp) {
        // The commander and its detail, which carries the card experience, must be stored before
        // the view opens and reads them. Clearing the send pool afterwards leaves only the test's
        // own requests to count.
        store({main});
        storeDetail(main, cardExp);
        Merge_ShowCommanderLevelUp(main.id, true);
        frames(3);
        ASSERT_NE(page(), nullptr);
        ASSERT_EQ(page()->getView(), LevelUpCommander::kLevelUp);
        net->clearSendPool();
    }
    static int slotCount(int i) { return slot(i)->getNum(); }
};

TEST_F(LevelUpTest, ListShowsStacksOfTheMainCardsTypeLessWhatSlotsHold) {
    bag({{81, 4}, {72, 2}, {45, 3}});  // 81 type 3; 72 type 2; 45 has no "PackID" 1
    open(kRigel, 0);
    EXPECT_EQ(page()->getMainItem()->getCommanderId(), kMain);
    EXPECT_EQ(at("5/44/2"), "Capella");
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->getPropsId(), 81);
    EXPECT_EQ(rows()[0]->getNum(), 4);

    // With more than one card in the stack the count goes through the quantity box. The row then
    // shows the rest: 4 - 3 = 1.
    put(rows()[0], 3);
    EXPECT_EQ(slot(0)->getPropsId(), 81);
    EXPECT_EQ(slotCount(0), 3);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->getNum(), 1);
    // The last card moves without a box and adds to the same slot.
    put(rows()[0]);
    EXPECT_EQ(slotCount(0), 4);
    EXPECT_EQ(slot(1)->getPropsId(), -1);
    EXPECT_TRUE(rows().empty());
    // Same card id as the main card: each counts double.
    EXPECT_EQ(page()->getPromoteExp(), 8);
    EXPECT_EQ(at("5/1/2"), "+8");

    // Cards taken out of a slot go back to the listed stack, so slot and list together still make
    // 4.
    remove(slot(0), 3);
    EXPECT_EQ(slotCount(0), 1);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->getNum(), 3);
    put(rows()[0], 2);

    ASSERT_TRUE(layouttouch::tapNode(button("5/4")));
    const auto sent = queuedWithId(1522);
    ASSERT_EQ(sent.size(), 1u);
    // Four bytes of head, eight of main card id and four entries of nine bytes: 4 + 8 + 36 = 48.
    // The entries are packed, so the second starts at offset 21.
    EXPECT_EQ(sent[0].size(), 48u);
    EXPECT_EQ(fieldAt<int64_t>(sent[0], 4), kMain);
    EXPECT_EQ(fieldAt<int32_t>(sent[0], 12), 81);
    // One card was left in the slot after the removal and two were put back, so the request
    // carries 3.
    EXPECT_EQ(fieldAt<int16_t>(sent[0], 16), 3);
    EXPECT_EQ(fieldAt<uint8_t>(sent[0], 18), 2);
    // Unused slots are still sent, with id -1 and count 0, so the record keeps its fixed length.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(fieldAt<int32_t>(sent[0], 12 + 9 * i), -1) << i;
        EXPECT_EQ(fieldAt<int16_t>(sent[0], 16 + 9 * i), 0) << i;
    }
    // Until the reply the button refuses.
    EXPECT_FALSE(button("5/4")->getEnabled());
    ASSERT_TRUE(layouttouch::tapNode(button("5/4")));
    EXPECT_EQ(toast(), L("LevelUpCommander_2"));
    EXPECT_EQ(queuedWithId(1522).size(), 1u);
}

TEST_F(LevelUpTest, EmptySlotsRefuseTheLevelUp) {
    open(kRigel, 0);
    // Refused before anything is queued: no slot holds a card.
    ASSERT_TRUE(layouttouch::tapNode(button("5/4")));
    EXPECT_EQ(toast(), L("LevelUpCommander_1"));
    EXPECT_TRUE(queuedWithId(1522).empty());
}

TEST_F(LevelUpTest, CountsAreCappedAtSixteenBits) {
    bag({{81, 40000}});
    open(kRigel, 0);
    ASSERT_EQ(rows().size(), 1u);
    put(rows()[0], 40000);
    // The count travels as a signed 16-bit field. Without the cap, 40000 would arrive as -25536.
    EXPECT_EQ(slotCount(0), 32767);
    ASSERT_TRUE(layouttouch::tapNode(button("5/4")));
    const auto sent = queuedWithId(1522);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(fieldAt<int16_t>(sent[0], 16), 32767);
}

TEST_F(LevelUpTest, PreviewCardLevel) {
    // LevelUpExp: 50, 80, 120, 170, ... for card levels 0, 1, 2, 3.
    struct Case {
        int cardLevel, exp, cards, expected;
    };
    // Reaching a step exactly is enough: 40 + 10 = 50 gives card level 1, while 40 + 5 stays at 0.
    // What is left carries on: from card level 1, 20 + 200 = 220 pays 80 and then 120, ending at 3
    // with 20 over. The last case has far more than the steps need and stops at 8.
    const Case cases[] = {{0, 40, 5, 0}, {0, 40, 10, 1},  {1, 0, 70, 1},
                          {1, 0, 80, 2}, {1, 20, 200, 3}, {0, 0, 30000, 8}};
    for (const Case& c : cases) {
        bag({{72, 0}, {54, c.cards}});  // a type-4 card of another id: one point each
        open(mergetest::Cmd{kMain, 42, 4, c.cardLevel, 0}, c.exp);
        ASSERT_EQ(rows().size(), 1u);
        put(rows()[0], c.cards);
        EXPECT_EQ(page()->caculateNewCardLevel(), c.expected)
            << c.cardLevel << " " << c.exp << " " << c.cards;
        // The label shows the card level plus one, as the badges do.
        EXPECT_EQ(at("5/1/1/1"), std::to_string(c.expected + 1));
        // The next case stores another card level and experience, so the view is closed and opened
        // afresh.
        hud()->hideDialog();
        frames(2);
    }
}

TEST_F(LevelUpTest, TheLevelUpPanelsBadgesBarAndCapacitiesStandClear) {
    // The atlas sizes of the card frames, the badge and the bar.
    for (const char* f : {"cmnd_type_mid_frame_1.png", "cmnd_type_mid_frame_2.png", "cmnd_type_mid_frame_3.png",
                          "cmnd_type_mid_frame_4.png", "cmnd_type_mid_frame_5.png"})
        hudtest::addFrame(f, 170, 190);
    hudtest::addFrame("cmnd_card_lv_bg.png", 40, 40);
    hudtest::addFrame("cmnd_exp_back.png", 100, 12);
    hudtest::addFrame("cmnd_exp_fill.png", 100, 12);
    open(kRigel, 0);
    auto* card = dynamic_cast<LevelUpCommanderItem*>(page()->FindControl("5/6"));
    ASSERT_NE(card, nullptr);
    // The main card's frame and its own card-level badge, as drawn.
    std::vector<engine::Rect2> drawn;
    // Taken in world coordinates, since the card and the preview labels hang under different
    // parents.
    for (const char* path : {"2/2", "2/3/0"}) {
        engine::Node* n = card->FindControl(path);
        ASSERT_NE(n, nullptr) << path;
        drawn.push_back(layouttouch::worldRect(n));
    }
    for (const char* path : {"5/1/1/0", "5/1/1/1"}) {
        engine::Node* n = page()->FindControl(path);
        ASSERT_NE(n, nullptr) << path;
        for (const engine::Rect2& r : drawn) EXPECT_FALSE(r.intersectsRect(layouttouch::worldRect(n))) << path;
    }
    // The ship capacities fit their one line.
    engine::LabelTTF* capacity = nullptr;
    ASSERT_NE(page()->FindControl(&capacity, "41"), nullptr);
    // The sample capacities are a little above 500, so a 5 must appear. This keeps an unfilled
    // label from passing the height check below.
    EXPECT_NE(capacity->getString().find("5"), std::string::npos) << capacity->getString();
    // Text that wrapped to a second line would be taller than its box.
    EXPECT_LE(capacity->getTextSize().height, capacity->getContentSize().height) << capacity->getString();
    // The card's level line stays off the experience bar below it.
    engine::Node* level = card->FindControl("2/5");
    engine::Node* bar = page()->FindControl("5/1/3");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(layouttouch::worldRect(level).intersectsRect(layouttouch::worldRect(bar)));
}

TEST_F(LevelUpTest, CapacityRowsAndTheirDefault) {
    int f = 0, c = 0, w = 0;
    open(kRigel, 0);
    // The three capacities come back through the first three arguments, followed by the keys of
    // the table row.
    page()->getShipCapacity(f, c, w, 2, 1);
    EXPECT_EQ(f, 512);
    EXPECT_EQ(c, 507);
    EXPECT_EQ(w, 504);
    page()->getShipCapacity(f, c, w, 2, -3);  // counts as 0
    EXPECT_EQ(f, 510);
    // A missing row writes 500 into all three outputs; they do not keep the values of the call
    // before.
    page()->getShipCapacity(f, c, w, 1, 0);  // no row
    EXPECT_EQ(f, 500);
    EXPECT_EQ(c, 500);
    EXPECT_EQ(w, 500);
    // Types outside the factor table give 0, so such a card is worth no chips.
    EXPECT_EQ(LevelUpCommander::chipFactor(7), 0);
    EXPECT_EQ(LevelUpCommander::chipFactor(1), 0);
    EXPECT_EQ(LevelUpCommander::chipFactor(5), 400);
}

TEST_F(LevelUpTest, MaxCardLevelBarDrawsEmpty) {
    open(mergetest::Cmd{kMain, 41, 3, 8, 0}, 5);
    auto* bar = dynamic_cast<SProgressBar*>(page()->FindControl("5/1/3"));
    ASSERT_NE(bar, nullptr);
    // At card level 8 there is no further step, so the maximum is 0. The frames that follow draw
    // the bar with that value, where a share of the maximum cannot be computed.
    EXPECT_EQ(bar->getMaxValue(), 0);
    frames(2);
    EXPECT_EQ(page()->caculateNewCardLevel(), 8);
}

TEST_F(LevelUpTest, LevelGainShowsTheResultDisplay) {
    bag({{81, 2}});
    open(kRigel, 10);
    put(rows()[0], 2);
    ASSERT_TRUE(layouttouch::tapNode(button("5/4")));
    // The controller stores the new card level and takes the cards first.
    hudtest::post(1523, unionReply(kMain, 2, 6));
    engine::Node* layer = page()->FindControl("18");
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(button("5/4")->getEnabled());
    EXPECT_EQ(slot(0)->getPropsId(), -1);
    EXPECT_EQ(page()->getMainItem()->getCardLevel(), 2);
    // The bar now measures the step from card level 2 to 3, which is 120.
    EXPECT_EQ(page()->getExpMax(), 120);
    EXPECT_EQ(page()->getResultCard().newCardLevel, 2);
    EXPECT_EQ(at("18/3/1/6"), "Capella");
    EXPECT_EQ(at("18/3/1/7"), "3");
    EXPECT_EQ(at("18/3/2/21"), "");  // new capacities empty while the card turns in

    // The stars light one after another up to the new card level.
    std::vector<int> seen{page()->getStarIndex()};
    // Two seconds in steps of 0.05, recording changes only. Coarser steps could pass over a star.
    for (int i = 0; i < 40; ++i) {
        stepFor(0.05f);
        if (seen.back() != page()->getStarIndex()) seen.push_back(page()->getStarIndex());
    }
    // Card level 2 lights three stars, indices 0 to 2, and the index returns to -1 when the run is
    // over.
    EXPECT_EQ(seen, (std::vector<int>{-1, 0, 1, 2, -1}));
    EXPECT_EQ(toast(), L("CardMergingDialog_32"));
    // The counters run from card level 1's capacities to card level 2's.
    EXPECT_EQ(at("18/3/2/18"), "516");
    EXPECT_EQ(at("18/3/2/17"), "509");
    EXPECT_EQ(at("18/3/2/16"), "506");
    // By now the counters have reached their end values, and the display is still open.
    stepFor(2.f);
    EXPECT_EQ(at("18/3/2/21"), "518");
    EXPECT_EQ(at("18/3/2/20"), "510");
    EXPECT_EQ(at("18/3/2/19"), "507");
    EXPECT_EQ(page()->getResultCard().frigate, 518);
    EXPECT_TRUE(layer->isVisible());
    // Left alone, the display closes by itself within these further seconds.
    stepFor(2.5f);
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(LevelUpTest, TouchOutsideClosesTheResultAtOnce) {
    bag({{81, 1}});
    open(kRigel, 0);
    put(rows()[0]);
    ASSERT_TRUE(layouttouch::tapNode(button("5/4")));
    hudtest::post(1523, unionReply(kMain, 2, 0));
    engine::Node* layer = page()->FindControl("18");
    ASSERT_TRUE(layer->isVisible());
    // The tap comes while the display is still running, so closing cannot be put down to its own
    // timer.
    stepFor(0.5f);
    auto* popup = dynamic_cast<PopupLayer*>(page()->FindControl("18/100"));
    ASSERT_NE(popup, nullptr);
    const engine::Rect2 r = layouttouch::worldRect(popup);
    // A point 40 left of the popup's edge and 20 above its bottom, clearly outside. No frame runs
    // before the check, so the tap itself must hide the layer.
    ASSERT_TRUE(layouttouch::tapAt(engine::Vec2(r.origin.x - 40.f, r.origin.y + 20.f), "outside the result"));
    EXPECT_FALSE(layer->isVisible());
}

TEST_F(LevelUpTest, DetailsAndMainCardOpenTheirScreens) {
    bag({{81, 1}});
    open(kRigel, 0);
    put(rows()[0]);
    ASSERT_TRUE(layouttouch::tapNode(button("5/4")));
    hudtest::post(1523, unionReply(kMain, 2, 0));
    stepFor(0.5f);
    ASSERT_TRUE(layouttouch::tapNode(page()->FindControl("18/3/1/14")));
    // The details button asks for dialog 16 and passes the main card's id.
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, 16);
    EXPECT_EQ(ForceUI_GetLastRequest().value, kMain);
    hud()->hideDialog();
    frames(2);

    // Opened again because the details dialog took the place of the merge centre.
    open(kRigel, 0);
    ASSERT_TRUE(layouttouch::tapNode(page()->getMainItem()));
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, CommanderListPage::kDialogType);
    EXPECT_EQ(ForceUI_GetLastRequest().value, 2);
    EXPECT_EQ(hud()->getCurrentDialogID(), static_cast<unsigned>(CommanderListPage::kDialogType));
}

TEST_F(LevelUpTest, ReplyWithoutGainMovesTheBar) {
    bag({{81, 1}});
    open(kRigel, 10);
    put(rows()[0]);
    ASSERT_TRUE(layouttouch::tapNode(button("5/4")));
    // The card level is still 1 and only the experience changes, from 10 to 12. The slots are
    // emptied, but no result display opens.
    hudtest::post(1523, unionReply(kMain, 1, 12));
    auto* bar = dynamic_cast<SProgressBar*>(page()->FindControl("5/1/3"));
    EXPECT_FALSE(page()->FindControl("18")->isVisible());
    EXPECT_EQ(slot(0)->getPropsId(), -1);
    // Part of the way through, the bar must lie strictly between the old and new values, which
    // shows that it moves and does not jump.
    stepFor(0.4f);
    EXPECT_GT(bar->getValue(), 10);
    EXPECT_LT(bar->getValue(), 12);
    stepFor(0.6f);
    EXPECT_EQ(bar->getValue(), 12);
}

TEST_F(LevelUpTest, ShortReplyIsIgnored) {
    bag({{81, 1}});
    open(kRigel, 0);
    put(rows()[0]);
    ASSERT_TRUE(layouttouch::tapNode(button("5/4")));
    // A full record is 4 bytes of head and 47 of body, 51 in all, so 50 is one byte short. The
    // reply is dropped whole, and the button stays disabled as if none had come.
    hudtest::post(1523, unionReply(kMain, 2, 0, 50));
    EXPECT_FALSE(button("5/4")->getEnabled());
    EXPECT_FALSE(page()->FindControl("18")->isVisible());
    EXPECT_NE(engine::Log::contains("LevelUpCommander::onRespUnionCard() short record"), false);
}

TEST_F(LevelUpTest, MergeThroughTheGameServer) {
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id != 1522 || r.bytes.size() < 48) return;
        std::vector<uint8_t> body(47, 0);  // after the head
        // The request after its head, main card id and four entries, is echoed as the start of the
        // reply. Byte 44 then holds the new card level, and the two bytes behind it stay 0.
        std::memcpy(body.data(), r.bytes.data() + 4, 44);
        body[44] = 2;
        s.sendRecord(1523, body);
    });
    bag({{81, 1}});
    open(kRigel, 0);
    put(rows()[0]);
    ASSERT_TRUE(layouttouch::tapNode(button("5/4")));
    ASSERT_TRUE(session.waitFor(1522));
    // The request's arrival is not enough to go on; the visible display shows that the reply has
    // been handled.
    ASSERT_TRUE(session.stepUntil([&] { return page()->FindControl("18")->isVisible(); }));
    EXPECT_EQ(page()->getMainItem()->getCardLevel(), 2);
    EXPECT_EQ(hub->GetPropsInfoCtrl()->GetBagPropsById(81), nullptr);  // the controller took the card
    session.disconnect();
}

TEST_F(LevelUpTest, BagFullNotice) {
    open(kRigel, 0);
    // The notice is a bare 4-byte head without a body.
    hudtest::post(1097, hudtest::Rec(1097, 4).b);
    EXPECT_EQ(toast(), L("CardMergingDialog_31"));
}

}  // namespace
