/*
 * Answers time queries from a hand-moved microsecond count or from the system clocks, as one flag
 * selects. The flag and the manual counters share one mutex, so a reader does not see a
 * half-finished change. Time zone calls use a second mutex, because they touch process-wide state
 * and not the counters. The advancedBySteps flag is only stored here; advance() does not consult
 * it.
 */
#include "engine/Clock.h"

#include <sys/time.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace {
struct ClockState {
    std::mutex mutex;
    bool manual = true;
    bool advancedBySteps = true;
    int64_t usecTotal = Clock::kManualStartSeconds * 1000000LL;  // manual time of day
    int64_t monoUsec = 0;                                        // manual monotonic
    double carryUsec = 0;  // sub-microsecond rest of advances, so small steps add up exactly
};
ClockState& st() {
    static ClockState s;
    return s;
}
std::mutex& tzMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

Clock::TimeOfDay Clock::timeOfDay() {
    ClockState& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.manual) {
        struct timeval tv;
        gettimeofday(&tv, nullptr);
        return TimeOfDay{tv.tv_sec, tv.tv_usec};
    }
    return TimeOfDay{s.usecTotal / 1000000LL, s.usecTotal % 1000000LL};
}

int64_t Clock::seconds() {
    return timeOfDay().sec;
}

double Clock::nowSeconds() {
    // A single reading supplies both parts, so they belong to the same instant.
    TimeOfDay t = timeOfDay();
    return static_cast<double>(t.sec) + static_cast<double>(t.usec) / 1e6;
}

int64_t Clock::monotonicMs() {
    ClockState& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.manual) {
        using namespace std::chrono;
        // The steady clock is not affected when the system time is changed.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    return s.monoUsec / 1000;
}

void Clock::useManual() {
    ClockState& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.manual = true;
}

void Clock::useReal() {
    ClockState& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.manual = false;
}

bool Clock::isManual() {
    ClockState& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.manual;
}

void Clock::set(int64_t sec, int64_t usec) {
    ClockState& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    int64_t next = sec * 1000000LL + usec;
    // Going back moves only the time of day. Setting the clock back 10 s and then forward 10 s
    // therefore adds 10 s to the monotonic count.
    if (next > s.usecTotal) s.monoUsec += next - s.usecTotal;
    s.usecTotal = next;
    // The leftover fraction belonged to the time that was just replaced.
    s.carryUsec = 0;
}

void Clock::advance(double seconds) {
    // Written as a negation so that NaN is rejected too. The upper bound limits one advance to
    // 1e15 microseconds, which a double still holds exactly.
    if (!(seconds > 0) || seconds > 1e9) return;
    ClockState& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    double exact = seconds * 1e6 + s.carryUsec;
    // The small nudge stops rounding error just below a whole microsecond from losing it. Two
    // advances of 1.5 microseconds move the clock by 1, carrying 0.5, and then by 2.
    int64_t d = static_cast<int64_t>(std::floor(exact + 1e-6));
    s.carryUsec = exact - static_cast<double>(d);
    s.usecTotal += d;
    s.monoUsec += d;
}

void Clock::reset() {
    ClockState& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.manual = true;
    s.advancedBySteps = true;
    s.usecTotal = kManualStartSeconds * 1000000LL;
    s.monoUsec = 0;
    s.carryUsec = 0;
}

void Clock::setAdvancedBySteps(bool on) {
    ClockState& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.advancedBySteps = on;
}

bool Clock::advancedBySteps() {
    ClockState& s = st();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.advancedBySteps;
}

std::tm Clock::localTime(int64_t sec) {
    // The conversion reads the zone data that setTimeZone() changes, so both take this lock.
    std::lock_guard<std::mutex> lock(tzMutex());
    time_t t = static_cast<time_t>(sec);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::tm Clock::utcTime(int64_t sec) {
    time_t t = static_cast<time_t>(sec);
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

// Null removes the TZ setting, which returns the process to the system's default zone.
void Clock::setTimeZone(const char* tz) {
    std::lock_guard<std::mutex> lock(tzMutex());
    if (tz)
        setenv("TZ", tz, 1);
    else
        unsetenv("TZ");
    // localtime_r is not required to re-read TZ by itself.
    tzset();
}

}  // namespace engine
