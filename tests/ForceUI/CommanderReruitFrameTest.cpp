// The recruit dialog through its opener: the tabs and their pages, the reset
// mask, the close button; and the card draw page inside it: prices, the free
// countdown, the draw requests, the result 1519 and the crystal flight.
#include <gtest/gtest.h>

#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/RichTextLabel.h"
#include "Common/Controls/SScale9Button.h"
#include "Common/Controls/SScale9RadioButtonList.h"
#include "DataCtrl/PropsInfoCtrl.h"
#include "ForceUI/CommanderRecruitTestSupport.h"
#include "UI/ForceUI/CommanderCardBuyItem.h"
#include "UI/ForceUI/CommanderListPage.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "support/LayoutTouch.h"

namespace {

using recruittest::Drawn;
using recruittest::drawResult;
using recruittest::RecruitTest;
using recruittest::kSinglePrice;
using recruittest::kTriplePrice;

struct Shown {
    bool card, third, fourth;
};

// Reads the three pages in one go so that a step can compare the whole state; the frame and its
// pages must exist.
Shown shown(CommanderReruitFrame* f) {
    return {f->getCardPage()->isVisible(), f->getThirdPage()->isVisible(), f->getFourthPage()->isVisible()};
}

TEST_F(RecruitTest, TabsShowOnePageAndTheMaskFollowsTheCardPage) {
    CommanderReruitFrame* frame = open(2);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->getCardPage(), nullptr);
    ASSERT_NE(frame->getThirdPage(), nullptr);
    ASSERT_NE(frame->getResetMask(), nullptr);
    EXPECT_EQ(ForceUI_GetLastRequest().dialogType, CommanderReruitFrame::kDialogType);
    EXPECT_EQ(frame->getSelectedPage(), 2);
    // Tab ids start at 1 and pages at 0, so page 2 belongs to tab 3. The same offset explains the
    // tab - 1 used in the steps below.
    EXPECT_EQ(frame->getTabList()->getSelectedID(), 3);
    EXPECT_FALSE(frame->getResetMask()->isVisible());
    EXPECT_EQ(STaskGuideUI::getInstance()->getGuideNode(CommanderReruitFrame::kGuideClose),
              frame->FindControl("2"));

    struct Step {
        int tab;
        Shown want;
    };
    // Step 0 taps nothing and checks the page the dialog opened on. Tab 1 comes twice in a row,
    // because choosing the tab already selected must keep its page and still clear the mask.
    for (const Step& s : {Step{0, {false, true, false}}, Step{4, {false, false, true}}, Step{1, {true, false, false}},
                          Step{1, {true, false, false}}, Step{3, {false, true, false}}}) {
        if (s.tab) {
            // The mask is switched on before each tap; otherwise finding it off afterwards would
            // say nothing about the tab change.
            frame->setResetMaskEnable(true);
            ASSERT_TRUE(frame->getResetMask()->isVisible());
            ASSERT_TRUE(layouttouch::tapNode(frame->getTabList()->GetButtonAtIndex(s.tab - 1))) << s.tab;
            EXPECT_EQ(frame->getSelectedPage(), s.tab - 1);
            EXPECT_FALSE(frame->getResetMask()->isVisible()) << s.tab;
            EXPECT_FALSE(frame->getResetMask()->isTouchEnabled()) << s.tab;
        }
        const Shown now = shown(frame);
        EXPECT_EQ(now.card, s.want.card) << s.tab;
        EXPECT_EQ(now.third, s.want.third) << s.tab;
        EXPECT_EQ(now.fourth, s.want.fourth) << s.tab;
    }
    // A tag outside 1 to 4 leaves every page hidden (no tab carries one: the
    // handler's guard, called straight).
    engine::Node outside;
    outside.setTag(7);
    frame->onTypeItemClick(&outside, nullptr);
    const Shown none = shown(frame);
    EXPECT_FALSE(none.card || none.third || none.fourth);
    // The selected page still follows the tag, 7 - 1 = 6, although no page belongs to it. A caller
    // cannot take this value as proof that something is visible.
    EXPECT_EQ(frame->getSelectedPage(), 6);

    // The mask: a second enabling changes nothing; its tap turns it off.
    ASSERT_TRUE(layouttouch::tapNode(frame->getTabList()->GetButtonAtIndex(0)));
    frame->setResetMaskEnable(true);
    frame->setResetMaskEnable(true);
    EXPECT_TRUE(frame->getResetMask()->isVisible());
    ASSERT_TRUE(layouttouch::tapNode(frame->getResetMask()));
    EXPECT_FALSE(frame->getResetMask()->isVisible());
    // Touch has to go off together with visibility, or a mask nobody sees could go on taking the
    // taps meant for the page.
    EXPECT_FALSE(frame->getResetMask()->isTouchEnabled());
}

