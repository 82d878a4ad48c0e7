/*
 * Looks up texts by key in a table filled from the string file of the current language.
 * CCLocalizedString takes the store's lock, loads the file if the table is empty and the call is
 * on the main thread, and returns a pointer into the table or the caller's default. Loading cuts
 * the bytes into lines, and parseLine turns each into a key and an unescaped value. The mutex
 * guards the shared store, while the language code sits in atomics outside it.
 */
#include "Common/Helpers/LocalizedString.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "Platform/PlatformImpl.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MainQueue.h"

namespace {

std::atomic<int> s_language{0};
std::atomic<bool> s_languageFetched{false};

struct StringStore {
    std::mutex lock;
    std::unique_ptr<LocalizedStrings::Table> table{new LocalizedStrings::Table};  // guarded by lock
    // Emptied tables, kept so that texts handed out before a reload stay valid.
    std::vector<std::unique_ptr<LocalizedStrings::Table>> retired;  // guarded by lock
    // The string file last found missing and the search paths of then: it is
    // not searched again until the file name or the search paths change.
    std::string missingFile;                // guarded by lock
    std::string missingRoot;                // guarded by lock
    std::vector<std::string> missingPaths;  // guarded by lock
    std::set<std::string> missingKeys;      // logged once each; guarded by lock
    // A member rather than a local, so its buffer can be reused from one lookup to the next.
    std::string probe;                      // the key looked up; guarded by lock
};

StringStore& store() {
    static StringStore* s = new StringStore;  // never destroyed: lookups may run at exit
    return *s;
}

const char* kBlanks = " \t";

std::string_view trimBlanks(std::string_view s) {
    const size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::string_view();
    // Once a first non-blank is found a last one must exist, so find_last_not_of cannot fail here.
    return s.substr(first, s.find_last_not_of(kBlanks) + 1 - first);
}

std::string_view stripLeading(std::string_view s, char ch) {
    while (!s.empty() && s.front() == ch) s.remove_prefix(1);
    return s;
}

std::string_view stripTrailing(std::string_view s, char ch) {
    while (!s.empty() && s.back() == ch) s.remove_suffix(1);
    return s;
}

// For the line "ok_btn" = "Yes"; with its quotes, "=" is at index 9, so the key is cut from the
// first 8 characters and gives ok_btn. The value loses its leading blank and quote, then the
// semicolon, then the closing quote, leaving Yes.
void parseLine(std::string_view line, LocalizedStrings::Table& table) {
    // A comment mark anywhere drops the whole line, even when it stands inside a value.
    if (line.find("/*") != std::string_view::npos || line.find("*/") != std::string_view::npos) return;
    if (line.substr(0, 2) == "//") return;
    // The first "=" splits the line, so a value may contain more of them.
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return;
    // One blank is expected before "="; the character there is dropped.
    std::string_view key = eq == 0 ? line : line.substr(0, eq - 1);
    std::string_view value = line.substr(eq + 1);
    key = stripTrailing(stripLeading(trimBlanks(key), '"'), '"');
    // The semicolon stands after the closing quote, so it must come off first or the quote would
    // not be at the end.
    value = stripTrailing(stripTrailing(stripLeading(trimBlanks(value), '"'), ';'), '"');
    auto placed = table.try_emplace(std::string(key));  // the first value stays
    if (!placed.second) return;
    std::string& unescaped = placed.first->second;
    // Without an escape the value is copied in one go; the loop below is only for values that have
    // one.
    if (value.find("\\n") == std::string_view::npos) {
        unescaped.assign(value);
        return;
    }
    unescaped.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        // Only a backslash followed by n is turned into a newline. Other backslashes stay, and the
        // length test keeps one at the very end from reading past the value.
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            unescaped.push_back('\n');
            ++i;
        } else {
            unescaped.push_back(value[i]);
        }
    }
}

