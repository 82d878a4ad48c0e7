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

void ObjectDict::set(const std::string& key, Object* value) {
    if (!value) {
        remove(key);
        return;
    }
    value->retain();
    auto it = m_index.find(key);
    if (it != m_index.end()) {
        Object* old = m_entries[it->second].second;
        m_entries[it->second].second = value;
        old->release();
        return;
    }
    m_index.emplace(key, m_entries.size());
    m_entries.emplace_back(key, value);
}

Object* ObjectDict::get(const std::string& key) const {
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : m_entries[it->second].second;
}

TextValue* ObjectDict::getText(const std::string& key) const {
    return dynamic_cast<TextValue*>(get(key));
}

ObjectDict* ObjectDict::getDict(const std::string& key) const {
    return dynamic_cast<ObjectDict*>(get(key));
}

void ObjectDict::remove(const std::string& key) {
    auto it = m_index.find(key);
    if (it == m_index.end()) return;
    size_t pos = it->second;
    Object* old = m_entries[pos].second;
    m_index.erase(it);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(pos));
    for (size_t i = pos; i < m_entries.size(); ++i) m_index[m_entries[i].first] = i;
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
