// Puts the platform layer back to its start state, so every test begins
// clean: stage, scheduler, actions, main-thread queue, release pool, log,
// clock and every service (notification centre, user defaults, files,
// stores, GL and audio records, host double, text-metric font rules).
#pragma once

namespace engine {
namespace testing {

void resetEngine();

// Resets on construction and again on destruction; put one in a fixture.
struct EngineGuard {
    EngineGuard() { resetEngine(); }
    ~EngineGuard() { resetEngine(); }
    EngineGuard(const EngineGuard&) = delete;
    EngineGuard& operator=(const EngineGuard&) = delete;
};

}  // namespace testing
}  // namespace engine
