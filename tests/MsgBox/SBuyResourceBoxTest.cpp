// The buy-resources box: its price from the storage caps and CreditValue of
// tests/fixtures/spendbox, the one callback of each showing, the top-up
// question and a shortfall of nothing.
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/SIconNumber.h"
#include "MsgBox/SpendBoxTestSupport.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SBuyResourceBox.h"

using namespace spendboxtest;

// Fixture for the resource purchase. hold() sets what the player owns, setStorage() the caps and
// the storage level behind the price, and show() opens the box with separate buy and cancel
// callbacks, recorded in codes and cancels.
class SBuyResourceBoxTest : public SpendBoxTest {
protected:
    void SetUp() override {
        SpendBoxTest::SetUp();
        SIncreaseQuantityUI::resetForTest();  // an earlier test may have opened the mall
        setStorage(10000, 10000, 10000, 0);  // CreditValue 100
    }
    // The box is a singleton and would keep its last price and callbacks for the next test.
    void TearDown() override {
        SBuyResourceBox::releaseInstance();
        SpendBoxTest::TearDown();
    }
    void hold(int metal, int he3, int money, int credits) {
        resources()->metal = metal;
        resources()->helium = he3;
        resources()->gold = money;
        resources()->credits = credits;
    }
    SBuyResourceBox* show(uint32_t metal, uint32_t he3, uint32_t money,
                          const char* format = "SBuyResourceBox_1") {
        // The local string has to live until show() returns, because a pointer into it is passed
        // on. A null format is handed through as null, to test the box without a text.
        const std::string text = format ? CCLocalizedString(format, format) : "";
        SBuyResourceBox::show(metal, he3, money, format ? text.c_str() : nullptr, answers,
                              ENGINE_CALLND(Answers::onAnswer), ENGINE_CALLND(Answers::onCancel));
        frames(40);
        return SBuyResourceBox::getInstance();
    }
};

TEST_F(SBuyResourceBoxTest, PricesTheShortfallWithTheCapDiscount) {
    struct Case {
        uint32_t metal, he3, money;
        int held;  // of each
        int price;
    };
    // The prices fit short / 100 * (0.95 - 0.2 * share), where share is short / cap, at most 1.
    // For 1000 of 10000 that is 10 * 0.93 = 9.3, rounded up to 10; for 5000 it is 50 * 0.85 =
    // 42.5, so 43. The sum is rounded once: three times 9.3 is 27.9 and costs 28, not 30.
    const Case cases[] = {
        {1000, 0, 0, 0, 10},        // 9.3
        {5000, 0, 0, 0, 43},        // 42.5
        {20000, 0, 0, 0, 150},      // at the cap and above: 0.75
        {1000, 1000, 1000, 0, 28},  // 27.9: the terms add before the rounding up
        {1, 0, 0, 0, 1},
        {1500, 1500, 1500, 500, 28},  // only what is not held
        {900, 900, 900, 1000, 0},     // all covered
        {0, 0, 0, 0, 0},
        {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0,
         96636760},  // three terms of about 3.2e7, in single precision
    };
    for (const Case& c : cases) {
        // The same amount is held of each resource. Needing 1500 with 500 held leaves 1000 short,
        // which gives the same 28 as the row without holdings. Credits are 0 because the price
        // does not depend on them.
        hold(c.held, c.held, c.held, 0);
        EXPECT_EQ(SBuyResourceBox::GetResourceCostCredit(c.metal, c.he3, c.money), c.price)
            << c.metal << " " << c.he3 << " " << c.money;
    }
    // Only a short resource counts: a cap of 0 elsewhere changes nothing.
    hold(0, 0, 0, 0);
    // The second argument is the metal cap: metal keeps its price of 10 while helium, now with a
    // cap of 0, is charged 10 * 0.75 = 7.5, rounded up to 8.
    setStorage(0, 10000, 0, 0);
    EXPECT_EQ(SBuyResourceBox::GetResourceCostCredit(1000, 0, 0), 10);
    // A cap of 0 for a short resource: the full discount.
    EXPECT_EQ(SBuyResourceBox::GetResourceCostCredit(0, 1000, 0), 8);
    // No CreditValue at the storage level: no price, logged.
    setStorage(10000, 10000, 10000, 1);
    // The log is cleared so that the count below covers this one call.
    engine::Log::clear();
    EXPECT_EQ(SBuyResourceBox::GetResourceCostCredit(1000, 0, 0), 0);
    EXPECT_EQ(engine::Log::count("SBuyResourceBox::GetResourceCostCredit()"), 1u);
}

