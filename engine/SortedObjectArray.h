// Objects with the sortable-object interface kept in ascending id order;
// an insert whose id equals existing ones goes before them (the one inserted
// later is listed first). Retains its objects. Main thread.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Object.h"

namespace engine {

class SortedObject;

class SortedObjectArray : public Object {
public:
    static SortedObjectArray* create();  // autoreleased
    ~SortedObjectArray() override;

    // The object must be an Object with the interface (else an assertion).
    void insert(SortedObject* object);
    // First match; null when none.
    SortedObject* objectWithID(unsigned id) const;
    // -1 when absent.
    long indexOf(const SortedObject* object) const;
    void remove(SortedObject* object);
    // The first object with the id.
    void removeWithID(unsigned id);
    void removeAll();
    size_t count() const { return m_items.size(); }
    // Null (assertion) out of range.
    SortedObject* at(size_t index) const;

private:
    std::vector<SortedObject*> m_items;
};

}  // namespace engine
