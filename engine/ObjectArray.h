// An ordered array that retains its elements. Main-thread use unless the
// caller owns the array alone.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Object.h"

namespace engine {

class ObjectArray : public Object {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    // Autoreleased.
    static ObjectArray* create();
    ObjectArray() = default;
    ~ObjectArray() override;

    size_t count() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    // Null elements are refused with an assertion.
    void add(Object* obj);
    // index == count() appends; beyond it logs an assertion and does nothing.
    void insert(Object* obj, size_t index);
    // Out of range: an assertion and null.
    Object* at(size_t index) const;
    Object* first() const;                    // null when empty
    Object* last() const;                     // null when empty
    size_t indexOf(const Object* obj) const;  // identity; npos when absent
    bool contains(const Object* obj) const { return indexOf(obj) != npos; }

    // Removal releases. Out of range: an assertion, nothing removed.
    void removeAt(size_t index);
    void remove(const Object* obj);  // the first occurrence; absent is a no-op
    void removeAll();
    void replace(size_t index, Object* obj);

    const std::vector<Object*>& items() const { return m_items; }
    std::vector<Object*>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Object*>::const_iterator end() const { return m_items.end(); }

    // A new array (count 1, not autoreleased) retaining the same elements.
    Object* copy() const override;

private:
    std::vector<Object*> m_items;
};

}  // namespace engine
