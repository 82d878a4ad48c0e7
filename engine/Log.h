// The engine's log: a bounded ring of the most recent lines in memory,
// optionally echoed to standard error, and assertions that log instead of
// aborting. Thread-safe.
//
// Settings (read once, at the first use; the setters change them later):
//   VOSTREL_LOG_LINES  the ring's size in lines (default 10000, at least 1)
//   VOSTREL_LOG_DEBUG  "0" turns the debug lines off (default on; a build
//                      can turn them off with -DVOSTREL_LOG_DEBUG=OFF)
//   VOSTREL_LOG_ECHO   set: every line is echoed to standard error
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    // One line per call: exactly the formatted text, no prefix, no length cap.
    static void print(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    // A line for the system log: a priority and a tag are recorded with it.
    static void printSystem(int priority, const char* tag, const char* fmt, ...)
        __attribute__((format(printf, 3, 4)));
    // A debug line (one per record and the like): with the debug lines off it
    // is dropped before its text is formatted.
    static void debug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static bool debugEnabled() { return s_debug.load(std::memory_order_relaxed); }
    static void setDebugEnabled(bool on);

    // The ring's size: the oldest lines go first once it is full. A smaller
    // size drops the oldest lines at once; 0 counts as 1.
    static void setCapacity(size_t lines);
    static size_t capacity();
    static constexpr size_t kDefaultCapacity = 10000;

    // "Assert failed: <message>" then the location line.
    // The two lines are logged together (no other line between them).
    static void assertFailed(const char* message, const char* file, const char* function, int line);
    static void assertFailed(const std::string& message, const char* file, const char* function, int line);
    // The location line alone: "<file base name> function:<function> line:<n>".
    static void reportLocation(const char* file, const char* function, int line);

    // The ring, oldest line first (tests read it).
    struct Line {
        std::string text;
        int priority = -1;  // -1 for ordinary lines
        std::string tag;
    };
    static std::vector<Line> lines();
    static std::vector<std::string> texts();
    static bool contains(const std::string& needle);  // any line containing it
    static bool has(const std::string& exact);        // any line equal to it
    static size_t count(const std::string& needle);   // lines containing it
    static void clear();
    static void setEcho(bool echo);  // default: echo when VOSTREL_LOG_ECHO is set
    static int assertCount();        // assertions and location reports since the last clear
    static std::string lastAssert(); // the last location line

private:
    static std::atomic<bool> s_debug;
};

}  // namespace engine

// Programmer errors and reports; they never abort.
#define ENGINE_ASSERT(cond, msg)                                                     \
    do {                                                                             \
        if (!(cond)) engine::Log::assertFailed((msg), __FILE__, __func__, __LINE__); \
    } while (0)
#define ENGINE_REPORT() engine::Log::reportLocation(__FILE__, __func__, __LINE__)
