/*
 * Drives the award box through its whole life on the stage: showing an item or two, sliding in,
 * and closing by button, back key, outside touch or on its own. A test shows the singleton,
 * advances time with run() and then checks visibility, the HUD's popup count, callbacks and
 * sounds. Whether callbacks were given decides the behaviour: without them the box closes itself,
 * with them it waits for a button. Being open and being visible are separate states, since a box
 * that closes by itself leaves the popup list first and hides shortly after. Because one instance
 * serves every show, the tests also cover showing it again during a closing.
 */
#include "Common/Display/SIconItem.h"
#include "MsgBox/AwardBoxTestSupport.h"
#include "UI/MsgBox/SCommonAwardBox.h"
#include "engine/LabelTTF.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

using awardtest::AwardBoxTest;
using awardtest::Counter;

namespace {

class SCommonAwardBoxTest : public AwardBoxTest {
protected:
    // The layout is centred on the stage, so the expected positions are written as offsets from
    // half of this size.
    static float W() { return engine::Stage::get().winSize().width; }
    static float H() { return engine::Stage::get().winSize().height; }
    static MainUICtrl* hud() { return MainUICtrl::shareMainUICtrl(); }
    // A point near the corner of the stage, away from the centred box.
    static void tapOutside() { engine::TouchInjector::get().tap(engine::Vec2(10, 10)); }
};

TEST_F(SCommonAwardBoxTest, LeftButtonKeepsItOpenUntilTapped) {
    Counter* left = new Counter();
    SCommonAwardBox::show("Gift", 1001, 3, "End", left, ENGINE_CALLND(Counter::onCall));
    SCommonAwardBox* box = SCommonAwardBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud());
    EXPECT_EQ(box->getZOrder(), SCommonAwardBox::kZOrder);
    EXPECT_FALSE(box->isAutoClose());
    // The award box counts as a popup for the back key but does not raise the message box flag.
    EXPECT_EQ(hud()->popupCount(), 1u);
    EXPECT_FALSE(hud()->hasMsgBox());

    // Five seconds is well past the 2.45 s after which a box without buttons would have closed.
    run(5.f);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->FindControl("9")->isVisible());
    EXPECT_FALSE(box->FindControl("9/2")->isVisible());  // no right callback
    tapOutside();
    frame();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(left->calls, 0);

    SIconItem* icon = nullptr;
    ASSERT_NE(box->FindControl(&icon, "4/1"), nullptr);
    // Slot 0 lives under "4": the icon at "4/1" and the name at "4/3", which is taken from the
    // item with id 1001.
    EXPECT_EQ(icon->getID(), 1001);
    engine::LabelTTF* label = nullptr;
    ASSERT_NE(box->FindControl(&label, "4/3"), nullptr);
    EXPECT_EQ(label->getString(), "Ore crate");
    ASSERT_NE(box->FindControl(&label, "3"), nullptr);
    EXPECT_EQ(label->getString(), "Gift");

    ASSERT_TRUE(layouttouch::tap(box->GetContent(), "9/1/1"));
    EXPECT_FALSE(box->isVisible());  // at once
    EXPECT_EQ(left->calls, 1);
    // The callback receives no sender, so a handler must not use its node argument.
    EXPECT_EQ(left->lastNode, nullptr);
    EXPECT_EQ(hud()->popupCount(), 0u);
    // Another second passes to catch a second call or a second closing sound from a delayed close.
    run(1.f);
    EXPECT_EQ(left->calls, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"EAward", "audio_close"}));
    left->release();
}

