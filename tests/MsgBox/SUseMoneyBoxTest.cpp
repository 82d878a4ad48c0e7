// The pay-with-credits boxes on the stage: their own layouts (assets), the
// tables and strings of tests/fixtures/spendbox, paying, the top-up question,
// the frame's close and the instance variant built anew for each use.
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/SIconNumber.h"
#include "MsgBox/SpendBoxTestSupport.h"
#include "UI/Dialog/Mall/SIncreaseQuantityUI.h"
#include "UI/Dialog/SPopupDialog2.h"
#include "UI/MsgBox/SEctypeUseMoneyBox.h"
#include "UI/MsgBox/SUseMoneyBox.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"
#include "support/BoxPlacement.h"

using namespace spendboxtest;

namespace {
// A control at the HUD buttons' priority that counts the touches it gets.
struct BelowButton : engine::TouchDelegate {
    // Claims whatever touch reaches it, so a tap counted here was let through by all that is asked
    // before priority -64.
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    // Counts begun touches over the whole test and is not reset, so the expected values are
    // running totals.
    int touches = 0;
};
}  // namespace

class SUseMoneyBoxTest : public SpendBoxTest {
protected:
    // Both boxes hang on the HUD, so they are released before the base class takes its own set-up
    // down. The derived fixture below inherits this, which is why the instance variant is released
    // here too.
    void TearDown() override {
        SUseMoneyBox::releaseInstance();
        SEctypeUseMoneyBox::releaseInstance();
        SpendBoxTest::TearDown();
    }
    // The credits are set before the box is shown, because the price colour and the affordable
    // state are read straight after it. The 40 frames give the opening time to run, so that the
    // buttons can be tapped. Repeated calls work on the singleton; answers keeps collecting across
    // them.
    SUseMoneyBox* show(int cost, int credits) {
        resources()->credits = credits;
        SUseMoneyBox* box = SUseMoneyBox::getSingleton();
        box->showUseBox("Speed up", "Finish the dock?", answers, ENGINE_CALLND(Answers::onAnswer), cost, 0,
                        ENGINE_CALLND(Answers::onCancel));
        frames(40);
        return box;
    }
};

// Cost 30 against 30 credits is the upper edge of what can be paid: equality counts as affordable.
// The other side of the edge, 29 credits, has its own test below.
TEST_F(SUseMoneyBoxTest, PayingAtTheExactCostConfirmsOnceAndHides) {
    SUseMoneyBox* box = show(30, 30);
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getZOrder(), 400);
    EXPECT_EQ(box->getPriority(), -250);
    EXPECT_TRUE(hud->hasMsgBox());
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    EXPECT_EQ(box->getTextLabel()->getString(), "Finish the dock?");
    ASSERT_NE(box->getAmountIcon(), nullptr);
    EXPECT_EQ(box->getAmountIcon()->NumberLabel()->getString(), "30");
    EXPECT_EQ(box->getAmountIcon()->getNumberColor(), engine::Color3B(255, 255, 255));
    EXPECT_TRUE(box->isAffordable());

    // Drops the opening sound from the recorder, so that the empty list checked after closing
    // speaks for the close alone.
    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(tapNode(box->getConfirmButton()));
    // The answer is there directly after the tap, before any frame has run. Both lists are checked
    // again after 60 frames, since the end of the close must add neither a second answer nor a
    // cancel.
    EXPECT_EQ(answers->codes, std::vector<int>{1});
    EXPECT_EQ(answers->senders, std::vector<engine::Node*>{box->getConfirmButton()});
    frames(60);
    EXPECT_TRUE(answers->cancels.empty());
    EXPECT_EQ(answers->codes.size(), 1u);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_TRUE(sounds().empty());  // no closing sound
    EXPECT_FALSE(topUpAsked());

    // Cost 0 is always affordable, even without credits.
    show(0, 0);
    ASSERT_TRUE(tapNode(box->getConfirmButton()));
    // The 1 from the first payment is still in the list; this one is appended to it.
    EXPECT_EQ(answers->codes, (std::vector<int>{1, 1}));
    frames(60);
    EXPECT_FALSE(hud->hasMsgBox());
}

TEST_F(SUseMoneyBoxTest, ThePriceStandsOnTheConfirmButton) {
    dialogtest::addFrame("resource_mallpoint.png", 92, 92);  // the coin at its atlas size
    SUseMoneyBox* box = show(30, 30);
    ASSERT_NE(box->getAmountIcon(), nullptr);
    const engine::Rect2 pay = layouttouch::touchRect(box->getConfirmButton());
    const engine::Rect2 price = layouttouch::worldRect(box->getAmountIcon());
    // Two opposite corners inside an upright rectangle put the whole price inside the button's
    // touch area. A price that hung over the edge would show a spot that does not pay.
    EXPECT_TRUE(pay.containsPoint(price.origin) && pay.containsPoint({price.getMaxX(), price.getMaxY()}));
    // The price lies over the button, so this checks that it does not keep a tap from getting to
    // the button below it.
    EXPECT_TRUE(layouttouch::tapReaches(box->getConfirmButton()));
}

