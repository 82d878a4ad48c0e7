// Waiting on the main thread for a peer's answer (a server on loopback, a
// worker thread). What has arrived is handled at once, in frames that take
// no game time; the game clock moves one frame of 1/60 s only as the wall
// clock does, so a time-out of the client's own (a wait box, a watchdog)
// fires only when the peer is truly that late, however busy the machine is.
// The wall-clock bound is long enough for a loaded machine. Main thread only.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/Stage.h"

namespace testsupport {

// The longest wait for an answer, in ms of wall time.
constexpr int kAnswerWaitMs = 30000;

// Steps until `done` holds; false when `ms` of wall time passed without it.
inline bool stepUntilAnswered(const std::function<bool()>& done, int ms = kAnswerWaitMs) {
    constexpr double kFrame = 1.0 / 60.0;
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    const auto end = start + std::chrono::milliseconds(ms);
    double played = 0;  // game seconds stepped in this wait
    for (;;) {
        const double wall = std::chrono::duration<double>(clock::now() - start).count();
        if (played <= wall) {
            engine::Stage::get().step(kFrame);
            played += kFrame;
        } else {
            engine::Stage::get().step(0);
        }
        if (done()) return true;
        if (clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace testsupport
