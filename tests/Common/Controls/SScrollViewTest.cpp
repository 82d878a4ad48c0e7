// The one-axis scroll view on the stage: the drag threshold and rubber band,
// coasting and springing after release, cancelled touches, taps, animated
// and direct scrolls, the mask's scissor in the draw records, the scroll
// bar's bar and arc rules, resize and a view without content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Common/Controls/SScrollView.h"
#include "Common/WidgetTestSupport.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/DrawRecorder.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/TouchInjector.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;
using widgettest::RectScrollView;

// Records the view's callbacks.
class ViewProbe : public engine::Object {
public:
    // The view passes the address of an int. The value is copied out during the call, so the probe
    // holds no pointer into the view and a test can compare the whole history later.
    void onChanged(engine::Node* sender, void* data) {
        senders.push_back(sender);
        values.push_back(*static_cast<int*>(data));
    }
    // The pointer is stored without being read, since a tap may come with null data and the tap
    // test checks for exactly that.
    void onTap(engine::Node* sender, void* data) {
        taps.push_back(sender);
        tapData.push_back(data);
    }
    std::vector<engine::Node*> senders;
    std::vector<int> values;
    std::vector<engine::Node*> taps;
    std::vector<void*> tapData;
};

// Counts the hooks.
class HookView : public RectScrollView {
public:
    HookView(int w, int h, const Rect2& r) : RectScrollView(w, h, r) {}
    // The three touch hooks and updateShowItem replace the base versions and do nothing but count,
    // so a test can tell how often the view called them.
    void listDown(engine::Touch*) override { ++downs; }
    void listMove(engine::Touch*) override { ++moves; }
    void listUp(engine::Touch*) override { ++ups; }
    // Keeps the arguments as they come. They are the size before the change, as the resize test
    // shows: going from 300 x 300 to 200 x 450 records 300 x 300.
    void onSizeChanged(int w, int h) override {
        sizes.push_back(Size2(static_cast<float>(w), static_cast<float>(h)));
    }
    void updateShowItem() override { ++shows; }
    int downs = 0, moves = 0, ups = 0, shows = 0;
    std::vector<Size2> sizes;
};

// A delegate below the view that takes every touch offered to it.
struct Below : engine::TouchDelegate {
    // Registered at priority 0, while the view registers at -75 and is asked first. A touch
    // therefore reaches this delegate just when the view has refused it, which makes began a count
    // of refusals.
    Below() { engine::TouchDispatcher::get().addTargetedDelegate(this, 0, true); }
    ~Below() override { engine::TouchDispatcher::get().removeDelegate(this); }
    bool onTouchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

// The view's top-left corner sits at (100, 500): its window spans world
// x 100..400, y 200..500.
const Vec2 kTopLeft(100, 500);

class SScrollViewTest : public ::testing::Test {
protected:
    // The fixture owns the reference that came with new and gives it up here. The destructor body
    // runs before the members go, so the stage still exists at this point.
    ~SScrollViewTest() override { probe->release(); }

    // The frame sizes enter the expected numbers below: the 10 x 20 thumb caps the bar's length at
    // 3 x 20 = 60 vertically and 3 x 10 = 30 horizontally, and the 8 wide track gives the width of
    // the stretched back sprite.
    void SetUp() override {
        widgettest::addFrame("row.png", 300, 100);
        widgettest::addFrame("thumb.png", 10, 20);
        widgettest::addFrame("track.png", 8, 40);
    }

    // A vertical view of 300 x 300 with content of that length.
    HookView* vertical(float length, bool withContent = true) {
        // The content rect hangs below the view's origin, from y = -length up to 0. The scroll
        // range is length less the view's 300, so 900 gives offsets 0 to 600.
        HookView* v = new HookView(300, 300, Rect2(0, -length, 300, length));
        // The caller gets a plain pointer, kept alive by the scene once the view is added. A test
        // that takes the view out and goes on using it has to retain it first.
        v->autorelease();
        v->setPosition(kTopLeft);
        if (withContent) {
            // The fixture remembers the content of the view made last; a second call in the same
            // test replaces the pointer. Without content it stays null.
            content = engine::Node::create();
            v->setContent(content);
        }
        stage.scene()->addChild(v);
        return v;
    }

