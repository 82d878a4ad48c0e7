// Window, view and scenes of the stage.
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// The tests set up the shared Stage and read back its derived view values, its running scene and
// its frame counters. Setters for frame and design size are applied first and the getters then
// report what follows from both.
class StageTest : public ::testing::Test {
protected:
    engine::testing::EngineGuard guard;
};

}  // namespace

TEST_F(StageTest, NoBorderDesignResolutionTable) {
    struct Case {
        Size2 frame, design;
        float scale;
        Rect2 viewport;
        Size2 visible;
        Vec2 origin;
    };
    // The larger of the two ratios wins, so the frame is always filled. For 1920 x 1080 they are 2
    // and 1.6875: at 2 the design covers 1920 x 1280, the 200 extra pixels are split as -100 at
    // the bottom, 1080 / 2 = 540 units stay visible and (640 - 540) / 2 = 50 is cut below.
    const Case cases[] = {
        {{960, 640}, {960, 640}, 1.f, {0, 0, 960, 640}, {960, 640}, {0, 0}},
        {{1920, 1080}, {960, 640}, 2.f, {0, -100, 1920, 1280}, {960, 540}, {0, 50}},
        {{1024, 768},
         {960, 640},
         1.2f,
         {-64, 0, 1152, 768},
         {1024 / 1.2f, 640},
         {(960 - 1024 / 1.2f) / 2, 0}},
    };
    for (const Case& c : cases) {
        Stage& s = Stage::get();
        s.setFrameSize(c.frame.width, c.frame.height);
        s.setDesignResolution(c.design.width, c.design.height);
        EXPECT_FLOAT_EQ(s.viewScaleX(), c.scale);
        EXPECT_FLOAT_EQ(s.viewScaleY(), c.scale);
        EXPECT_FLOAT_EQ(s.viewport().origin.x, c.viewport.origin.x);
        EXPECT_FLOAT_EQ(s.viewport().origin.y, c.viewport.origin.y);
        EXPECT_FLOAT_EQ(s.viewport().size.width, c.viewport.size.width);
        EXPECT_FLOAT_EQ(s.viewport().size.height, c.viewport.size.height);
        EXPECT_FLOAT_EQ(s.visibleSize().width, c.visible.width);
        EXPECT_FLOAT_EQ(s.visibleSize().height, c.visible.height);
        EXPECT_NEAR(s.visibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(s.visibleOrigin().y, c.origin.y, 1e-3);
        EXPECT_EQ(s.winSize(), c.design);
    }
}

TEST_F(StageTest, WithoutDesignTheWindowIsTheFrame) {
    Stage& s = Stage::get();
    EXPECT_EQ(s.frameSize(), Size2(960, 640));
    s.setFrameSize(800, 600);
    EXPECT_EQ(s.winSize(), Size2(800, 600));
    EXPECT_EQ(s.visibleSize(), Size2(800, 600));
    EXPECT_EQ(s.visibleOrigin(), Vec2());
    EXPECT_FLOAT_EQ(s.viewScaleX(), 1.f);
    // Affects only the size in pixels, 800 x 600 times 2.
    s.setContentScaleFactor(2.f);
    EXPECT_EQ(s.winSizeInPixels(), Size2(1600, 1200));
    s.setFrameSize(0, 100);  // refused
    EXPECT_EQ(s.frameSize(), Size2(800, 600));
    EXPECT_DOUBLE_EQ(s.animationInterval(), 1.0 / 60);
}

TEST_F(StageTest, ReplacementAppliesInTheStepAndTheLastRequestWins) {
    Stage& s = Stage::get();
    Scene* first = Scene::create();
    s.runScene(first);
    EXPECT_EQ(s.runningScene(), first);
    EXPECT_TRUE(first->isRunning());
    Scene* second = Scene::create();
    Scene* third = Scene::create();
    s.replaceScene(second);
    s.replaceScene(third);
    EXPECT_EQ(s.runningScene(), first);
    // Lets the test look at the scene after it is replaced; the count of 1 below is this reference
    // alone.
    first->retain();
    // A step of no length is enough to carry out the replacement.
    s.step(0);
    EXPECT_EQ(s.runningScene(), third);
    EXPECT_TRUE(third->isRunning());
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(first->getReferenceCount(), 1);
    first->release();
}

TEST_F(StageTest, StepHelpersCountFrames) {
    Stage& s = Stage::get();
    s.stepFrames(3, 0.5);
    EXPECT_EQ(s.frameCount(), 3u);
    EXPECT_DOUBLE_EQ(s.lastDt(), 0.5);
    // One second at 1/60 s adds 60 frames to the 3 already counted.
    s.stepFor(1.0);
    EXPECT_EQ(s.frameCount(), 63u);
    s.step(-1);  // refused, runs as 0
    EXPECT_DOUBLE_EQ(s.lastDt(), 0);
}
