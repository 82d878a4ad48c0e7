// A dictionary with text keys that retains its values and iterates its keys
// in insertion order. Main-thread use unless the caller owns it alone.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace engine {

class TextValue;

class ObjectDict : public Object {
public:
    // Autoreleased.
    static ObjectDict* create();
    ObjectDict() = default;
    ~ObjectDict() override;

    size_t count() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }

    // Replacing a key releases the old value; the key keeps its place.
    // A null value removes the key.
    void set(const std::string& key, Object* value);
    void set(std::string&& key, Object* value);
    Object* get(const std::string& key) const;  // null when missing
    // The value when it is a text object, else null.
    TextValue* getText(const std::string& key) const;
    // The value when it is a dictionary, else null.
    ObjectDict* getDict(const std::string& key) const;
    bool has(const std::string& key) const { return find(key) != kMissing; }
    void remove(const std::string& key);  // missing is a no-op
    void removeAll();

    std::vector<std::string> keys() const;
    // Key and value pairs in insertion order.
    const std::vector<std::pair<std::string, Object*>>& entries() const { return m_entries; }

    // A new dictionary (count 1, not autoreleased) retaining the same values.
    Object* copy() const override;

private:
    static constexpr size_t kMissing = static_cast<size_t>(-1);
    // A dictionary of a few keys (a frame's, a row's) is searched in order;
    // the hash index is built once it grows past them.
    static constexpr size_t kIndexedFrom = 9;

    size_t find(const std::string& key) const;
    template <typename Key>
    void put(Key&& key, Object* value);
    void reindex();

    std::vector<std::pair<std::string, Object*>> m_entries;
    std::unordered_map<std::string, size_t> m_index;  // empty below kIndexedFrom entries
};

}  // namespace engine