TEST_F(RecruitTest, TheCloseButtonGoesBackToTheDialogUnderIt) {
    // Set before either dialog opens, since the corner check measures the button at this size and
    // not at the 100 by 100 given in SetUp.
    hudtest::addFrame("btn_dialog_close.png", 140, 60);  // the atlas's size
    // The list page is opened first so that the recruit dialog has something beneath it to return
    // to when it closes.
    ForceUI_ShowCommanderListPage(0, 0, 0, true);
    frames(2);
    ASSERT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(CommanderListPage::kDialogType));
    ForceUI_ShowRecruitePage(false, 3, true);
    frames(2);
    auto* frame = dynamic_cast<CommanderReruitFrame*>(hud->getCurrentDialog());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->getFourthPage()->isVisible());
    EXPECT_FALSE(frame->getCardPage()->isVisible());
    // Wholly inside the window's corner (half of it stood past the right edge).
    const engine::Rect2 close = layouttouch::worldRect(frame->FindControl("2"));
    // World coordinates grow to the right and upwards here, so the two maxima are the edges that
    // could pass the window's top right corner.
    EXPECT_LE(close.getMaxX(), engine::Stage::get().winSize().width);
    EXPECT_LE(close.getMaxY(), engine::Stage::get().winSize().height);
    ASSERT_TRUE(layouttouch::tap(frame->getLayoutRoot(), "2"));
    frames(2);
    EXPECT_EQ(hud->getCurrentDialogID(), static_cast<unsigned>(CommanderListPage::kDialogType));
}

class CardPageTest : public RecruitTest {
protected:
    // Opens the dialog on page 0 and keeps both the frame and its card page for the test. It
    // returns null if the dialog did not open, and label must not be used before it has succeeded.
    CommanderGetCard* openCard() {
        frameNode = open(0);
        if (!frameNode) return nullptr;
        page = frameNode->getCardPage();
        frames(2);
        return page;
    }
    std::string label(const char* path) { return text(page->FindControl(path)); }
    CommanderReruitFrame* frameNode = nullptr;
    CommanderGetCard* page = nullptr;
};

TEST_F(CardPageTest, PricesFollowTheDiscountAndTheCredits) {
    // 300 lies between the two prices, 288 and 777, so one setup shows both colours: green for the
    // draw the player can pay and red for the other.
    credits(300);
    freeSeconds(3600);
    ASSERT_NE(openCard(), nullptr);
    ASSERT_TRUE(page->isInited());
    EXPECT_TRUE(page->getDrawPanel()->isVisible());
    EXPECT_FALSE(page->getResultPanel()->isVisible());
    EXPECT_EQ(page->getNeedMalls(1), kSinglePrice);
    EXPECT_EQ(page->getNeedMalls(3), kTriplePrice);
    EXPECT_EQ(label("5/1/1"), std::to_string(kSinglePrice));
    EXPECT_EQ(label("5/2/1"), std::to_string(kTriplePrice));
    auto* single = dynamic_cast<engine::LabelTTF*>(page->FindControl("5/1/1"));
    auto* triple = dynamic_cast<engine::LabelTTF*>(page->FindControl("5/2/1"));
    EXPECT_EQ(single->getColor(), (engine::Color3B{0, 255, 0}));
    EXPECT_EQ(triple->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(label("8/2"), "300");
    EXPECT_EQ(page->getFreeSeconds(), 3600);
    EXPECT_EQ(label("5/9"), ZurEvadi::stringWithFormat(localized("CommanderReruitPage_6").c_str(), "01:00:00"));
    // The countdown text is formatted as hours, minutes and seconds, so 3600 reads 01:00:00 and
    // one second later 00:59:59.
    stepFor(1.f);
    EXPECT_EQ(label("5/9"), ZurEvadi::stringWithFormat(localized("CommanderReruitPage_6").c_str(), "00:59:59"));

    // Credits counted up by 2601.
    credits(1000);
    // Changing the credits field alone tells the page nothing; this notice starts the count from
    // 300 to 1000, which has to be over within 0.9 seconds.
    hudtest::post(2601, {});
    stepFor(0.9f);
    EXPECT_EQ(label("8/2"), "1000");
}

TEST_F(CardPageTest, TheFreeCountdownEndsInAFreeSingleDraw) {
    // With no credits at all, a draw can only go out because it is free, so the single request
    // further down proves the countdown's effect.
    credits(0);
    freeSeconds(3);
    ASSERT_NE(openCard(), nullptr);
    EXPECT_NE(label("5/9"), localized("CommanderCardBuy_8"));
    // Slightly more than three seconds, so that the last tick has surely run.
    stepFor(3.05f);
    EXPECT_EQ(page->getFreeSeconds(), 0);
    EXPECT_EQ(label("5/9"), localized("CommanderCardBuy_8"));
    EXPECT_EQ(label("4/9"), localized("CommanderCardBuy_8"));
    // A triple draw is never free: the credit box, no request, back on the draw panel.
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "5/2"));
    EXPECT_TRUE(queuedWithId(1500).empty());
    EXPECT_EQ(page->getDrawMode(), 0);
    EXPECT_TRUE(SCommonMsgBox::hasSingleton() && SCommonMsgBox::getSingleton()->isShown());
    // The box has to go before the next tap, which is meant for the single draw button on the
    // page.
    SCommonMsgBox::releaseSingleton();
    frames(1);
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "5/1"));
    const auto sent = queuedWithId(1500);
    ASSERT_EQ(sent.size(), 1u);
    // The byte at 4 holds the draw mode: 0 for a single draw, 1 for a triple one.
    EXPECT_EQ(fieldAt<int8_t>(sent[0], 4), 0);
    EXPECT_TRUE(CommanderGetCard::s_bHandling);
    EXPECT_FALSE(page->getDrawPanel()->isVisible());
    EXPECT_TRUE(page->getResultPanel()->isVisible());
    // A single draw uses only the middle slot, 5, while a triple one fills 4, 5 and 6. The again
    // button stays off until the result has come.
    EXPECT_TRUE(page->getSlot(5)->isVisible());
    EXPECT_FALSE(page->getSlot(4)->isVisible());
    EXPECT_FALSE(page->getAgainButton()->getEnabled());
}

