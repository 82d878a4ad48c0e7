/*
 * Keeps settings as text by key in memory, loaded from an XML file on first use and written back
 * only by flush. The typed getters and setters convert to and from text and go through lookup and
 * store, which take the mutex and load the file if need be. Methods that touch the map directly
 * take the same mutex themselves. It is not recursive, so code holding it must not call another
 * locking method.
 */
#include "engine/Prefs.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/Files.h"
#include "engine/Geometry.h"
#include "engine/Log.h"
#include "engine/SaxReader.h"

namespace engine {

namespace {
const char* const kFileName = "UserDefault.xml";
const char* const kRoot = "userDefaultRoot";

class PrefsReader : public SaxDelegate {
public:
    explicit PrefsReader(std::map<std::string, std::string>& values) : m_values(values) {}
    void startElement(void*, const std::string& name, const SaxAttributes& attrs) override {
        if (name != "entry") return;
        const std::string* key = SaxReader::findAttribute(attrs, "key");
        const std::string* value = SaxReader::findAttribute(attrs, "value");
        // An entry without a value attribute is stored as empty text, so its key still counts as
        // present; a repeated key keeps its last value.
        if (key) m_values[*key] = value ? *value : std::string();
    }
    void endElement(void*, const std::string&) override {}
    void textHandler(void*, const std::string&) override {}

private:
    std::map<std::string, std::string>& m_values;
};

// The shortest text that reads back as the same value.
std::string formatFloat(float v) {
    char buf[64];
    // Nine significant digits are enough for every finite float, and fewer are tried first: 0.1f
    // stops at once with "0.1", while 16777216 needs eight, since seven read back as 16777220. NaN
    // never compares equal, so it takes the last try.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    return buf;
}

std::string formatDouble(double v) {
    char buf[64];
    // The same search for doubles, where 17 digits are enough: 0.1 stops at 15, but 0.1 + 0.2
    // needs all 17, "0.30000000000000004".
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    return buf;
}
}  // namespace

struct Prefs::Impl {
    std::mutex mutex;  // guards everything below
    bool loaded = false;
    std::string path;
    std::map<std::string, std::string> values;

    // mutex held
    void ensureLoaded() {
        if (loaded) return;
        // Set before the read, so a missing or malformed file is not tried again on each access;
        // the file is read anew only after reopen or wipe clears the flag.
        loaded = true;
        values.clear();
        path = Files::get().writablePath() + kFileName;
        std::string text;
        if (!Files::get().read(path, text)) return;  // a first run: no file yet
        // Parsed into a separate map, so entries gathered before a syntax error never reach
        // values.
        std::map<std::string, std::string> read;
        PrefsReader reader(read);
        if (!SaxReader::parse(text, reader)) {
            Log::print("Prefs::load() malformed %s, starting empty", path.c_str());
            return;
        }
        values.swap(read);
    }

    bool lookup(const std::string& key, std::string& out) {
        std::lock_guard<std::mutex> lock(mutex);
        ensureLoaded();
        auto it = values.find(key);
        if (it == values.end()) return false;
        out = it->second;
        return true;
    }

    void store(const std::string& key, std::string value) {
        std::lock_guard<std::mutex> lock(mutex);
        ensureLoaded();
        values[key] = std::move(value);
    }
};

Prefs& Prefs::get() {
    // Never deleted, so it stays usable while other static objects are being destroyed.
    static Prefs* instance = new Prefs();
    return *instance;
}

Prefs::Prefs() : m_impl(new Impl()) {}

std::string Prefs::getString(const std::string& key, const std::string& def) {
    std::string v;
    return m_impl->lookup(key, v) ? v : def;
}

int Prefs::getInt(const std::string& key, int def) {
    std::string v;
    return m_impl->lookup(key, v) ? leadingInt(v.c_str()) : def;
}

long long Prefs::getInt64(const std::string& key, long long def) {
    std::string v;
    return m_impl->lookup(key, v) ? leadingInt64(v.c_str()) : def;
}

bool Prefs::getBool(const std::string& key, bool def) {
    std::string v;
    if (!m_impl->lookup(key, v)) return def;
    return v == "true" || leadingNumber(v.c_str()) != 0.0;
}

float Prefs::getFloat(const std::string& key, float def) {
    std::string v;
    return m_impl->lookup(key, v) ? static_cast<float>(leadingNumber(v.c_str())) : def;
}

double Prefs::getDouble(const std::string& key, double def) {
    std::string v;
    return m_impl->lookup(key, v) ? leadingNumber(v.c_str()) : def;
}

bool Prefs::has(const std::string& key) {
    std::string v;
    return m_impl->lookup(key, v);
}

void Prefs::setString(const std::string& key, const std::string& value) {
    m_impl->store(key, value);
}
void Prefs::setInt(const std::string& key, int value) {
    m_impl->store(key, std::to_string(value));
}
void Prefs::setInt64(const std::string& key, long long value) {
    m_impl->store(key, std::to_string(value));
}
void Prefs::setBool(const std::string& key, bool value) {
    m_impl->store(key, value ? "true" : "false");
}
void Prefs::setFloat(const std::string& key, float value) {
    m_impl->store(key, formatFloat(value));
}
void Prefs::setDouble(const std::string& key, double value) {
    m_impl->store(key, formatDouble(value));
}

// Loads first, so that a key known only from the file is dropped too instead of coming back with a
// later load. The file itself keeps the key until flush.
void Prefs::remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->ensureLoaded();
    m_impl->values.erase(key);
}

bool Prefs::flush() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->ensureLoaded();
    std::string doc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<";
    doc += kRoot;
    doc += ">\n";
    for (const auto& kv : m_impl->values) {
        doc += "  <entry key=\"" + SaxReader::escape(kv.first) + "\" value=\"" +
               SaxReader::escape(kv.second) + "\"/>\n";
    }
    doc += "</";
    doc += kRoot;
    doc += ">\n";

    const std::string& path = m_impl->path;
    // The text goes to a temporary file beside the target, which is then renamed over it, so a
    // failed write leaves the previous file as it was.
    std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        Log::print("Prefs::flush() cannot write %s", tmp.c_str());
        return false;
    }
    bool ok = std::fwrite(doc.data(), 1, doc.size(), f) == doc.size();
    // Each call stands to the left of && so that the file is still flushed and closed after a
    // short write.
    ok = (std::fflush(f) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::print("Prefs::flush() cannot replace %s", path.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

void Prefs::reopen() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->loaded = false;
    m_impl->values.clear();
}

void Prefs::wipe() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Without a load, path may be empty or belong to an earlier folder, so it is worked out
    // afresh; after one, the file deleted is the one the values came from.
    std::string path = m_impl->loaded ? m_impl->path : Files::get().writablePath() + kFileName;
    std::remove(path.c_str());
    m_impl->loaded = false;
    m_impl->values.clear();
}

std::string Prefs::filePath() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->ensureLoaded();
    return m_impl->path;
}

}  // namespace engine
