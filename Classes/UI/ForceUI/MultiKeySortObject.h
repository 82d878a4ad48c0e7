// What a sortable thing gives the multi-key sorter: four integer keys. List
// rows implement it as their second base, after their engine-node base; the
// sorter reaches their reference count through a run-time cast.
#pragma once

class MultiKeySortObject {
public:
    virtual ~MultiKeySortObject();
    virtual int key1() const = 0;
    virtual int key2() const = 0;
    virtual int key3() const = 0;
    virtual int key4() const = 0;
};
