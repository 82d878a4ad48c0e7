// Scales the target to x and y scales from the scales read at start.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

class ActionScaleTo : public ActionInterval {
public:
    static ActionScaleTo* create(float duration, float scale);  // autoreleased
    static ActionScaleTo* create(float duration, float sx, float sy);
    ActionScaleTo(double duration, float sx, float sy);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Object* copy() const override;

protected:
    float m_endX, m_endY;
    float m_startX = 1.f, m_startY = 1.f;
};

}  // namespace engine
