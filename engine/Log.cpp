/*
 * Keeps the most recent log lines in memory, in a ring guarded by one mutex, and can echo them to
 * stderr. The print functions format through vappend() and assertion reports build their text in
 * report(); both store lines with pushLocked() while holding the lock. Queries lock as well and
 * return copies, so their results stay valid while other threads log. Environment variables set
 * the starting capacity, echo and debug switch, and setters can change them later.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#ifndef VOSTREL_LOG_DEBUG_DEFAULT
#define VOSTREL_LOG_DEBUG_DEFAULT 1
#endif

namespace engine {

// Initialised from a constant, so the value is in place before g_debugFromEnv below may override
// it.
std::atomic<bool> Log::s_debug{VOSTREL_LOG_DEBUG_DEFAULT != 0};

namespace {

size_t capacityFromEnv() {
    const char* v = std::getenv("VOSTREL_LOG_LINES");
    if (v == nullptr || *v == '\0') return Log::kDefaultCapacity;
    char* end = nullptr;
    const unsigned long long n = std::strtoull(v, &end, 10);
    // The whole value must be a number above 0: "500" gives 500 lines, while "50x" and "0" give
    // the default.
    if (end == v || *end != '\0' || n == 0) return Log::kDefaultCapacity;
    return static_cast<size_t>(n);
}

// The ring: `count` lines, the oldest at `head`. Slots are reused, so a full
// ring formats into strings that already hold room.
struct LogState {
    std::mutex mutex;
    std::vector<Log::Line> ring;
    size_t head = 0;
    size_t count = 0;
    size_t capacity = capacityFromEnv();
    // Only the variable's presence counts, so even "0" turns the echo on.
    bool echo = std::getenv("VOSTREL_LOG_ECHO") != nullptr;
    int asserts = 0;
    std::string lastAssert;

    template <class F>
    void forEach(F f) const {
        // Index 0 is the oldest line. An empty ring never reaches the modulo, which would divide
        // by zero.
        for (size_t i = 0; i < count; ++i) f(ring[(head + i) % ring.size()]);
    }
    // The oldest lines first, as a plain vector of `capacity` slots at most.
    void linearize() {
        // Afterwards the ring holds exactly count slots starting at index 0, which lets
        // setCapacity() trim from the front and next() grow at the back.
        std::vector<Log::Line> out;
        out.reserve(count);
        for (size_t i = 0; i < count; ++i) out.push_back(std::move(ring[(head + i) % ring.size()]));
        ring = std::move(out);
        head = 0;
    }
    // The slot for a new line (the oldest one once the ring is full).
    Log::Line& next() {
        if (count < capacity) {
            // Grow only when every existing slot is in use; after clear() the old slots are filled
            // again first.
            if (ring.size() < capacity && head == 0 && count == ring.size()) {
                ring.emplace_back();
                return ring[count++];
            }
            return ring[(head + count++) % ring.size()];
        }
        // Full ring: with capacity 3 holding A, B, C and head 0, line D takes A's slot and head
        // moves to 1, making B the oldest.
        Log::Line& slot = ring[head];
        head = (head + 1) % ring.size();
        return slot;
    }
};

// Never destroyed: threads still running at exit (a fetch, a connection)
// may log after static destruction began.
LogState& state() {
    static LogState* s = new LogState();
    return *s;
}

// The debug switch from the environment, before main.
const bool g_debugFromEnv = [] {
    const char* v = std::getenv("VOSTREL_LOG_DEBUG");
    // Unset or empty keeps the built-in default; "0" turns debug lines off and any other value
    // turns them on.
    if (v != nullptr && *v != '\0') Log::setDebugEnabled(std::strcmp(v, "0") != 0);
    return true;
}();

// s.mutex held. `text` is `length` bytes, not terminated.
void pushLocked(LogState& s, const char* text, size_t length, int priority, const char* tag) {
    while (length > 0 && text[length - 1] == '\n') --length;
    // The precision bounds the print, since the text has no terminator to stop at.
    if (s.echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(length), text);
    Log::Line& line = s.next();
    line.text.assign(text, length);
    line.priority = priority;
    line.tag.assign(tag ? tag : "");
}

void pushLocked(LogState& s, const std::string& text, int priority, const char* tag) {
    pushLocked(s, text.data(), text.size(), priority, tag);
}

void vappend(int priority, const char* tag, const char* fmt, va_list ap) {
    LogState& s = state();
    // A format without conversions is the line itself.
    if (std::strchr(fmt, '%') == nullptr) {
        std::lock_guard<std::mutex> lock(s.mutex);
        pushLocked(s, fmt, std::strlen(fmt), priority, tag);
        return;
    }
    // Short lines are formatted on the stack; longer ones into a string.
    char small[512];
    // The first pass uses up its argument list, so it works on a copy and leaves ap for the second
    // pass over long lines.
    va_list copy;
    va_copy(copy, ap);
    const int n = std::vsnprintf(small, sizeof(small), fmt, copy);
    va_end(copy);
    // A formatting error or an empty result still leaves an empty line in the log.
    if (n <= 0) {
        std::lock_guard<std::mutex> lock(s.mutex);
        pushLocked(s, "", 0, priority, tag);
        return;
    }
    // n leaves out the terminator, so up to 511 characters fit in the buffer; at 512 the line was
    // cut short and is formatted again below.
    if (static_cast<size_t>(n) < sizeof(small)) {
        std::lock_guard<std::mutex> lock(s.mutex);
        pushLocked(s, small, static_cast<size_t>(n), priority, tag);
        return;
    }
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&big[0], big.size(), fmt, ap);
    // The lock is taken only once the text is ready, so threads do not wait on each other's
    // formatting.
    std::lock_guard<std::mutex> lock(s.mutex);
    pushLocked(s, big.data(), static_cast<size_t>(n), priority, tag);
}

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}
}  // namespace

void Log::print(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vappend(-1, nullptr, fmt, ap);
    va_end(ap);
}

void Log::printSystem(int priority, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vappend(priority, tag, fmt, ap);
    va_end(ap);
}

void Log::debug(const char* fmt, ...) {
    // Tested before formatting, so a disabled debug line costs little beyond its arguments.
    if (!debugEnabled()) return;
    va_list ap;
    va_start(ap, fmt);
    vappend(-1, nullptr, fmt, ap);
    va_end(ap);
}

// Relaxed order is enough: the flag stands alone and publishes no other data.
void Log::setDebugEnabled(bool on) { s_debug.store(on, std::memory_order_relaxed); }

void Log::setCapacity(size_t lines) {
    // At least one slot must remain, because next() takes a remainder by the ring's size.
    if (lines == 0) lines = 1;
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.linearize();
    if (s.count > lines) {
        // The oldest lines go first: shrinking from 5 lines to 3 erases the first 2.
        s.ring.erase(s.ring.begin(), s.ring.begin() + static_cast<std::ptrdiff_t>(s.count - lines));
        s.count = lines;
    }
    s.capacity = lines;
}

size_t Log::capacity() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.capacity;
}

namespace {
// No length cap, whatever the function name.
std::string locationLine(const char* file, const char* function, int line) {
    // For "a/b/Foo.cpp", "run" and 12 this gives "Foo.cpp function:run line:12". Null names become
    // empty text.
    return std::string(baseName(file ? file : "")) + " function:" + (function ? function : "") +
           " line:" + std::to_string(line);
}

// The message line (when given) and the location line, kept adjacent.
void report(const std::string* message, const char* file, const char* function, int line) {
    std::string where = locationLine(file, function, line);
    LogState& s = state();
    // One lock covers both lines, so no other thread's line can fall between them.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (message) pushLocked(s, "Assert failed: " + *message, -1, nullptr);
    pushLocked(s, where, -1, nullptr);
    // A bare location report counts as an assert too, and lastAssert holds the location line, not
    // the message.
    ++s.asserts;
    s.lastAssert = std::move(where);
}
}  // namespace

void Log::assertFailed(const char* message, const char* file, const char* function, int line) {
    // A null message still writes an "Assert failed: " line; only reportLocation() leaves it out.
    std::string text = message ? message : "";
    report(&text, file, function, line);
}

void Log::assertFailed(const std::string& message, const char* file, const char* function, int line) {
    report(&message, file, function, line);
}

void Log::reportLocation(const char* file, const char* function, int line) {
    report(nullptr, file, function, line);
}

std::vector<Log::Line> Log::lines() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<Line> out;
    out.reserve(s.count);
    s.forEach([&out](const Line& l) { out.push_back(l); });
    return out;
}

std::vector<std::string> Log::texts() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<std::string> out;
    out.reserve(s.count);
    s.forEach([&out](const Line& l) { out.push_back(l.text); });
    return out;
}

// Takes no lock of its own: count() does, and the mutex cannot be locked twice by one thread.
bool Log::contains(const std::string& needle) { return count(needle) > 0; }

// Compares whole lines, which were stored without their trailing newlines.
bool Log::has(const std::string& exact) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    bool found = false;
    s.forEach([&](const Line& l) { found = found || l.text == exact; });
    return found;
}

// Counts matching lines, not occurrences: a line holding the needle twice adds 1, and an empty
// needle matches every line.
size_t Log::count(const std::string& needle) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    size_t n = 0;
    s.forEach([&](const Line& l) { n += l.text.find(needle) != std::string::npos; });
    return n;
}

void Log::clear() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The slots keep their strings' room for the lines to come.
    s.head = 0;
    // Capacity and echo stay as set; only the lines and the assert record are reset.
    s.count = 0;
    s.asserts = 0;
    s.lastAssert.clear();
}

void Log::setEcho(bool echo) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

int Log::assertCount() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.asserts;
}

std::string Log::lastAssert() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.lastAssert;
}

}  // namespace engine
