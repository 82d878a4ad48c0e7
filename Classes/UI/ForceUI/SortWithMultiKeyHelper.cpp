/*
 * Sorts objects by up to four integer keys in two stages. putSortObject files each object under a
 * text made of its leading keys, doSort orders every group by the next key, and getSortResult
 * joins the groups in map order, or in reverse when descending. The calls belong in that sequence,
 * and reset or the destructor frees the wraps and their references.
 */
#include "UI/ForceUI/SortWithMultiKeyHelper.h"

#include <algorithm>

#include "Common/Helpers/ZurEvadi.h"
#include "UI/ForceUI/MultiKeySortObject.h"

SortWithMultiKeyHelper::MultiKeySortObjectWrap::MultiKeySortObjectWrap(int mode, MultiKeySortObject* object,
                                                                       SortWithMultiKeyHelper* sorter)
    : m_mode(mode), m_object(object), m_held(dynamic_cast<engine::Object*>(object)), m_sorter(sorter) {
    if (m_held) m_held->retain();
}

SortWithMultiKeyHelper::MultiKeySortObjectWrap::~MultiKeySortObjectWrap() {
    if (m_held) m_held->release();
}

// Returns the first key that is not part of the group text: mode 0 groups by nothing and compares
// the 1st key, mode 3 groups by three keys and compares the 4th.
int SortWithMultiKeyHelper::MultiKeySortObjectWrap::getKey() const {
    if (!m_object || !m_sorter) return -1;
    switch (m_mode) {
        case kKeySortMode0:
            return m_sorter->get1stKey(m_object);
        case kKeySortMode1:
            return m_sorter->get2ndKey(m_object);
        case kKeySortMode2:
            return m_sorter->get3rdKey(m_object);
        case kKeySortMode3:
            return m_sorter->get4thKey(m_object);
        default:
            return -1;
    }
}

SortWithMultiKeyHelper::~SortWithMultiKeyHelper() {
    reset();
}

void SortWithMultiKeyHelper::setKeyPriority(EKeySortPriority first, EKeySortPriority second,
                                            EKeySortPriority third, EKeySortPriority fourth) {
    m_priorities[0] = first;
    m_priorities[1] = second;
    m_priorities[2] = third;
    m_priorities[3] = fourth;
}

int SortWithMultiKeyHelper::getKey(int priority, MultiKeySortObject* object) const {
    if (!object) return -1;
    switch (priority) {
        case kKey2:
            return object->key2();
        case kKey3:
            return object->key3();
        case kKey4:
            return object->key4();
        // Any value other than the three above reads key1.
        default:
            return object->key1();
    }
}

// Mode and group text are taken at this moment, so a later change does not regroup objects already
// put. In mode 2, keys 3, 12 and 7 land in group "03&12" and are compared by 7. The two-digit
// padding makes text order match number order for keys from 0 to 99. An object put twice appears
// twice in the result.
void SortWithMultiKeyHelper::putSortObject(MultiKeySortObject* object) {
    if (!object) return;
    std::string text;
    switch (m_mode) {
        case kKeySortMode0:
            text = " ";
            break;
        case kKeySortMode1:
            text = ZurEvadi::stringWithFormat("%02d", get1stKey(object));
            break;
        case kKeySortMode2:
            text = ZurEvadi::stringWithFormat("%02d&%02d", get1stKey(object), get2ndKey(object));
            break;
        case kKeySortMode3:
            text = ZurEvadi::stringWithFormat("%02d&%02d&%02d", get1stKey(object), get2ndKey(object),
                                              get3rdKey(object));
            break;
        default:
            return;
    }
    Group*& group = m_groups[text];
    if (!group) group = new Group();
    group->push_back(new MultiKeySortObjectWrap(m_mode, object, this));
}

bool SortWithMultiKeyHelper::CompareSortObjectLess(const MultiKeySortObjectWrap* a,
                                                   const MultiKeySortObjectWrap* b) {
    // The comparison is strict, as std::sort requires: equal keys must give false both ways. Their
    // order among each other is unspecified.
    return a->getKey() < b->getKey();
}

bool SortWithMultiKeyHelper::CompareSortObjectGreate(const MultiKeySortObjectWrap* a,
                                                     const MultiKeySortObjectWrap* b) {
    return a->getKey() > b->getKey();
}

void SortWithMultiKeyHelper::doSort() {
    for (auto& g : m_groups)
        std::sort(g.second->begin(), g.second->end(),
                  m_ascending ? CompareSortObjectLess : CompareSortObjectGreate);
}

void SortWithMultiKeyHelper::getSortResult(std::vector<MultiKeySortObject*>& out) const {
    out.clear();
    auto append = [&out](const Group* group) {
        for (const MultiKeySortObjectWrap* w : *group) out.push_back(w->getObject());
    };
    // The direction is read again here, so it must be the same as during doSort; otherwise groups
    // and their contents would run opposite ways. The pointers handed out carry no reference of
    // their own, so the caller retains what it needs past reset.
    if (m_ascending) {
        for (auto it = m_groups.begin(); it != m_groups.end(); ++it) append(it->second);
    } else {
        for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it) append(it->second);
    }
}

void SortWithMultiKeyHelper::reset() {
    for (auto& g : m_groups) {
        for (MultiKeySortObjectWrap* w : *g.second) delete w;
        delete g.second;
    }
    m_groups.clear();
}
