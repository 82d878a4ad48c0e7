// The scale-9 button on the stage: click sound before the callback, the
// disabled click (sound 0, no callback, still claims), cancelled and outside
// releases, the nearest scroll view's window, hidden ancestors, touch rects
// (64-point minimum on screen, custom size and rect, empty rects), the press
// look and scale, frame replacement, caption, colour and opacity, priority
// re-registration.
#include <gtest/gtest.h>

#include <cmath>

#include "Common/Scale9TestSupport.h"
#include "Common/Helpers/ZurEvadi.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ProgramStore.h"
#include "engine/SpriteBatchNode.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;
using scale9test::clicks;
using scale9test::disabledClicks;

// The base fixture brings the stage, the touch driver and the probe. The probe's lists grow with
// each call: senders and datas for the tap callback, others for the up and down callbacks. Tests
// read both order and counts from them, so a second tap must give a second entry.
class SScale9ButtonTest : public scale9test::Scale9Test {
protected:
    // A 100 x 60 button centred at (200, 200): x 150..250, y 170..230.
    SScale9Button* button(engine::Node* parent = nullptr) {
        // The insets leave a 10 point border on each side of the 100 x 60 frame: 10 + 80 + 10
        // across, 10 + 40 + 10 down.
        SScale9Button* b = SScale9Button::createWithFrameAndDownFrame("s9_up.png", "s9_down.png", Rect2(10, 10, 80, 40));
        EXPECT_NE(nullptr, b);
        b->setPosition(200, 200);
        // The data is the address of a fixture member, so it stays valid for the whole test and is
        // compared by identity; its value is not read.
        b->setTapFunc(probe, ENGINE_CALLND(scale9test::Probe::onCall), &data);
        (parent != nullptr ? parent : stage.scene())->addChild(b);
        return b;
    }
    // A nine-slice draws through its batch node, so the program is looked up there and not on the
    // sprite itself.
    static bool isGrey(engine::Scale9Sprite* s) {
        return s->getBatchNode()->getShaderProgram() == engine::ProgramStore::get().programForKey("GrayEffect");
    }
    int data = 7;
};

TEST_F(SScale9ButtonTest, TapPlaysTheClickThenCallsBackWithTheStoredData) {
    SScale9Button* b = button();
    // Adding the button to the scene has already registered it, at its default priority of -76.
    EXPECT_EQ(-76, engine::TouchDispatcher::get().priorityOf(b));
    b->setButtonDownCallback(probe, ENGINE_CALLND(scale9test::Probe::onOther));
    b->setButtonUpCallback(probe, ENGINE_CALLND(scale9test::Probe::onOther));

    // Close to the top right corner, 240 of 250 and 225 of 230, so the whole body has to take the
    // touch and not just its middle.
    touches.began(1, Vec2(240, 225));
    EXPECT_TRUE(b->isPressed());
    EXPECT_TRUE(b->getPressedSprite()->isVisible());
    EXPECT_FALSE(b->getNormalSprite()->isVisible());
    EXPECT_EQ(1u, probe->others.size());
    touches.ended(1, Vec2(240, 225));
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(b->getNormalSprite()->isVisible());
    EXPECT_FALSE(b->getPressedSprite()->isVisible());
    EXPECT_EQ(2u, probe->others.size());

    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(b, probe->senders[0]);
    EXPECT_EQ(&data, probe->datas[0]);
    // One click was already counted when the callback ran, which proves that the sound comes
    // first.
    EXPECT_EQ(1u, probe->clicksBefore[0]);

    // The two-argument form keeps the data; -1 is silent.
    b->setTapFunc(probe, ENGINE_CALLND(scale9test::Probe::onCall));
    b->setAudioEffect(-1);
    touches.tap(Vec2(200, 200));
    ASSERT_EQ(2u, probe->senders.size());
    EXPECT_EQ(&data, probe->datas[1]);
    // Still the first tap's click; the second tap called back without adding a sound.
    EXPECT_EQ(1u, clicks());
}

