// The quick pay dialog: its price from the Props rows of
// tests/fixtures/spendbox, the purchase it sends and the 1063 it waits for,
// confirm-only and price-only use, the bag checks and the top-up question.
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Helpers/SMessage.h"
#include "Common/Controls/SScale9Button.h"
#include "MsgBox/SpendBoxTestSupport.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SQuickPayDialog.h"
#include "UI/MsgBox/SWaitBox.h"
#include "support/LayoutTouch.h"

using namespace spendboxtest;

namespace {
// The price is Cash times the count, so three passes cost 150. Num is the pieces in one purchase:
// it counts for the bag limit and leaves the price alone.
constexpr int kPass = 932;    // Cash 50, Num 1
constexpr int kCrate = 1001;  // Cash 20, Num 5

// The answer to a purchase: props id, count, which bag count.
void postBought(int propsId, int count) {
    // Seventeen zeroed bytes, so the ones not written below, 8 to 11 and 16, stay 0. The size and
    // the message id take two bytes each, the props id starts at 4 and the count at 12.
    std::vector<uint8_t> b(17, 0);
    // Writes the lowest byte first, whatever the byte order of the host: 1063 is 0x0427 and goes
    // in as 27, then 04.
    auto put = [&b](size_t at, int64_t v, int width) {
        for (int i = 0; i < width; ++i) b[at + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
    };
    put(0, 17, 2);
    put(2, 1063, 2);
    put(4, propsId, 4);
    put(12, count, 4);
    SMessage* msg = SMessage::createWithData(1063, b.data(), static_cast<int>(b.size()));
    // The dialog listens under the id as text. The tests check right after this call without
    // running a frame, so the answer must be handled before post returns.
    engine::Notifier::get().post("1063", msg);
}
}  // namespace

class SQuickPayDialogTest : public SpendBoxTest {
protected:
    // The base class goes first because hub and the resources are used right after it. Fifty free
    // bag places and 1000 credits let a plain purchase pass; tests that need a refusal lower one
    // of them.
    void SetUp() override {
        SpendBoxTest::SetUp();
        hub->getPlayerRoleInfo()->propsPack = 50;
        resources()->credits = 1000;
    }
    // Both are reached through static calls and would outlast the fixture, so they are released
    // before the base class takes down what they were shown on.
    void TearDown() override {
        SQuickPayDialog::releaseInstance();
        SWaitBox::releaseInstance();
        SpendBoxTest::TearDown();
    }
    // The text is a localization key that falls back to itself; null is passed on as null, which
    // leaves the dialog's text empty. Forty frames run before the return, so callers look at an
    // opened dialog. Count goes through unchanged, which lets tests pass 0 or a negative one.
    SQuickPayDialog* show(int propsId, int count, bool confirmOnly, const char* text = "SQuickPayDialog_2") {
        // Kept in a local string because the show call below gets a pointer into it.
        const std::string format = text ? CCLocalizedString(text, text) : "";
        SQuickPayDialog::show(propsId, count, text ? format.c_str() : nullptr, confirmOnly, answers,
                              ENGINE_CALLND(Answers::onAnswer), ENGINE_CALLND(Answers::onCancel));
        frames(40);
        return SQuickPayDialog::getInstance();
    }
    // The whole markup of the price label, compared as one string, so a change of icon, size or
    // colour in the dialog breaks the comparison as well as a wrong price.
    static std::string markup(int price) {
        return "<img src='resource_mallpoint.png' align='1'><font size='20' color='#FFFFFF'>" +
               std::to_string(price) + "</font></img>";
    }
};

// Follows one purchase from the opened dialog through the request to the answer. The callback must
// wait for the answer and not come with the tap.
TEST_F(SQuickPayDialogTest, BuysOneItemAndAnswersOnItsOwn1063) {
    SQuickPayDialog* dialog = show(kPass, 3, false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), hud);
    EXPECT_EQ(dialog->getZOrder(), 200);
    EXPECT_EQ(dialog->getPriority(), -200);
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    EXPECT_EQ(dialog->getPrice(), 150);
    EXPECT_EQ(dialog->getTextLabel()->getString(), "Pay 150 credits for the pass?");
    EXPECT_EQ(dialog->getPriceLabel()->getString(), markup(150));

