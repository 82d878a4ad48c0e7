// The sprite button on the stage: the click sound before the callback, taps
// ended outside and cancelled, disabled and check buttons, the exclusive
// rule, the nearest scroll view's window, hidden ancestors, pressed frames
// and scale, touch rects, draw culling and priority changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Controls/SButton.h"
#include "Common/Controls/SScrollView.h"
#include "Common/WidgetTestSupport.h"
#include "Platform/AudioPlayer.h"
#include "engine/AudioRecorder.h"
#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/FrameStore.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;

// Click sounds played so far.
size_t clickSounds() {
    // The count is cumulative over the recorder's calls, so tests compare totals rather than
    // differences. The name is matched as a substring of the first argument, which lets the
    // recorded value carry a folder or an extension around it. Calls without arguments are skipped
    // before the first one is read.
    size_t n = 0;
    for (const engine::AudioRecorder::Call& c : engine::AudioRecorder::get().calls())
        if (c.name == "playEffect" && !c.args.empty() &&
            c.args[0].find("spell_accelerate") != std::string::npos)
            ++n;
    return n;
}

// Records taps with the click sounds heard before each.
class TapProbe : public engine::Object {
public:
    // The sound count is taken inside the callback, which is what makes the order testable: 1 on
    // the first tap means the sound was already recorded, 0 would mean the callback ran first. The
    // data pointer is stored as it came, so a test may dereference it only while the thing it
    // points to exists.
    void onTap(engine::Node* sender, void* data) {
        senders.push_back(sender);
        datas.push_back(data);
        soundsBefore.push_back(clickSounds());
    }
    std::vector<engine::Node*> senders;
    std::vector<void*> datas;
    std::vector<size_t> soundsBefore;
};

// A swallowing delegate at that priority that takes every touch.
struct Catcher : engine::TouchDelegate {
    // Registration lasts exactly as long as the object, so a block scope decides which taps it
    // sees. Since it takes every touch offered, began counts the touches that no handler asked
    // earlier has swallowed.
    explicit Catcher(int priority) {
        engine::TouchDispatcher::get().addTargetedDelegate(this, priority, true);
    }
    ~Catcher() override { engine::TouchDispatcher::get().removeDelegate(this); }
    bool onTouchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// Each test gets its own stage and probe, while the touch injector and draw recorder are shared
// singletons held by reference.
class SButtonTest : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so the stage still exists at this point.
    // The probe is reference counted and was made with new, so the fixture gives up its own
    // reference with release instead of delete.
    ~SButtonTest() override {
        AudioPlayer::destory();
        probe->release();
    }

    // The frame sizes matter, not only the names: the world points tapped below are worked out
    // from a 100 x 60 button.
    void SetUp() override {
        engine::Files::get().setResourceRoot(std::string(VOSTREL_FIXTURES) + "/widgets");
        widgettest::addFrame("btn_up.png", 100, 60);
        widgettest::addFrame("btn_down.png", 100, 60);
        widgettest::addFrame("row.png", 300, 100);
    }

    // A 100 x 60 button centred at (200, 200): it spans x 150..250, y 170..230.
    SButton* button(engine::Node* parent = nullptr, bool withDown = true) {
        SButton* b = withDown ? SButton::createWithFrameNameAndDownFrameName("btn_up.png", "btn_down.png")
                              : SButton::createWithFrameName("btn_up.png");
        // The position is relative to the parent, so the world span given above holds only under
        // parents that sit at the origin. The scroll view test sets its own position for that
        // reason.
        b->setPosition(200, 200);
        b->setTapFunc(probe, ENGINE_CALLND(TapProbe::onTap));
        (parent != nullptr ? parent : stage.scene())->addChild(b);
        return b;
    }

    static engine::SpriteFrame* frame(const char* name) {
        return engine::FrameStore::get().frameByName(name);
    }

    widgettest::WidgetStage stage;
    engine::TouchInjector& touches = engine::TouchInjector::get();
    engine::DrawRecorder& rec = engine::DrawRecorder::get();
    TapProbe* probe = new TapProbe();
};