TEST_F(SCommonAwardBoxTest, WithoutButtonsItClosesItselfAfterItsAnimation) {
    SCommonAwardBox::show("Gift", 1001, 3);
    SCommonAwardBox* box = SCommonAwardBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isAutoClose());
    EXPECT_FALSE(box->FindControl("9")->isVisible());
    // The check points lie around the close at 2.45 s: at 2.35 s it is still open, at 2.55 s it is
    // closed but visible, and at 2.80 s, past the hiding at about 2.65 s, it is gone.
    run(2.35f);
    EXPECT_TRUE(box->isOpen());
    EXPECT_EQ(hud()->popupCount(), 1u);
    run(0.2f);  // the close began at 2.45 s
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(hud()->popupCount(), 0u);
    EXPECT_TRUE(box->isVisible());  // hides 0.2 s later
    run(0.25f);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(sounds(), (std::vector<std::string>{"EAward", "audio_close"}));
}

TEST_F(SCommonAwardBoxTest, TouchOutsideAndBackKeyCloseABoxWithoutButtons) {
    // Way 0 touches outside the box and way 1 uses the back key. Both must end in the same state
    // with one closing sound.
    for (int way = 0; way < 2; ++way) {
        SCommonAwardBox::show("Gift", 1001, 3);
        SCommonAwardBox* box = SCommonAwardBox::getInstance();
        run(0.5f);
        // Removes the award sound of the opening, so the list at the end holds the closing sound
        // alone.
        engine::AudioRecorder::get().clearCalls();
        if (way == 0)
            tapOutside();
        else
            hud()->ClosePopupDialog();
        frame();
        EXPECT_FALSE(box->isOpen()) << way;
        EXPECT_EQ(hud()->popupCount(), 0u) << way;
        hud()->ClosePopupDialog();  // nothing left to close
        box->closeDialog();         // a close while closing does nothing more
        run(0.3f);
        EXPECT_FALSE(box->isVisible()) << way;
        EXPECT_EQ(sounds(), (std::vector<std::string>{"audio_close"})) << way;
    }
}

// With two buttons the back key stands for the left one: its callback runs once and the right one
// is not called.
TEST_F(SCommonAwardBoxTest, BackKeyActsAsTheLeftButton) {
    Counter* left = new Counter();
    Counter* right = new Counter();
    SCommonAwardBox::show("Gift", 1001, 3, "End", left, ENGINE_CALLND(Counter::onCall), "More", right,
                          ENGINE_CALLND(Counter::onCall));
    SCommonAwardBox* box = SCommonAwardBox::getInstance();
    run(1.f);
    EXPECT_TRUE(box->FindControl("9/2")->isVisible());
    hud()->ClosePopupDialog();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(left->calls, 1);
    EXPECT_EQ(right->calls, 0);
    EXPECT_EQ(hud()->popupCount(), 0u);

    // The right button likewise calls its own callback once.
    SCommonAwardBox::show("Gift", 1001, 3, "End", left, ENGINE_CALLND(Counter::onCall), "More", right,
                          ENGINE_CALLND(Counter::onCall));
    run(1.f);
    ASSERT_TRUE(layouttouch::tap(box->GetContent(), "9/2/1"));
    EXPECT_EQ(left->calls, 1);
    EXPECT_EQ(right->calls, 1);
    EXPECT_FALSE(box->isVisible());
    left->release();
    right->release();
}

TEST_F(SCommonAwardBoxTest, SpAwardIsASecondIconBesideTheFirst) {
    SCommonAwardBox::showWithSp("DaySignBonusUI_0", 1001, 2, -1);
    SCommonAwardBox* box = SCommonAwardBox::getInstance();
    // The positions are checked after 1.1 s, when the slide has come to rest.
    run(1.1f);
    EXPECT_FLOAT_EQ(box->FindControl("4")->getPositionX(), W() / 2);
    EXPECT_TRUE(box->FindControl("4")->isVisible());
    EXPECT_FALSE(box->FindControl("7")->isVisible());
    // The first box has to finish closing before the same instance is shown with two slots.
    box->closeDialog();
    run(0.3f);

    SCommonAwardBox::showWithSp("DaySignBonusUI_0", 1001, 2, 20);
    run(1.1f);
    // With an SP award of 20 a second slot appears, so the first moves 140 to the left of the
    // centre. With -1 it stayed in the middle and slot "7" was hidden.
    EXPECT_FLOAT_EQ(box->FindControl("4")->getPositionX(), W() / 2 - 140);
    EXPECT_FLOAT_EQ(box->FindControl("6")->getPositionX(), W() / 2 - 144);
    EXPECT_TRUE(box->FindControl("7")->isVisible());
    SIconItem* icon = nullptr;
    ASSERT_NE(box->FindControl(&icon, "7/1"), nullptr);
    EXPECT_EQ(icon->getIcon(), "quest_sp.png");
    EXPECT_EQ(icon->getNumber(), 20);
    EXPECT_FALSE(box->FindControl("7/3")->isVisible());  // no name
    EXPECT_EQ(box->getCount(1), 20);
}

