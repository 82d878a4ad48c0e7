// The overlay sprite button on the stage: the overlay drawn only while
// pressed (click program, half opacity), a frame change mid-press, releases
// outside and cancelled, the disabled look, custom touch sizes, the caption,
// in-view hiding, flips and the size setter.
#include <gtest/gtest.h>

#include <cmath>

#include "Common/Controls/CMButton.h"
#include "Common/OverlayTestSupport.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;
using Probe = scale9test::Probe;
using scale9test::anySounds;
using scale9test::clicks;

class CMButtonTest : public overlaytest::OverlayTest {
protected:
    // A 200 x 80 button at (100, 100), anchor (0.5, 0.5): x 0..200, y 60..140.
    CMButton* button() {
        CMButton* b = CMButton::createWithFrameName("cm_up.png");
        EXPECT_NE(nullptr, b);
        b->setPosition(100, 100);
        b->setTapFunc(probe, ENGINE_CALLND(Probe::onCall), &data);
        stage.scene()->addChild(b);
        return b;
    }
    int data = 3;
};

TEST_F(CMButtonTest, OverlayDrawsOnlyWhilePressed) {
    CMButton* b = button();
    EXPECT_EQ(-64, engine::TouchDispatcher::get().priorityOf(b));
    engine::Sprite* overlay = b->getOverlay();
    ASSERT_NE(nullptr, overlay);
    EXPECT_EQ(127, overlay->getOpacity());
    EXPECT_EQ(Vec2(100, 40), overlay->getPosition());

    stage.frame();
    EXPECT_TRUE(drawn(b));
    EXPECT_FALSE(drawn(overlay));

    touches.began(1, Vec2(150, 120));
    stage.frame();
    EXPECT_EQ("ButtonClickEffect", drawnProgram(overlay));
    EXPECT_EQ(1.f, b->getScale());

    // A new frame mid-press: the new overlay shows in the same step.
    ASSERT_TRUE(b->setNormalFrame("cm_other.png"));
    // (The old overlay's block may be reused at once: check what it draws, not its address.)
    engine::Sprite* second = b->getOverlay();
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(127, second->getOpacity());
    stage.frame();
    EXPECT_EQ("ButtonClickEffect", drawnProgram(second));
    EXPECT_EQ("cm_other.png", engine::DrawRecorder::get().recordOf(second)->texture);

    touches.ended(1, Vec2(150, 120));
    stage.frame();
    EXPECT_FALSE(drawn(second));
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(b, probe->senders[0]);
    EXPECT_EQ(&data, probe->datas[0]);
    EXPECT_EQ(1u, probe->clicksBefore[0]);

    // Released outside: the overlay hides silently.
    touches.began(1, Vec2(150, 120));
    touches.moved(1, Vec2(400, 400));
    touches.ended(1, Vec2(400, 400));
    stage.frame();
    EXPECT_FALSE(drawn(second));
    // Cancelled: the same.
    touches.began(2, Vec2(150, 120));
    touches.cancelled(2);
    stage.frame();
    EXPECT_FALSE(b->isPressed());
    EXPECT_FALSE(drawn(second));
    EXPECT_EQ(1u, probe->senders.size());
    EXPECT_EQ(1u, anySounds());

    // The overlay turned off: a press shows nothing, the tap still clicks.
    b->setDownFrameEnabled(false);
    touches.began(3, Vec2(150, 120));
    stage.frame();
    EXPECT_FALSE(drawn(second));
    touches.ended(3, Vec2(150, 120));
    EXPECT_EQ(2u, probe->senders.size());
}

TEST_F(CMButtonTest, DisabledIsGreyClaimsAndStaysSilent) {
    CMButton* b = button();
    scale9test::Catcher below(0);
    b->Enabled(false);
    EXPECT_TRUE(b->IsGrayMode());
    stage.frame();
    EXPECT_EQ("GrayEffect", drawnProgram(b));

    touches.began(1, Vec2(100, 100));
    stage.frame();
    EXPECT_FALSE(b->isPressed());
    EXPECT_FALSE(drawn(b->getOverlay()));
    touches.ended(1, Vec2(100, 100));
    EXPECT_EQ(0, below.began);
    EXPECT_EQ(0u, anySounds());
    EXPECT_TRUE(probe->senders.empty());

    // Touch switched off: the touch goes on to the catcher.
    b->Enabled(true);
    b->setTouchEnabled(false);
    touches.tap(Vec2(100, 100));
    EXPECT_EQ(1, below.began);
    EXPECT_TRUE(probe->senders.empty());
}