// With 29 credits for a cost of 30 the confirm button neither pays nor cancels: the box hides, the
// top-up question takes its place, and the caller hears nothing at all.
TEST_F(SUseMoneyBoxTest, OneCreditShortAsksTopUpAndCallsNobody) {
    SUseMoneyBox* box = show(30, 29);
    EXPECT_EQ(box->getAmountIcon()->getNumberColor(), engine::Color3B(255, 0, 0));
    EXPECT_FALSE(box->isAffordable());
    ASSERT_TRUE(tapNode(box->getConfirmButton()));
    EXPECT_TRUE(topUpAsked());
    frames(60);
    EXPECT_TRUE(answers->codes.empty());
    EXPECT_TRUE(answers->cancels.empty());
    EXPECT_FALSE(box->isVisible());
    // The question still counts as a message box until answered.
    EXPECT_TRUE(hud->hasMsgBox());
    // The left button accepts the top-up. It leads to page 0 of the quantity dialog and does not
    // resume the first purchase, so codes is still empty at the end.
    ASSERT_TRUE(tapNode(SCommonMsgBox::getSingleton()->getLeftButton()));
    frames(60);
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_TRUE(answers->codes.empty());
}

TEST_F(SUseMoneyBoxTest, CloseAnswersMinusOneOnceAndFreesTheTouchesBelow) {
    BelowButton below;
    // The box has priority -250 and this delegate -64, so the box is asked first. The corner point
    // (5, 5) is used both while the box is shown and after it has closed, which makes the box the
    // one difference between the two taps.
    engine::TouchDispatcher::get().addTargetedDelegate(&below, -64, true);
    SUseMoneyBox* box = show(10, 100);
    // While shown the box takes the touches its controls leave.
    engine::TouchInjector::get().tap(engine::Vec2(5, 5));
    EXPECT_EQ(below.touches, 0);

    hud->ClosePopupDialog();  // the back key
    EXPECT_EQ(answers->cancels, std::vector<int>{-1});
    // On cancel the sender is the box's inner frame, whereas a payment names the confirm button. A
    // callback that uses its sender must not expect the same kind of node from both.
    EXPECT_EQ(answers->cancelSenders, std::vector<engine::Node*>{box->getFrame()});
    frames(60);
    // A second back key after the close has finished must find no open pop-up; otherwise cancels
    // would hold two entries.
    hud->ClosePopupDialog();
    frames(60);
    EXPECT_EQ(answers->cancels.size(), 1u);
    EXPECT_TRUE(answers->codes.empty());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_EQ(hud->popupCount(), 0u);

    engine::TouchInjector::get().tap(engine::Vec2(5, 5));
    EXPECT_EQ(below.touches, 1);
    // The delegate lives on the stack, so it has to leave the dispatcher before this function
    // returns, or the dispatcher would keep a dangling pointer.
    engine::TouchDispatcher::get().removeDelegate(&below);
}

