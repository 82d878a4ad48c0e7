#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<Log::Line> lines;
    bool echo = std::getenv("VOSTREL_LOG_ECHO") != nullptr;
    int asserts = 0;
    std::string lastAssert;
};
LogState& state() {
    static LogState s;
    return s;
}

std::string vformat(const char* fmt, va_list ap) {
    va_list copy;
    va_copy(copy, ap);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), fmt, ap);
    out.resize(static_cast<size_t>(n));
    return out;
}

// s.mutex held.
void pushLocked(LogState& s, std::string text, int priority, const char* tag) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    if (s.echo) std::fprintf(stderr, "%s\n", text.c_str());
    s.lines.push_back(Log::Line{std::move(text), priority, tag ? tag : ""});
}

void append(std::string text, int priority, const char* tag) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    pushLocked(s, std::move(text), priority, tag);
}

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}
}  // namespace

void Log::print(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = vformat(fmt, ap);
    va_end(ap);
    append(std::move(text), -1, nullptr);
}

void Log::printSystem(int priority, const char* tag, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::string text = vformat(fmt, ap);
    va_end(ap);
    append(std::move(text), priority, tag);
}

namespace {
// No length cap, whatever the function name.
std::string locationLine(const char* file, const char* function, int line) {
    return std::string(baseName(file ? file : "")) + " function:" + (function ? function : "") +
           " line:" + std::to_string(line);
}

// The message line (when given) and the location line, kept adjacent.
void report(const std::string* message, const char* file, const char* function, int line) {
    std::string where = locationLine(file, function, line);
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (message) pushLocked(s, "Assert failed: " + *message, -1, nullptr);
    pushLocked(s, where, -1, nullptr);
    ++s.asserts;
    s.lastAssert = std::move(where);
}
}  // namespace

void Log::assertFailed(const char* message, const char* file, const char* function, int line) {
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
    return s.lines;
}

std::vector<std::string> Log::texts() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<std::string> out;
    out.reserve(s.lines.size());
    for (const Line& l : s.lines) out.push_back(l.text);
    return out;
}

bool Log::contains(const std::string& needle) { return count(needle) > 0; }

bool Log::has(const std::string& exact) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const Line& l : s.lines)
        if (l.text == exact) return true;
    return false;
}

size_t Log::count(const std::string& needle) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    size_t n = 0;
    for (const Line& l : s.lines)
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}

void Log::clear() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lines.clear();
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
