// Shield rows: the three Buff shields, bought after a question with 1030,
// booked once on the answer 1225, locked while the time queue holds their
// buff, and placed three across.
#include "Mall/MallTestSupport.h"
#include "UI/Dialog/Mall/SMallUIShielItem.h"
#include "engine/FrameStore.h"
#include "engine/Sprite.h"

namespace {

using malltest::MallTest;

// A shield is bought by tapping its row, confirming in the pay box, which sends 1030, and
// receiving a time queue 1225 that contains its buff. The same message also locks rows whose buff
// is running, so the tests use it both as an answer and as a starting state.
class ShieldRowTest : public MallTest {
protected:
    std::vector<SMallUIShielItem*> shieldRows(SMallUI* m) { return rows<SMallUIShielItem>(m->getShieldList()); }
    // The count given matches the entries here, unlike in the clamping test. 2604 is sent after
    // the record has been posted, so its handling finds the new entries.
    void storeTimeQueue(const std::vector<MSG_RESP_TIMEQUEUE_TEMP>& entries) {
        const std::vector<unsigned char> rec = malltest::timeQueue(entries, static_cast<int>(entries.size()));
        malltest::post(1225, rec.data(), rec.size());
        hub->SendClientMessage(2604);
    }
    int credits() { return hub->getPlayerResourceInfo()->credits; }
};

}  // namespace

TEST_F(ShieldRowTest, ThePageListsTheThreeShieldsWithNamesPricesAndPictures) {
    // 150 credits cover the first shield at 100 but not those at 180 and 500, hence one plain and
    // two red prices.
    hub->getPlayerResourceInfo()->credits = 150;
    SMallUI* m = openMall(2);
    ASSERT_NE(m, nullptr);
    auto shields = shieldRows(m);
    ASSERT_EQ(shields.size(), 3u);
    boxplacement::expectPlaced(m, "the mall's shield page");
    const struct {
        const char* name;
        const char* price;
        const char* picture;
        bool red;
    } kRows[] = {{"Shield 1 day", "100", "mall_shield_1d.png", false},
                 {"Shield 2 days", "180", "mall_shield_2d.png", true},
                 {"Shield 1 week", "500", "mall_shield_1w.png", true}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shields[i]->getType(), i);
        EXPECT_EQ(text(shields[i], "1"), kRows[i].name);
        EXPECT_EQ(text(shields[i], "2/1"), kRows[i].price);
        auto* price = dynamic_cast<engine::LabelTTF*>(shields[i]->FindControl("2/1"));
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->getColor().r == 245 && price->getColor().g == 12, kRows[i].red) << i;
        auto* picture = dynamic_cast<engine::Sprite*>(shields[i]->FindControl("3/1"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->displayFrame(), engine::FrameStore::get().frameByName(kRows[i].picture)) << i;
        EXPECT_FALSE(shown(shields[i], "4"));
        // Holds for the red rows too: canBuy speaks of the lock, not of the credits.
        EXPECT_TRUE(shields[i]->canBuy());
    }
    // Three across with equal gaps, whatever the list's width.
    for (float width : {900.f, 1400.f}) {
        engine::Vec2 at[3];
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(SMallUIShielItem::gridPosition3(engine::Size2(width, 430.f), engine::Size2(260.f, 392.f), i,
                                                        0, true, false, at[i]));
        // Three cards leave four equal gaps. For a width of 900 the gap is (900 - 780) / 4 = 30,
        // so the centres are at 160, 450 and 740; for 1400 it is 155 and they are at 285, 700 and
        // 1115. Positions are centres, hence the added 130, half a card.
        const float gap = (width - 3 * 260.f) / 4.f;
        EXPECT_FLOAT_EQ(at[0].x, gap + 130.f) << width;
        EXPECT_FLOAT_EQ(at[1].x - at[0].x, 260.f + gap) << width;
        EXPECT_FLOAT_EQ(at[2].x - at[1].x, 260.f + gap) << width;
        EXPECT_FLOAT_EQ(at[2].y, at[0].y);
    }
}

TEST_F(ShieldRowTest, ExactCreditsBuyAfterTheQuestionAndTheAnswerIsBookedOnce) {
    // Exactly the price of the first shield.
    hub->getPlayerResourceInfo()->credits = 100;
    SMallUI* m = openMall(2);
    ASSERT_NE(m, nullptr);
    auto shields = shieldRows(m);
    ASSERT_EQ(shields.size(), 3u);
    ASSERT_TRUE(layouttouch::tapNode(shields[0]));
    SUseMoneyBox* box = SUseMoneyBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCost(), 100);
    EXPECT_EQ(box->getTextLabel()->getString(), "Buy this shield for 100 credits?");
    // The tap alone sends nothing; the request waits for the confirmation.
    EXPECT_TRUE(malltest::queuedWithId(1030).empty());
    ASSERT_TRUE(confirmUseBox());
    const auto sent = malltest::queuedWithId(1030);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the buff id, not the row's type: row 0 asks for buff 2, the same id its
    // time queue entry has.
    EXPECT_EQ(malltest::int32At(sent[0], 4), 2);
    EXPECT_TRUE(shields[0]->isPurchasePending());

    malltest::Counter changed;
    engine::Notifier::get().addObserver(&changed, ENGINE_NOTIFY(malltest::Counter::onPost), "2601");
    // Two entries of the shield's buff, and a count beyond the bytes present.
    const MSG_RESP_TIMEQUEUE_TEMP entry{2, 86400, 86400};
    // The header claims 40 entries but two are present, so the reader must limit the count to what
    // the bytes hold. Both entries match the pending shield, yet the purchase is booked once.
    std::vector<unsigned char> rec = malltest::timeQueue({entry, entry}, 40);
    malltest::post(1225, rec.data(), rec.size());
    EXPECT_EQ(changed.posts, 1);
    // 100 less the price of 100. Booking both entries would have taken it below zero.
    EXPECT_EQ(credits(), 0);
    EXPECT_EQ(toast(), localized("SMallUIPropItem6") + "1-day shield");
    EXPECT_FALSE(shields[0]->isPurchasePending());
    EXPECT_TRUE(engine::Log::contains("SMallUIShielItem::HandleResMassage() count 40 clamped to 2"));
    // A later time queue books nothing more.
    hub->getPlayerResourceInfo()->credits = 100;
    // The credits were set back to 100 first, so a second booking would show as a drop. The row is
    // no longer pending, and the record counts as an ordinary time queue.
    malltest::post(1225, rec.data(), rec.size());
    EXPECT_EQ(changed.posts, 1);
    EXPECT_EQ(credits(), 100);
    // The observer is a local object and must be gone from the notifier before it is destroyed.
    engine::Notifier::get().removeObserver(&changed, "2601");
}