// This entry takes seconds in place of a cost and works out the price itself. For zero or negative
// seconds it does nothing visible: no box, no raised message box count, no sound.
TEST_F(SUseMoneyBoxTest, SpeedUpPricesTheSecondsAndCutsTheTextOnACharacter) {
    SUseMoneyBox* box = SUseMoneyBox::getSingleton();
    resources()->credits = 1000;
    box->showUseBox("Speed up", 0, answers, ENGINE_CALLND(Answers::onAnswer), "Dock", nullptr);
    box->showUseBox("Speed up", -5, answers, ENGINE_CALLND(Answers::onAnswer), "Dock", nullptr);
    frame();
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_TRUE(sounds().empty());

    // 150 s: 1 + 100 x 0.5 + 50 x 0.2.
    box->showUseBox("Speed up", 150, answers, ENGINE_CALLND(Answers::onAnswer), "Dock", nullptr);
    frames(40);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getCost(), 61);
    EXPECT_EQ(box->getTextLabel()->getString(), "Finish Dock now?");
    // The entry was given a null cancel callback, so closing calls nobody, yet the message box
    // count must still come down.
    hud->ClosePopupDialog();  // no cancel callback on this entry
    frames(60);
    EXPECT_TRUE(answers->cancels.empty());
    EXPECT_FALSE(hud->hasMsgBox());

    // A null name is replaced by two spaces, which with the space on either side of the name makes
    // four.
    EXPECT_EQ(SUseMoneyBox::speedUpText(nullptr), "Finish    now?");
    // "Finish " is 7 bytes; 46 two-byte letters put a character across byte 99.
    std::string name;
    // The letter is two bytes in UTF-8, so the name has 92 bytes. With the 7 in front that is
    // exactly 99, the most the text may hold: the name stays whole and the " now?" after it is
    // dropped.
    for (int i = 0; i < 46; ++i) name += "\xC3\xA9";
    const std::string cut = SUseMoneyBox::speedUpText(name.c_str());
    EXPECT_EQ(cut.size(), 99u);
    EXPECT_EQ(cut, "Finish " + name);
    // One byte more in front: byte 99 is the second half of a letter, which goes whole.
    const std::string odd = "a" + name + "\xC3\xA9";
    const std::string oddCut = SUseMoneyBox::speedUpText(odd.c_str());
    EXPECT_EQ(oddCut.size(), 98u);
    // "Finish a" takes 8 bytes and 45 letters take 90, which makes 98. The next letter would need
    // bytes 99 and 100, so it is left out entirely and the text ends one byte under the limit
    // instead of in broken UTF-8.
    EXPECT_EQ(oddCut, "Finish a" + name.substr(0, 90));

    // The box is hidden by now and is priced all the same. At the rates above, 50 is the first 100
    // s at 0.5 and 180 is 900 s at 0.2; the last 100 s add 10, thus 0.1 a second.
    box->setConfirmBtnEnableBySpareTime(1100);  // 1 + 50 + 180 + 10
    EXPECT_EQ(box->getSpareTime(), 1100);
    EXPECT_EQ(box->getCost(), 241);
}

TEST_F(SUseMoneyBoxTest, HiddenDirectlyByAScreenTheCountStillComesDownOnce) {
    SUseMoneyBox* box = show(5, 10);
    EXPECT_TRUE(hud->hasMsgBox());
    EXPECT_EQ(hud->popupCount(), 1u);
    // This bypasses the close path, so hiding itself must lower the message box count and leave
    // the list of pop-ups. The test expects both at once, without a frame in between.
    SUseMoneyBox::getSingleton()->setVisible(false);  // a production completed
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_EQ(hud->popupCount(), 0u);
    frames(60);

    // The next show opens normally and its close lowers the count once.
    show(5, 10);
    EXPECT_TRUE(box->isVisible());
    // The frame is a node of its own inside the box. If it stayed hidden after the direct hide,
    // the box would be visible with nothing in it.
    EXPECT_TRUE(box->getFrame()->isVisible());
    EXPECT_TRUE(hud->hasMsgBox());
    ASSERT_TRUE(tapNode(box->getConfirmButton()));
    frames(60);
    EXPECT_EQ(answers->codes, std::vector<int>{1});
    EXPECT_FALSE(hud->hasMsgBox());
    // Shown twice in a row: one raise.
    show(5, 10);
    show(6, 10);
    EXPECT_TRUE(box->getFrame()->isVisible());
    // One close has to undo both shows. If the second show had raised the count again, hasMsgBox
    // would stay true; if it had cancelled the first, there would be two entries of -1.
    hud->ClosePopupDialog();
    frames(60);
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_EQ(answers->cancels, std::vector<int>{-1});
}

TEST_F(SUseMoneyBoxTest, LanguageChangeBuildsANewBox) {
    SUseMoneyBox* first = show(5, 10);
    // The event arrives while the box is open, so dropping the instance must also give back its
    // message box count.
    engine::Notifier::get().post("2647");
    EXPECT_EQ(SUseMoneyBox::getInstance(), nullptr);
    EXPECT_FALSE(hud->hasMsgBox());
    // The first pointer is dangling from here on and is not followed. The addresses are not
    // compared either, since a new box may be given the memory of the old one.
    SUseMoneyBox* second = show(5, 10);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(second->getParent(), hud);
    (void)first;
}

// Deriving from the other fixture brings its clean-up and the answers recorder; googletest does
// not run the base fixture's tests a second time for it.
class SEctypeUseMoneyBoxTest : public SUseMoneyBoxTest {
protected:
    // The VIP type decides the caption of the VIP button, so it is set before the box is shown: -1
    // gives "Become VIP", 11 leaves "VIP", and 9 gives "Better VIP". No cancel callback is passed
    // here, hence closing answers nothing.
    SEctypeUseMoneyBox* showEctype(int cost, int credits, int vipType) {
        resources()->credits = credits;
        hub->getPlayerInfo()->vipType = static_cast<int8_t>(vipType);
        SEctypeUseMoneyBox* box = SEctypeUseMoneyBox::getSingleton();
        box->showUseBox("Mop-up", "Buy 5 more?", answers, ENGINE_CALLND(Answers::onAnswer), cost, 0);
        frames(40);
        return box;
    }
};