TEST_F(SButtonTest, TapPlaysTheClickSoundBeforeTheCallback) {
    SButton* b = button();
    // The button registered by entering the scene in the helper; -64 is the priority it has when
    // none was set.
    EXPECT_EQ(-64, engine::TouchDispatcher::get().priorityOf(b));
    touches.tap(Vec2(200, 200));
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(b, probe->senders[0]);
    EXPECT_EQ(1u, probe->soundsBefore[0]);
    EXPECT_NE(nullptr, probe->datas[0]);
    // Silent with -1; the callback still runs.
    b->setAudioEffect(-1);
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(2u, probe->senders.size());
    // Still the one sound from the first tap, so the second tap added none.
    EXPECT_EQ(1u, clickSounds());
    // Without a callback the sound still plays.
    b->setAudioEffect(43);
    b->setTapFunc(nullptr, nullptr);
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(2u, clickSounds());
    EXPECT_EQ(2u, probe->senders.size());
}

TEST_F(SButtonTest, TouchEndedOutsideOrCancelledRunsNeitherAndLeavesItUp) {
    SButton* b = button();
    // The press multiplies the current scale: 1 x 0.5 gives the 0.5 expected below, and both ways
    // of ending the touch must bring back 1.
    b->setDownScale(0.5f);
    touches.began(1, Vec2(200, 200));
    EXPECT_TRUE(b->isPressed());
    EXPECT_TRUE(b->isFrameDisplayed(frame("btn_down.png")));
    EXPECT_EQ(0.5f, b->getScale());
    touches.moved(1, Vec2(400, 400));
    touches.ended(1, Vec2(400, 400));
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(b->isFrameDisplayed(frame("btn_up.png")));
    EXPECT_EQ(1.f, b->getScale());
    touches.began(2, Vec2(200, 200));
    touches.cancelled(2);
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(b->isFrameDisplayed(frame("btn_up.png")));
    EXPECT_EQ(1.f, b->getScale());
    EXPECT_TRUE(probe->senders.empty());
    EXPECT_EQ(0u, clickSounds());
}

TEST_F(SButtonTest, DisabledButtonClaimsTheTouchSilently) {
    // Lower priorities are asked first, so this catcher at 0 comes after the button at -64 and
    // counts only what the button lets through.
    Catcher below(0);
    SButton* b = button();
    b->Enabled(false);
    EXPECT_TRUE(b->IsGrayMode());
    touches.began(1, Vec2(200, 200));
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(b->isFrameDisplayed(frame("btn_up.png")));
    touches.ended(1, Vec2(200, 200));
    // Zero here shows that the disabled button swallowed the touch, although it neither looked
    // pressed nor reported anything.
    EXPECT_EQ(0, below.began);
    EXPECT_TRUE(probe->senders.empty());
    EXPECT_EQ(0u, clickSounds());
    // Touch switched off: the touch passes to what lies beneath.
    b->Enabled(true);
    b->setTouchEnabled(false);
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(1, below.began);
}

TEST_F(SButtonTest, CheckButtonFlipsOnEveryReleaseAndReportsItsFlag) {
    SButton* b = button();
    b->setCheckable(true);
    touches.tap(Vec2(200, 200));
    EXPECT_TRUE(b->isChecked());
    EXPECT_TRUE(b->isFrameDisplayed(frame("btn_down.png")));
    ASSERT_EQ(1u, probe->datas.size());
    // With no stored data the pointer leads to a bool, so it is read here, right after the tap and
    // while the button is alive.
    EXPECT_TRUE(*static_cast<bool*>(probe->datas[0])) << "the data is the new checked flag";
    // Released outside: flips without sound or callback.
    touches.began(1, Vec2(200, 200));
    EXPECT_TRUE(b->isFrameDisplayed(frame("btn_up.png"))) << "the press previews the other state";
    touches.ended(1, Vec2(10, 10));
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(1u, probe->datas.size());
    EXPECT_EQ(1u, clickSounds());
    // A cancel keeps the state and its frame.
    b->setChcked(true);
    // The press shows the up frame as a preview, as in the step before, so the cancel has to put
    // the down frame back as well as leave the flag alone.
    touches.began(2, Vec2(200, 200));
    touches.cancelled(2);
    EXPECT_TRUE(b->isChecked());
    EXPECT_TRUE(b->isFrameDisplayed(frame("btn_down.png")));
    // Stored data wins; the two-argument setter keeps it.
    int token = 7;
    b->setTapFunc(probe, ENGINE_CALLND(TapProbe::onTap), &token);
    b->setTapFunc(probe, ENGINE_CALLND(TapProbe::onTap));
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(&token, probe->datas.back());
}