// Both ways of losing a press must put the normal sprite back, and neither may reach the tap
// callback or make a sound.
TEST_F(SScale9ButtonTest, EndedOutsideOrCancelledReleasesWithoutClick) {
    SScale9Button* b = button();
    touches.began(1, Vec2(200, 200));
    touches.ended(1, Vec2(400, 400));
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(b->getNormalSprite()->isVisible());

    b->setDownScale(0.8f);
    touches.began(2, Vec2(200, 200));
    EXPECT_FLOAT_EQ(0.8f, b->getScale());
    touches.cancelled(2);
    EXPECT_FALSE(b->isPressed());
    EXPECT_FLOAT_EQ(1.f, b->getScale());
    EXPECT_TRUE(b->getNormalSprite()->isVisible());
    EXPECT_FALSE(b->getPressedSprite()->isVisible());
    EXPECT_TRUE(probe->senders.empty());
    EXPECT_EQ(0u, scale9test::anySounds());
}

TEST_F(SScale9ButtonTest, DisabledClaimsShowsNoPressAndPlaysSoundZero) {
    SScale9Button* b = button();
    b->setLabel("Go");
    // Priority 0 comes after the button's -76, so this catcher hears of a touch only if the button
    // lets it pass. Its count of 0 below shows that a disabled button still claims.
    scale9test::Catcher behind(0);
    b->Enabled(false);
    EXPECT_TRUE(b->isGrayMode());
    EXPECT_TRUE(isGrey(b->getNormalSprite()));
    EXPECT_TRUE(isGrey(b->getPressedSprite()));
    EXPECT_EQ(SScale9Button::kGrayLabelColor, b->getLabelNode()->getColor());

    touches.began(1, Vec2(200, 200));
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(b->getNormalSprite()->isVisible());
    touches.ended(1, Vec2(200, 200));
    EXPECT_EQ(0, behind.began);
    EXPECT_TRUE(probe->senders.empty());
    EXPECT_EQ(1u, disabledClicks());
    EXPECT_EQ(0u, clicks());

    // A caption colour set while the button is disabled must not be lost: it is the one that shows
    // after enabling, in place of the grey.
    b->setLabelColor(engine::Color3B{1, 2, 3});
    b->Enabled(true);
    EXPECT_FALSE(isGrey(b->getNormalSprite()));
    EXPECT_EQ((engine::Color3B{1, 2, 3}), b->getLabelNode()->getColor());
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(1u, probe->senders.size());
    EXPECT_EQ(1u, clicks());
}

// The same point is tapped for each kind of hiding: first a hidden parent over a visible button,
// then a hidden button under a visible parent. An empty result from tap means that nothing took
// the touch.
TEST_F(SScale9ButtonTest, RefusesUnderHiddenAncestorsAndOutsideTheScrollWindow) {
    engine::Node* holder = engine::Node::create();
    stage.scene()->addChild(holder);
    SScale9Button* b = button(holder);
    holder->setVisible(false);
    EXPECT_TRUE(touches.tap(Vec2(200, 200)).empty());
    holder->setVisible(true);
    b->setVisible(false);
    EXPECT_TRUE(touches.tap(Vec2(200, 200)).empty());
    EXPECT_TRUE(probe->senders.empty());

    // A view of 300 x 100 with its top edge at y 400: window y 300..400.
    widgettest::RectScrollView* view = widgettest::RectScrollView::create(300, 100, Rect2(0, -1000, 300, 1000));
    view->setPosition(0, 400);
    view->setMask(Rect2(0, 0, 300, 100));
    engine::Node* content = engine::Node::create();
    view->setContent(content);
    stage.scene()->addChild(view);
    SScale9Button* inside = button(content);
    inside->setPosition(100, -50);  // world (100, 350)
    SScale9Button* below = button(content);
    below->setPosition(100, -150);  // world (100, 250): outside the window
    // Both points are the centres of their buttons, so the window alone decides. The lower button
    // covers y 220..280, wholly under the window's bottom edge at 300.
    touches.tap(Vec2(100, 350));
    touches.tap(Vec2(100, 250));
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(inside, probe->senders[0]);
    EXPECT_FALSE(below->isPressed());
}

