// User defaults: typed get/set over values stored as text; flush writes the
// whole store atomically to "UserDefault.xml" in the writable folder.
// Sets change memory only. Flags read true for "true" or a non-zero number;
// numbers read by the leading-number rule. Thread-safe. The file is read on
// first use, from the writable folder of that moment.
#pragma once

#include <string>

namespace engine {

class Prefs {
public:
    static Prefs& get();

    std::string getString(const std::string& key, const std::string& def = "");
    int getInt(const std::string& key, int def = 0);
    long long getInt64(const std::string& key, long long def = 0);
    bool getBool(const std::string& key, bool def = false);
    float getFloat(const std::string& key, float def = 0.f);
    double getDouble(const std::string& key, double def = 0.0);
    bool has(const std::string& key);

    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    void setInt64(const std::string& key, long long value);
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void remove(const std::string& key);

    bool flush();
    // For tests: forget memory and re-read the file ("a second run").
    void reopen();
    // For tests: forget memory and the file.
    void wipe();
    // For tests: forget memory (unflushed values are lost); the next use
    // reads the file in the writable folder of that moment.
    void resetForTest() { reopen(); }
    std::string filePath();

private:
    Prefs();
    struct Impl;
    Impl* m_impl;
};

}  // namespace engine
