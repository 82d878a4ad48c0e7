// The scroll motion frame by frame: the timed locate move, the list glide,
// braking beyond a bound and the spring back, idle and stopped runs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Common/Controls/SAction.h"

namespace {

struct Motion {
    std::vector<float> values;  // what each frame returned
    bool sprang = false;        // the spring-back phase was entered
    bool braked = false;        // the braking phase was entered
};

// Frames until the motion ends (bounded).
Motion runToEnd(SAction& action) {
    Motion r;
    for (int i = 0; i < 5000 && action.isRuning(); ++i) {
        r.values.push_back(action.run(-12345.f));
        if (action.getPhase() == SAction::kPhaseSpring) r.sprang = true;
        if (action.getPhase() == SAction::kPhaseBrake) r.braked = true;
    }
    return r;
}

bool whole(float v) {
    return std::trunc(v) == v;
}

TEST(SActionTest, IdleAndStoppedRunsReturnTheirArgument) {
    SAction action;
    EXPECT_FALSE(action.isRuning());
    EXPECT_EQ(42.5f, action.run(42.5f));
    EXPECT_EQ(-7.25f, action.run(-7.25f));

    // Speed 0 inside the range: nothing starts.
    action.listAction(50.f, 0.f, 100.f, 0.f);
    EXPECT_FALSE(action.isRuning());
    EXPECT_EQ(50.f, action.run(50.f));

    action.locateToAction(0.f, 100.f, 0.5f);
    action.run(0.f);
    action.stop();
    EXPECT_FALSE(action.isRuning());
    EXPECT_EQ(3.5f, action.run(3.5f));
}

TEST(SActionTest, LocateEasesBySquareRootAndEndsOnItsTarget) {
    SAction action;
    action.locateToAction(0.f, 100.f, 0.5f);
    ASSERT_TRUE(action.isRuning());
    std::vector<float> values;
    while (action.isRuning() && values.size() < 100) values.push_back(action.run(999.f));
    ASSERT_EQ(30u, values.size());
    EXPECT_NEAR(std::sqrt(1.f / 30.f) * 100.f, values[0], 1e-4);
    EXPECT_NEAR(18.257f, values[0], 1e-3);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GT(values[i], values[i - 1]);
    EXPECT_EQ(100.f, values.back());
    EXPECT_EQ(5.f, action.run(5.f));

    // A move of no length lands at once; so does a negative duration.
    for (float duration : {0.f, -1.f}) {
        action.locateToAction(10.f, -40.f, duration);
        EXPECT_EQ(-40.f, action.run(0.f)) << duration;
        EXPECT_FALSE(action.isRuning()) << duration;
    }

    // Starting a motion replaces the running one.
    action.locateToAction(0.f, 100.f, 0.5f);
    action.run(0.f);
    action.locateToAction(200.f, 300.f, 1.f / 60.f);
    EXPECT_EQ(300.f, action.run(0.f));
}

TEST(SActionTest, ReleaseOnOrBeyondABoundSpringsBackToTheNearerOne) {
    struct Case {
        float offset, boundA, boundB, speed, end;
    };
    const Case cases[] = {
        {130.f, 0.f, 100.f, 0.f, 100.f},  // beyond B
        {-45.5f, 0.f, 100.f, 0.f, 0.f},   // beyond A
        {100.f, 0.f, 100.f, 0.f, 100.f},  // exactly on B
        {0.f, 0.f, 100.f, 0.f, 0.f},      // exactly on A
        {7.f, 3.f, 3.f, 0.f, 3.f},        // a tie (both bounds equal) picks A
        {30.f, -200.f, 0.f, 0.f, 0.f},    // a scroll view's range: min, max
        {-263.75f, -200.f, 0.f, 0.f, -200.f},
        {-263.75f, -200.f, 0.f, 25.f, -200.f},  // the speed does not matter outside
        {150.5f, 0.f, 100.f, -60.f, 100.f},
    };
    for (const Case& c : cases) {
        SAction action;
        action.listAction(c.offset, c.boundA, c.boundB, c.speed);
        ASSERT_TRUE(action.isRuning()) << c.offset;
        EXPECT_EQ(SAction::kPhaseSpring, action.getPhase());
        const Motion r = runToEnd(action);
        ASSERT_FALSE(r.values.empty());
        ASSERT_FALSE(action.isRuning()) << c.offset;
        EXPECT_EQ(c.end, r.values.back()) << c.offset;
        for (size_t i = 0; i + 1 < r.values.size(); ++i)
            EXPECT_TRUE(whole(r.values[i])) << c.offset << " frame " << i << " " << r.values[i];
    }
}

TEST(SActionTest, ATieBetweenTheBoundsPicksBoundA) {
    // Only equal bounds tie; signed zeros show which one was taken.
    for (float a : {-0.f, 0.f}) {
        SAction action;
        action.listAction(5.f, a, -a, 0.f);
        const Motion r = runToEnd(action);
        ASSERT_FALSE(r.values.empty());
        EXPECT_EQ(std::signbit(a), std::signbit(action.getTargetBound()));
        EXPECT_EQ(std::signbit(a), std::signbit(r.values.back()));
    }
}

TEST(SActionTest, FlicksGlideInsideAndBrakeAndSpringBeyondABound) {
    struct Case {
        float offset, boundA, boundB, speed;
        bool springs;
        float end;  // the bound it springs back to
    };
    const Case cases[] = {
        {50.f, 0.f, 1000.f, 4.f, false, 0.f},
        {50.f, 0.f, 1000.f, -3.f, false, 0.f},
        {-120.f, -500.f, 0.f, -7.f, false, 0.f},  // negative offsets truncate towards zero
        {90.f, 0.f, 100.f, 40.f, true, 100.f},
        {10.f, 0.f, 100.f, -40.f, true, 0.f},
        {-50.f, -200.f, 0.f, 60.f, true, 0.f},
        {-150.f, 0.f, -200.f, -80.f, true, -200.f},  // bounds in either order
    };
    for (const Case& c : cases) {
        SAction action;
        action.listAction(c.offset, c.boundA, c.boundB, c.speed);
        ASSERT_TRUE(action.isRuning());
        EXPECT_EQ(SAction::kPhaseGlide, action.getPhase());
        EXPECT_EQ(c.speed / 2.f, action.getVelocity());
        // The first frame glides with velocity x 0.95.
        const float first = action.run(0.f);
        EXPECT_EQ(c.speed / 2.f * 0.95f, action.getVelocity()) << c.offset;
        EXPECT_EQ(std::trunc(c.offset + c.speed / 2.f * 0.95f), first) << c.offset;

        Motion r = runToEnd(action);
        r.values.insert(r.values.begin(), first);
        ASSERT_FALSE(action.isRuning()) << c.offset;
        EXPECT_EQ(c.springs, r.sprang) << c.offset;
        EXPECT_EQ(c.springs, r.braked) << c.offset;
        if (c.springs) {
            EXPECT_EQ(c.end, r.values.back()) << c.offset;
            for (size_t i = 0; i + 1 < r.values.size(); ++i) EXPECT_TRUE(whole(r.values[i])) << c.offset;
        } else {
            // Rest once |velocity| < 0.001: the glide covers speed/2 x 0.95 / 0.05.
            EXPECT_LT(std::fabs(action.getVelocity()), 0.001f);
            const float expected = c.offset + c.speed / 2.f * 0.95f / 0.05f;
            EXPECT_NEAR(expected, r.values.back(), 1.01f) << c.offset;
            EXPECT_TRUE(action.getInline());
            for (float v : r.values) EXPECT_TRUE(whole(v)) << c.offset;
        }
    }
}

TEST(SActionTest, BrakingScalesByAQuarterAndSpringsOnceBelowTwo) {
    SAction action;
    action.listAction(99.f, 0.f, 100.f, 40.f);  // velocity 20
    action.run(0.f);                            // inside: 19, offset 118
    EXPECT_EQ(SAction::kPhaseGlide, action.getPhase());
    EXPECT_FALSE(action.getInline());
    float v = action.getVelocity();
    // Outside: x 0.75 per frame while |v| >= 2.
    while (std::fabs(v * 0.75f) >= 2.f) {
        action.run(0.f);
        v *= 0.75f;
        EXPECT_EQ(SAction::kPhaseBrake, action.getPhase());
        EXPECT_FLOAT_EQ(v, action.getVelocity());
    }
    // The frame that brakes below 2 springs back at once: 0.1 of the distance left.
    action.run(0.f);
    EXPECT_EQ(SAction::kPhaseSpring, action.getPhase());
    EXPECT_LT(action.getVelocity(), 0.f);
    EXPECT_EQ(100.f, action.getTargetBound());
}

}  // namespace
