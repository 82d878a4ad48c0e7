// The number-entry box on the stage: its own layout (assets), the props rows
// of tests/fixtures/msgbox/pack, typing through the edit dialog, OK and the
// frame's close.
#include "Common/Controls/CMScale9Button.h"
#include "Common/Display/CursorTextField.h"
#include "MsgBox/MsgBoxTestSupport.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"
#include "UI/Dialog/BattleHub/ArcSliderFactory.h"
#include "UI/Dialog/SPopupDialog.h"
#include "UI/MsgBox/SEnterNumberBox.h"
#include "engine/EditDialog.h"

using namespace msgboxtest;

namespace {
// Each call appends to both lists, so the same index in senders and counts belongs to the same
// call. The test compares whole lists, which makes a repeated or extra call fail just as a wrong
// number does.
struct Counts : engine::Object {
    void onCount(engine::Node* sender, void* data) {
        senders.push_back(sender);
        // The payload arrives as an untyped pointer and the box's own countOf reads it, so nothing
        // here depends on its layout.
        counts.push_back(SEnterNumberBox::countOf(data));
    }
    std::vector<engine::Node*> senders;
    std::vector<int> counts;
};
}  // namespace

class SEnterNumberBoxTest : public MsgBoxTest {
protected:
    void SetUp() override {
        MsgBoxTest::SetUp();
        ArcSliderFactory::registerFactory();
        for (const char* f : {"arcslider_arc.png", "arcslider_fill.png", "arcslider_limit.png"})
            dialogtest::addFrame(f, 160, 374);
        dialogtest::addFrame("arcslider_marker.png", 20, 10);
        dialogtest::addFrame("arcslider_knob.png", 40, 40);
    }
    void TearDown() override {
        counts->release();
        SEnterNumberBox::releaseInstance();
        MsgBoxTest::TearDown();
    }
    static std::string label(SDialogBase* box, const char* path) {
        engine::LabelTTF* l = nullptr;
        return box->FindControl(&l, path) ? l->getString() : "<none>";
    }
    // Types a text into the count field through the edit dialog.
    static void type(SEnterNumberBox* box, const char* text) {
        // The tap has to come first, because it brings up the edit dialog that the next line
        // answers. A failed assertion here leaves only this helper; the calling test runs on and
        // fails at its own checks.
        ASSERT_TRUE(tapNode(box->getField()));
        engine::EditDialog::answer(text);
        frame();
    }
    void show(int mode, int min, int max) {
        // The 40 frames let the box settle on the stage before a test reads or taps it.
        SEnterNumberBox::show(mode, min, max, 1001, false, counts, ENGINE_CALLND(Counts::onCount));
        frames(40);
    }
    Counts* counts = new Counts();
};

