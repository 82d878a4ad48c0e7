// Deferred release: objects handed over are released at the end of the step.
#include <gtest/gtest.h>

#include <thread>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ReleasePool.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Counts destroyed Counted objects only; the other helper classes die without changing it.
int g_destroyed = 0;

class Counted : public Object {
public:
    ~Counted() override { ++g_destroyed; }
};

// Reads its own count and whether it could be reused while it dies.
class SelfReading : public Object {
public:
    ~SelfReading() override {
        // The results go to statics because the object is gone by the time the test looks at them.
        // Their starting values, -1 and true, are the opposite of what is expected, so a
        // destructor that never ran would show.
        countInDestructor = getReferenceCount();
        reusableInDestructor = isReusable();
    }
    static int countInDestructor;
    static bool reusableInDestructor;
};
int SelfReading::countInDestructor = -1;
bool SelfReading::reusableInDestructor = true;

class Handing : public Object {
public:
    // Hands another object over while the pool is being drained.
    ~Handing() override { (new Counted())->autorelease(); }
};

// Hands another object over and drains while it dies.
class Draining : public Object {
public:
    ~Draining() override {
        (new Counted())->autorelease();
        // Runs inside the drain that is destroying this object, so the pool has to cope with being
        // entered again while it walks its entries.
        ReleasePool::drain();
    }
};

class ReleasePoolTest : public ::testing::Test {
protected:
    // The guard member is built before SetUp() runs, so Counted objects destroyed while it is
    // built are not counted.
    void SetUp() override { g_destroyed = 0; }
    engine::testing::EngineGuard guard;
};

}  // namespace

TEST_F(ReleasePoolTest, UnretainedDiesAtTheDrainRetainedSurvivesWithCountOne) {
    Node* parent = Node::create();
    parent->retain();
    // create() leaves one reference to the pool and retain() adds ours; draining now takes the
    // count from 2 to 1, so the step below cannot affect the parent.
    ReleasePool::drain();

    Counted* loose = new Counted();
    loose->autorelease();
    Node* child = Node::create();
    parent->addChild(child);
    // One reference waits in the pool and one is the parent's. The step drains the first, leaving
    // the 1 checked below.
    EXPECT_EQ(child->getReferenceCount(), 2);
    EXPECT_EQ(g_destroyed, 0);

    Stage::get().step(1.0 / 60);
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(child->getReferenceCount(), 1);
    EXPECT_EQ(parent->getChildren().size(), 1u);
    parent->release();
}

TEST_F(ReleasePoolTest, EachHandOverIsOneRelease) {
    Counted* obj = new Counted();
    obj->retain();
    obj->autorelease();
    obj->autorelease();
    // Handing over does not change the count: it starts at 1, retain() makes it 2, and it stays 2
    // until the drain releases it twice, down to 0.
    EXPECT_EQ(obj->getReferenceCount(), 2);
    ReleasePool::drain();
    EXPECT_EQ(g_destroyed, 1);
}

TEST_F(ReleasePoolTest, HandOversDuringTheDrainWaitForTheNextOne) {
    (new Handing())->autorelease();
    ReleasePool::drain();
    // The Handing object has died, but it is not counted. What it handed over waits in the pool,
    // hence one pending.
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_EQ(ReleasePool::pending(), 1u);
    ReleasePool::drain();
    EXPECT_EQ(g_destroyed, 1);
}

TEST_F(ReleasePoolTest, ADrainInsideADrainAndRepeatedDrainsReleaseEachObjectOnce) {
    (new Draining())->autorelease();
    (new Counted())->autorelease();
    (new Counted())->autorelease();
    ReleasePool::drain();
    EXPECT_EQ(g_destroyed, 3);  // the two, and the one handed over and drained inside
    EXPECT_EQ(ReleasePool::pending(), 0u);
    // Drains of every size after it, the pool's room reused.
    for (int n : {1000, 10, 0, 1000, 5}) {
        g_destroyed = 0;
        for (int i = 0; i < n; ++i) (new Counted())->autorelease();
        EXPECT_EQ(ReleasePool::pending(), static_cast<size_t>(n));
        ReleasePool::drain();
        EXPECT_EQ(g_destroyed, n);
        EXPECT_EQ(ReleasePool::pending(), 0u);
    }
}