// Rects are relative to the button's centre and in its own units, while the minimum is measured on
// screen. A smaller parent scale therefore asks for a larger local rect: 64 / 0.5 = 128 and 64 /
// 0.25 = 256.
TEST_F(SScale9ButtonTest, TouchRectsWidenToSixtyFourPointsOnScreen) {
    struct Case {
        const char* what;
        Size2 size;
        float parentScale;
        Rect2 expected;
    };
    // The odd width keeps its 101 but gets a whole-number origin, 50.5 becoming -50. A side of 0
    // stays 0 although the other side is widened from 40 to 64. At scale 0 nothing is widened and
    // the rect keeps the content size.
    const Case cases[] = {
        {"30 x 20", Size2(30, 20), 1.f, Rect2(-32, -32, 64, 64)},
        {"200 x 80 stays", Size2(200, 80), 1.f, Rect2(-100, -40, 200, 80)},
        {"odd width", Size2(101, 80), 1.f, Rect2(-50, -40, 101, 80)},
        {"50 x 50 at 0.5", Size2(50, 50), 0.5f, Rect2(-64, -64, 128, 128)},
        {"200 x 80 at 0.25", Size2(200, 80), 0.25f, Rect2(-128, -128, 256, 256)},
        {"zero width", Size2(0, 40), 1.f, Rect2(0, -32, 0, 64)},
        {"parent scale 0", Size2(100, 60), 0.f, Rect2(-50, -30, 100, 60)},
    };
    for (const Case& c : cases) {
        engine::Node* parent = engine::Node::create();
        parent->setScale(c.parentScale);
        stage.scene()->addChild(parent);
        SScale9Button* b = SScale9Button::createWithFrame("s9_up.png", Rect2(10, 10, 80, 40));
        b->setContentSize(c.size);
        // The button has to be under its scaled parent before the rect is asked for, since the
        // result depends on that scale.
        parent->addChild(b);
        const Rect2 r = b->frameRectForTouch();
        // A division by the zero scale would show up here as infinity or NaN.
        EXPECT_TRUE(std::isfinite(r.origin.x) && std::isfinite(r.size.width) && std::isfinite(r.origin.y) &&
                    std::isfinite(r.size.height))
            << c.what;
        EXPECT_FLOAT_EQ(c.expected.origin.x, r.origin.x) << c.what;
        EXPECT_FLOAT_EQ(c.expected.origin.y, r.origin.y) << c.what;
        EXPECT_FLOAT_EQ(c.expected.size.width, r.size.width) << c.what;
        EXPECT_FLOAT_EQ(c.expected.size.height, r.size.height) << c.what;
    }

    // A 50 x 50 button at scale 1 is hit 30 points from its centre, not 33.
    SScale9Button* small = button();
    small->setContentSize(Size2(50, 50));
    // 50 widens to 64, which reaches 32 points each way: 30 to the right hits, 33 down misses, so
    // the two taps give one callback.
    touches.tap(Vec2(230, 200));
    touches.tap(Vec2(200, 167));
    EXPECT_EQ(1u, probe->senders.size());
    // An empty rect takes no touch, not even at its origin; neither does a
    // button scaled to nothing (the "parent scale 0" case above, whose rect
    // would hold every point).
    small->setContentSize(Size2(0, 50));
    EXPECT_TRUE(touches.tap(Vec2(200, 200)).empty());
    EXPECT_TRUE(touches.tap(Vec2(700, 500)).empty());
}

TEST_F(SScale9ButtonTest, CustomTouchSizeAndRect) {
    SScale9Button* b = button();
    b->setContentSize(Size2(200, 80));
    // A side of -1 keeps the content size, here the height of 80, while 120 replaces the width of
    // 200.
    b->setCustomTouchSize(Size2(120, -1));
    Rect2 r = b->frameRectForTouch();
    EXPECT_EQ(Rect2(-60, -40, 120, 80), r);
    b->setEnlargeSmallTouchRect(false);
    b->setCustomTouchSize(Size2(20, 10));
    EXPECT_EQ(Rect2(-10, -5, 20, 10), b->frameRectForTouch());
    b->setEnlargeSmallTouchRect(true);
    // Right of the centre only: (200..300, 150..250) in the world.
    b->setCustomTouchRect(Rect2(0, -50, 100, 100));
    // 180 lies within the button's body, 100..300, but left of the custom rect, so the rect
    // replaces the body and does not add to it.
    touches.tap(Vec2(180, 200));
    EXPECT_TRUE(probe->senders.empty());
    touches.tap(Vec2(290, 240));
    EXPECT_EQ(1u, probe->senders.size());
    // A zero custom size takes nothing.
    b->setCustomTouchSize(Size2(0, 0));
    EXPECT_TRUE(touches.tap(Vec2(200, 200)).empty());
}

