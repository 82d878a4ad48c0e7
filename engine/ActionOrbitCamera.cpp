/*
 * Computes radius and both angles as a straight line in t and hands them to the target as one
 * state. Nothing is read from the target, so the course depends on the constructor values alone,
 * and copy and reverse can be built from them at any time.
 */
#include "engine/ActionOrbitCamera.h"

#include "engine/Node.h"

namespace engine {

ActionOrbitCamera* ActionOrbitCamera::create(float duration, float radius, float deltaRadius, float angleZ,
                                             float deltaAngleZ, float angleX, float deltaAngleX) {
    ActionOrbitCamera* a =
        new ActionOrbitCamera(duration, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
    a->autorelease();
    return a;
}

void ActionOrbitCamera::update(float t) {
    if (!m_target) return;
    // At t = 1 the products are the deltas themselves, so the end is exact.
    Node::CameraState s;
    s.radius = m_radius + m_deltaRadius * t;
    s.angleZ = m_angleZ + m_deltaAngleZ * t;
    s.angleX = m_angleX + m_deltaAngleX * t;
    m_target->setCameraState(s);
}

Object* ActionOrbitCamera::copy() const {
    ActionOrbitCamera* a = new ActionOrbitCamera(m_duration, m_radius, m_deltaRadius, m_angleZ, m_deltaAngleZ,
                                                 m_angleX, m_deltaAngleX);
    a->setTag(m_tag);
    return a;
}

Action* ActionOrbitCamera::reverse() const {
    // Radius 10 with delta 5 runs from 10 to 15, so the reverse starts at 15 with delta -5 and
    // ends at 10.
    return new ActionOrbitCamera(m_duration, m_radius + m_deltaRadius, -m_deltaRadius,
                                 m_angleZ + m_deltaAngleZ, -m_deltaAngleZ, m_angleX + m_deltaAngleX,
                                 -m_deltaAngleX);
}

}  // namespace engine