TEST_F(CMButtonTest, CustomTouchSizes) {
    CMButton* b = button();
    struct Case {
        Size2 size;
        Rect2 expected;
    };
    const Case centred[] = {
        {{-1, 40}, {0, 20, 200, 40}},
        {{100, -1}, {50, 0, 100, 80}},
        {{50, 20}, {75, 30, 50, 20}},
        {{0, 0}, {0, 0, 200, 80}},  // off again: the frame's rect
    };
    for (const Case& c : centred) {
        b->setCustomTouchSize(c.size);
        EXPECT_EQ(c.expected, b->frameRectForTouch()) << c.size.width << " x " << c.size.height;
    }
    b->setCustomTouchSize(Size2(30, 30), 5.f, 7.f);
    EXPECT_EQ(Rect2(5, 7, 30, 30), b->frameRectForTouch());

    // The custom rect decides hits: (5..35, 7..37) in the button, world 5..35, 67..97.
    touches.tap(Vec2(150, 120));
    EXPECT_TRUE(probe->senders.empty());
    touches.tap(Vec2(20, 80));
    EXPECT_EQ(1u, probe->senders.size());

    // Enlarging, asked for by callers: 30 wide widens to 64 on each axis.
    Rect2 r(5, 7, 30, 30);
    b->setScale(0.1f);
    b->scaleRectForTouch(r);
    EXPECT_FLOAT_EQ(64.f / (200.f * 0.1f) * 30.f, r.size.width);
    Rect2 empty(10, 10, 0, 0);
    b->scaleRectForTouch(empty);
    EXPECT_EQ(Rect2(10, 10, 0, 0), empty);
}

TEST_F(CMButtonTest, CaptionIsMadeOnceAndKeepsItsLook) {
    CMButton* b = button();
    EXPECT_EQ("", b->getText());
    EXPECT_EQ(24, b->getLabelFontSize());
    EXPECT_EQ(CMButton::kDefaultLabelColor, b->getLabelFontColor());
    EXPECT_EQ("Droid Sans", b->getLabelFontName());
    b->setLabelFontSize(40);  // nothing without a caption
    b->setText(nullptr);
    EXPECT_EQ(nullptr, b->getLabel());

    b->setText("Attack");
    engine::LabelTTF* label = b->getLabel();
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(24, b->getLabelFontSize());
    EXPECT_EQ(Size2(200, 80), label->getDimensions());
    EXPECT_EQ(Vec2(0, 0), label->getPosition());
    EXPECT_EQ(2, label->getZOrder());

    b->setLabelFontSize(18);
    b->setLabelFontColor(engine::Color3B{1, 2, 3});
    b->setLabelFontName("Other");
    b->setLabelPosition(Vec2(4, 5));
    b->setText("Retreat");
    EXPECT_EQ(label, b->getLabel());
    EXPECT_EQ("Retreat", b->getText());
    EXPECT_EQ(18, b->getLabelFontSize());
    EXPECT_EQ((engine::Color3B{1, 2, 3}), b->getLabelFontColor());
    EXPECT_EQ("Other", b->getLabelFontName());
    EXPECT_EQ(Vec2(4, 5), label->getPosition());
}

TEST_F(CMButtonTest, InViewFlipsAndSize) {
    CMButton* b = button();
    b->setText("x");
    b->setInView(false);
    touches.began(1, Vec2(100, 100));
    stage.frame();
    EXPECT_FALSE(drawn(b));
    EXPECT_FALSE(drawn(b->getOverlay()));
    EXPECT_FALSE(drawn(b->getLabel()));
    EXPECT_TRUE(b->isVisible());
    touches.ended(1, Vec2(100, 100));
    EXPECT_EQ(1u, probe->senders.size());
    b->setInView(true);
    stage.frame();
    EXPECT_TRUE(drawn(b));

    b->setFlipY(true);
    EXPECT_TRUE(b->isFlipY());
    EXPECT_EQ(-1.f, b->getOverlay()->getScaleY());
    b->setFlipX(true);
    EXPECT_EQ(-1.f, b->getOverlay()->getScaleX());
    // A new frame keeps the flips, on the sprite and the new overlay.
    b->setNormalFrame("cm_other.png");
    EXPECT_TRUE(b->isFlipY());
    EXPECT_EQ(-1.f, b->getOverlay()->getScaleY());
    b->setFlipX(false);
    EXPECT_EQ(1.f, b->getOverlay()->getScaleX());

    b->setSize(Size2(100, 160));
    EXPECT_FLOAT_EQ(0.5f, b->getScaleX());
    EXPECT_FLOAT_EQ(2.f, b->getScaleY());
    // Zero content: the scale step is skipped, no infinity.
    b->engine::Node::setContentSize(Size2(0, 0));
    b->setSize(Size2(50, 50));
    EXPECT_FLOAT_EQ(0.5f, b->getScaleX());
    EXPECT_FLOAT_EQ(2.f, b->getScaleY());
}

TEST_F(CMButtonTest, NormalFrameOutlivesAFrameStorePurge) {
    CMButton* b = button();
    engine::SpriteFrame* frame = b->getNormalFrame();
    engine::FrameStore::get().removeAllFrames();
    ASSERT_TRUE(b->setNormalFrame(frame));
    touches.began(1, Vec2(100, 100));
    stage.frame();
    EXPECT_TRUE(drawn(b->getOverlay()));
    touches.ended(1, Vec2(100, 100));
    EXPECT_FALSE(b->setNormalFrame(static_cast<engine::SpriteFrame*>(nullptr)));
    EXPECT_EQ(frame, b->getNormalFrame());
}

}  // namespace