    // 150 credits are due and 1000 are held, so the tap passes the checks and queues request 1062.
    ASSERT_TRUE(tapNode(dialog->getBuyButton()));
    ASSERT_EQ(sentIds(), std::vector<int>{1062});
    const std::vector<char> rec = net->peekSendData(0);
    // Four bytes of head, then three fields of four bytes: props id, the way of paying and the
    // count.
    EXPECT_EQ(rec.size(), 16u);
    EXPECT_EQ(i32At(rec, 4), kPass);
    EXPECT_EQ(i32At(rec, 8), 0);  // credits
    EXPECT_EQ(i32At(rec, 12), 3);
    // The dialog hides at once and leaves the popup list, yet keeps waiting for its answer. No
    // wait box covers the screen and no callback has run so far.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(SWaitBox::isShown());
    EXPECT_EQ(hud->popupCount(), 0u);
    EXPECT_TRUE(answers->codes.empty());

    // Another item's answer is not this purchase.
    postBought(kCrate, 1);
    // The props id in the answer decides: a crate does not end the wait for a pass.
    EXPECT_TRUE(dialog->isWaitingForAnswer());
    EXPECT_TRUE(answers->codes.empty());
    postBought(kPass, 3);
    EXPECT_FALSE(dialog->isWaitingForAnswer());
    // The matching answer ends the wait and hands the props id to the callback, with the dialog as
    // sender.
    EXPECT_EQ(answers->codes, std::vector<int>{kPass});
    EXPECT_EQ(answers->senders, std::vector<engine::Node*>{dialog});
    ASSERT_TRUE(Alert::hasInstance());
    EXPECT_EQ(Alert::getInstance()->getText(), "Bought Raid pass.");
    // The same answer again finds no wait open, so the callback is not run a second time.
    postBought(kPass, 3);
    EXPECT_EQ(answers->codes.size(), 1u);
    EXPECT_TRUE(answers->cancels.empty());
}

// In confirm-only use the tap is the answer: nothing is sent, and the caller gets the props id at
// once.
TEST_F(SQuickPayDialogTest, ConfirmOnlyWithAFullBagConfirmsAndTheBackKeyThenDoesNothing) {
    hub->getPlayerRoleInfo()->propsPack = 0;  // full
    SQuickPayDialog* dialog = show(kPass, 0, true, nullptr);
    // A count of 0 is raised to 1, so the price is that of a single pass, 50.
    EXPECT_EQ(dialog->getCount(), 1);
    EXPECT_EQ(dialog->getTextLabel()->getString(), "");
    EXPECT_EQ(dialog->getPriceLabel()->getString(), markup(50));
    EXPECT_EQ(hud->popupCount(), 1u);
    ASSERT_TRUE(tapNode(dialog->getBuyButton()));
    EXPECT_EQ(answers->codes, std::vector<int>{kPass});
    EXPECT_TRUE(sentIds().empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(hud->popupCount(), 0u);
    // The tap already took the dialog off the popup list, so the back key has nothing to close and
    // no cancel may follow the confirm.
    hud->ClosePopupDialog();
    frames(60);
    EXPECT_TRUE(answers->cancels.empty());

    // Shown again after that direct hide: it opens as before.
    dialog = show(kPass, -3, true);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(dialog->getFrame()->isVisible());
    EXPECT_EQ(hud->popupCount(), 1u);
    EXPECT_EQ(dialog->getCount(), 1);
    // Not confirm-only, the full bag refuses.
    dialog = show(kPass, 1, false);
    ASSERT_TRUE(tapNode(dialog->getBuyButton()));
    // The refusal leaves the dialog open and sends nothing. The one code in the list is from the
    // confirm at the start of the test.
    EXPECT_EQ(Alert::getInstance()->getText(), "The bag is full.");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(sentIds().empty());
    EXPECT_EQ(answers->codes.size(), 1u);
}

TEST_F(SQuickPayDialogTest, BagLimitCountsEveryPieceOfTheCount) {
    // Two crates of five pieces on 9990 held: 10000, over the limit.
    hub->GetPropsInfoCtrl()->AddPropsCount(kCrate, 9990, 0);
    // Confirm-only use skips the check for a free bag place but not this limit on the pieces of
    // one item.
    SQuickPayDialog* dialog = show(kCrate, 2, true);
    EXPECT_EQ(dialog->getPrice(), 40);
    ASSERT_TRUE(tapNode(dialog->getBuyButton()));
    ASSERT_TRUE(Alert::hasInstance());
    EXPECT_EQ(Alert::getInstance()->getText(), "Too many of this item.");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(answers->codes.empty());
    // One crate: 9995, allowed.
    dialog = show(kCrate, 1, true);
    ASSERT_TRUE(tapNode(dialog->getBuyButton()));
    EXPECT_EQ(answers->codes, std::vector<int>{kCrate});
}

TEST_F(SQuickPayDialogTest, CreditsShortAskTheTopUp) {
    // One credit less than the 150 that three passes cost.
    resources()->credits = 149;
    SQuickPayDialog* dialog = show(kPass, 3, false);
    ASSERT_TRUE(tapNode(dialog->getBuyButton()));
    EXPECT_TRUE(sentIds().empty());
    ASSERT_TRUE(topUpAsked());
    frames(10);
    EXPECT_TRUE(dialog->isVisible());  // open until the question is answered
    // The left button accepts the top-up. That closes the dialog without a confirm or a cancel, so
    // the caller hears nothing.
    ASSERT_TRUE(tapNode(SCommonMsgBox::getSingleton()->getLeftButton()));
    frames(60);
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(answers->codes.empty());
    EXPECT_TRUE(answers->cancels.empty());
    // The mall opened on its top-up page, waiting for its shop list; both go.
    EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(SIncreaseQuantityUI::kDialogType));
    hud->hideDialog();
    SWaitBox::hide();
    frames(5);

    // Closing the question cancels.
    dialog = show(kPass, 3, false);
    // The same question again, this time closed unanswered: the dialog goes too and the caller
    // gets one cancel, with no props id.
    ASSERT_TRUE(tapNode(dialog->getBuyButton()));
    frames(10);
    hud->ClosePopupDialog();
    frames(60);
    EXPECT_EQ(answers->cancels, std::vector<int>{-999});
    EXPECT_FALSE(dialog->isVisible());
    // Exactly 150: bought.
    resources()->credits = 150;
    // Credits equal to the price are enough; only a smaller amount brings up the question.
    dialog = show(kPass, 3, false);
    ASSERT_TRUE(tapNode(dialog->getBuyButton()));
    // The mall the top-up opened asked for its shop list first.
    EXPECT_EQ(sentIds(), (std::vector<int>{1042, 1062}));
}

