// Particle systems: counts over time, stop, auto-remove, the update hook.
#include <gtest/gtest.h>

#include <string>

#include "engine/DrawRecorder.h"
#include "engine/Files.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

class ParticleTest : public ::testing::Test {
protected:
    // File names such as "burst.plist" in the tests are relative, so this path has to be set
    // before create() runs.
    void SetUp() override { Files::get().setSearchPaths({std::string(VOSTREL_FIXTURES) + "/engine/"}); }
    // As a member it is constructed before SetUp() and destroyed after the test body, so it spans
    // the whole test.
    engine::testing::EngineGuard guard;
};

TEST_F(ParticleTest, CountsFollowRateLifeAndDuration) {
    ParticleSystem* p = ParticleSystem::create("burst.plist");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getTotalParticles(), 10);
    EXPECT_FLOAT_EQ(p->getDuration(), 1.f);
    EXPECT_EQ(p->getTextureName(), "spark.png");
    p->setAutoRemoveOnFinish(true);
    Scene* scene = Scene::create();
    scene->addChild(p);
    Stage::get().runScene(scene);
    // rate 20/s: after 0.25 s five emitted, none expired.
    Stage::get().stepFrames(15);
    EXPECT_EQ(p->emittedCount(), 5);
    EXPECT_EQ(p->aliveCount(), 5);
    EXPECT_EQ(DrawRecorder::get().recordOf(p)->count, 5);
    Stage::get().stepFrames(30);  // 0.75 s: capped at 10, five expired
    // At 20/s the tenth particle is out by 0.5 s, and the total of 10 allows no more after that.
    EXPECT_EQ(p->emittedCount(), 10);
    EXPECT_EQ(p->aliveCount(), 5);
    // Reaching the total does not end the system; it stays active until its duration of 1 s has
    // passed.
    EXPECT_TRUE(p->isActive());
    // The next step destroys the system, so from here on it may be looked at through the weak
    // reference only, not through p.
    WeakRef<ParticleSystem> weak(p);
    Stage::get().stepFrames(15);  // 1 s: the emitter stops, all expired: removed from its parent
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, StopResetAndBadFiles) {
    ParticleSystem* p = ParticleSystem::create("burst.plist");
    Scene* scene = Scene::create();
    scene->addChild(p);
    Stage::get().runScene(scene);
    Stage::get().stepFrames(6);
    p->stopSystem();
    int emitted = p->emittedCount();
    Stage::get().stepFrames(6);
    EXPECT_EQ(p->emittedCount(), emitted);
    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    // A reset drops the living particles and also restarts the emitted count, which the next check
    // relies on to read 0.
    EXPECT_EQ(p->aliveCount(), 0);
    p->unscheduleUpdate();
    Stage::get().stepFrames(6);
    EXPECT_EQ(p->emittedCount(), 0) << "no hook, no simulation";
    p->scheduleUpdate(1);
    Stage::get().stepFrames(6);
    // Six frames are 0.1 s, which at 20/s makes two particles.
    EXPECT_EQ(p->emittedCount(), 2);
    p->setPositionType(ParticleSystem::PositionType::Grouped);
    EXPECT_EQ(p->getPositionType(), ParticleSystem::PositionType::Grouped);

    EXPECT_EQ(ParticleSystem::create("missing.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("nocount.plist"), nullptr);
}

}  // namespace