TEST_F(SScale9ButtonTest, DownScaleBoundsAndPriorityReRegistration) {
    SScale9Button* b = button();
    engine::Log::clear();
    // Both values are out of bounds. Each is logged and leaves the press scale off; neither is
    // clamped to the nearest limit.
    b->setDownScale(10.f);
    b->setDownScale(0.1f);
    EXPECT_FALSE(b->isDownScaleOn());
    EXPECT_EQ(2, engine::Log::count("SScale9Button::setDownScale() Error"));
    b->setScale(2.f);
    // The press scale multiplies the button's own scale, 2 x 0.5 = 1, and the release must go back
    // to 2, not to 1.
    b->setDownScale(0.5f);
    touches.began(1, Vec2(200, 200));
    EXPECT_FLOAT_EQ(1.f, b->getScale());
    touches.ended(1, Vec2(200, 200));
    EXPECT_FLOAT_EQ(2.f, b->getScale());

    // A new priority has to reach the dispatcher while the button is on the stage. Lower numbers
    // are asked first, so the catcher at -121 gets the touch ahead of -120.
    b->setPriority(-120);
    EXPECT_EQ(-120, engine::TouchDispatcher::get().priorityOf(b));
    scale9test::Catcher before(-121);
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(1, before.began);

    // Off before entering: never registered.
    SScale9Button* quiet = SScale9Button::createWithFrame("s9_up.png");
    quiet->setRegistToTouch(false);
    stage.scene()->addChild(quiet);
    EXPECT_FALSE(engine::TouchDispatcher::get().isRegistered(quiet));
    quiet->removeFromParent();
    b->removeFromParent();
    EXPECT_FALSE(engine::TouchDispatcher::get().isRegistered(b));
}

// Without given insets the creators differ: the single-frame one takes a 1 x 1 rect at half the
// frame's width, 100 / 2 = 50, and the two-frame one takes the whole frame.
TEST_F(SScale9ButtonTest, InitialisersSizeTheButtonAndTheirInsets) {
    SScale9Button* plain = SScale9Button::createWithFrame("s9_up.png");
    ASSERT_NE(nullptr, plain);
    EXPECT_EQ(Size2(100, 60), plain->getContentSize());
    EXPECT_EQ(Rect2(50, 0, 1, 1), plain->getNormalSprite()->getCapInsets());
    EXPECT_EQ(nullptr, plain->getPressedSprite());

    SScale9Button* two = SScale9Button::createWithFrameAndDownFrame("s9_up.png", "s9_down.png");
    ASSERT_NE(nullptr, two);
    EXPECT_EQ(Rect2(0, 0, 100, 60), two->getNormalSprite()->getCapInsets());
    EXPECT_FALSE(two->getPressedSprite()->isVisible());
    EXPECT_EQ("s9_down.png", scale9test::shownFrame(two->getPressedSprite()));

    // Both sprites follow the size; a missing frame shows the fallback.
    two->setContentSize(Size2(300, 90));
    EXPECT_EQ(Size2(300, 90), two->getNormalSprite()->getContentSize());
    EXPECT_EQ(Size2(300, 90), two->getPressedSprite()->getContentSize());
    SScale9Button* missing = SScale9Button::createWithFrame("nothing.png", Rect2(1, 1, 2, 2));
    ASSERT_NE(nullptr, missing);
    EXPECT_EQ("icon_close.png", scale9test::shownFrame(missing->getNormalSprite()));
}

