// CCSizeTo: resizes a node to an end size from its content size when
// started: a text label's text box (dimensions), any other node's content
// size. Main thread.
#pragma once

#include "engine/ActionInterval.h"
#include "engine/Geometry.h"

namespace engine {
class LabelTTF;
}

class CCSizeTo : public engine::ActionInterval {
public:
    // Autoreleased.
    static CCSizeTo* create(float duration, const engine::Size2& size);
    static CCSizeTo* actionWithDuration(float duration, const engine::Size2& size) {
        return create(duration, size);
    }
    CCSizeTo(float duration, const engine::Size2& size);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    engine::Object* copy() const override;

    const engine::Size2& getEndSize() const { return m_end; }

private:
    engine::Size2 m_end;
    engine::Size2 m_start;
    engine::Size2 m_delta;
    engine::LabelTTF* m_label = nullptr;  // the target, when it is a label
};
