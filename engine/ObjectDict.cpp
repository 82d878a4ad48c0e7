/*
 * Stores key and value pairs in a vector, which keeps their order, and adds a hash map from key to
 * position once there are nine entries. find() uses the map if it is filled and a plain scan
 * otherwise; lookups, put() and remove() rely on it. The map must follow each change of the
 * vector, or find() would return a stale position. Each entry owns one reference to its value.
 */
#include "engine/ObjectDict.h"

#include "engine/TextValue.h"

namespace engine {

ObjectDict* ObjectDict::create() {
    ObjectDict* d = new ObjectDict();
    d->autorelease();
    return d;
}

ObjectDict::~ObjectDict() {
    removeAll();
}

size_t ObjectDict::find(const std::string& key) const {
    if (!m_index.empty()) {
        auto it = m_index.find(key);
        return it == m_index.end() ? kMissing : it->second;
    }
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].first == key) return i;
    return kMissing;
}

void ObjectDict::reindex() {
    m_index.clear();
    if (m_entries.size() < kIndexedFrom) return;
    m_index.reserve(m_entries.size());
    for (size_t i = 0; i < m_entries.size(); ++i) m_index[m_entries[i].first] = i;
}

template <typename Key>
void ObjectDict::put(Key&& key, Object* value) {
    if (!value) {
        remove(key);
        return;
    }
    // Retained before the old value is released, so setting a key to the value it already holds
    // cannot destroy it.
    value->retain();
    const size_t at = find(key);
    if (at != kMissing) {
        Object* old = m_entries[at].second;
        m_entries[at].second = value;
        old->release();
        return;
    }
    m_entries.emplace_back(std::forward<Key>(key), value);
    // The entry that brings the size to nine finds the map empty and builds it whole; later ones
    // add just their own position.
    if (!m_index.empty())
        m_index.emplace(m_entries.back().first, m_entries.size() - 1);
    else if (m_entries.size() >= kIndexedFrom)
        reindex();
}

void ObjectDict::set(const std::string& key, Object* value) {
    put(key, value);
}

void ObjectDict::set(std::string&& key, Object* value) {
    put(std::move(key), value);
}

Object* ObjectDict::get(const std::string& key) const {
    const size_t at = find(key);
    return at == kMissing ? nullptr : m_entries[at].second;
}

TextValue* ObjectDict::getText(const std::string& key) const {
    return dynamic_cast<TextValue*>(get(key));
}

ObjectDict* ObjectDict::getDict(const std::string& key) const {
    return dynamic_cast<ObjectDict*>(get(key));
}

void ObjectDict::remove(const std::string& key) {
    const size_t pos = find(key);
    if (pos == kMissing) return;
    Object* old = m_entries[pos].second;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(pos));
    // The erase moves later entries down by one, so their positions are rebuilt. Going from nine
    // entries to eight leaves the map empty, and find() scans again.
    if (!m_index.empty()) reindex();
    old->release();
}

void ObjectDict::removeAll() {
    std::vector<std::pair<std::string, Object*>> entries;
    entries.swap(m_entries);
    m_index.clear();
    for (auto& e : entries) e.second->release();
}

std::vector<std::string> ObjectDict::keys() const {
    std::vector<std::string> out;
    out.reserve(m_entries.size());
    for (const auto& e : m_entries) out.push_back(e.first);
    return out;
}

Object* ObjectDict::copy() const {
    ObjectDict* d = new ObjectDict();
    for (const auto& e : m_entries) d->set(e.first, e.second);
    return d;
}

}  // namespace engine