TEST_F(SButtonTest, ExclusiveCheckedButtonUnchecksOnATouchElsewhere) {
    Catcher below(0);
    SButton* b = button();
    b->setCheckable(true);
    b->setExclusiveChecked(true);
    b->setChcked(true);
    {
        // At -100 it is asked before the button at -64 and swallows the tap, so the button never
        // learns of it. The block ends its registration before the next tap.
        Catcher above(-100);
        touches.tap(Vec2(600, 600));
        EXPECT_TRUE(b->isChecked()) << "a control before it took the touch";
    }
    touches.tap(Vec2(600, 600));
    EXPECT_FALSE(b->isChecked());
    EXPECT_TRUE(b->isFrameDisplayed(frame("btn_up.png")));
    // The button saw this touch and unchecked itself but did not claim it, so it went on to the
    // catcher at 0.
    EXPECT_EQ(1, below.began);
    // Without an up frame the check state is not touched.
    SButton* empty = SButton::create();
    empty->setChcked(true);
    EXPECT_FALSE(empty->isChecked());
}

TEST_F(SButtonTest, RowScrolledOutsideTheViewsWindowRefusesTheTouch) {
    Catcher below(0);
    widgettest::RectScrollView* view = widgettest::RectScrollView::create(300, 300, Rect2(0, -900, 300, 900));
    view->setPosition(100, 500);
    view->setMask(Rect2(0, 0, 300, 300));
    engine::Node* rows = engine::Node::create();
    view->setContent(rows);
    stage.scene()->addChild(view);
    SButton* b = button(rows);
    b->setPosition(150, -450);  // world y 50 at offset 0: below the window
    // Being asked first, the button cannot rely on the view to filter the touch; it has to compare
    // the point with the view's window itself. World y is 500 - 450 = 50, and scrolling to -300
    // lifts it to 350.
    b->setPriority(-80);        // asked before the view
    touches.tap(Vec2(250, 50));
    EXPECT_EQ(1, below.began);
    EXPECT_TRUE(probe->senders.empty());
    view->scrollTo(-300, false, false);  // world y 350
    touches.tap(Vec2(250, 350));
    EXPECT_EQ(1u, probe->senders.size());
    // The count stays at 1 because the button claimed this second tap.
    EXPECT_EQ(1, below.began);
}

TEST_F(SButtonTest, HiddenAncestorMakesTheButtonIgnoreTouches) {
    Catcher below(0);
    engine::Node* outer = engine::Node::create();
    engine::Node* inner = engine::Node::create();
    outer->addChild(inner);
    stage.scene()->addChild(outer);
    button(inner);
    // Only the outermost node is hidden; inner and the button keep their own visible flags.
    // Checking the button or its direct parent alone would therefore not be enough.
    outer->setVisible(false);
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(1, below.began);
    EXPECT_TRUE(probe->senders.empty());
}

TEST_F(SButtonTest, DownScaleIsAcceptedInsideItsOpenRange) {
    SButton* b = button(nullptr, false);
    // Both values are the ends of the range and both are refused, so the down scale is still off
    // after the two calls.
    b->setDownScale(0.1f);
    b->setDownScale(10.f);
    EXPECT_FALSE(b->isDownScaleOn());
    b->setScale(2.f);
    b->setDownScale(0.9f);
    touches.began(1, Vec2(200, 200));
    // The factor applies to the scale the button had when pressed, 2 x 0.9 = 1.8, and the release
    // restores 2 rather than 1.
    EXPECT_FLOAT_EQ(1.8f, b->getScale());
    touches.ended(1, Vec2(200, 200));
    EXPECT_FLOAT_EQ(2.f, b->getScale());
    EXPECT_EQ(1u, probe->senders.size());
}

