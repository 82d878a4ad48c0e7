// Threads the host never joins (fetches, the connection) may still log and
// post their results while the process exits: what they reach stays in place.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/Log.h"
#include "engine/MainQueue.h"

namespace {

void exitWhile(void (*work)()) {
    std::thread([work] {
        for (;;) work();
    }).detach();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::exit(0);
}

}  // namespace

TEST(ExitTest, AThreadLoggingOrPostingThroughExitFindsTheLogAndTheQueue) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWhile([] { engine::Log::print("still running %d", 1); }), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(exitWhile([] { engine::MainQueue::post([] {}); }), ::testing::ExitedWithCode(0), "");
}