TEST_F(ShieldRowTest, ShortCreditsOfferTheTopUpPageBeforeAndAfterTheQuestion) {
    // One credit short of the cheapest shield.
    hub->getPlayerResourceInfo()->credits = 99;
    SMallUI* m = openMall(2);
    ASSERT_NE(m, nullptr);
    auto shields = shieldRows(m);
    ASSERT_EQ(shields.size(), 3u);
    ASSERT_TRUE(layouttouch::tapNode(shields[0]));
    // The pay box may be absent or merely hidden; either way no question was asked.
    EXPECT_TRUE(SUseMoneyBox::getInstance() == nullptr || !SUseMoneyBox::getInstance()->isVisible());
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    ASSERT_TRUE(box->isShown());
    EXPECT_EQ(box->getText(), localized("AuctionText31"));
    // The close button leaves the shield page.
    ASSERT_TRUE(tapMsgBox(BoxButton::kClose));
    EXPECT_FALSE(box->isShown());
    EXPECT_EQ(m->getCurrentPage(), SMallUI::kPageShield);

    // Spent while the pay box is up: its confirmation finds the credits short
    // again, and OK there opens the top-up page.
    hub->getPlayerResourceInfo()->credits = 100;
    ASSERT_TRUE(layouttouch::tapNode(shields[0]));
    // The row passed the first check with 100 credits, so the pay box is already open when the
    // amount drops.
    hub->getPlayerResourceInfo()->credits = 99;
    ASSERT_TRUE(confirmUseBox());
    // The credits are checked again on confirmation; no request goes out and the row is not left
    // pending.
    EXPECT_TRUE(malltest::queuedWithId(1030).empty());
    EXPECT_FALSE(shields[0]->isPurchasePending());
    ASSERT_TRUE(box->isShown());
    EXPECT_EQ(box->getText(), localized("AuctionText31"));
    ASSERT_TRUE(tapMsgBox(BoxButton::kLeft));
    // The left button switches pages within the same open mall.
    EXPECT_EQ(m->getCurrentPage(), SMallUI::kPageTopUp);
}

TEST_F(ShieldRowTest, TheLockCountsTheTimeQueueValueDownAndHidesAtZero) {
    // Buff 2 belongs to the first shield. Buff 7 is none of the rows tested here, and the second
    // row must stay open beside it.
    storeTimeQueue({{2, 150, 150}, {7, 50, 50}});
    engine::Clock::advance(20.0);
    SMallUI* m = openMall(2);
    ASSERT_NE(m, nullptr);
    auto shields = shieldRows(m);
    ASSERT_EQ(shields.size(), 3u);
    EXPECT_TRUE(shown(shields[0], "4"));
    EXPECT_FALSE(shields[0]->canBuy());
    // This is the value as stored in the time queue. The 20 seconds already gone are not taken off
    // it.
    EXPECT_EQ(shields[0]->getWaitingTime(), 150);
    EXPECT_TRUE(shields[1]->canBuy());
    EXPECT_FALSE(shown(shields[1], "4"));

    // A tap on the locked row only explains.
    ASSERT_TRUE(layouttouch::tapNode(shields[0]));
    EXPECT_EQ(toast(), localized("SMallUIShieldItem_4"));
    EXPECT_TRUE(SUseMoneyBox::getInstance() == nullptr || !SUseMoneyBox::getInstance()->isVisible());

    // 20 seconds before the mall opened and 140 now make 160, past the 150 stored. Counted from
    // the opening of the mall alone, the row would still be locked.
    stepFor(140.f);
    EXPECT_TRUE(shields[0]->canBuy());
    EXPECT_FALSE(shown(shields[0], "4"));
}

TEST_F(ShieldRowTest, TheLockLabelShowsTheExactRemainingTime) {
    // Buff 3 locks the second shield, row 1.
    storeTimeQueue({{3, 150, 150}});
    // Frames no longer move the clock, so opening the mall takes no time and the label can be
    // compared to the second.
    engine::Clock::setAdvancedBySteps(false);
    engine::Clock::advance(20.0);
    SMallUI* m = openMall(2);
    ASSERT_NE(m, nullptr);
    auto shields = shieldRows(m);
    ASSERT_EQ(shields.size(), 3u);
    // 150 less 20 leaves 130 seconds, which is 2 minutes and 10 seconds. The label counts down
    // from the time the queue arrived.
    EXPECT_EQ(text(shields[1], "4/1"), "00:02:10");
    EXPECT_TRUE(shown(shields[1], "4"));
    // The switch belongs to the clock and not to the fixture, so it is turned back here for later
    // tests that rely on stepFor moving time.
    engine::Clock::setAdvancedBySteps(true);
}
