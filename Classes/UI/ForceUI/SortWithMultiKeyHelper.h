// Orders objects by up to four integer keys. The leading logical keys (as
// many as the mode says) form a group text ("%02d", joined by "&"); groups
// go in byte order of that text, so keys 0 to 99 sort numerically and others
// by their text (-1 before 0, 100 between 10 and 11). Inside a group the
// next logical key decides, with the standard (not stable) sort. Ascending
// or descending applies to both. The priorities map logical keys to the
// object's key1..key4. Every put engine object is retained until reset or
// destruction. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"

class MultiKeySortObject;

class SortWithMultiKeyHelper : public engine::Object {
public:
    enum EKeySortMode : int {
        kKeySortMode0 = 0,  // one group " ", sorted by the 1st key
        kKeySortMode1 = 1,  // grouped by the 1st key, sorted by the 2nd
        kKeySortMode2 = 2,  // grouped by the 1st and 2nd, sorted by the 3rd
        kKeySortMode3 = 3,  // grouped by the first three, sorted by the 4th
    };
    enum EKeySortPriority : int {
        kKey1 = 0,
        kKey2 = 1,
        kKey3 = 2,
        kKey4 = 3,
    };

    // One object put: its mode at the time and one reference on the object
    // when it is an engine object.
    class MultiKeySortObjectWrap {
    public:
        MultiKeySortObjectWrap(int mode, MultiKeySortObject* object, SortWithMultiKeyHelper* sorter);
        ~MultiKeySortObjectWrap();
        MultiKeySortObjectWrap(const MultiKeySortObjectWrap&) = delete;
        MultiKeySortObjectWrap& operator=(const MultiKeySortObjectWrap&) = delete;

        MultiKeySortObject* getObject() const { return m_object; }
        // The (mode + 1)-th logical key, read now; -1 without an object or
        // for a mode outside 0 to 3.
        int getKey() const;

    private:
        int m_mode;
        MultiKeySortObject* m_object;
        engine::Object* m_held;  // the retained engine object, or null
        SortWithMultiKeyHelper* m_sorter;
    };

    SortWithMultiKeyHelper() = default;
    ~SortWithMultiKeyHelper() override;

    void setKeySortMode(EKeySortMode mode) { m_mode = mode; }
    EKeySortMode getKeySortMode() const { return m_mode; }
    void setAscending(bool ascending) { m_ascending = ascending; }
    bool isAscending() const { return m_ascending; }
    void setKeyPriority(EKeySortPriority first, EKeySortPriority second, EKeySortPriority third,
                        EKeySortPriority fourth);

    int get1stKey(MultiKeySortObject* object) const { return getKey(m_priorities[0], object); }
    int get2ndKey(MultiKeySortObject* object) const { return getKey(m_priorities[1], object); }
    int get3rdKey(MultiKeySortObject* object) const { return getKey(m_priorities[2], object); }
    int get4thKey(MultiKeySortObject* object) const { return getKey(m_priorities[3], object); }
    // key1..key4 by the priority value; any other value reads key1.
    int getKey(int priority, MultiKeySortObject* object) const;

    // Null is ignored; a mode outside 0 to 3 files nothing.
    void putSortObject(MultiKeySortObject* object);
    void doSort();
    // Empties the vector, then the objects in result order.
    void getSortResult(std::vector<MultiKeySortObject*>& out) const;
    // Drops every group, releasing the objects.
    void reset();

    static bool CompareSortObjectLess(const MultiKeySortObjectWrap* a, const MultiKeySortObjectWrap* b);
    static bool CompareSortObjectGreate(const MultiKeySortObjectWrap* a, const MultiKeySortObjectWrap* b);

private:
    typedef std::vector<MultiKeySortObjectWrap*> Group;  // owned wrappers, in put order until sorted

    EKeySortMode m_mode = kKeySortMode0;
    bool m_ascending = true;
    EKeySortPriority m_priorities[4] = {kKey1, kKey2, kKey3, kKey4};
    std::map<std::string, Group*> m_groups;
};