TEST_F(CardPageTest, PendingDrawsAndOtherPlayersResultsChangeNothing) {
    // Enough for several triple draws at 777, so a missing second request is due to the pending
    // one and not to the price.
    credits(5000);
    freeSeconds(3600);
    ASSERT_NE(openCard(), nullptr);
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "5/2"));
    ASSERT_EQ(queuedWithId(1500).size(), 1u);
    EXPECT_EQ(fieldAt<int8_t>(queuedWithId(1500)[0], 4), 1);
    // The again button is disabled: its tap draws nothing.
    EXPECT_FALSE(page->getAgainButton()->getEnabled());
    ASSERT_TRUE(layouttouch::tapNode(page->getAgainButton()));
    EXPECT_EQ(queuedWithId(1500).size(), 1u);
    // The draw itself refuses a second one while the first is pending (no
    // control reaches it then, so it is called straight).
    page->doClickMallBtn();
    EXPECT_EQ(queuedWithId(1500).size(), 1u);

    // The guid is one off, so this result belongs to another player. The draw must stay pending
    // and the slots empty, or the real answer would find nothing waiting for it.
    hudtest::post(1519, drawResult(hub->getGuid() + 1, {{31, 0}, {32, 0}, {33, 0}}, -1));
    frames(2);
    EXPECT_TRUE(CommanderGetCard::s_bHandling);
    EXPECT_EQ(page->getSlot(4)->getSkillID(), -1);
    EXPECT_FALSE(page->getSlot(4)->isClamed());

    hudtest::post(1519, drawResult(hub->getGuid(), {{31, 0}, {32, 0}, {34, 0}}, -1));
    EXPECT_FALSE(CommanderGetCard::s_bHandling);
    for (int key : {4, 5, 6}) {
        EXPECT_TRUE(page->getSlot(key)->isVisible()) << key;
        EXPECT_TRUE(page->getSlot(key)->isClamed()) << key;
    }
    // Cards fill the slots in the order of the record, so the first lands in slot 4 and the third
    // in slot 6.
    EXPECT_EQ(page->getSlot(4)->getSkillID(), 31);
    EXPECT_EQ(page->getSlot(6)->getSkillID(), 34);
    EXPECT_EQ(page->getFreeSeconds() > 3000, true);  // -1 keeps the countdown
    // The first tip at once, the other two after their delays.
    ASSERT_TRUE(TipMsgBox::hasInstance());
    // Three cards make three tips: one is shown and two wait on timers, which is why both counts
    // are checked before time moves on.
    EXPECT_EQ(TipMsgBox::getInstance()->getTips().size(), 1u);
    EXPECT_EQ(TipMsgBox::getInstance()->timerCount(), 2u);
    // The reveal has to finish within this time; only then is the again button enabled and the
    // mask gone.
    stepFor(3.85f);
    EXPECT_TRUE(page->getAgainButton()->getEnabled());
    EXPECT_FALSE(frameNode->getResetMask()->isVisible());

    // Again: the same mode, one more request.
    net->clearSendPool();
    // The again button repeats the last mode, so the byte must be 1 once more. The pool was
    // emptied first, so the single request counted is the new one.
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "7/1"));
    ASSERT_EQ(queuedWithId(1500).size(), 1u);
    EXPECT_EQ(fieldAt<int8_t>(queuedWithId(1500)[0], 4), 1);
}

