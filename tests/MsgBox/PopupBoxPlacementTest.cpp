// Where the boxes on the sliding popup frame and the message boxes stand once
// opened as the game opens them, on the project's own layouts: every button
// inside the window, the frame behind its content, on the sliding frame the
// title once on its header strip. The items of
// tests/fixtures/msgbox, one table.
#include <functional>

#include "MsgBox/PurchaseBoxTestSupport.h"
#include "UI/MsgBox/SBattleUIInstanceInfoBox.h"
#include "UI/MsgBox/SCommonMsgBox.h"
#include "UI/MsgBox/SConnectRetryBox.h"
#include "UI/MsgBox/SEnterNumberBox.h"
#include "UI/MsgBox/SItemInfoBox.h"
#include "UI/MsgBox/SItemUseBox.h"
#include "UI/MsgBox/SMallBuyBox.h"
#include "UI/MsgBox/SMallQuickBuyBox.h"
#include "UI/MsgBox/SMallQuickUseBox.h"
#include "UI/MsgBox/SUserMsgBox.h"
#include "support/BoxPlacement.h"
#include "engine/DrawRecorder.h"

using namespace purchasetest;

namespace {

// The boxes opened here are shared instances reached through static calls, so one left alive would
// carry its state into the next test. The fixture adds nothing to the purchase stage except their
// release.
class PopupBoxPlacementTest : public PurchaseBoxTest {
protected:
    // PurchaseBoxTest::TearDown calls this after the toast is released and before the connection,
    // the HUD and the view go, so the boxes are let go while those still exist. A box added to the
    // tables below needs its line here too.
    void releaseBoxes() override {
        SEnterNumberBox::releaseInstance();
        SItemUseBox::releaseInstance();
        SMallBuyBox::releaseInstance();
        SMallQuickBuyBox::releaseInstance();
        SMallQuickUseBox::releaseInstance();
        SUserMsgBox::releaseSingleton();
        SCommonMsgBox::releaseSingleton();
        SConnectRetryBox::resetForTest();
        SItemInfoBox::releaseInstance();
        SBattleUIInstanceInfoBox::releaseInstance();
    }
};

TEST_F(PopupBoxPlacementTest, EveryBoxStandsInsideTheWindowOnItsFrame) {
    // setBag drops the old entry, then adds 12 under selector 0 and 3 under selector 1. The 0
    // given for 911 adds nothing under selector 1.
    setBag(905, 12, 3);
    setBag(911, 5, 0);
    const engine::Color3B white{255, 255, 255};
    // The two flags have defaults, so a case that gives just a name and an opener stands for a box
    // with a close button on the sliding frame.
    struct Case {
        const char* box;
        std::function<engine::Node*()> open;
        bool buttonless = false;  // an untitled frame shows no close button; the back key closes it
        // On the sliding frame: the title (or the item's name) once, on the header strip.
        bool slidingFrame = true;
    };
    // The openers run one by one in the loop below, not while the table is built. They fetch the
    // instance after the show call, because that call may be what creates it.
    const Case cases[] = {
        {"SEnterNumberBox",
         [this]() -> engine::Node* {
             SEnterNumberBox::show(0, 1, 7, 1001, false, calls, ENGINE_CALLND(Calls::onCall));
             return SEnterNumberBox::getInstance();
         }},
        {"SItemUseBox",
         [this]() -> engine::Node* {
             SItemUseBox::show(905, 0, true, calls, ENGINE_CALLND(Calls::onCall));
             return SItemUseBox::getInstance();
         }},
        {"SMallBuyBox",
         []() -> engine::Node* {
             // No callback target is given: this case checks where the box stands, not what it
             // answers.
             SMallBuyBox::show(912, false, nullptr, nullptr);
             return SMallBuyBox::getInstance();
         }},
        {"SMallQuickBuyBox",
         []() -> engine::Node* {
             SMallQuickBuyBox::show(901, 2, false, nullptr, nullptr);
             return SMallQuickBuyBox::getInstance();
         }},
        {"SMallQuickUseBox",
         [this]() -> engine::Node* {
             SMallQuickUseBox::show(905, 5, calls, ENGINE_CALLND(Calls::onCall));
             return SMallQuickUseBox::getInstance();
         }},
        {"SUserMsgBox",
         [this, white]() -> engine::Node* {
             SUserMsgBox* box = SUserMsgBox::getSingleton();
             box->showMsgBox(1, "User", "Question", calls, ENGINE_CALLND(Calls::onCall), 0, white, "", "");
             return box;
         }},
        {"SConnectRetryBox",
         [this]() -> engine::Node* {
             SConnectRetryBox::show("Connection lost", "Retry?", calls, ENGINE_CALLND(Calls::onCall));
             return SConnectRetryBox::getInstance();
         }},
        {"SCommonMsgBox",
         [this, white]() -> engine::Node* {
             SCommonMsgBox* box = SCommonMsgBox::getSingleton();
             box->showMsgBox(1, "Title", "Go?", calls, ENGINE_CALLND(Calls::onCall), 0, white, "", "", true);
             return box;
         },
         false, false},
        {"SItemInfoBox",
         []() -> engine::Node* {
             SItemInfoBox::show(905, 0, true);
             return SItemInfoBox::getShown();
         },
         true, false},
        {"SItemInfoBox resource",
         []() -> engine::Node* {
             // The same class as in the case before, opened again after the loop has hidden it.
             // The label in the first field keeps the two apart in a failure message.
             SItemInfoBox::showWithMetal(700);
             return SItemInfoBox::getShown();
         },
         true, false},
        {"SBattleUIInstanceInfoBox",
         []() -> engine::Node* {
             SBattleUIInstanceInfoBox::show(1, 501, 7);
             return SBattleUIInstanceInfoBox::getInstance();
         },
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        engine::Node* box = c.open();
        // 60 frames of 1/60 s make one second, so a slide-in is over before positions are read.
        frames(60);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(boxplacement::shown(box));
        boxplacement::expectPlaced(box, c.box, c.buttonless);
        // The recorder stays on after the first case, so from the second one on it has also
        // gathered the settling frames. Clearing it here leaves the draws of the single frame that
        // follows, with the box at rest.
        engine::DrawRecorder::get().setEnabled(true);
        engine::DrawRecorder::get().clear();
        frames(1);
        boxplacement::expectDrawnOnFrame(box, c.box);
        if (c.slidingFrame) boxplacement::expectTitleOnStrip(box, c.box);
        // Hides the box directly instead of closing it, so that it isn't drawn among the next one.
        // The instance lives on until releaseBoxes.
        box->setVisible(false);
    }
}

// The count dial stood over the frame's close button: a tap at the button's
// centre, where a player sees it, closes each count box.
TEST_F(PopupBoxPlacementTest, TheFrameCloseOfEveryCountBoxAnswersATap) {
    setBag(905, 12, 3);
    struct Case {
        const char* box;
        // Returns SDialogBase rather than Node, since the loop needs getLayoutRoot to reach the
        // frame.
        std::function<SDialogBase*()> open;
    };
    const Case cases[] = {
        {"SEnterNumberBox",
         [this]() -> SDialogBase* {
             SEnterNumberBox::show(0, 1, 7, 1001, false, calls, ENGINE_CALLND(Calls::onCall));
             return SEnterNumberBox::getInstance();
         }},
        {"SItemUseBox",
         [this]() -> SDialogBase* {
             SItemUseBox::show(905, 0, true, calls, ENGINE_CALLND(Calls::onCall));
             return SItemUseBox::getInstance();
         }},
        {"SMallQuickUseBox",
         [this]() -> SDialogBase* {
             SMallQuickUseBox::show(905, 5, calls, ENGINE_CALLND(Calls::onCall));
             return SMallQuickUseBox::getInstance();
         }},
        {"SMallBuyBox",
         []() -> SDialogBase* {
             SMallBuyBox::show(912, false, nullptr, nullptr);
             return SMallBuyBox::getInstance();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        SDialogBase* box = c.open();
        frames(60);
        ASSERT_NE(box, nullptr);
        // The cast gives null when the layout's root is some other node, and the assertion then
        // ends the test before the close button is asked for.
        SPopupDialog* frame = dynamic_cast<SPopupDialog*>(box->getLayoutRoot());
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->getCloseButton(), nullptr);
        EXPECT_TRUE(boxplacement::shown(frame->getCloseButton()));
        // Exactly one popup also proves that the box of the previous case has left the HUD: had it
        // stayed, the count would be 2.
        ASSERT_EQ(hud->popupCount(), 1u);
        EXPECT_TRUE(layouttouch::tapReaches(frame->getCloseButton()));
        // Another second, this time for the closing to finish before the box and the popup count
        // are checked.
        frames(60);
        EXPECT_FALSE(boxplacement::shown(box));
        EXPECT_EQ(hud->popupCount(), 0u);
        // The recorder is shared by the cases and isn't cleared between them, so an answer from an
        // earlier box would fail here as well. SMallBuyBox is opened without a target and can't
        // add to it.
        EXPECT_EQ(calls->values.size(), 0u);  // a close tells the caller nothing
    }
}

// The instance box's text stood 80 points above the box, over the view
// behind it: it lies on the box.
TEST_F(PopupBoxPlacementTest, TheInstanceTextStandsOnItsBox) {
    SBattleUIInstanceInfoBox::show(1, 501, 7);
    frames(60);
    SBattleUIInstanceInfoBox* box = SBattleUIInstanceInfoBox::getInstance();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getLayoutRoot(), nullptr);
    // Both nodes are checked before worldRect is asked for their rectangles.
    ASSERT_NE(box->FindControl("2"), nullptr);
    const engine::Rect2 frame = boxplacement::worldRect(box->getLayoutRoot());
    const engine::Rect2 text = boxplacement::worldRect(box->FindControl("2"));
    // World rectangles can be compared although the two nodes have different parents. Touching
    // edges count as inside: on a frame from y 100 to 300, text ending at 300 passes and text
    // ending at 301 fails.
    EXPECT_GE(text.getMinY(), frame.getMinY());
    EXPECT_LE(text.getMaxY(), frame.getMaxY());
    EXPECT_GE(text.getMinX(), frame.getMinX());
    EXPECT_LE(text.getMaxX(), frame.getMaxX());
}

}  // namespace
