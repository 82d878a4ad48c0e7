/*
 * Keeps counted objects in a vector of plain pointers, with one reference per slot: storing
 * retains and taking out releases. An object added twice is therefore held twice and needs two
 * removals. Null is refused wherever an element comes in, so the release loops need no null check.
 * A release may run an element's destructor, so the vector is brought to its final state before
 * any release.
 */
#include "engine/ObjectArray.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

ObjectArray* ObjectArray::create() {
    ObjectArray* a = new ObjectArray();
    a->autorelease();
    return a;
}

ObjectArray::~ObjectArray() {
    std::vector<Object*> items;
    items.swap(m_items);
    for (Object* o : items) o->release();
}

void ObjectArray::add(Object* obj) {
    if (!obj) {
        ENGINE_ASSERT(false, "ObjectArray::add() null element");
        return;
    }
    obj->retain();
    m_items.push_back(obj);
}

void ObjectArray::insert(Object* obj, size_t index) {
    if (!obj) {
        ENGINE_ASSERT(false, "ObjectArray::insert() null element");
        return;
    }
    if (index > m_items.size()) {
        ENGINE_ASSERT(false, "ObjectArray::insert() index out of range");
        return;
    }
    obj->retain();
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), obj);
}

Object* ObjectArray::at(size_t index) const {
    if (index >= m_items.size()) {
        ENGINE_ASSERT(false, "ObjectArray::at() index out of range");
        return nullptr;
    }
    return m_items[index];
}

Object* ObjectArray::first() const {
    return m_items.empty() ? nullptr : m_items.front();
}

Object* ObjectArray::last() const {
    return m_items.empty() ? nullptr : m_items.back();
}

size_t ObjectArray::indexOf(const Object* obj) const {
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == obj) return i;
    return npos;
}

void ObjectArray::removeAt(size_t index) {
    if (index >= m_items.size()) {
        ENGINE_ASSERT(false, "ObjectArray::removeAt() index out of range");
        return;
    }
    // The slot's reference passes to o, so later elements can shift down before the release runs
    // other code.
    Object* o = m_items[index];
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    o->release();
}

void ObjectArray::remove(const Object* obj) {
    size_t i = indexOf(obj);
    if (i != npos) removeAt(i);
}

void ObjectArray::removeAll() {
    std::vector<Object*> items;
    // A destructor that calls back during the loop finds an empty array, not a half-released one.
    items.swap(m_items);
    for (Object* o : items) o->release();
}

void ObjectArray::replace(size_t index, Object* obj) {
    if (!obj) {
        ENGINE_ASSERT(false, "ObjectArray::replace() null element");
        return;
    }
    if (index >= m_items.size()) {
        ENGINE_ASSERT(false, "ObjectArray::replace() index out of range");
        return;
    }
    // If obj is already in this slot with a count of 1, it goes to 2 and back to 1; releasing
    // first would destroy it.
    obj->retain();
    Object* old = m_items[index];
    m_items[index] = obj;
    old->release();
}

Object* ObjectArray::copy() const {
    ObjectArray* a = new ObjectArray();
    a->m_items.reserve(m_items.size());
    // add() retains for the new array, so the two share elements but each gives back its own
    // references.
    for (Object* o : m_items) a->add(o);
    return a;
}

}  // namespace engine
