// Moves the target's orbit camera state (Node::CameraState) from the given
// start values (radius, z angle, x angle; degrees) by the given deltas:
// value = start + delta x t, exactly start + delta at the end. Nothing is
// projected. The reverse runs the same course backwards: from the end
// values by the negated deltas.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ActionOrbitCamera : public ActionInterval {
public:
    // Autoreleased.
    static ActionOrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ,
                                     float deltaAngleZ, float angleX, float deltaAngleX);
    ActionOrbitCamera(double duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                      float angleX, float deltaAngleX)
        : ActionInterval(duration),
          m_radius(radius),
          m_deltaRadius(deltaRadius),
          m_angleZ(angleZ),
          m_deltaAngleZ(deltaAngleZ),
          m_angleX(angleX),
          m_deltaAngleX(deltaAngleX) {}

    void update(float t) override;
    Object* copy() const override;
    Action* reverse() const override;

    float getRadius() const { return m_radius; }
    float getDeltaRadius() const { return m_deltaRadius; }
    float getAngleZ() const { return m_angleZ; }
    float getDeltaAngleZ() const { return m_deltaAngleZ; }
    float getAngleX() const { return m_angleX; }
    float getDeltaAngleX() const { return m_deltaAngleX; }

private:
    float m_radius, m_deltaRadius;
    float m_angleZ, m_deltaAngleZ;
    float m_angleX, m_deltaAngleX;
};

}  // namespace engine