TEST_F(SQuickPayDialogTest, FrameCloseCancelsAndPriceOnlyAnswersNull) {
    SQuickPayDialog* dialog = show(kPass, 1, false);
    // Closing the frame is the player's way out without buying, so the cancel callback runs and
    // the answer callback does not.
    hud->ClosePopupDialog();
    frames(60);
    EXPECT_EQ(answers->cancels, std::vector<int>{-999});
    EXPECT_EQ(answers->cancelSenders, std::vector<engine::Node*>{dialog});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(answers->codes.empty());

    // This form takes a price in place of an item: the 75 goes into the format as it is, and the
    // props id reads -1.
    SQuickPayDialog::show(75, 2, "%d credits", answers, ENGINE_CALLND(Answers::onAnswer),
                          ENGINE_CALLND(Answers::onCancel));
    frames(40);
    EXPECT_EQ(dialog->getPropsId(), -1);
    EXPECT_EQ(dialog->getTextLabel()->getString(), "75 credits");
    ASSERT_TRUE(tapNode(dialog->getBuyButton()));
    // With no item there is no id to hand over and nothing to request. The single cancel is still
    // the one from the first half.
    EXPECT_EQ(answers->codes, std::vector<int>{-999});
    EXPECT_TRUE(sentIds().empty());
    EXPECT_EQ(answers->cancels.size(), 1u);

    // This notice releases the shared dialog. The local pointer is stale from here on, so only
    // getInstance is asked.
    engine::Notifier::get().post("2647");
    EXPECT_EQ(SQuickPayDialog::getInstance(), nullptr);
}

TEST_F(SQuickPayDialogTest, ThePriceOnTheBuyButtonConfirmsWhereAPlayerTapsIt) {
    // The project's credit icon is 92 points high: the price is taller than its label.
    dialogtest::addFrame("resource_mallpoint.png", 92, 92);
    hub->getPlayerRoleInfo()->propsPack = 0;  // full
    SQuickPayDialog* dialog = show(kPass, 1, true);
    ASSERT_NE(dialog, nullptr);
    // The price sits on the button and takes no touch of its own.
    const engine::Rect2 button = layouttouch::touchRect(dialog->getBuyButton());
    const engine::Vec2 price = layouttouch::worldCentre(dialog->getPriceLabel());
    EXPECT_TRUE(button.containsPoint(price)) << price.x << "," << price.y;
    std::vector<engine::TouchDelegate*> claimed;
    // Taps the point itself instead of the button node, and collects whoever claimed the touch.
    // Exactly one claim shows that the price label did not take it.
    ASSERT_TRUE(layouttouch::tapAt(price, "the price", &claimed));
    ASSERT_EQ(claimed.size(), 1u);
    // The list holds the delegate base of each node, so the pointer is cast to the button type
    // before the two are compared.
    EXPECT_EQ(dynamic_cast<SScale9Button*>(claimed[0]), dialog->getBuyButton());
    EXPECT_EQ(answers->codes, std::vector<int>{kPass});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(sentIds().empty());
}