// A new frame brings a new sprite, so the size, flip, grey and visibility set earlier on the
// button have to be applied to it again. That is why the state is set first and the frames are
// replaced afterwards.
TEST_F(SScale9ButtonTest, ReplacedFramesKeepGreyFlipSizeAndVisibility) {
    SScale9Button* b = button();
    b->setContentSize(Size2(240, 70));
    b->setFlipX(true);
    b->setGrayMode(true);
    ASSERT_TRUE(b->setUpFrame("row.png", Rect2(5, 5, 10, 10)));
    engine::Scale9Sprite* up = b->getNormalSprite();
    EXPECT_EQ("row.png", scale9test::shownFrame(up));
    EXPECT_EQ(Size2(240, 70), up->getContentSize());
    EXPECT_FLOAT_EQ(-1.f, up->getScaleX());
    EXPECT_FLOAT_EQ(1.f, up->getScaleY());
    EXPECT_TRUE(isGrey(up));
    EXPECT_TRUE(up->isVisible());
    ASSERT_TRUE(b->setDownFrame("s9_up.png", Rect2(5, 5, 10, 10)));
    // The button is not pressed, so the new down sprite must start hidden or both would show at
    // once.
    EXPECT_FALSE(b->getPressedSprite()->isVisible());
    b->setFlipY(true);
    EXPECT_FLOAT_EQ(-1.f, b->getPressedSprite()->getScaleY());
    // The old sprites are gone.
    EXPECT_EQ(2u, b->getChildrenCount());
}

TEST_F(SScale9ButtonTest, CaptionColourAndDepthFirstOpacity) {
    SScale9Button* b = button();
    EXPECT_EQ("", b->getLabel());
    // The 30 is not remembered either: the caption made below has the default size of 20.
    b->setLabelFontSize(30);  // no caption: nothing
    b->setLabel(nullptr);
    EXPECT_EQ(nullptr, b->getLabelNode());
    b->setLabel("Attack");
    engine::LabelTTF* label = b->getLabelNode();
    ASSERT_NE(nullptr, label);
    EXPECT_EQ("Attack", b->getString());
    EXPECT_EQ("Droid Sans", label->getFontName());
    EXPECT_FLOAT_EQ(20.f, label->getFontSize());
    EXPECT_EQ(128, label->getZOrder());
    b->setLabel("Defend");
    // A new text goes into the existing label node, so a pointer to the label stays good.
    EXPECT_EQ(label, b->getLabelNode());
    EXPECT_EQ("Defend", b->getLabel());

    b->setColor(engine::Color3B{10, 20, 30});
    EXPECT_EQ((engine::Color3B{10, 20, 30}), b->getColor());
    EXPECT_EQ((engine::Color3B{10, 20, 30}), b->getPressedSprite()->getColor());
    // The button's colour goes to its sprites and leaves the caption alone, whereas opacity below
    // reaches the caption too.
    EXPECT_EQ((engine::Color3B{255, 255, 255}), label->getColor());

    b->setOpacity(90);
    EXPECT_EQ(90, b->getOpacity());
    EXPECT_EQ(90, label->getOpacity());
    EXPECT_EQ(90, b->getPressedSprite()->getOpacity());
    for (engine::Sprite* piece : b->getNormalSprite()->pieces()) EXPECT_EQ(90, piece->getOpacity());

    // Without a frame there is no sprite to ask, so opacity reads 0 and colour reads white.
    SScale9Button* bare = SScale9Button::create();
    EXPECT_EQ(0, bare->getOpacity());
    EXPECT_EQ((engine::Color3B{255, 255, 255}), bare->getColor());
    EXPECT_FALSE(bare->isOpacityModifyRGB());
    b->setOpacityModifyRGB(true);
    EXPECT_TRUE(b->isOpacityModifyRGB());
}

// The callback takes its sender off the scene while the button is still handling the ended touch,
// so the button has to survive until that handling is over.
TEST_F(SScale9ButtonTest, CallbackMayRemoveTheButton) {
    struct Remover : engine::Object {
        void onTap(engine::Node* sender, void*) { sender->removeFromParent(); }
    };
    // The test owns this object through the reference from new and gives it up at the end, once
    // the button is off the stage.
    Remover* remover = new Remover();
    SScale9Button* b = button();
    b->setTapFunc(remover, ENGINE_CALLND(Remover::onTap));
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(0u, stage.scene()->getChildrenCount());
    stage.frame();
    remover->release();
}

}  // namespace
