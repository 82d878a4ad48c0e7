// The engine's log: captured in memory, optionally echoed to standard error,
// and assertions that log instead of aborting. Thread-safe.
#pragma once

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

    // "Assert failed: <message>" then the location line.
    // The two lines are logged together (no other line between them).
    static void assertFailed(const char* message, const char* file, const char* function, int line);
    static void assertFailed(const std::string& message, const char* file, const char* function, int line);
    // The location line alone: "<file base name> function:<function> line:<n>".
    static void reportLocation(const char* file, const char* function, int line);

    // For tests.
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
};

}  // namespace engine

// Programmer errors and reports; they never abort.
#define ENGINE_ASSERT(cond, msg)                                                     \
    do {                                                                             \
        if (!(cond)) engine::Log::assertFailed((msg), __FILE__, __func__, __LINE__); \
    } while (0)
#define ENGINE_REPORT() engine::Log::reportLocation(__FILE__, __func__, __LINE__)
