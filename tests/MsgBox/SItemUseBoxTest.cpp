// The use-item box on the stage: its own layout (assets), the items of
// tests/fixtures/msgbox/pack, the use request on the send queue and the
// item-use answers posted as the connection posts them.
#include "MsgBox/PurchaseBoxTestSupport.h"
#include "UI/MsgBox/SItemUseBox.h"
#include "UI/TaskUI/STaskGuideUI.h"

using namespace purchasetest;

class SItemUseBoxTest : public PurchaseBoxTest {
protected:
    void releaseBoxes() override { SItemUseBox::releaseInstance(); }
    SItemUseBox* open(int propsId, int selector, bool toasts) {
        SItemUseBox::show(propsId, selector, toasts, calls, ENGINE_CALLND(Calls::onCall));
        frames(40);
        return SItemUseBox::getInstance();
    }
};

TEST_F(SItemUseBoxTest, DialFollowsTheSelectedCount) {
    // The second argument is the count that selector 0 offers, the third the one for selector 1:
    // for 905 that is 12 and 3, as the cases below expect.
    setBag(905, 12, 3);
    setBag(911, 5, 0);
    struct Case {
        int propsId, selector, maximum;
        const char* owned;
    };
    // The dial's maximum and the label are separate values: 911 shows "/5" for the five in the bag
    // while its dial ends at 1.
    for (const Case& c : {Case{905, 1, 3, "/3"}, Case{905, 0, 12, "/12"}, Case{911, 0, 1, "/5"}}) {
        SCOPED_TRACE(testing::Message() << c.propsId << " selector " << c.selector);
        SItemUseBox* box = open(c.propsId, c.selector, false);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getSlider()->getMinValue(), 1);
        EXPECT_EQ(box->getSlider()->getMaxValue(), c.maximum);
        EXPECT_EQ(box->getSlider()->getValue(), 1);
        EXPECT_EQ(box->getField()->getString(), "1");
        EXPECT_EQ(text(box, "7/9"), c.owned);
        // The box is shown three times without being closed in between, and it must still count as
        // one popup.
        EXPECT_EQ(hud->popupCount(), 1u);
    }
    SItemUseBox* box = SItemUseBox::getInstance();
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getZOrder(), 200);
    EXPECT_EQ(box->getField()->getAcceptTextMask(), 1);
    // The text belongs to 911, the last case of the loop, so a new show also replaces the item's
    // name.
    EXPECT_EQ(text(box, "1/2/10"), "Shield cell");
    EXPECT_FALSE(engine::Log::contains("a control of"));

    // Selector 0, first count 4: 1..4; typed counts are clamped and sent.
    setBag(905, 4, 9);
    box = open(905, 0, false);
    EXPECT_EQ(box->getSlider()->getMaxValue(), 4);
    // Moving the dial must change the count as typing does, so both ways of choosing are tried
    // before the tap.
    box->getSlider()->setValue(3, true);
    EXPECT_EQ(box->getChosenCount(), 3);
    type(box->getField(), "0");
    EXPECT_EQ(box->getField()->getString(), "1");
    type(box->getField(), "77");
    EXPECT_EQ(box->getField()->getString(), "4");
    EXPECT_EQ(box->getSlider()->getValue(), 4);
    ASSERT_TRUE(tapNode(box->getUseButton()));
    // The entries hold the request number, the props id, the selector and the count. The 77 typed
    // last was cut to 4, and that is what goes out. Comparing the whole queue also rules out a
    // second request.
    EXPECT_EQ(queued(), (std::vector<Request>{{1055, 905, 0, 4}}));
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->getField()->isVisible());
    EXPECT_EQ(hud->popupCount(), 0u);
    hud->ClosePopupDialog();  // the back key: nothing stale
    frames(60);
    EXPECT_EQ(queued().size(), 1u);

    // An emptied field sends the dial's clamped count, never 0.
    net->clearSendPool();
    box = open(905, 1, false);
    // The text is set directly on the field while the dial still stands at its opening value 1, so
    // 1 is sent, along with selector 1.
    box->getField()->setString("");
    ASSERT_TRUE(tapNode(box->getUseButton()));
    EXPECT_EQ(queued(), (std::vector<Request>{{1055, 905, 1, 1}}));

    // Closed through the frame: the caption changes, nobody is told.
    box = open(905, 1, false);
    hud->ClosePopupDialog();
    frames(60);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->getUseButton()->getLabel(), "Use all");
    EXPECT_EQ(box->getChosenCount(), 0);
    EXPECT_TRUE(calls->values.empty());

    engine::Notifier::get().post("2647");
    EXPECT_EQ(SItemUseBox::getInstance(), nullptr);
}