TEST_F(SCommonAwardBoxTest, TwoTitlesSlideInFromBothSides) {
    Counter* left = new Counter();
    SCommonAwardBox::show("Found", "Also", "Stop", left, ENGINE_CALLND(Counter::onCall), "Go on", left,
                          ENGINE_CALLND(Counter::onCall));
    SCommonAwardBox* box = SCommonAwardBox::getInstance();
    EXPECT_FALSE(box->isOpen());  // this form does not open
    // This form of show() prepares the titles without opening. The slots are filled first and
    // doShowAnimate() then starts the slide.
    box->setAwardInfo(0, "Props1002.png", 4, "Dust", 2);
    box->setAwardInfo(1, 1001, 5);
    box->setAwardInfo(2, 1001, 5);  // no such slot
    box->setAwardInfo(1, 1002, 0);  // a count of 0 changes nothing
    box->doShowAnimate();
    // After half a second the title is still hidden, and after one second it has reached its
    // place, 140 to the left and 95 above the centre.
    run(0.5f);
    EXPECT_FALSE(box->FindControl("3")->isVisible());
    run(0.5f);
    EXPECT_FLOAT_EQ(box->FindControl("3")->getPositionX(), W() / 2 - 140);
    EXPECT_FLOAT_EQ(box->FindControl("31")->getPositionX(), W() / 2 + 140);
    EXPECT_FLOAT_EQ(box->FindControl("3")->getPositionY(), H() / 2 + 95);
    engine::LabelTTF* label = nullptr;
    ASSERT_NE(box->FindControl(&label, "31"), nullptr);
    EXPECT_EQ(label->getString(), "Also");
    ASSERT_NE(box->FindControl(&label, "7/3"), nullptr);
    EXPECT_EQ(label->getString(), "Ore crate");
    SIconItem* icon = nullptr;
    ASSERT_NE(box->FindControl(&icon, "4/1"), nullptr);
    EXPECT_EQ(icon->getIcon(), "Props1002.png");
    // Slot 1 still has the count 5 and the name of item 1001, so the later call with a count of 0
    // did not overwrite it.
    EXPECT_EQ(box->getCount(1), 5);
    box->closeDialog();
    left->release();
}

TEST_F(SCommonAwardBoxTest, ShowingAgainWhileClosingKeepsTheNewShowOpen) {
    SCommonAwardBox::show("Gift", 1001, 3);
    SCommonAwardBox* box = SCommonAwardBox::getInstance();
    run(0.5f);
    hud()->ClosePopupDialog();
    // 0.1 s is half of the 0.2 s between closing and hiding, so the second show arrives while the
    // hide of the first is still due. If that hide were not dropped, it would take the new showing
    // away.
    run(0.1f);
    SCommonAwardBox::show("Again", -1, 0);  // a negative id keeps the contents
    run(0.5f);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isOpen());
    EXPECT_EQ(box->getHeader(0), "Gift");
    EXPECT_EQ(hud()->popupCount(), 1u);
    // 0.5 s plus 2.2 s is 2.7 s after the second show, past its own 2.45 s. The timer has started
    // afresh instead of continuing from the first show.
    run(2.2f);  // its own self-close, 2.45 s after the second show
    EXPECT_EQ(hud()->popupCount(), 0u);
}

}  // namespace
