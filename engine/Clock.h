// The one clock that answers every time reading. Manual by default: it starts
// at 2024-01-01 00:00:00 UTC and moves only when a step advances it or a test
// sets or advances it. Thread-safe; a seconds/microseconds pair is never torn.
#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    static constexpr int64_t kManualStartSeconds = 1704067200;  // 2024-01-01 00:00:00 UTC

    struct TimeOfDay {
        int64_t sec = 0;
        int64_t usec = 0;
    };

    static TimeOfDay timeOfDay();
    static int64_t seconds();      // whole seconds of the time of day
    static int64_t monotonicMs();  // milliseconds, never goes back
    static double nowSeconds();    // time of day as a double

    // Manual mode (the default).
    static void useManual();
    static void useReal();
    static bool isManual();
    // Also moves the monotonic reading by the difference when it goes forward.
    static void set(int64_t sec, int64_t usec = 0);
    // Fractions of a microsecond carry over to the next advance.
    static void advance(double seconds);
    static void reset();  // manual, back to the start instant

    // Whether a step advances the clock (default true).
    static void setAdvancedBySteps(bool on);
    static bool advancedBySteps();

    // Local-calendar conversion with the process time zone (TZ); every caller
    // converts through here so the same instant gives the same calendar.
    static std::tm localTime(int64_t sec);
    static std::tm utcTime(int64_t sec);
    // Pins the process time zone ("UTC", "Asia/Shanghai", ...) and re-reads it.
    static void setTimeZone(const char* tz);
};

}  // namespace engine
