// An element's attributes: name -> text as written, kept sorted by name in
// one vector. Elements carry a handful of attributes, so one allocation and a
// search over adjacent entries beat a tree node per attribute. The interface
// is the part of std::map the loader and the controls use; lookups take any
// text (C string, std::string, view) without a copy. Unlike std::map, adding
// or erasing an attribute moves the others: iterators and references taken
// before it no longer hold.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AttributeMap {
public:
    using key_type = std::string;
    using mapped_type = std::string;
    using value_type = std::pair<std::string, std::string>;
    using size_type = std::size_t;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    AttributeMap() = default;
    AttributeMap(std::initializer_list<value_type> items) {
        m_items.reserve(items.size());
        for (const value_type& v : items) emplace(v.first, v.second);
    }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    const_iterator cbegin() const { return m_items.cbegin(); }
    const_iterator cend() const { return m_items.cend(); }

    size_type size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    void clear() {
        m_items.clear();
        m_names = 0;
    }
    void reserve(size_type n) { m_items.reserve(n); }

    iterator find(std::string_view key) { return m_items.begin() + (std::as_const(*this).find(key) - cbegin()); }
    const_iterator find(std::string_view key) const {
        // Most lookups are for names the element does not have.
        if ((m_names & nameBit(key)) == 0) return m_items.end();
        // A few names: compared for equality (lengths, then the first bytes
        // in line: names of one length mostly differ there); more: searched
        // in order.
        if (m_items.size() <= kScanned) {
            for (const_iterator it = m_items.begin(); it != m_items.end(); ++it) {
                const std::string& name = it->first;
                if (name.size() != key.size()) continue;
                if (key.empty()) return it;
                if (name[0] == key[0] &&
                    std::char_traits<char>::compare(name.data(), key.data(), key.size()) == 0)
                    return it;
            }
            return m_items.end();
        }
        const_iterator it = lowerBound(key);
        return it != m_items.end() && it->first == key ? it : m_items.end();
    }
    size_type count(std::string_view key) const { return find(key) != end() ? 1 : 0; }
    bool contains(std::string_view key) const { return find(key) != end(); }

    std::string& at(std::string_view key) {
        iterator it = find(key);
        if (it == end()) throw std::out_of_range("AttributeMap::at");
        return it->second;
    }
    const std::string& at(std::string_view key) const {
        const_iterator it = find(key);
        if (it == end()) throw std::out_of_range("AttributeMap::at");
        return it->second;
    }
    std::string& operator[](std::string_view key) {
        iterator it = lowerBound(key);
        if (it == m_items.end() || it->first != key) {
            m_names |= nameBit(key);
            it = m_items.emplace(it, std::string(key), std::string());
        }
        return it->second;
    }

    // Adds the pair unless the name is there; answers where it is and whether it was added.
    template <class K, class V>
    std::pair<iterator, bool> emplace(K&& key, V&& value) {
        return emplaceAt(lowerBound(std::string_view(key)), std::forward<K>(key), std::forward<V>(value));
    }
    // As emplace; a hint of end() costs nothing when the names come in order.
    template <class K, class V>
    iterator emplace_hint(const_iterator hint, K&& key, V&& value) {
        const std::string_view name(key);
        iterator at;
        if (hint == cend() && (m_items.empty() || compareNames(m_items.back().first, name) < 0))
            at = m_items.end();
        else
            at = lowerBound(name);
        return emplaceAt(at, std::forward<K>(key), std::forward<V>(value)).first;
    }
    std::pair<iterator, bool> insert(const value_type& v) { return emplace(v.first, v.second); }
    std::pair<iterator, bool> insert(value_type&& v) { return emplace(std::move(v.first), std::move(v.second)); }
    template <class V>
    std::pair<iterator, bool> insert_or_assign(std::string_view key, V&& value) {
        iterator it = lowerBound(key);
        if (it != m_items.end() && it->first == key) {
            it->second = std::forward<V>(value);
            return {it, false};
        }
        m_names |= nameBit(key);
        return {m_items.emplace(it, std::string(key), std::forward<V>(value)), true};
    }

    // The order of names: that of std::string_view::compare, the first bytes
    // compared in line (names mostly differ there) before the library call.
    static int compareNames(std::string_view a, std::string_view b) {
        if (!a.empty() && !b.empty() && a[0] != b[0])
            return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]) ? -1 : 1;
        return a.compare(b);
    }

    iterator erase(const_iterator it) { return m_items.erase(it); }
    size_type erase(std::string_view key) {
        const_iterator it = find(key);
        if (it == cend()) return 0;
        m_items.erase(it);
        return 1;
    }

    bool operator==(const AttributeMap& other) const { return m_items == other.m_items; }
    bool operator!=(const AttributeMap& other) const { return !(*this == other); }

private:
    static constexpr size_type kScanned = 12;

    static bool nameBefore(const value_type& v, std::string_view key) { return compareNames(v.first, key) < 0; }
    iterator lowerBound(std::string_view key) {
        return std::lower_bound(m_items.begin(), m_items.end(), key, nameBefore);
    }
    const_iterator lowerBound(std::string_view key) const {
        return std::lower_bound(m_items.begin(), m_items.end(), key, nameBefore);
    }
    template <class K, class V>
    std::pair<iterator, bool> emplaceAt(iterator at, K&& key, V&& value) {
        if (at != m_items.end() && at->first == std::string_view(key)) return {at, false};
        m_names |= nameBit(std::string_view(key));
        return {m_items.emplace(at, std::forward<K>(key), std::forward<V>(value)), true};
    }

    // One bit of 64 for each length and first byte of the names held (an
    // erase leaves its bit): a key whose bit is clear is not here.
    static uint64_t nameBit(std::string_view name) {
        const unsigned first = name.empty() ? 0u : static_cast<unsigned char>(name[0]);
        return uint64_t{1} << ((name.size() * 7 + first) & 63);
    }

    std::vector<value_type> m_items;
    uint64_t m_names = 0;
};
