/*
 * Keeps retained objects in one vector sorted by id, so that insertion and lookup by id can use
 * binary search. Each insertion holds one reference, which removal or the destructor gives back.
 * Nothing here sorts again, so an object's id must stay unchanged while it is in the array.
 */
#include "engine/SortedObjectArray.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SortedObject.h"

namespace engine {

namespace {
Object* asObject(SortedObject* o) {
    return dynamic_cast<Object*>(o);
}
}  // namespace

SortedObjectArray* SortedObjectArray::create() {
    SortedObjectArray* a = new SortedObjectArray();
    a->autorelease();
    return a;
}

SortedObjectArray::~SortedObjectArray() {
    removeAll();
}

void SortedObjectArray::insert(SortedObject* object) {
    Object* obj = asObject(object);
    if (!obj) {
        ENGINE_ASSERT(false, "SortedObjectArray::insert() null or not an Object");
        return;
    }
    obj->retain();
    unsigned id = object->getObjectID();
    // Stops at the first id not below the new one: inserting 3 into 1, 3, 5 lands at index 1,
    // before the old 3.
    auto it = std::lower_bound(m_items.begin(), m_items.end(), id,
                               [](const SortedObject* a, unsigned v) { return a->getObjectID() < v; });
    m_items.insert(it, object);
}

SortedObject* SortedObjectArray::objectWithID(unsigned id) const {
    auto it = std::lower_bound(m_items.begin(), m_items.end(), id,
                               [](const SortedObject* a, unsigned v) { return a->getObjectID() < v; });
    // With ids 1 and 3, a search for 2 stops at 3, so the id must be compared again.
    return (it != m_items.end() && (*it)->getObjectID() == id) ? *it : nullptr;
}

long SortedObjectArray::indexOf(const SortedObject* object) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == object) return static_cast<long>(i);
    return -1;
}

void SortedObjectArray::remove(SortedObject* object) {
    // Searches by pointer, as ids can repeat.
    long i = indexOf(object);
    if (i < 0) return;
    // Erased first, since the release may destroy the object.
    m_items.erase(m_items.begin() + i);
    asObject(object)->release();
}

void SortedObjectArray::removeWithID(unsigned id) {
    if (SortedObject* o = objectWithID(id)) remove(o);
}

void SortedObjectArray::removeAll() {
    std::vector<SortedObject*> items;
    // The array is already empty when the releases run, so code they trigger cannot disturb this
    // loop.
    items.swap(m_items);
    for (SortedObject* o : items) asObject(o)->release();
}

SortedObject* SortedObjectArray::at(size_t index) const {
    if (index >= m_items.size()) {
        ENGINE_ASSERT(false, "SortedObjectArray::at() index out of range");
        return nullptr;
    }
    return m_items[index];
}

}  // namespace engine
