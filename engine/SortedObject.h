// The sortable-object interface: an unsigned object id.
#pragma once

namespace engine {

class SortedObject {
public:
    virtual ~SortedObject() = default;
    virtual unsigned getObjectID() const = 0;
    virtual void setObjectID(unsigned id) = 0;
};

}  // namespace engine
