// Turns its target a quarter about its x and y axes (start + 90 t each)
// while bending the corners of a 1 x 1 vertex grid by the bend parameter.
#pragma once

#include "engine/ActionGrid3D.h"

class S3DRotateAction : public engine::ActionGrid3D {
public:
    // Autoreleased, on a 1 x 1 grid.
    static S3DRotateAction* create(float duration, const engine::Vertex3& bend);

    virtual bool initWithDuration(float duration, const engine::Vertex3& bend);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    engine::Object* copy() const override;

    const engine::Vertex3& getBend() const { return m_bend; }

private:
    S3DRotateAction() : engine::ActionGrid3D(0, engine::GridSize(1, 1)) {}

    float m_startX = 0.f;
    float m_startY = 0.f;
    float m_deltaX = 0.f;
    float m_deltaY = 0.f;
    engine::Vertex3 m_bend;
};
