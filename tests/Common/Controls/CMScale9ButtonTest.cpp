// The overlay scale-9 button on the stage: the pressed copy drawn with the
// click program, disabled with and without a disabled frame, the 64-point
// touch minimum, empty rects, cancelled touches, the caption, priorities and
// frames kept alive across a frame-store purge.
#include <gtest/gtest.h>

#include <cmath>

#include "Common/Controls/CMScale9Button.h"
#include "Common/OverlayTestSupport.h"
#include "engine/FrameStore.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteBatchNode.h"

namespace {

using engine::Rect2;
using engine::Size2;
using engine::Vec2;
using scale9test::clicks;
using scale9test::disabledClicks;
using Probe = scale9test::Probe;

// The tests drive the button through injected touches and read the result from three places: the
// probe's calls, the sounds played and the sprites drawn in the last frame. A frame has to run
// between a state change and a draw check, while visibility flags and rects can be read at once.
class CMScale9ButtonTest : public overlaytest::OverlayTest {
protected:
    // A 100 x 60 button centred at (200, 200): x 150..250, y 170..230.
    CMScale9Button* button(const char* disabledFrame = nullptr) {
        CMScale9Button* b = CMScale9Button::createWithFrameName("s9_up.png", Rect2(10, 10, 80, 40));
        // ASSERT_NE works only in functions that return void, so this helper has to use the EXPECT
        // form.
        EXPECT_NE(nullptr, b);
        // The disabled face is added before the size is set, so setContentSize runs with both
        // faces in place.
        if (disabledFrame != nullptr) b->setDisableFrame(disabledFrame, Rect2(10, 10, 80, 40));
        b->setContentSize(Size2(100, 60));
        b->setPosition(200, 200);
        b->setTapFunc(probe, ENGINE_CALLND(Probe::onCall), &data);
        stage.scene()->addChild(b);
        return b;
    }
    // Records getEnabled at the time of the call too.
    class EnabledProbe : public engine::Object {
    public:
        // The cast holds only while this probe is the tap target of a CMScale9Button and nothing
        // else.
        void onTap(engine::Node* sender, void*) {
            enabledSeen.push_back(static_cast<CMScale9Button*>(sender)->getEnabled());
            clicksBefore.push_back(clicks());
        }
        std::vector<bool> enabledSeen;
        std::vector<size_t> clicksBefore;
    };
    // Only the address counts: the callback must hand back this same pointer, and the value is not
    // read.
    int data = 5;
};


// The press point (240, 225) is 40 right of and 25 above the centre, still inside x 150..250 and y
// 170..230.
TEST_F(CMScale9ButtonTest, PressShowsTheClickCopyAndTheTapSoundsBeforeTheCallback) {
    CMScale9Button* b = CMScale9Button::createWithFrameName("s9_up.png", Rect2(10, 10, 80, 40));
    b->setContentSize(Size2(100, 60));
    b->setPosition(200, 200);
    b->setTapFunc(probe, ENGINE_CALLND(Probe::onCall), &data);
    stage.scene()->addChild(b);
    EXPECT_EQ(-76, engine::TouchDispatcher::get().priorityOf(b));
    ASSERT_NE(nullptr, b->getPressedSprite());

    stage.frame();
    EXPECT_TRUE(drawn9(b->getNormalSprite()));
    EXPECT_FALSE(drawn9(b->getPressedSprite()));

    touches.began(1, Vec2(240, 225));
    stage.frame();
    EXPECT_TRUE(b->isPressed());
    // The face stays under the copy.
    EXPECT_TRUE(drawn9(b->getNormalSprite()));
    EXPECT_EQ("ButtonClickEffect", drawnProgram9(b->getPressedSprite()));

    touches.ended(1, Vec2(240, 225));
    stage.frame();
    EXPECT_FALSE(drawn9(b->getPressedSprite()));
    ASSERT_EQ(1u, probe->senders.size());
    EXPECT_EQ(b, probe->senders[0]);
    EXPECT_EQ(&data, probe->datas[0]);
    // The probe noted the click count on entry, so 1 here means the sound had been played before
    // the callback ran.
    EXPECT_EQ(1u, probe->clicksBefore[0]);

    // Ended outside, or cancelled: released, silent, no callback.
    touches.began(1, Vec2(200, 200));
    touches.ended(1, Vec2(400, 400));
    EXPECT_FALSE(b->isPressed());
    touches.began(2, Vec2(200, 200));
    touches.cancelled(2);
    EXPECT_FALSE(b->isPressed());
    EXPECT_FALSE(b->getPressedSprite()->isVisible());
    // Both counts are still those of the first tap, so neither the outside release nor the cancel
    // added a call or a click.
    EXPECT_EQ(1u, probe->senders.size());
    EXPECT_EQ(1u, clicks());
}

// Without a disabled frame, Enabled(false) blocks the button but does not let touches through: it
// still claims them, plays the disabled click in place of the normal one and makes no callback.
TEST_F(CMScale9ButtonTest, DisabledWithoutDisabledFrameIsGreyClaimsAndPlaysZero) {
    CMScale9Button* b = CMScale9Button::createWithFrameName("s9_up.png", Rect2(10, 10, 80, 40));
    b->setContentSize(Size2(100, 60));
    b->setPosition(200, 200);
    b->setTapFunc(probe, ENGINE_CALLND(Probe::onCall), nullptr);
    b->setLabel("Go");
    // The colour is chosen before disabling, so the test can tell a restored caption colour from
    // the default one.
    b->setLabelColor(engine::Color3B{10, 20, 30});
    stage.scene()->addChild(b);
    scale9test::Catcher below(0);

    b->Enabled(false);
    EXPECT_FALSE(b->getEnabled());
    EXPECT_EQ(CMScale9Button::kGrayLabelColor, b->getLabelNode()->getColor());
    stage.frame();
    EXPECT_EQ("GrayEffect", drawnProgram9(b->getNormalSprite()));

    touches.began(1, Vec2(200, 200));
    EXPECT_FALSE(b->isPressed());
    EXPECT_FALSE(b->getPressedSprite()->isVisible());
    touches.ended(1, Vec2(200, 200));
    // The catcher counts touches that get past the button, so zero shows that the disabled button
    // swallowed this one.
    EXPECT_EQ(0, below.began);
    EXPECT_EQ(1u, disabledClicks());
    EXPECT_EQ(0u, clicks());
    EXPECT_TRUE(probe->senders.empty());

    // Enabling again restores the face and the chosen caption colour.
    b->Enabled(true);
    EXPECT_EQ((engine::Color3B{10, 20, 30}), b->getLabelNode()->getColor());
    stage.frame();
    EXPECT_NE("GrayEffect", drawnProgram9(b->getNormalSprite()));
    touches.tap(Vec2(200, 200));
    EXPECT_EQ(1u, probe->senders.size());
}

// A disabled frame changes what Enabled(false) means: the button swaps its face but still presses,
// plays the normal click and calls back. The callback therefore has to ask getEnabled itself if it
// must not act while disabled.
TEST_F(CMScale9ButtonTest, DisabledWithDisabledFrameKeepsWorking) {
    CMScale9Button* b = CMScale9Button::createWithFrameName("s9_up.png", Rect2(10, 10, 80, 40));
    ASSERT_TRUE(b->setDisableFrame("btn_gray.png", Rect2(10, 10, 80, 40)));
    b->setContentSize(Size2(100, 60));
    b->setPosition(200, 200);
    EnabledProbe* seen = new EnabledProbe();
    b->setTapFunc(seen, ENGINE_CALLND(EnabledProbe::onTap), nullptr);
    stage.scene()->addChild(b);
    EXPECT_FALSE(b->getDisabledSprite()->isVisible());

    b->Enabled(false);
    EXPECT_TRUE(b->getDisabledSprite()->isVisible());
    EXPECT_FALSE(b->getNormalSprite()->isVisible());
    EXPECT_FALSE(b->isGrayMode());
    // The pressed copy follows the face being shown, so a press in the disabled state does not
    // flash the enabled picture.
    EXPECT_EQ("btn_gray.png", scale9test::shownFrame(b->getPressedSprite()));

    touches.began(1, Vec2(200, 200));
    stage.frame();
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ("ButtonClickEffect", drawnProgram9(b->getPressedSprite()));
    touches.ended(1, Vec2(200, 200));
    ASSERT_EQ(1u, seen->enabledSeen.size());
    // The callback ran although the button reported itself as disabled at that moment.
    EXPECT_FALSE(seen->enabledSeen[0]);
    EXPECT_EQ(1u, seen->clicksBefore[0]);
    EXPECT_EQ(0u, disabledClicks());

    b->Enabled(true);
    EXPECT_FALSE(b->getDisabledSprite()->isVisible());
    EXPECT_TRUE(b->getNormalSprite()->isVisible());
    EXPECT_EQ("s9_up.png", scale9test::shownFrame(b->getPressedSprite()));

    // A null name takes the disabled sprite away.
    EXPECT_FALSE(b->setDisableFrame(nullptr, Rect2()));
    EXPECT_EQ(nullptr, b->getDisabledSprite());
    // The button leaves the scene before the test gives up its own reference to the tap target.
    b->removeFromParent();
    seen->release();
}

// The 20 x 50 content is widened to 64 on both axes, so the hit area is 300 - 32 to 300 + 32, or
// 268..332, each way. The cases lie half a point inside and two points outside these edges.
TEST_F(CMScale9ButtonTest, SmallButtonsAreHitIn64PointsAroundTheCentre) {
    CMScale9Button* b = CMScale9Button::createWithFrameName("s9_up.png", Rect2(10, 10, 80, 40));
    b->setContentSize(Size2(20, 50));
    b->setPosition(300, 300);
    b->setTapFunc(probe, ENGINE_CALLND(Probe::onCall), nullptr);
    stage.scene()->addChild(b);

    struct Case {
        Vec2 at;
        bool hit;
    };
    const Case cases[] = {
        {{300, 300}, true},   {{268.5f, 268.5f}, true}, {{331.5f, 331.5f}, true}, {{268.5f, 331.5f}, true},
        {{266.f, 300}, false}, {{334.f, 300}, false},   {{300, 266.f}, false},   {{300, 334.f}, false},
    };
    // The count is cumulative: a hit raises it by one, and a miss must leave it as it was.
    size_t expected = 0;
    for (const Case& c : cases) {
        touches.tap(c.at);
        if (c.hit) ++expected;
        EXPECT_EQ(expected, probe->senders.size()) << c.at.x << ", " << c.at.y;
    }

    // The widening is in node space: at scale 2 it spans 128 on screen.
    b->setScale(2.f);
    // The point is 60 left of the centre: inside the scaled area 236..364, but outside both the
    // unscaled 268..332 and the scaled face 280..320.
    touches.tap(Vec2(240.f, 300));
    EXPECT_EQ(expected + 1, probe->senders.size());
}

// Widening scales an extent up to 64, which for an extent of zero would mean dividing by zero.
// Such an extent keeps factor one, so an empty rect stays empty and finite.
TEST_F(CMScale9ButtonTest, ZeroExtentsWidenWithFactorOne) {
    CMScale9Button* unsized = CMScale9Button::createWithFrameName("s9_up.png", Rect2(10, 10, 80, 40));
    Rect2 r = unsized->frameRectForTouch();
    EXPECT_TRUE(std::isfinite(r.origin.x) && std::isfinite(r.size.width) && std::isfinite(r.size.height));
    EXPECT_EQ(Rect2(0, 0, 0, 0), r);

    CMScale9Button* b = CMScale9Button::createWithFrameName("s9_up.png", Rect2(10, 10, 80, 40));
    b->setContentSize(Size2(40, 30));
    b->setCustomTouchSize(Size2(0, 0));
    r = b->frameRectForTouch();
    // The empty rect sits at the centre of the 40 x 30 content, (20, 15). A custom size of zero is
    // thus a real size here, whereas CMButton goes back to its full rect.
    EXPECT_EQ(Rect2(20, 15, 0, 0), r);

    // A negative extent takes the content's, centred on the other axis.
    b->setCustomTouchSize(Size2(-1, 10));
    // The -1 takes the width 40, giving (0, 10, 40, 10) around the centre (20, 15). Widening to 64
    // keeps that centre, so the origin is 20 - 32 = -12 and 15 - 32 = -17.
    EXPECT_EQ(Rect2(-12, -17, 64, 64), b->frameRectForTouch());
}

TEST_F(CMScale9ButtonTest, CaptionPriorityAndFlips) {
    CMScale9Button* b = button();
    EXPECT_EQ("", b->getLabel());
    b->setLabelFontSize(30);  // no caption yet: nothing
    b->setLabel("Fight");
    engine::LabelTTF* label = b->getLabelNode();
    ASSERT_NE(nullptr, label);
    // The 30 set before the caption existed was dropped, not kept for later, so font settings have
    // to follow setLabel.
    EXPECT_EQ(24.f, label->getFontSize());
    EXPECT_EQ("Droid Sans", label->getFontName());
    EXPECT_EQ(CMScale9Button::kDefaultLabelColor, label->getColor());
    EXPECT_EQ(Size2(100, 60), label->getDimensions());
    EXPECT_EQ(b->getInnerNode(), label->getParent());
    b->setContentSize(Size2(120, 50));
    EXPECT_EQ(Size2(120, 50), label->getDimensions());
    EXPECT_EQ(Size2(120, 50), b->getNormalSprite()->getContentSize());
    // The inner node stays at the middle of the content: half of 120 x 50 is (60, 25).
    EXPECT_EQ(Vec2(60, 25), b->getInnerNode()->getPosition());

    b->setTouchEnabled(false);
    // Setting a priority also switches touch back on, so a button meant to stay off needs
    // setTouchEnabled(false) after this call.
    b->setPriority(-90);
    EXPECT_TRUE(b->isTouchEnabled());
    EXPECT_EQ(-90, engine::TouchDispatcher::get().priorityOf(b));

    b->setFlipY(true);
    EXPECT_EQ(-1.f, b->getNormalSprite()->getScaleY());
    EXPECT_EQ(-1.f, b->getPressedSprite()->getScaleY());
    // This sprite is made after the flip was set and must still take it over.
    b->setDisableFrame("btn_gray.png", Rect2(10, 10, 80, 40));
    EXPECT_EQ(-1.f, b->getDisabledSprite()->getScaleY());

    // The down scale changes nothing.
    touches.began(1, Vec2(200, 200));
    EXPECT_EQ(1.f, b->getInnerNode()->getScale());
    touches.ended(1, Vec2(200, 200));
}

// Each Enabled call switches the pressed copy to the other frame. With the store emptied, that
// works only if the button holds its own references to both frames and does not look them up by
// name again.
TEST_F(CMScale9ButtonTest, FramesOutliveAFrameStorePurge) {
    CMScale9Button* b = button("btn_gray.png");
    engine::FrameStore::get().removeAllFrames();
    b->Enabled(false);
    b->Enabled(true);
    b->Enabled(false);
    stage.frame();
    EXPECT_TRUE(drawn9(b->getDisabledSprite()));
    EXPECT_EQ("btn_gray.png", scale9test::shownFrame(b->getPressedSprite()));
    touches.tap(Vec2(200, 200));
    stage.frame();
    b->Enabled(true);
    stage.frame();
    EXPECT_TRUE(drawn9(b->getNormalSprite()));
    // The face was the store's last other holder of its frame.
    ASSERT_TRUE(b->setNormalFrame(b->getNormalFrame(), Rect2(10, 10, 80, 40)));
    stage.frame();
    EXPECT_TRUE(drawn9(b->getNormalSprite()));
    EXPECT_EQ("s9_up.png", scale9test::shownFrame(b->getPressedSprite()));
}

}  // namespace
