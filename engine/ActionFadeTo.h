// Fades the target's opacity to a value from the opacity read at start.
// Targets without the colour-and-opacity protocol are left alone. Results
// are clamped to 0..255 then truncated.
#pragma once

#include <cstdint>

#include "engine/ActionInterval.h"

namespace engine {

class ColorOpacity;

class ActionFadeTo : public ActionInterval {
public:
    static ActionFadeTo* create(float duration, uint8_t opacity);  // autoreleased
    ActionFadeTo(double duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionLane lane() override;
    Object* copy() const override;

protected:
    // The opacity the fade starts from (kinds that start from a fixed value).
    void setStart(float start) {
        m_start = start;
        m_change = static_cast<float>(m_end) - start;
    }

    uint8_t m_end;
    float m_start = 255.f;
    float m_change = 0.f;  // end - start
    ColorOpacity* m_opacityTarget = nullptr;  // the target's protocol part, read at start
    bool m_direct = false;                    // and the target keeps the base setter
};

}  // namespace engine