// Main thread, lock held.
void loadInto(StringStore& s, const char* fileName) {
    engine::Files& files = engine::Files::get();
    std::string root = files.resourceRoot();
    std::vector<std::string> paths = files.searchPaths();
    // While the file is missing the table stays empty and each main-thread lookup comes back here;
    // without this test each would search the disk and log again.
    if (s.missingFile == fileName && s.missingRoot == root && s.missingPaths == paths) return;
    std::string bytes;
    if (!files.read(files.fullPath(fileName), bytes)) {
        engine::Log::print("CCLocalizedString() missing string file %s", fileName);
        s.missingFile = fileName;
        s.missingRoot = std::move(root);
        s.missingPaths = std::move(paths);
        return;
    }
    // All three remembered values must match to skip a search, so clearing the name is enough to
    // forget the miss.
    s.missingFile.clear();
    LocalizedStrings::parse(bytes, *s.table);
}

}  // namespace

int CCGetCurrentLanguage() {
    if (!s_languageFetched.load(std::memory_order_acquire)) {
        s_language.store(PlatformImpl::getInstance()->getLanguage(), std::memory_order_relaxed);
        // Stored with release after the code itself, so a thread that reads true with acquire also
        // sees the fetched language.
        s_languageFetched.store(true, std::memory_order_release);
    }
    return s_language.load(std::memory_order_relaxed);
}

void CCSetCurrentLanguage(int code) {
    // Changes the code only: a table already filled goes on answering until a reload is asked for
    // on the main thread.
    s_language.store(code, std::memory_order_relaxed);
}

// The pointer returned for a found key outlives the lock because a reload retires the old table
// instead of freeing it. The default is returned as passed, so its lifetime is the caller's
// concern. A null or empty key gets the default before any loading.
const char* CCLocalizedString(const char* key, const char* def, bool reload) {
    const char* fileName = LocalizedStrings::fileNameFor(CCGetCurrentLanguage());
    if (!key || !*key) return def;
    StringStore& s = store();
    std::lock_guard<std::mutex> guard(s.lock);
    // Files are read on the main thread only; another thread that asks before the first load finds
    // an empty table and gets the default.
    if (engine::MainQueue::isMainThread()) {
        if (reload) s.missingFile.clear();
        // An empty table has handed out no texts, so it needs no retiring.
        if (reload && !s.table->empty()) {
            s.retired.push_back(std::move(s.table));
            s.table.reset(new LocalizedStrings::Table);
        }
        if (s.table->empty()) loadInto(s, fileName);
    } else if (reload) {
        engine::Log::print("CCLocalizedString() reload asked off the main thread, ignored");
    }
    s.probe.assign(key);
    auto it = s.table->find(s.probe);
    if (it != s.table->end()) return it->second.c_str();
    // The insert comes last, so a key is recorded only when the table has entries and the key
    // looks like a name; the insert succeeds once per key, which limits the log to one line each.
    if (!s.table->empty() && LocalizedStrings::isKeyName(key) && s.missingKeys.insert(key).second)
        engine::Log::print("CCLocalizedString() no text for key %s in %s", key, fileName);
    return def;
}

const char* CCLocalizedString(const char* key) {
    // The key is its own default, so a missing text shows up as its key.
    return CCLocalizedString(key, key, false);
}

namespace LocalizedStrings {

const char* fileNameFor(int language) {
    return language == 1 ? "Localized_zh" : "Localized_en";
}

// Tells identifiers from plain text used as a key: OK_1 passes, Cancel has no digit or underscore,
// and "Hello 1" has a blank.
bool isKeyName(const std::string& text) {
    if (text.size() < 4 || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    bool mark = false;
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
        mark = mark || c == '_' || std::isdigit(static_cast<unsigned char>(c));
    }
    return mark;
}

void parse(const std::string& bytes, Table& table) {
    const std::string_view text(bytes);
    // One entry per newline, plus one for a last line without it, is the most this text can add,
    // so the table need not grow while parsing.
    table.reserve(table.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        parseLine(text.substr(start, end - start), table);
        // On the last line end is the text size, so start passes it and the loop stops.
        start = end + 1;
    }
}

size_t size() {
    StringStore& s = store();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.table->size();
}

void resetForTest() {
    StringStore& s = store();
    {
        std::lock_guard<std::mutex> guard(s.lock);
        s.table.reset(new LocalizedStrings::Table);
        // Frees the retired tables too, so texts handed out earlier are no longer valid after
        // this, unlike after a reload.
        s.retired.clear();
        s.missingFile.clear();
        s.missingKeys.clear();
    }
    s_language.store(0);
    s_languageFetched.store(false);
}

}  // namespace LocalizedStrings
