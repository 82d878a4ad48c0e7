#include "Common/Effects/S3DRotateAction.h"

#include <cmath>

#include "engine/Node.h"

S3DRotateAction* S3DRotateAction::create(float duration, const engine::Vertex3& bend) {
    S3DRotateAction* action = new S3DRotateAction();
    if (!action->initWithDuration(duration, bend)) {
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool S3DRotateAction::initWithDuration(float duration, const engine::Vertex3& bend) {
    m_duration = (std::isnan(duration) || duration < 0.f) ? 0.0 : duration;
    m_gridSize = engine::GridSize(1, 1);
    m_startX = m_startY = m_deltaX = m_deltaY = 0.f;
    m_bend = bend;
    return true;
}

void S3DRotateAction::startWithTarget(engine::Node* target) {
    engine::ActionGrid3D::startWithTarget(target);
    if (!target) return;
    m_startX = target->getRotationX();
    m_startY = target->getRotationY();
}

void S3DRotateAction::update(float t) {
    if (!m_target || !getGrid3D()) return;
    m_deltaX = 90.f;
    m_deltaY = 90.f;
    m_target->setRotationX(m_startX + m_deltaX * t);
    m_target->setRotationY(m_startY + m_deltaY * t);

    const engine::Vertex3 p = getOriginalVertex(1, 1);
    const engine::Vertex3 q = getOriginalVertex(0, 0);
    float h = 0.f;
    engine::GridSize a, b, c, d;
    if (p.y > q.y) {
        h = p.y;
        a = engine::GridSize(0, 0);
        b = engine::GridSize(0, 1);
        c = engine::GridSize(1, 0);
        d = engine::GridSize(1, 1);
    } else {
        h = q.y;
        a = engine::GridSize(0, 1);
        b = engine::GridSize(0, 0);
        c = engine::GridSize(1, 1);
        d = engine::GridSize(1, 0);
    }
    const float dy = h - m_bend.y * h;
    const float dz = std::fabs(std::floor(m_bend.z * h / 4.f));
    const float dx = std::fabs(std::floor(m_bend.x * h / 4.f));
    for (const engine::GridSize& corner : {a, c}) {
        engine::Vertex3 v = getOriginalVertex(corner.x, corner.y);
        v.y = dy;
        v.z += dz;
        v.x += dx;
        setVertex(corner.x, corner.y, v);
    }
    for (const engine::GridSize& corner : {b, d}) {
        engine::Vertex3 v = getOriginalVertex(corner.x, corner.y);
        v.y -= dy;
        v.z -= dz;
        v.x -= dx;
        setVertex(corner.x, corner.y, v);
    }
}

engine::Object* S3DRotateAction::copy() const {
    S3DRotateAction* action = new S3DRotateAction();
    action->initWithDuration(static_cast<float>(m_duration), m_bend);
    action->setTag(m_tag);
    return action;
}