TEST_F(SBuyResourceBoxTest, NothingShortOrNoPriceStaysHiddenAndSilent) {
    // Everything asked for is covered by the 5000 held, so the price is 0. The box is created and
    // attached to the HUD, but it must neither show, play a sound nor raise the message box flag.
    hold(5000, 5000, 5000, 100);
    SBuyResourceBox* box = show(100, 200, 300);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getZOrder(), 200);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_TRUE(sounds().empty());
    setStorage(10000, 10000, 10000, 1);  // CreditValue 0
    show(9000, 0, 0);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(hud->hasMsgBox());
    // Neither callback may run later either. A caller gets no signal at all when nothing had to be
    // bought.
    frames(60);
    EXPECT_TRUE(answers->codes.empty());
    EXPECT_TRUE(answers->cancels.empty());
}

TEST_F(SBuyResourceBoxTest, CapsNotYetKnownStillGiveAFinitePrice) {
    setStorage(0, 0, 0, 0);
    hold(0, 0, 0, 100);
    SBuyResourceBox* box = show(1000, 0, 0);
    EXPECT_TRUE(box->isVisible());
    // A cap of 0 must not lead to a division by zero. The share counts as full, so 10 * 0.75 = 7.5
    // becomes 8.
    EXPECT_EQ(box->getPrice(), 8);
    EXPECT_EQ(box->getTextLabel()->getString(), "Buy the missing resources for 8 credits?");
    EXPECT_EQ(box->getPriceIcon()->NumberLabel()->getString(), "8");
}

TEST_F(SBuyResourceBoxTest, ABuyRunsTheBuyCallbackOnly) {
    hold(0, 0, 0, 10);  // exactly the price
    SBuyResourceBox* box = show(1000, 0, 0);
    EXPECT_TRUE(hud->hasMsgBox());
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    EXPECT_EQ(box->getPriceIcon()->getNumberColor(), engine::Color3B(255, 255, 255));
    // The opening sound was checked above. It is cleared so that the last check sees just what the
    // purchase plays.
    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    EXPECT_EQ(answers->codes, std::vector<int>{-999});
    EXPECT_EQ(answers->senders, std::vector<engine::Node*>{box});
    // The closing runs to its end here, because a cancel sent from there would reach the caller
    // after the buy.
    frames(60);
    EXPECT_TRUE(answers->cancels.empty());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_TRUE(sounds().empty());  // no closing sound
}

TEST_F(SBuyResourceBoxTest, TopUpAnswerOpensTheMallAndCancelsOnce) {
    // One credit below the price of 10, so the number is red and the buy button asks for a top-up
    // instead of buying.
    hold(0, 0, 0, 9);
    SBuyResourceBox* box = show(1000, 0, 0);
    EXPECT_EQ(box->getPriceIcon()->getNumberColor(), engine::Color3B(255, 0, 0));
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    ASSERT_TRUE(topUpAsked());
    frames(30);
    EXPECT_TRUE(box->isVisible());  // stays open beneath
    EXPECT_TRUE(answers->cancels.empty());
    ASSERT_TRUE(tapNode(SCommonMsgBox::getSingleton()->getLeftButton()));
    frames(60);
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    // The cancel arrives after the question has been answered, not when it opens. Going to the
    // mall counts as a cancelled purchase, so the buy callback stays unused.
    EXPECT_EQ(answers->cancels, std::vector<int>{-999});
    EXPECT_TRUE(answers->codes.empty());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(hud->hasMsgBox());
}

TEST_F(SBuyResourceBoxTest, ClosingTheQuestionOrTheBoxCancelsOnce) {
    hold(0, 0, 0, 0);
    SBuyResourceBox* box = show(1000, 0, 0, nullptr);
    EXPECT_EQ(box->getTextLabel()->getString(), "");
    EXPECT_EQ(box->getPriceIcon()->NumberLabel()->getString(), "10");
    ASSERT_TRUE(tapNode(box->getBuyButton()));
    ASSERT_TRUE(topUpAsked());
    frames(10);
    // The box and the question on top of it are both registered as popups, so one close removes
    // the question first.
    EXPECT_EQ(hud->popupCount(), 2u);
    hud->ClosePopupDialog();  // the back key closes the question
    frames(60);
    EXPECT_EQ(answers->cancels.size(), 1u);
    // -1 means that no mall page was requested. This relies on the reset in SetUp(), as the value
    // is static.
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), -1);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(hud->hasMsgBox());

    // The frame's close button of the box itself.
    show(1000, 0, 0);
    ASSERT_TRUE(tapNode(box->getFrame()->getCloseButton()));
    frames(60);
    // A further close with nothing open must not cancel again: two showings give two cancels in
    // total.
    hud->ClosePopupDialog();
    frames(60);
    EXPECT_EQ(answers->cancels.size(), 2u);
    EXPECT_TRUE(answers->codes.empty());
    EXPECT_FALSE(hud->hasMsgBox());

    // This notification destroys the box, so the old pointer is invalid from here on. The next
    // show() has to build a new one.
    engine::Notifier::get().post("2647");
    EXPECT_EQ(SBuyResourceBox::getInstance(), nullptr);
    SBuyResourceBox* next = show(1000, 0, 0);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());
}
