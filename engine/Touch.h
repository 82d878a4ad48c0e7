// One touch: an id and its locations in window points (origin lower left):
// current, previous and where it began.
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

namespace engine {

class Touch : public Object {
public:
    Touch(int id, const Vec2& start) : m_id(id), m_location(start), m_previous(start), m_start(start) {}

    int getId() const { return m_id; }
    const Vec2& getLocation() const { return m_location; }
    const Vec2& getPreviousLocation() const { return m_previous; }
    const Vec2& getStartLocation() const { return m_start; }
    Vec2 getDelta() const { return m_location - m_previous; }

    // The injector moves it.
    void moveTo(const Vec2& location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
};

}  // namespace engine