TEST_F(CardPageTest, ShortResultsReleaseTheDraw) {
    credits(5000);
    freeSeconds(3600);
    ASSERT_NE(openCard(), nullptr);
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "5/1"));
    ASSERT_TRUE(CommanderGetCard::s_bHandling);
    // Cut to 30 bytes, the record still carries the first card, yet no slot may show it. What must
    // happen is that the draw ends and the button works again, or the player could not draw any
    // more.
    hudtest::post(1519, drawResult(hub->getGuid(), {{31, 0}}, 0, 30));
    EXPECT_FALSE(CommanderGetCard::s_bHandling);
    EXPECT_TRUE(page->getAgainButton()->getEnabled());
    EXPECT_EQ(page->getSlot(5)->getSkillID(), -1);
    // A result with next-free 0 shows the free text on both labels at once.
    hudtest::post(1519, drawResult(hub->getGuid(), {{31, 0}}, 0));
    EXPECT_EQ(page->getFreeSeconds(), 0);
    EXPECT_EQ(label("5/9"), localized("CommanderCardBuy_8"));
    EXPECT_EQ(label("4/9"), localized("CommanderCardBuy_8"));
}

TEST_F(CardPageTest, ADuplicateFliesItsCrystalToItsCounter) {
    credits(5000);
    freeSeconds(3600);
    ASSERT_NE(openCard(), nullptr);
    ASSERT_TRUE(layouttouch::tap(page->GetContent(), "5/2"));
    // Card 33 (type 4) came as 6 crystals of props 2003, which the controller books first.
    hudtest::post(1519, drawResult(hub->getGuid(), {{33, 6}, {31, 0}, {32, 0}}, -1));
    // Type 4 maps to props 2003 in the table the fixture writes. The two slots without crystals
    // hold -1.
    EXPECT_EQ(page->getSlotCrystals(), (std::vector<int>{2003, -1, -1}));
    Props* bag = hub->GetPropsInfoCtrl()->GetBagPropsById(2003);
    ASSERT_NE(bag, nullptr);
    const int owned = bag->count1 + bag->count2;
    EXPECT_EQ(owned, 6);
    // The bag already counts 6 while the label still reads 0, because the page raises the number
    // only after the crystal has arrived.
    EXPECT_EQ(label("8/5"), "0");

    // The slot releases its crystal.
    page->startChangeToCrystal1Animate();
    // Index 0 is the first slot, the only one with crystals. Its sprite takes the picture of the
    // props it stands for.
    engine::Sprite* flying = page->getFlyingCrystal(0);
    EXPECT_EQ(hudtest::frameOf(flying), "Props2003.png");
    engine::Node* target = page->FindControl("8/10");
    ASSERT_NE(target, nullptr);
    // The landing point is taken before the flight starts, and the sprite's final position is
    // compared with it.
    const engine::Vec2 end = page->getAnimatePoint(target, flying);
    frames(1);
    EXPECT_TRUE(flying->isVisible());
    // The parts add up to 1.42 seconds, and 0.05 more allows for frame steps. At that moment the
    // crystal must rest on its target at a quarter of its size and still be visible.
    stepFor(0.12f + 0.4f + 0.6f + 0.2f + 0.1f + 0.05f);
    EXPECT_NEAR(flying->getPosition().x, end.x, 0.5f);
    EXPECT_NEAR(flying->getPosition().y, end.y, 0.5f);
    EXPECT_NEAR(flying->getScale(), 0.25f, 1e-3f);
    EXPECT_TRUE(flying->isVisible());
    // The counter needs this further second to go from 0 to the 6 owned.
    stepFor(1.f);
    EXPECT_EQ(label("8/5"), std::to_string(owned));
}

}  // namespace
