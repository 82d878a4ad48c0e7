// The manual clock moved by steps, read from other threads, and the
// main-thread queue fed by a worker.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"
#include "engine/Node.h"
#include "engine/Stage.h"
#include "support/EngineReset.h"

using namespace engine;

namespace {

// Steps the stage on the main thread and checks what that does to the manual clock and the
// main-thread queue. Worker threads either read the clock or hand work to the queue, and are
// joined before the test looks at what they did. step(0) is used where the queue should run
// without time passing.
class ClockThreadsTest : public ::testing::Test {
protected:
    engine::testing::EngineGuard guard;
};

// Joins on scope exit, so a failing assertion never leaves a thread running.
struct Joiner {
    // A reference, so the Joiner has to be declared after its thread: it is then destroyed first
    // and joins in time. Destroying a thread that is still joinable terminates the program.
    std::thread& t;
    ~Joiner() {
        // After an explicit join() the thread is no longer joinable, and joining it again would
        // throw.
        if (t.joinable()) t.join();
    }
};

}  // namespace

TEST_F(ClockThreadsTest, TwoHalfSecondStepsAdvanceExactlyOneSecond) {
    Clock::TimeOfDay before = Clock::timeOfDay();
    EXPECT_EQ(before.sec, Clock::kManualStartSeconds);
    EXPECT_EQ(before.usec, 0);
    Stage::get().step(0.5);
    Stage::get().step(0.5);
    Clock::TimeOfDay after = Clock::timeOfDay();
    EXPECT_EQ(after.sec, before.sec + 1);
    EXPECT_EQ(after.usec, 0);
}

// A step of 1/60 s is 16666.67 microseconds. Dropping the fraction each time would lose about 400
// microseconds over 600 steps, and usec would not come back to 0.
TEST_F(ClockThreadsTest, SixtiethStepsAddUpWithoutDrift) {
    int64_t mono = Clock::monotonicMs();
    Stage::get().stepFrames(600);
    EXPECT_EQ(Clock::seconds(), Clock::kManualStartSeconds + 10);
    EXPECT_EQ(Clock::timeOfDay().usec, 0);
    EXPECT_EQ(Clock::monotonicMs() - mono, 10000);
}

TEST_F(ClockThreadsTest, StepsCanBeToldNotToMoveTheClockAndSetSimulatesWallTime) {
    Clock::setAdvancedBySteps(false);
    Stage::get().step(5.0);
    EXPECT_EQ(Clock::seconds(), Clock::kManualStartSeconds);
    Clock::set(Clock::kManualStartSeconds + 60);
    EXPECT_EQ(Clock::seconds(), Clock::kManualStartSeconds + 60);
    // The monotonic time follows set() too and counts from the manual start: 60 s is 60000 ms.
    EXPECT_EQ(Clock::monotonicMs(), 60000);
}

TEST_F(ClockThreadsTest, ConcurrentReaderSeesNoTornValue) {
    // Each advance moves the time of day from x.999999 to (x+1).000000; a
    // torn pair would show (x+1).999999 or x.000000 out of order.
    Clock::set(Clock::kManualStartSeconds, 999999);
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        double last = 0;
        while (!done.load()) {
            Clock::TimeOfDay t = Clock::timeOfDay();
            double now = static_cast<double>(t.sec) + static_cast<double>(t.usec) / 1e6;
            if (t.usec < 0 || t.usec > 999999 || now < last) torn.fetch_add(1);
            last = now;
        }
    });
    Joiner j{reader};
    // The first advance carries into the seconds; the other 19999 bring usec up to 19999.
    for (int i = 0; i < 20000; ++i) Clock::advance(0.000001);
    // Must come before the join, since the reader loops until it sees the flag.
    done.store(true);
    reader.join();
    EXPECT_EQ(torn.load(), 0);
}

TEST_F(ClockThreadsTest, TenItemsFromAWorkerRunInOrderAtTheNextStep) {
    std::vector<int> ran;
    std::thread worker([&ran] {
        // i is captured by value because the items run long after the loop. ran needs no lock: the
        // worker only posts, and the items touch the vector on the main thread.
        for (int i = 0; i < 10; ++i) MainQueue::post([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    Stage::get().step(1.0 / 60);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(ClockThreadsTest, QueueItemOfADestroyedTargetIsSkipped) {
    Node* target = new Node();
    int ran = 0;
    MainQueue::post(target, [&ran] { ++ran; });
    MainQueue::post([&ran] { ran += 10; });
    // Gives up the only reference, so the target is gone before the queue runs.
    target->release();
    Stage::get().step(0);
    // The two items add different amounts: 10 means only the one without a target ran, while 11
    // would mean both did.
    EXPECT_EQ(ran, 10);
}

TEST_F(ClockThreadsTest, MainThreadOnlyCallsFromAWorkerAreHandedOver) {
    Node* parent = Node::create();
    Node* child = Node::create();
    // Gives the test its own reference to parent, held across the step and released at the end.
    parent->retain();
    std::thread worker([&] {
        parent->addChild(child);
        parent->schedule("tick", [](float) {});
    });
    worker.join();
    EXPECT_TRUE(Log::contains("Assert failed: Node::addChild() called off the main thread"));
    EXPECT_TRUE(Log::contains("Assert failed: Scheduler::schedule() called off the main thread"));
    // The worker's calls are logged as failed asserts but not lost: nothing has changed yet, and
    // the next step carries both out.
    EXPECT_TRUE(parent->getChildren().empty());
    Stage::get().step(0);
    ASSERT_EQ(parent->getChildren().size(), 1u);
    EXPECT_EQ(parent->getChildren()[0], child);
    EXPECT_TRUE(parent->isScheduled("tick"));
    parent->release();
}

TEST_F(ClockThreadsTest, LocalTimeFollowsThePinnedZone) {
    Clock::setTimeZone("UTC");
    EXPECT_EQ(Clock::localTime(Clock::kManualStartSeconds).tm_hour, 0);
    Clock::setTimeZone("Asia/Shanghai");
    // Shanghai is eight hours ahead of UTC, so the same instant reads 0 there and 8 here.
    EXPECT_EQ(Clock::localTime(Clock::kManualStartSeconds).tm_hour, 8);
    Clock::setTimeZone("UTC");
}

TEST_F(ClockThreadsTest, ClearingTheQueueMayRunDestructorsThatPost) {
    struct PostsWhenGone {
        ~PostsWhenGone() {
            MainQueue::post([] {});
        }
    };
    auto token = std::make_shared<PostsWhenGone>();
    MainQueue::post([token] {});
    // Leaves the queued lambda with the last reference, so the destructor runs inside clear().
    token.reset();
    // That destructor calls post() while clear() is still at work, so clear() cannot destroy items
    // while holding a lock that post() needs. The newly posted item stays pending.
    MainQueue::clear();  // must not deadlock
    EXPECT_EQ(MainQueue::pending(), 1u);
}