// One instance goes through all the shows in turn, so the steps depend on each other: the caption
// expected in mode 3 is the one mode 2 left behind. Moving or removing a step changes what later
// ones see.
TEST_F(SEnterNumberBoxTest, CountFieldOkFrameCloseAndModes) {
    show(1, 2, 9);
    SEnterNumberBox* box = SEnterNumberBox::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_EQ(box->getZOrder(), 200);
    EXPECT_EQ(sounds(), std::vector<std::string>{"EPopup"});
    ASSERT_NE(box->getSlider(), nullptr);
    ASSERT_NE(box->getField(), nullptr);
    EXPECT_EQ(box->getField()->getAcceptTextMask(), 1);
    EXPECT_EQ(box->getSlider()->getMinValue(), 2);
    EXPECT_EQ(box->getSlider()->getMaxValue(), 9);
    EXPECT_EQ(box->getValue(), 2);
    EXPECT_EQ(box->getField()->getString(), "2");
    EXPECT_EQ(label(box, "7/9"), "/9");
    EXPECT_EQ(label(box, "7/3"), "A crate of ore.");
    EXPECT_EQ(label(box, "1/2/10"), "Ore crate");
    EXPECT_EQ(box->getOkButton()->getLabel(), "Delete");
    EXPECT_EQ(hud->popupCount(), 1u);

    struct Typed {
        const char* text;
        const char* shown;
        int value;
    };
    // The range is 2 to 9, so 40 drops to 9, 0 rises to 2 and 5 stays. The closing 40 is needed:
    // it leaves the 9 that the OK button reports below.
    for (const Typed& t : {Typed{"40", "9", 9}, Typed{"0", "2", 2}, Typed{"5", "5", 5}, Typed{"40", "9", 9}}) {
        type(box, t.text);
        EXPECT_EQ(box->getField()->getString(), t.shown) << t.text;
        EXPECT_EQ(box->getValue(), t.value) << t.text;
    }
    // Typing alone must not reach the caller; only OK does.
    EXPECT_TRUE(counts->counts.empty());

    // Forgets the opening sound, so the empty list checked below speaks for the OK path alone.
    engine::AudioRecorder::get().clearCalls();
    ASSERT_TRUE(tapNode(box->getOkButton()));
    EXPECT_EQ(counts->counts, std::vector<int>{9});
    EXPECT_EQ(counts->senders, std::vector<engine::Node*>{box->getOkButton()});
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->getField()->isVisible());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(hud->popupCount(), 0u);
    hud->ClosePopupDialog();  // the back key: nothing stale runs
    frames(60);
    EXPECT_EQ(counts->counts.size(), 1u);
    EXPECT_TRUE(sounds().empty());

    // Closed through the frame: sound 0, the caller is not told.
    counts->counts.clear();
    show(2, 1, 7);
    EXPECT_EQ(SEnterNumberBox::getInstance(), box);
    EXPECT_EQ(box->getOkButton()->getLabel(), "Merge");
    EXPECT_EQ(label(box, "7/9"), "/7");
    engine::AudioRecorder::get().clearCalls();
    // This takes the same call as the back key above, but now a popup is open, so it closes the
    // box with a sound and without a count.
    hud->ClosePopupDialog();
    frames(60);
    EXPECT_TRUE(counts->counts.empty());
    EXPECT_EQ(sounds(), std::vector<std::string>{"audio_close"});
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(hud->popupCount(), 0u);

    // Shown again with mode 3 and a maximum below the minimum: the caption stays, only the minimum.
    show(3, 4, 2);
    EXPECT_EQ(SEnterNumberBox::getInstance(), box);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->getField()->isVisible());
    EXPECT_EQ(box->getOkButton()->getLabel(), "Merge");
    // The maximum 2 lies below the minimum 4, so the range shrinks to 4 to 4 and the typed 9
    // becomes 4.
    EXPECT_EQ(box->getSlider()->getMaxValue(), 4);
    EXPECT_EQ(label(box, "7/9"), "/4");
    type(box, "9");
    EXPECT_EQ(box->getField()->getString(), "4");
    ASSERT_TRUE(tapNode(box->getOkButton()));
    // The list was cleared before the mode 2 show and the frame's close added nothing, so this
    // single 4 comes from the last OK.
    EXPECT_EQ(counts->counts, std::vector<int>{4});
    EXPECT_EQ(hud->popupCount(), 0u);

    // Without a callback OK only hides; an unknown props id gives empty texts.
    SEnterNumberBox::show(0, 1, 3, 4242, true, nullptr, nullptr);
    frames(40);
    EXPECT_EQ(box->getOkButton()->getLabel(), "OK");
    EXPECT_EQ(label(box, "7/3"), "");
    ASSERT_TRUE(tapNode(box->getOkButton()));
    EXPECT_FALSE(box->isVisible());
    // Still the one entry from the OK before, as this show had no target to call.
    EXPECT_EQ(counts->counts.size(), 1u);

    // The notification alone must drop the instance; TearDown's release then runs with none left.
    engine::Notifier::get().post("2647");
    EXPECT_EQ(SEnterNumberBox::getInstance(), nullptr);
}
