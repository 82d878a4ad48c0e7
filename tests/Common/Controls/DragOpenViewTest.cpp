// The slide-out panel: its set-up in the running scene, dragging by the
// handle within 0..150, the direction of the last move deciding open or
// closed, a tap toggling, the slide of 10 points a frame, touches beside the
// handle, a cancelled drag and the singleton's release.
#include <gtest/gtest.h>

#include "Common/Controls/BaseControlButton.h"
#include "Common/Controls/DragOpenView.h"
#include "Common/WidgetTestSupport.h"
#include "engine/Sprite.h"
#include "engine/TouchInjector.h"
#include "support/LayoutTouch.h"

namespace {

using engine::Vec2;

// Tests the slide-out panel through real touches on its handle and stepped frames. The view is a
// singleton that joins the running scene, so the stage member has to exist before the constructor
// body calls getInstance, and the destructor releases the view while the stage still stands. A
// drag sets the position directly, while a release or a tap leaves an open or closed target that
// the following frames slide towards.
class DragOpenViewTest : public ::testing::Test {
protected:
    DragOpenViewTest() {
        widgettest::addFrame("NullFrame.png", 450, 300);
        widgettest::addFrame("button.png", 60, 40);
        widgettest::addFrame("buttonHighlighted.png", 60, 40);
        view = DragOpenView::getInstance();
    }
    ~DragOpenViewTest() override { DragOpenView::releaseInstance(); }

    // Worked out anew at each call, because the handle travels with the view; a point kept from
    // before a slide would miss it.
    Vec2 handle() const { return layouttouch::worldCentre(view->getButton()); }

    widgettest::WidgetStage stage;
    engine::TouchInjector& touches = engine::TouchInjector::get();
    DragOpenView* view = nullptr;
};

TEST_F(DragOpenViewTest, JoinsTheSceneWithPanelAndHandle) {
    EXPECT_EQ(view, DragOpenView::getInstance());
    EXPECT_EQ(stage.scene(), view->getParent());
    EXPECT_EQ(4, view->getZOrder());
    EXPECT_EQ(Vec2(0, 320), view->getPosition());
    ASSERT_NE(nullptr, view->getPanel());
    // The panel is 450 wide, so at -450 it lies wholly left of the view's origin.
    EXPECT_EQ(Vec2(-450, 0), view->getPanel()->getPosition());
    EXPECT_EQ(Vec2(0, 0.5f), view->getPanel()->getAnchorPoint());
    ASSERT_NE(nullptr, view->getButton());
    EXPECT_EQ("Change", view->getButton()->getTitleForState(engine::Control::State::Normal));
    EXPECT_EQ(engine::Color3B(159, 168, 176),
              view->getButton()->getTitleColorForState(engine::Control::State::Normal));
    EXPECT_TRUE(view->isTouchEnabled());
}

TEST_F(DragOpenViewTest, DragFollowsTheFingerWithinTheRangeAndTheLastMoveDecides) {
    const Vec2 h = handle();
    touches.began(1, h);
    EXPECT_TRUE(view->isDragging());
    touches.moved(1, h + Vec2(60, 0));
    EXPECT_FLOAT_EQ(60.f, view->getPositionX());
    EXPECT_TRUE(view->isOpen());
    // Past the range: the view stops at 150 while the finger goes on.
    touches.moved(1, h + Vec2(400, 0));
    EXPECT_FLOAT_EQ(150.f, view->getPositionX());
    // The place follows from the finger's whole distance since the touch began, 100. Adding up
    // steps from the capped 150 would give 150 - 300 and land on 0.
    touches.moved(1, h + Vec2(100, 0));  // back left: closing
    EXPECT_FLOAT_EQ(100.f, view->getPositionX());
    EXPECT_FALSE(view->isOpen());
    stage.frame();  // no slide while dragged
    EXPECT_FLOAT_EQ(100.f, view->getPositionX());
    touches.ended(1, h + Vec2(100, 0));
    EXPECT_FALSE(view->isDragging());
    stage.frame();
    EXPECT_FLOAT_EQ(90.f, view->getPositionX());
    // Nine frames finish the way from 90; the others show that the slide stops at 0.
    for (int i = 0; i < 20; ++i) stage.frame();
    EXPECT_FLOAT_EQ(0.f, view->getPositionX());
}

TEST_F(DragOpenViewTest, TapTogglesAndThePanelSlidesOpen) {
    touches.tap(handle());
    EXPECT_TRUE(view->isOpen());
    for (int i = 1; i <= 15; ++i) {
        stage.frame();
        EXPECT_FLOAT_EQ(10.f * i, view->getPositionX());
    }
    // One frame more than the 15 needed, to show that the slide does not pass 150.
    stage.frame();
    EXPECT_FLOAT_EQ(150.f, view->getPositionX());
    touches.tap(handle());
    EXPECT_FALSE(view->isOpen());
    stage.frame();
    EXPECT_FLOAT_EQ(140.f, view->getPositionX());
}

TEST_F(DragOpenViewTest, TouchesBesideTheHandleAndCancelledDragsLeaveNoDrag) {
    touches.tap(Vec2(800, 600));
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(view->isOpen());
    touches.began(1, handle());
    // A cancelled touch has to end the drag as a lifted one does, or the view would stay held and
    // never slide.
    touches.cancelled(1);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(DragOpenViewTest, ReleaseTakesItOutAndTheNextUseMakesANewOne) {
    DragOpenView::releaseInstance();
    EXPECT_EQ(0u, stage.scene()->getChildrenCount());
    DragOpenView::releaseInstance();  // twice: nothing
    // The pointer is renewed because the released view must not be used again; the destructor then
    // releases this new one.
    view = DragOpenView::getInstance();
    EXPECT_EQ(stage.scene(), view->getParent());
}

}  // namespace