TEST_F(SButtonTest, CustomTouchRects) {
    SButton* b = button();
    struct Case {
        Size2 size;
        Rect2 rect;
    };
    // A side of -1 keeps the full length of the button and a given side is centred: height 40 on
    // 60 starts at (60 - 40) / 2 = 10, and width 200 on 100 starts at -50. A size of 0 x 0 goes
    // back to the whole button.
    const Case cases[] = {
        {Size2(-1, 40), Rect2(0, 10, 100, 40)},
        {Size2(40, -1), Rect2(30, 0, 40, 60)},
        {Size2(200, 100), Rect2(-50, -20, 200, 100)},
        {Size2(0, 0), Rect2(0, 0, 100, 60)},
    };
    for (const Case& c : cases) {
        b->setCustomTouchSize(c.size);
        EXPECT_EQ(c.rect, b->frameRectForTouch()) << c.size.width << "x" << c.size.height;
    }
    // With an offset the rect is placed from the node's origin instead of being centred, so it
    // covers x 5..25 and y 6..26.
    b->setCustomTouchSize(Size2(20, 20), 5, 6);
    EXPECT_EQ(Rect2(5, 6, 20, 20), b->frameRectForTouch());
    // The touch test uses it (node origin at world (150, 170)).
    touches.tap(Vec2(190, 200));
    // World (190, 200) is local (40, 30), on the button but outside the custom rect; (160, 180) is
    // local (10, 10) and inside it.
    EXPECT_TRUE(probe->senders.empty());
    touches.tap(Vec2(160, 180));
    EXPECT_EQ(1u, probe->senders.size());
    // Small rects widen to 64 about their centre.
    Rect2 small(0, 0, 32, 80);
    b->setScale(1.f);
    b->scaleRectForTouch(small);
    // Only the narrow side grows: 32 becomes 64 and x moves left by half the difference, 16. The
    // height of 80 is already above 64 and stays.
    EXPECT_EQ(Rect2(-16, 0, 64, 80), small);
}

TEST_F(SButtonTest, RowOutOfViewIsNotDrawnButStillReacts) {
    SButton* b = button();
    b->setInView(false);
    // Drawing is recorded per frame, so a frame has to run after each change of the flag before
    // asking the recorder.
    stage.frame();
    EXPECT_FALSE(rec.wasDrawn(b));
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(1u, probe->senders.size());
    b->setInView(true);
    stage.frame();
    EXPECT_TRUE(rec.wasDrawn(b));
}

TEST_F(SButtonTest, PriorityChangeAppliesAtOnceWhileRegistered) {
    engine::TouchDispatcher& d = engine::TouchDispatcher::get();
    SButton* first = button();
    SButton* second = button();
    touches.tap(Vec2(200, 200));
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(second, probe->senders[0]) << "the later registration first";
    // Both buttons cover the same spot with equal priority, so moving this one from -64 to -70 is
    // enough to put it ahead of the later one.
    first->setPriority(-70);
    EXPECT_EQ(-70, d.priorityOf(first));
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(first, probe->senders[1]);
    // Before entering the scene it is only stored; not registering at all
    // when register-to-touch is off.
    SButton* later = SButton::createWithFrameName("btn_up.png");
    later->setPriority(-90);
    EXPECT_FALSE(d.isRegistered(later));
    stage.scene()->addChild(later);
    EXPECT_EQ(-90, d.priorityOf(later));
    SButton* row = SButton::createWithFrameName("btn_up.png");
    row->setRegistToTouch(false);
    stage.scene()->addChild(row);
    EXPECT_FALSE(d.isRegistered(row));
    later->removeFromParent();
    EXPECT_FALSE(d.isRegistered(later));
}

TEST_F(SButtonTest, SetSizeScalesAndSkipsAZeroContentSize) {
    SButton* b = button();
    // The scale is the wanted size over the current content size: 200 / 100 = 2 and 30 / 60 = 0.5.
    // The content size then takes the wanted value too.
    b->setSize(Size2(200, 30));
    EXPECT_EQ(2.f, b->getScaleX());
    EXPECT_EQ(0.5f, b->getScaleY());
    EXPECT_EQ(Size2(200, 30), b->getContentSize());
    SButton* empty = SButton::create();
    ASSERT_NE(nullptr, empty);
    // A button without a frame has a content size of zero, which cannot serve as a divisor, so the
    // scale stays 1 and only the content size changes.
    empty->setSize(Size2(50, 40));
    EXPECT_EQ(1.f, empty->getScaleX());
    EXPECT_EQ(1.f, empty->getScaleY());
    EXPECT_EQ(Size2(50, 40), empty->getContentSize());
}

TEST_F(SButtonTest, CallbackThatRemovesTheButtonIsSafe) {
    class Closer : public engine::Object {
    public:
        // This takes the button out of the tree while its own touch is still being handled. After
        // the tap b may no longer exist, so the test looks at the scene's child count and not at
        // b.
        void onTap(engine::Node* sender, void*) { sender->removeFromParent(); }
    };
    Closer* closer = new Closer();
    SButton* b = button();
    b->setTapFunc(closer, ENGINE_CALLND(Closer::onTap));
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(0u, stage.scene()->getChildrenCount());
    closer->release();
    stage.frame();
}

}  // namespace
