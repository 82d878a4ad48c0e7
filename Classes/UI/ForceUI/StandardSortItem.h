// A plain sortable item: four keys and the 64-bit id it stands for (a
// commander, a fleet), for sorting ids before any row exists.
#pragma once

#include "UI/ForceUI/MultiKeySortObject.h"
#include "engine/Object.h"

class StandardSortItem : public MultiKeySortObject, public engine::Object {
public:
    // Autoreleased, id -1.
    static StandardSortItem* create(int k1, int k2, int k3, int k4);

    void setID64(long long id) { m_id = id; }
    long long getID64() const { return m_id; }

    int key1() const override { return m_keys[0]; }
    int key2() const override { return m_keys[1]; }
    int key3() const override { return m_keys[2]; }
    int key4() const override { return m_keys[3]; }

private:
    StandardSortItem(int k1, int k2, int k3, int k4) : m_keys{k1, k2, k3, k4} {}

    long long m_id = -1;
    int m_keys[4];
};