// The same kind of show opens at 1 in the test above; with task 197 running, a bag of 7 opens the
// dial and the field at 7. The task is started before the box is shown.
TEST_F(SItemUseBoxTest, GuideTaskOpensAtTheFullCount) {
    setBag(905, 7, 0);
    STaskGuideUI::getInstance()->StartTaskGuide(197);
    // Stops here if the guide did not start, so that such a failure is not taken for one of the
    // box.
    ASSERT_EQ(STaskGuideUI::getInstance()->getTaskID(), 197);
    SItemUseBox* box = open(905, 0, false);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getSlider()->getValue(), 7);
    EXPECT_EQ(box->getField()->getString(), "7");
}

// With toasts on, only result 0 reaches the callback and refusals end at the box; with toasts off,
// the caller gets each result and has to tell them apart itself.
TEST_F(SItemUseBoxTest, ResultsWithAndWithoutToasts) {
    setBag(905, 3, 0);
    SItemUseBox* box = open(905, 0, true);
    ASSERT_NE(box, nullptr);
    struct Result {
        int propsId, code;
        const char* toast;
        bool callback;
    };
    // Result 1 words its toast by item, hence three items for it, while 2, 3 and 9 stay silent.
    // Success has two wordings, "Used" and "Opened". The box was opened for 905, yet answers for
    // other items are handled too.
    for (const Result& r :
         {Result{1020, 1, "Your SP is full.", false}, Result{905, 1, "It cannot be used now.", false},
          Result{1010, 1, "Metal storage is full.", false}, Result{905, 2, "", false},
          Result{905, 3, "", false}, Result{905, 9, "", false}, Result{905, 0, "Used: Repair drone", true},
          Result{1001, 0, "Opened: Ore crate", true}}) {
        SCOPED_TRACE(testing::Message() << r.propsId << " code " << r.code);
        // Toast and calls are cleared for each case, otherwise a silent result would be judged by
        // what the case before it left.
        clearToast();
        calls->values.clear();
        post(1056, useAnswer(r.propsId, 0, r.code));
        EXPECT_EQ(toast(), r.toast);
        // This has to be an assertion that stops the test, since the lines below index the first
        // entry.
        ASSERT_EQ(calls->values.size(), r.callback ? 1u : 0u);
        if (r.callback) {
            EXPECT_EQ(calls->values[0], r.propsId);  // the record from its props id on
            EXPECT_EQ(calls->senders[0], box);
        }
    }
    EXPECT_TRUE(engine::Log::contains("SItemUseBox::OnItemUse() props 905 not used, result 9"));

    // Toasts off: every result reaches the callback, silently; hidden, the box still listens.
    box = open(905, 0, false);
    ASSERT_TRUE(tapNode(box->getUseButton()));
    EXPECT_FALSE(box->isVisible());
    calls->values.clear();
    clearToast();
    // Result 1 for 1020 raised "Your SP is full." in the table above; here it must give a callback
    // and no toast.
    for (int code : {1, 9, 0}) post(1056, useAnswer(1020, 0, code));
    EXPECT_EQ(calls->values, (std::vector<int>{1020, 1020, 1020}));
    EXPECT_EQ(toast(), "");
    // A short record reaches nobody.
    post(1056, {1, 2, 3});
    // The count stays at the three calls from the loop above, so the three-byte record added none.
    EXPECT_EQ(calls->values.size(), 3u);
    EXPECT_TRUE(engine::Log::contains("SItemUseBox::OnItemUse() short record"));
}
