// The decomposition view: the list of owned commanders of card type 2 and
// up, filling and emptying slots, chips and funds, the decompose button,
// the warning walk, request 1935 and the reply 1936.
#include <gtest/gtest.h>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/SIconItem.h"
#include "MergeCenter/MergeCenterTestSupport.h"
#include "engine/Log.h"
#include "support/GameServerSession.h"

namespace {

// Drives the decomposition view from the outside: a test stores commanders, opens the dialog with
// Merge_ShowDoMergeUI(1), moves rows into slots with put, taps the button and reads back slots,
// list, labels and the send queue. Replies are either posted by hand or come from a local game
// server. The order is fixed: commanders are stored before the view opens, and a reply is posted
// after the tap that sent its request. Slots, list and funds belong to the one open page, so tests
// with several cases hide the dialog and open it again between them.
class DecompTest : public mergetest::MergeTest {
protected:
    // The dialog goes first and gets two frames to close, because the base teardown must not run
    // under an open page.
    void TearDown() override {
        hud()->hideDialog();
        frames(2);
        MergeTest::TearDown();
    }
    // Commanders are stored before the dialog opens, so the first list already holds them. The
    // send pool is cleared last, which makes queuedWithId count only what the test itself causes.
    // A failed ASSERT here leaves this helper, not the calling test.
    void open(const std::vector<mergetest::Cmd>& owned) {
        store(owned);
        Merge_ShowDoMergeUI(1);
        frames(3);
        ASSERT_NE(page(), nullptr);
        ASSERT_EQ(page()->getView(), LevelUpCommander::kDecomposition);
        net->clearSendPool();
    }
    // Returns null when the commander is not listed, which is also the case while a slot holds it.
    // Tests use that to see a card leave the list and come back.
    static LevelUpCommanderItem* row(long long id) {
        for (LevelUpCommanderItem* r : rows())
            if (r->getCommanderId() == id) return r;
        return nullptr;
    }
    // Keeps the order on screen, so a comparison with it checks sorting as well as content.
    static std::vector<long long> listed() {
        std::vector<long long> ids;
        for (LevelUpCommanderItem* r : rows()) ids.push_back(r->getCommanderId());
        return ids;
    }
    static bool decomposable() { return button("6/3")->getEnabled(); }
    // Taps even when the button is disabled, and the tap still has to land. Whether a request
    // results is for the caller to check.
    static void tapDecompose() { ASSERT_TRUE(layouttouch::tapNode(button("6/3"))); }
};

TEST_F(DecompTest, ListsTypesTwoAndUpByTypeThenLevel) {
    open({{1, 30, 1, 0, 5}, {2, 33, 4, 0, 1}, {3, 40, 2, 0, 7}, {4, 41, 3, 0, 2}, {5, 31, 2, 0, 3}});
    // The type 1 card is left out. Ids 5 and 3 share type 2, so level 3 comes before level 7; then
    // type 3 (id 4) and type 4 (id 2) follow, although their levels are lower.
    EXPECT_EQ(listed(), (std::vector<long long>{5, 3, 4, 2}));
    EXPECT_EQ(at("41"), L("CardMergingDialog_30"));
    EXPECT_FALSE(decomposable());
}

TEST_F(DecompTest, NoCardsOfTypeTwoLeaveTheListEmpty) {
    open({{1, 30, 1, 0, 5}});
    EXPECT_TRUE(rows().empty());
}

TEST_F(DecompTest, PutFillsASlotAndTheButtonFollowsTheSlots) {
    // Funds far above the cost, so a tap that sends nothing cannot be explained by missing money.
    setResources(10000000, 0, 0);
    open({{7, 40, 2, 0, 1}, {8, 31, 2, 0, 2}, {9, 41, 3, 1, 0}});
    put(row(7));
    EXPECT_EQ(slot(0)->getCommanderId(), 7);
    EXPECT_EQ(slot(0)->getSkillId(), 40);
    EXPECT_EQ(slot(0)->getType(), 2);
    EXPECT_EQ(slot(0)->getCardLevel(), 0);
    EXPECT_EQ(slot(0)->getLevel(), 1);
    EXPECT_EQ(slot(0)->getPhoto(), "Cmd40.png");
    EXPECT_EQ(row(7), nullptr);
    EXPECT_TRUE(decomposable());
    put(row(8));
    EXPECT_EQ(slot(1)->getCommanderId(), 8);
    // Two type 2 cards at card level 0 give 14 chips each, and a chip costs 10000 funds: 28 *
    // 10000.
    EXPECT_EQ(page()->getFundsCost(), 28 * 10000);

    // Emptying slot 0 does not move the card of slot 1 forward; the slots keep their positions.
    remove(slot(0));
    EXPECT_EQ(slot(0)->getCommanderId(), -1);
    EXPECT_TRUE(decomposable());  // slot 2 still holds one
    EXPECT_NE(row(7), nullptr);
    remove(slot(1));
    EXPECT_FALSE(decomposable());
    EXPECT_EQ(page()->getFundsCost(), 0);

    put(row(7));
    put(row(8));
    tapDecompose();
    const auto sent = queuedWithId(1935);
    ASSERT_EQ(sent.size(), 1u);
    // Four bytes of head and five 8-byte ids make 44. The i-th id therefore starts at 4 + 8 * i,
    // and an empty slot is sent as -1.
    EXPECT_EQ(sent[0].size(), 44u);
    const long long expected[5] = {7, 8, -1, -1, -1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fieldAt<int64_t>(sent[0], 4 + 8 * i), expected[i]) << i;
    EXPECT_FALSE(decomposable());
    // The disabled button still calls back: a second tap sends no second request.
    tapDecompose();
    EXPECT_EQ(queuedWithId(1935).size(), 1u);
    // While the request waits a put does not enable the button.
    put(row(9));
    EXPECT_FALSE(decomposable());
    tapDecompose();
    EXPECT_EQ(queuedWithId(1935).size(), 1u);

    // The reply names 9 as well, which was put after the request went out, so no commander is left
    // to list. All five slots are emptied, not just the two that were sent.
    hudtest::post(1936, recycleReply(0, {7, 8, 9}, 70));
    EXPECT_EQ(toast(), ZurEvadi::formatKey("CardMergingDialog_23", 70));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(slot(i)->getCommanderId(), -1) << i;
    EXPECT_TRUE(rows().empty());  // the controller deleted them
    EXPECT_FALSE(decomposable());
    auto* chips = dynamic_cast<SIconItem*>(page()->FindControl("6/0"));
    ASSERT_NE(chips, nullptr);
    // With the slots empty, the chip icon falls back to 0 too.
    EXPECT_EQ(chips->getNumber(), 0);
}

TEST_F(DecompTest, ChipsAndFunds) {
    struct Case {
        std::vector<mergetest::Cmd> cards;
        int chips;
    };
    // The sums fit a factor per type times card level plus one. Type 5 has factor 400, so card
    // level 3 gives 400 * 4 = 1600. In the last case type 2 at card level 2 gives 14 * 3 = 42, and
    // the type 3 card at card level 1 adds the other 200.
    const Case cases[] = {
        {{{1, 40, 2, 0, 0}}, 14}, {{{1, 34, 5, 3, 0}}, 1600}, {{{1, 41, 3, 1, 0}, {2, 40, 2, 2, 0}}, 242}};
    for (const Case& c : cases) {
        // Funds equal the cost exactly, which must still count as enough and show green.
        setResources(c.chips * 10000, 0, 0);
        open(c.cards);
        for (const auto& card : c.cards) put(row(card.id));
        EXPECT_EQ(page()->getFundsCost(), c.chips * 10000) << c.chips;
        const std::string chipLine = at("6/1/2");
        EXPECT_NE(chipLine.find("> " + std::to_string(c.chips) + "</font>"), std::string::npos) << chipLine;
        EXPECT_NE(at("6/1/1").find("color='#00ff00'"), std::string::npos) << c.chips;
        hud()->hideDialog();
        frames(2);
    }
    // One short: red and refused.
    setResources(14 * 10000 - 1, 0, 0);
    open({{1, 40, 2, 0, 0}});
    put(row(1));
    EXPECT_NE(at("6/1/1").find("color='#ff0000'"), std::string::npos);
    tapDecompose();
    EXPECT_EQ(toast(), L("Merge_Money_Not_Enough"));
    EXPECT_TRUE(queuedWithId(1935).empty());
}

TEST_F(DecompTest, BagFullRefuses) {
    // Funds are ample, so the refusal can only come from the propsPack value of 0 set next.
    setResources(10000000, 0, 0);
    hub->getPlayerRoleInfo()->propsPack = 0;
    open({{1, 40, 2, 0, 0}});
    put(row(1));
    tapDecompose();
    EXPECT_EQ(toast(), L("BagTXT19"));
    EXPECT_TRUE(queuedWithId(1935).empty());
}

TEST_F(DecompTest, WarningWalkAsksForTheFirstRareOrHighCard) {
    struct Case {
        std::vector<mergetest::Cmd> cards;
        const char* key;  // null: sent at once
    };
    // The type is looked at before the card level: a type 4 card at card level 5 gives key 21, not
    // 22. The walk follows the slots and stops at the first hit, so the type 2 card at card level
    // 5 is named before the type 4 card behind it. For type 3, card level 4 asks and card level 3
    // does not.
    const Case cases[] = {{{{1, 33, 4, 5, 0}}, "CardMergingDialog_21"},
                          {{{1, 40, 2, 5, 0}, {2, 33, 4, 0, 0}}, "CardMergingDialog_22"},
                          {{{1, 41, 3, 4, 0}}, "CardMergingDialog_22"},
                          {{{1, 41, 3, 3, 0}}, nullptr}};
    for (const Case& c : cases) {
        setResources(100000000, 0, 0);
        open(c.cards);
        for (const auto& card : c.cards) put(row(card.id));
        tapDecompose();
        // hasSingleton is asked first because the last case sends without a question and may have
        // no box.
        const bool asked = SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown();
        EXPECT_EQ(asked, c.key != nullptr) << (c.key ? c.key : "none");
        EXPECT_EQ(queuedWithId(1935).size(), c.key ? 0u : 1u);
        if (c.key) {
            SCommonMsgBox* box = SCommonMsgBox::getSingleton();
            ASSERT_TRUE(layouttouch::tapNode(box->getRightButton()));  // Cancel
            frames(30);
            // Cancel sends nothing and leaves the slots filled, so the next tap asks the same
            // question again.
            EXPECT_TRUE(queuedWithId(1935).empty());
            EXPECT_EQ(slot(0)->getCommanderId(), 1);
            tapDecompose();
            ASSERT_TRUE(box->isShown());
            ASSERT_TRUE(layouttouch::tapNode(box->getLeftButton()));  // OK
            EXPECT_EQ(queuedWithId(1935).size(), 1u);
        }
        // Dropped after each case so that a box from this one cannot answer for the next.
        SCommonMsgBox::releaseSingleton();
        hud()->hideDialog();
        frames(2);
    }
}

TEST_F(DecompTest, RecycleThroughTheGameServer) {
    scene->addChild(net);
    testsupport::GameServerSession session;
    ASSERT_TRUE(session.connect(net));
    session.server.setHandler([](devserver::DevServer& s, const devserver::Record& r) {
        if (r.id != 1935 || r.bytes.size() < 44) return;
        // The body lacks the 4-byte head: 4 bytes of result, 40 of ids and 4 of amount make 48.
        // The ids are copied from offset 4 to offset 4 because the request's head and the reply's
        // result are the same size.
        std::vector<uint8_t> body(48, 0);  // after the head: result 0, the ids, the amount
        std::memcpy(body.data() + 4, r.bytes.data() + 4, 40);
        const int32_t amount = 14;
        std::memcpy(body.data() + 44, &amount, 4);
        s.sendRecord(1936, body);
    });
    setResources(10000000, 0, 0);
    open({{1, 40, 2, 0, 0}, {2, 31, 2, 0, 1}});
    put(row(1));
    tapDecompose();
    ASSERT_TRUE(session.waitFor(1935));
    // waitFor only shows that the request reached the server. The emptied slot shows that the
    // reply has come back and been handled.
    ASSERT_TRUE(session.stepUntil([&] { return slot(0)->getCommanderId() == -1; }));
    EXPECT_EQ(toast(), ZurEvadi::formatKey("CardMergingDialog_23", 14));
    EXPECT_EQ(listed(), (std::vector<long long>{2}));
    session.disconnect();
}

TEST_F(DecompTest, FailedOrShortReply) {
    setResources(10000000, 0, 0);
    open({{1, 40, 2, 0, 0}});
    put(row(1));
    tapDecompose();
    // A result other than 0 still empties the slots, but the commander stays in the store and
    // returns to the list.
    hudtest::post(1936, recycleReply(3, {1}, 0));
    EXPECT_EQ(toast(), L("CardMergingDialog_24"));
    EXPECT_EQ(slot(0)->getCommanderId(), -1);
    ASSERT_NE(row(1), nullptr);  // kept by the controller on failure
    put(row(1));
    tapDecompose();
    // A full record is 52 bytes, so 48 cuts off just the amount. It is logged and dropped, and the
    // slot keeps its card.
    hudtest::post(1936, recycleReply(0, {1}, 14, 48));  // no amount
    EXPECT_TRUE(engine::Log::contains("LevelUpCommander::onRespRecycleCommandercard() short record"));
    EXPECT_EQ(slot(0)->getCommanderId(), 1);
}

}  // namespace