TEST_F(SEctypeUseMoneyBoxTest, EachUseBuildsABoxThatGoesWhenItCloses) {
    dialogtest::addFrame("resource_mallpoint.png", 92, 92);  // as the icon atlas has it
    // The box is destroyed when it closes, so it is watched through a weak reference; a plain
    // pointer could not be tested afterwards.
    engine::WeakRef<SEctypeUseMoneyBox> first(showEctype(20, 20, -1));
    ASSERT_TRUE(first.get());
    boxplacement::expectPlaced(first.get(), "SEctypeUseMoneyBox");
    EXPECT_EQ(first.get()->getParent(), hud);
    EXPECT_EQ(first.get()->getZOrder(), 199);
    EXPECT_TRUE(hud->hasMsgBox());
    EXPECT_EQ(first.get()->getCostLabel()->getString(), "20");
    EXPECT_EQ(first.get()->getCostLabel()->getColor(), engine::Color3B(255, 255, 255));
    // The credit icon beside the price, both on the confirm button.
    const engine::Rect2 icon = boxplacement::worldRect(first.get()->FindControl("2/5/2"));
    const engine::Rect2 price = boxplacement::worldRect(first.get()->getCostLabel());
    const engine::Rect2 button = boxplacement::worldRect(first.get()->getConfirmButton());
    EXPECT_FALSE(icon.intersectsRect(price));
    for (const engine::Rect2& r : {icon, price}) {
        EXPECT_GE(r.getMinX(), button.getMinX());
        EXPECT_LE(r.getMaxX(), button.getMaxX());
        EXPECT_GE(r.getMinY(), button.getMinY());
        EXPECT_LE(r.getMaxY(), button.getMaxY());
    }
    EXPECT_EQ(first.get()->getVIPButton()->getLabel(), "Become VIP");
    ASSERT_TRUE(tapNode(first.get()->getConfirmButton()));
    EXPECT_EQ(answers->codes, std::vector<int>{1});
    // Paying removes the box within the tap itself, with no frames run. Closing through the frame,
    // further down, needs its animation first.
    EXPECT_FALSE(first.get());
    EXPECT_EQ(SEctypeUseMoneyBox::getInstance(), nullptr);
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_EQ(hud->popupCount(), 0u);

    // VIP 11 keeps the laid-out caption; closing through the frame removes the box after its animation.
    engine::WeakRef<SEctypeUseMoneyBox> second(showEctype(20, 20, 11));
    ASSERT_TRUE(second.get());
    EXPECT_EQ(second.get()->getVIPButton()->getLabel(), "VIP");
    hud->ClosePopupDialog();
    frames(60);
    EXPECT_FALSE(second.get());
    // Still the single payment made in the first box; neither the close here nor the VIP button
    // below adds a code.
    EXPECT_EQ(answers->codes.size(), 1u);
    EXPECT_FALSE(hud->hasMsgBox());

    // Any other VIP type: the better-VIP caption; the VIP button opens the own VIP page and calls nobody.
    engine::WeakRef<SEctypeUseMoneyBox> third(showEctype(20, 20, 9));
    EXPECT_EQ(third.get()->getVIPButton()->getLabel(), "Better VIP");
    ASSERT_TRUE(tapNode(third.get()->getVIPButton()));
    EXPECT_EQ(SPayTopUp::vipOpenCount(), 1);
    EXPECT_FALSE(third.get());
    EXPECT_EQ(answers->codes.size(), 1u);
    EXPECT_FALSE(hud->hasMsgBox());
}

TEST_F(SEctypeUseMoneyBoxTest, TopUpAnswerWorksAfterTheBoxIsGone) {
    engine::WeakRef<SEctypeUseMoneyBox> box(showEctype(20, 19, -1));
    EXPECT_EQ(box.get()->getCostLabel()->getColor(), engine::Color3B(255, 0, 0));
    ASSERT_TRUE(tapNode(box.get()->getConfirmButton()));
    // The box is already gone while its question is still open, so the question's answer must not
    // depend on the box.
    EXPECT_FALSE(box.get());
    EXPECT_TRUE(answers->codes.empty());
    ASSERT_TRUE(topUpAsked());
    EXPECT_TRUE(hud->hasMsgBox());  // the question's own count
    ASSERT_TRUE(tapNode(SCommonMsgBox::getSingleton()->getLeftButton()));
    frames(60);
    EXPECT_EQ(SIncreaseQuantityUI::getRequestedPage(), 0);
    EXPECT_FALSE(hud->hasMsgBox());
    EXPECT_TRUE(answers->codes.empty());
}