    // Offsets run the other way here: scrolling towards the end is negative, so a length of 900
    // gives the range 300 - 900 = -600 up to 0.
    HookView* horizontal(float length) {
        HookView* v = new HookView(300, 300, Rect2(0, -300, length, 300));
        v->autorelease();
        v->setDirectory(SScrollView::kHorizontal);
        v->setPosition(kTopLeft);
        content = engine::Node::create();
        v->setContent(content);
        stage.scene()->addChild(v);
        return v;
    }

    // A world point at view coordinates (x, y).
    static Vec2 at(float x, float y) { return kTopLeft + Vec2(x, y); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) stage.frame();
    }

    // Members are built in the order written and destroyed in reverse, so the stage is set up
    // before the references below are taken and outlives their use.
    widgettest::WidgetStage stage;
    engine::TouchInjector& touches = engine::TouchInjector::get();
    engine::DrawRecorder& rec = engine::DrawRecorder::get();
    engine::Node* content = nullptr;
    ViewProbe* probe = new ViewProbe();
};

TEST_F(SScrollViewTest, DragMovesFromTheTenthPointAndPullsPastTheTopAtHalfDistance) {
    struct Case {
        const char* what;
        std::vector<float> moves;  // touch y offsets from the touch-down point
        // The offset is the raw finger distance, while contentY is what is shown. The two differ
        // just outside the range, where the overshoot is halved.
        float offset;
        float contentY;
    };
    // Distances count from the touch-down point, not from the previous move. In the last case the
    // first move of -300 has no effect on the result: 700 is 100 past the end at 600, and half of
    // that gives 600 + 50 = 650.
    const Case cases[] = {
        {"12 up moves at once", {12}, 12, 12},
        {"12 down from the top: rubber band", {-12}, -12, -6},
        {"9 never moves", {9}, 0, 0},
        {"9 then 10: the full distance", {9, 10}, 10, 10},
        {"past the end at half distance", {-300, 700}, 700, 650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HookView* v = vertical(900);
        ASSERT_FALSE(touches.began(1, at(150, -150)).empty());
        for (float dy : c.moves) touches.moved(1, at(150, -150 + dy));
        EXPECT_EQ(c.offset, v->getRealPoint());
        EXPECT_EQ(c.contentY, content->getPositionY());
        // Closes touch 1 before the next case reuses its id, and the view leaves the scene so that
        // it can't claim the next case's touch.
        touches.cancelled(1);
        v->removeFromParent();
    }
}

TEST_F(SScrollViewTest, ReleaseAtRestStaysInsideOrSpringsBackToTheEdge) {
    struct Case {
        float length;
        float drag;
        float shown;  // the content's y while held
        float settled;
    };
    // A drag of 50 lies inside 0 to 600 and stays. The others overshoot: -40 shows -20 and returns
    // to 0, and 700 shows 650 and returns to 600.
    const Case cases[] = {
        {900, 50, 50, 50},
        {900, -40, -20, 0},
        {900, 700, 650, 600},
        {200, 40, 20, 0},  // shorter than the view: both bounds 0
    };
    for (const Case& c : cases) {
        HookView* v = vertical(c.length);
        touches.began(1, at(150, -150));
        touches.moved(1, at(150, -150 + c.drag));
        frames(4);  // the finger rests: three equal samples, speed 0
        EXPECT_EQ(c.shown, content->getPositionY());
        touches.ended(1, at(150, -150 + c.drag));
        // 200 frames leave time for the spring to finish. On the way each offset has to be a whole
        // number, not just the final one.
        for (int i = 0; i < 200; ++i) {
            stage.frame();
            ASSERT_EQ(std::trunc(v->getRealPoint()), v->getRealPoint());
        }
        EXPECT_EQ(c.settled, v->getRealPoint());
        EXPECT_FALSE(v->getScrollAction().isRuning());
        // The hooks follow the finger, not the motion: one down and one up, however long the
        // spring runs after the release.
        EXPECT_EQ(1, v->downs);
        EXPECT_EQ(1, v->ups);
        v->removeFromParent();
    }
}

TEST_F(SScrollViewTest, UpwardFlingOvershootsThenSettlesExactlyOnTheEnd) {
    HookView* v = vertical(900);
    v->setScrollValueChangedFunc(probe, ENGINE_CALLND(ViewProbe::onChanged));
    touches.began(1, at(150, -300));
    stage.frame();
    // A frame runs after each move so that the view can sample a speed. The finger travels 300
    // points in total, so the release comes at offset 300, halfway to the end at 600.
    for (float y : {-200.f, -100.f, 0.f}) {  // 100 points a frame
        touches.moved(1, at(150, y));
        stage.frame();
    }
    touches.ended(1, at(150, 0));
    float highest = 0;
    int frameCount = 0;
    // The limit of 1000 frames keeps a motion that doesn't stop from hanging the test; the check
    // on isRuning after the loop then reports it.
    while (v->getScrollAction().isRuning() && frameCount < 1000) {
        stage.frame();
        ++frameCount;
        const float offset = v->getRealPoint();
        ASSERT_EQ(std::trunc(offset), offset) << "frame " << frameCount;
        highest = std::max(highest, offset);
    }
    // Both halves matter: the offset has to go beyond 600 on the way and come to rest on 600
    // exactly, with no remainder from the spring.
    EXPECT_GT(highest, 600);
    EXPECT_EQ(600, v->getRealPoint());
    EXPECT_EQ(600, content->getPositionY());
    EXPECT_FALSE(v->getScrollAction().isRuning());
    ASSERT_FALSE(probe->values.empty());
    // The last notification carries the resting value, so a listener that follows the callbacks
    // alone ends up with the same offset as the view.
    EXPECT_EQ(600, probe->values.back());
    for (engine::Node* s : probe->senders) EXPECT_EQ(v, s);
}

TEST_F(SScrollViewTest, CancelEndsTheDragWithoutSpeedOrTap) {
    HookView* v = vertical(900);
    v->setScrollTapFunc(probe, ENGINE_CALLND(ViewProbe::onTap));
    // A fast drag inside the range, then a cancel: the content stops there.
    touches.began(1, at(150, -250));
    stage.frame();
    for (float y : {-200.f, -150.f, -100.f}) {
        touches.moved(1, at(150, y));
        stage.frame();
    }
    touches.cancelled(1);
    // The drag moved from -250 to -100, which is 150 points. Thirty frames later the offset is
    // still 150, so the speed of the drag was dropped.
    frames(30);
    EXPECT_EQ(150, v->getRealPoint());
    EXPECT_FALSE(v->isDragging());
    // A cancel runs the up hook too, so code that pairs listDown with listUp stays balanced.
    EXPECT_EQ(1, v->ups);
    // Pulled past the top and cancelled: it springs back.
    touches.began(2, at(150, -100));
    // The new touch starts from the offset left by the first one: 150 - 200 = -50, which is past
    // the top and makes the view spring back to 0.
    touches.moved(2, at(150, -300));
    touches.cancelled(2);
    frames(200);
    EXPECT_EQ(0, v->getRealPoint());
    // A cancelled touch that never dragged is no tap.
    touches.began(3, at(150, -100));
    touches.cancelled(3);
    EXPECT_TRUE(probe->taps.empty());
}

TEST_F(SScrollViewTest, TapWithoutDragCallsTheTapCallback) {
    HookView* v = vertical(900);
    v->setScrollTapFunc(probe, ENGINE_CALLND(ViewProbe::onTap));
    touches.tap(at(150, -150));
    ASSERT_EQ(1u, probe->taps.size());
    EXPECT_EQ(v, probe->taps[0]);
    // No data was given to setScrollTapFunc, and the callback then receives null, unlike the value
    // callback, which passes the address of an int.
    EXPECT_EQ(nullptr, probe->tapData[0]);
    // A drag is no tap.
    touches.began(1, at(150, -150));
    // 30 points is beyond the ten-point threshold, so the touch has become a drag by the time it
    // ends.
    touches.moved(1, at(150, -120));
    touches.ended(1, at(150, -120));
    EXPECT_EQ(1u, probe->taps.size());
    // Scrolling off: the touch is claimed, nothing is called.
    v->setScrollEnabled(false);
    EXPECT_FALSE(touches.tap(at(150, -150)).empty());
    EXPECT_EQ(1u, probe->taps.size());
}

TEST_F(SScrollViewTest, RefusedTouchesReachTheHandlerBelow) {
    Below below;
    HookView* v = vertical(900);
    struct Case {
        const char* what;
        Vec2 point;
        bool claimed;
    };
    // Without a mask the content rect decides: it spans 900 below the top.
    const Case noMask[] = {
        {"inside the content", at(150, -150), true},
        {"beside the content", at(350, -150), false},
        {"below the window, on the content", at(150, -500), true},
    };
    for (const Case& c : noMask) {
        SCOPED_TRACE(c.what);
        touches.tap(c.point);
        EXPECT_EQ(c.claimed, below.began == 0);
        // Reset after each tap, since the check compares the count with zero.
        below.began = 0;
    }
    // The odd origin shows that just the size of the rect counts: the mask comes out at (0, -300),
    // covering the window below the view's origin.
    v->setMask(Rect2(55, 66, 300, 300));
    EXPECT_EQ(Rect2(0, -300, 300, 300), v->getMaskRect());
    const Case masked[] = {
        {"inside the window", at(150, -150), true},
        {"below the window, on the content", at(150, -500), false},
    };
    for (const Case& c : masked) {
        SCOPED_TRACE(c.what);
        touches.tap(c.point);
        EXPECT_EQ(c.claimed, below.began == 0);
        below.began = 0;
    }
    engine::Node* holder = engine::Node::create();
    // Leaving the parent drops the scene's reference. The extra one keeps the view alive until the
    // holder has taken it.
    v->retain();
    v->removeFromParent();
    holder->addChild(v);
    v->release();
    stage.scene()->addChild(holder);
    // The view's own visible flag stays set; the refusal has to come from looking up through its
    // ancestors.
    holder->setVisible(false);
    touches.tap(at(150, -150));
    EXPECT_EQ(1, below.began) << "a hidden ancestor";
    holder->setVisible(true);
    v->setTouchEnabled(false);
    touches.tap(at(150, -150));
    // The count isn't reset between these two taps, so it goes from 1 to 2.
    EXPECT_EQ(2, below.began) << "touch disabled";
}

TEST_F(SScrollViewTest, ViewWithoutContentRefusesTouchesAndDoesNotMove) {
    Below below;
    HookView* v = vertical(900, false);
    v->setScrollEnabled(true);
    v->setScrollValueChangedFunc(probe, ENGINE_CALLND(ViewProbe::onChanged));
    touches.tap(at(150, -150));
    // The second touch is made with a mask set, so that both ways of deciding a hit, by content
    // rect and by mask, are tried without content. Each is refused once, which gives the count of
    // 2.
    v->setMask(Rect2(0, 0, 300, 300));
    touches.began(1, at(150, -150));
    touches.moved(1, at(150, -100));
    touches.ended(1, at(150, -100));
    EXPECT_EQ(2, below.began);
    // Direct and animated scrolling are both requested. Neither may move the offset, notify or
    // refresh the items during the frames that follow.
    v->setRealPoint(100, true, true);
    v->scrollToEnd(true, true);
    frames(40);
    EXPECT_EQ(0, v->getRealPoint());
    EXPECT_TRUE(probe->values.empty());
    EXPECT_EQ(0, v->shows);
}

TEST_F(SScrollViewTest, ScrollToClampsAndTruncatesTheTarget) {
    struct Case {
        float pos;
        float offset;
    };
    // The position is a content coordinate, so its sign is opposite to the offset: -240 gives 240.
    // 50 lies above the top and is clamped to 0, -240.7 loses its fraction instead of rounding to
    // 241, and -5000 is clamped to the end at 600.
    const Case cases[] = {{50, 0}, {-240, 240}, {-240.7f, 240}, {-5000, 600}};
    HookView* v = vertical(900);
    for (const Case& c : cases) {
        v->scrollTo(c.pos, false, false);
        EXPECT_EQ(c.offset, v->getRealPoint()) << c.pos;
        EXPECT_EQ(c.offset, content->getPositionY());
    }
    v->scrollToBegin(false, false);
    EXPECT_EQ(0, v->getRealPoint());
}

TEST_F(SScrollViewTest, ScrollToEndNotifiesOnceWithTheEnd) {
    // Built by hand because the view is 400 high here: the end is 1000 - 400 = 600.
    HookView* v = new HookView(300, 400, Rect2(0, -1000, 300, 1000));
    v->autorelease();
    content = engine::Node::create();
    v->setContent(content);
    stage.scene()->addChild(v);
    v->setScrollValueChangedFunc(probe, ENGINE_CALLND(ViewProbe::onChanged));
    v->scrollToEnd(false, true);
    // The extra frames would bring out a second notification if the scroll were reported again
    // from the frame update.
    frames(3);
    EXPECT_EQ(600, v->getRealPoint());
    EXPECT_EQ(std::vector<int>{600}, probe->values);
}

TEST_F(SScrollViewTest, AnimatedScrollTakesThirtyFramesOnASquareRootEase) {
    HookView* v = vertical(900);
    v->setScrollValueChangedFunc(probe, ENGINE_CALLND(ViewProbe::onChanged));
    v->scrollTo(-480, true, false);
    // An animated scroll changes nothing during the call; the first step comes with the next
    // frame.
    EXPECT_EQ(0, v->getRealPoint());
    std::vector<float> seen;
    for (int k = 1; k <= 30; ++k) {
        stage.frame();
        seen.push_back(v->getRealPoint());
        // The ease starts fast and slows down: frame 1 is already at about 87.6, frame 15 at about
        // 339.4 and frame 30 at 480. Steps are fractional here, hence the tolerance.
        EXPECT_NEAR(480 * std::sqrt(k / 30.0), v->getRealPoint(), 1e-3) << k;
    }
    EXPECT_FALSE(v->getScrollAction().isRuning());
    EXPECT_EQ(480, v->getRealPoint());
    EXPECT_EQ(30u, probe->values.size()) << "every frame notifies";
    // A touch-down stops a running scroll where it is.
    v->scrollToBegin(true, false);
    frames(5);
    const float stopped = v->getRealPoint();
    touches.began(1, at(150, -150));
    frames(5);
    // Five frames with the finger down leave the offset equal to the one read before the touch, so
    // the action really ended and didn't just pause for a frame.
    EXPECT_EQ(stopped, v->getRealPoint());
}

TEST_F(SScrollViewTest, HorizontalRubberBandShowsTheOvershootPastTheMinimumInFull) {
    HookView* v = horizontal(900);
    EXPECT_EQ(-600, v->getMinPoint());
    EXPECT_EQ(0, v->getMaxPoint());
    struct Case {
        float offset;
        float x;
    };
    // The two ends differ. -700 is 100 beyond the minimum and is shown as it is, while 40 beyond
    // the maximum is halved to 20.
    for (const Case& c : {Case{-300, -300}, Case{-700, -700}, Case{40, 20}}) {
        v->setRealPoint(c.offset, false, true);
        EXPECT_EQ(c.x, content->getPositionX()) << c.offset;
    }
    // With the last argument false the overshoot isn't halved, so the content goes to 40 itself.
    v->setRealPoint(40, false, false);
    EXPECT_EQ(40, content->getPositionX());
    // Content shorter than the view: both bounds 0.
    HookView* s = horizontal(200);
    EXPECT_EQ(0, s->getMinPoint());
    EXPECT_EQ(0, s->getMaxPoint());
}

TEST_F(SScrollViewTest, MaskScissorsTheContentAndNothingAfterIt) {
    HookView* v = vertical(900);
    v->setMask(Rect2(0, 0, 300, 300));
    engine::Sprite* row = engine::Sprite::createWithSpriteFrameName("row.png");
    row->setAnchorPoint(Vec2(0, 0));
    // With its anchor at the bottom left the row covers world y 400 to 500, the top third of the
    // window, so it is drawn inside the mask.
    row->setPosition(0, -100);
    content->addChild(row);
    engine::Sprite* after = engine::Sprite::createWithSpriteFrameName("row.png");
    // Order 5 puts this sprite behind the view in drawing order, which makes it a witness that the
    // scissor was taken off again.
    stage.scene()->addChild(after, 5);
    stage.frame();
    const engine::GLState::ScissorState inside = rec.scissorAt(row);
    EXPECT_TRUE(inside.enabled);
    // The box is given as x, y, width and height from the window's bottom-left corner: (100, 500 -
    // 300).
    EXPECT_EQ((engine::GLState::Box{100, 200, 300, 300}), inside.box);
    EXPECT_FALSE(rec.scissorAt(after).enabled);
    // Pushes and pops have to balance within the frame; a leftover entry would clip whatever is
    // drawn next.
    EXPECT_EQ(0u, ZurEvadi::scissorDepth());
    EXPECT_FALSE(engine::GLState::get().isScissorEnabled());
    // Inside an enclosing scissor the box is the intersection.
    ZurEvadi::pushScissor(Vec2(0, 0), Vec2(250, 640));
    // Old records are dropped and the scene is visited directly, so that the drawing happens
    // between the push and the pop.
    rec.clear();
    stage.scene()->visit();
    ZurEvadi::popScissor();
    // The enclosing scissor ends at x = 250, which leaves 250 - 100 = 150 of the width. The height
    // is unaffected, as 200 to 500 lies within 640.
    EXPECT_EQ((engine::GLState::Box{100, 200, 150, 300}), rec.scissorAt(row).box);
    // Mask off: drawn without a scissor.
    v->setEnableMask(false);
    stage.frame();
    EXPECT_FALSE(rec.scissorAt(row).enabled);
}

TEST_F(SScrollViewTest, BarRuleShrinksTheThumbPastTheEnds) {
    HookView* v = vertical(900);
    v->setScroll("thumb.png", "track.png", 0, true);
    engine::Scale9Sprite* thumb = v->getScrollThumb();
    engine::Scale9Sprite* back = v->getScrollBack();
    ASSERT_NE(nullptr, thumb);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(295, thumb->getPositionX());
    // The track keeps its frame's width of 8 and is stretched from 40 to the view's 300.
    EXPECT_EQ(Size2(8, 300), back->getContentSize());
    const std::vector<engine::Node*> order = v->sortedChildren();
    EXPECT_LT(std::find(order.begin(), order.end(), back), std::find(order.begin(), order.end(), thumb))
        << "the track draws first";
    // Length min(300 * 300 / 900, 3 x 20) = 60, travel 240.
    struct Case {
        float offset;
        float y;
        float height;
    };
    // Halfway, at 300 of 600, the thumb has gone 120 of its 240, from -4 to -124. Past the end it
    // shrinks from 54 to 14 while y less height stays at -298, so one end holds its place; past
    // the top y stays at -4.
    const Case cases[] = {{0, -4, 54}, {300, -124, 54}, {600, -244, 54}, {700, -284, 14}, {-100, -4, 14}};
    for (const Case& c : cases) {
        v->setRealPoint(c.offset, false, true);
        // The bar is refreshed in the frame, so the thumb is read after one has run.
        stage.frame();
        EXPECT_EQ(c.y, thumb->getPositionY()) << c.offset;
        EXPECT_EQ(Size2(10, c.height), thumb->getContentSize()) << c.offset;
    }
    // Hidden by hand, shown again by the next refresh.
    v->setScrollBarVisible(false);
    stage.frame();
    EXPECT_TRUE(thumb->isVisible());
    // Nothing to scroll: hidden.
    v->rect = Rect2(0, -200, 300, 200);
    stage.frame();
    EXPECT_FALSE(thumb->isVisible());
    EXPECT_FALSE(back->isVisible());
    // With scrolling off no refresh runs: a hidden bar stays hidden.
    v->rect = Rect2(0, -900, 300, 900);
    stage.frame();
    EXPECT_TRUE(thumb->isVisible());
    v->setScrollEnabled(false);
    v->setScrollBarVisible(false);
    stage.frame();
    EXPECT_FALSE(thumb->isVisible());
}

TEST_F(SScrollViewTest, HorizontalThumbStaysInsideTheView) {
    HookView* v = horizontal(900);
    v->setScroll("thumb.png", nullptr, 0, false);
    engine::Scale9Sprite* thumb = v->getScrollThumb();
    ASSERT_NE(nullptr, thumb);
    EXPECT_EQ(nullptr, v->getScrollBack());
    // Length min(100, 3 x 10) = 30, travel 270.
    struct Case {
        float offset;
        float x;
        float width;
    };
    // Past the minimum the thumb shrinks to 10 and moves to 290, so its right edge stays at 300;
    // past the maximum it shrinks at x = 0.
    const Case cases[] = {{0, 0, 30}, {-300, 135, 30}, {-600, 270, 30}, {-700, 290, 10}, {50, 0, 10}};
    for (const Case& c : cases) {
        v->setRealPoint(c.offset, false, true);
        stage.frame();
        EXPECT_EQ(c.x, thumb->getPositionX()) << c.offset;
        EXPECT_EQ(Size2(c.width, 20), thumb->getContentSize()) << c.offset;
        // The left edge is worked out through the anchor, so the bounds check holds whatever
        // anchor the thumb uses.
        const float left = thumb->getPositionX() - thumb->getAnchorPoint().x * thumb->getContentSize().width;
        EXPECT_GE(left, 0);
        EXPECT_LE(left + thumb->getContentSize().width, 300);
    }
}

TEST_F(SScrollViewTest, ArcRuleKeepsScaleAndPositionFinite) {
    HookView* v = new HookView(300, 2000, Rect2(0, -5000, 300, 5000));
    v->autorelease();
    content = engine::Node::create();
    v->setContent(content);
    stage.scene()->addChild(v);
    v->setScroll("thumb.png", nullptr, 0, false);
    v->setScrollType(SScrollView::kScrollArc);
    engine::Scale9Sprite* thumb = v->getScrollThumb();
    // Range 3000; the circle's centre at (-137, -980), radius 770.
    v->setRealPoint(1500, false, true);
    stage.frame();
    EXPECT_EQ(Vec2(0.5f, 0.5f), thumb->getAnchorPoint());
    EXPECT_EQ(-1000, thumb->getPositionY());
    // Halfway along the range the thumb is at y = -1000, 20 from the centre's y. Pythagoras then
    // gives x = -137 + 769.74, about 632.74.
    EXPECT_NEAR(-137 + std::sqrt(770.0 * 770 - 20 * 20), thumb->getPositionX(), 1e-2);
    EXPECT_EQ(1, thumb->getScale());
    // The far offsets push the thumb beyond the circle, where the square root would have a
    // negative argument. The scale checks reject a NaN as well, since comparisons with it are
    // false.
    for (float offset : {0.f, 3000.f, -1e6f, 1e6f}) {
        v->setRealPoint(offset, false, true);
        stage.frame();
        EXPECT_TRUE(std::isfinite(thumb->getPositionX())) << offset;
        EXPECT_GE(thumb->getScale(), 0) << offset;
        EXPECT_LE(thumb->getScale(), 1) << offset;
    }
    v->setRealPoint(0, false, true);
    stage.frame();
    // With no point of the circle at that height, x falls back to the centre's own -137.
    EXPECT_EQ(-137, thumb->getPositionX()) << "farther from the centre than the radius";
}

TEST_F(SScrollViewTest, ResizeKeepsTheSameSizeAndReportsAChange) {
    HookView* v = vertical(900);
    v->setMask(Rect2(0, 0, 300, 300));
    v->resize(300, 300);
    EXPECT_TRUE(v->sizes.empty());
    v->resize(200, 450);
    ASSERT_EQ(1u, v->sizes.size());
    // The hook is given the old size, while getContentSize already returns the new one.
    EXPECT_EQ(Size2(300, 300), v->sizes[0]);
    EXPECT_EQ(Size2(200, 450), v->getContentSize());
    EXPECT_EQ(450, v->getViewLength());
    EXPECT_EQ(Rect2(0, -450, 200, 450), v->getMaskRect());
    // The range follows the new height: 900 - 450 = 450. That it equals the view length is a
    // coincidence of the numbers.
    EXPECT_EQ(450, v->getMaxPoint());
}

TEST_F(SScrollViewTest, RegistersAtItsPriorityWhileInTheScene) {
    HookView* v = vertical(900);
    engine::TouchDispatcher& d = engine::TouchDispatcher::get();
    EXPECT_EQ(-75, d.priorityOf(v));
    v->setPriority(-90);
    EXPECT_EQ(-75, d.priorityOf(v)) << "takes effect at the next registration";
    // The retain bridges the time between leaving the scene and coming back, when no parent holds
    // the view.
    v->retain();
    v->removeFromParent();
    EXPECT_FALSE(d.isRegistered(v));
    stage.scene()->addChild(v);
    v->release();
    // Entering the scene again registers the view anew, and this is when the stored priority is
    // used.
    EXPECT_EQ(-90, d.priorityOf(v));
}

}  // namespace