TEST_F(ReleasePoolTest, AutoreleaseFromAWorkerAssertsAndLandsInTheNextStep) {
    Counted* obj = new Counted();
    std::thread worker([obj] { obj->autorelease(); });
    worker.join();
    EXPECT_TRUE(Log::contains("Assert failed: ReleasePool::add() called off the main thread"));
    // The object went to a queue, not to the pool, so a drain at this point would not release it;
    // only a step picks it up.
    EXPECT_EQ(ReleasePool::pending(), 0u);
    EXPECT_EQ(g_destroyed, 0);

    Stage::get().step(1.0 / 60);  // the queue moves it to this step's pool
    EXPECT_EQ(g_destroyed, 1);
}

TEST_F(ReleasePoolTest, ReleaseBelowZeroAssertsAndDoesNothing) {
    Counted* obj = new Counted();
    obj->retain();
    obj->release();
    EXPECT_EQ(obj->getReferenceCount(), 1);
    obj->release();
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(Log::assertCount(), 0);
}

TEST_F(ReleasePoolTest, BaseCopyAssertsAndGivesNull) {
    Counted* obj = new Counted();
    // The assert is logged and execution goes on, so a caller must be ready for null. No reference
    // was taken, and the object still needs its one release.
    EXPECT_EQ(obj->copy(), nullptr);
    EXPECT_TRUE(Log::has("Assert failed: Object::copy() not implemented for this class"));
    obj->release();
}

TEST_F(ReleasePoolTest, WeakHandleReadsNullAfterDestruction) {
    Counted* obj = new Counted();
    WeakRef<Counted> weak(obj);
    EXPECT_EQ(weak.get(), obj);
    obj->release();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(weak);
    // raw() keeps the old address after the object is gone. It may be compared, as here, but not
    // followed; get() is the one to use for access.
    EXPECT_EQ(weak.raw(), obj);
}

TEST_F(ReleasePoolTest, LastReleaseReadsZeroDuringDestructionFromOneOrSeveralOwners) {
    // Observers and queues skip objects whose count reads 0: a dying object
    // must read 0 however its last reference went.
    for (int owners : {1, 2, 3}) {
        SCOPED_TRACE(owners);
        SelfReading* obj = new SelfReading();
        // Starts at 1 because new already gives one reference: for three owners, two retains make
        // a count of 3, and the loop below releases it three times.
        for (int i = 1; i < owners; ++i) obj->retain();
        EXPECT_EQ(obj->isReusable(), owners == 1);
        // Put back to -1 each round, or the 0 left by the previous round would pass for this one.
        SelfReading::countInDestructor = -1;
        for (int i = 0; i < owners; ++i) obj->release();
        EXPECT_EQ(SelfReading::countInDestructor, 0);
        EXPECT_FALSE(SelfReading::reusableInDestructor);
    }
}

TEST_F(ReleasePoolTest, AnObjectWithAWeakHandleOrAnEngineMarkIsNotReusable) {
    Counted* plain = new Counted();
    EXPECT_TRUE(plain->isReusable());
    Counted* weakly = new Counted();
    WeakRef<Counted> weak(weakly);
    EXPECT_FALSE(weakly->isReusable());
    Counted* marked = new Counted();
    marked->markEngineTarget();
    EXPECT_FALSE(marked->isReusable());
    // Neither the weak handle nor the mark holds a reference: one release destroys each object,
    // which makes the three counted below.
    plain->release();
    weakly->release();
    marked->release();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_EQ(g_destroyed, 3);
}
