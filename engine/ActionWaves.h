// Runs waves across the target horizontally and/or vertically over a 3-D grid
// of the given size: a number of waves of the given amplitude (points).
#pragma once

#include "engine/ActionGrid3D.h"

namespace engine {

class ActionWaves : public ActionGrid3D {
public:
    // Autoreleased.
    static ActionWaves* create(float duration, const GridSize& size, int waves, float amplitude,
                               bool horizontal, bool vertical);
    ActionWaves(double duration, const GridSize& size, int waves, float amplitude, bool horizontal,
                bool vertical)
        : ActionGrid3D(duration, size),
          m_waves(waves),
          m_amplitude(amplitude),
          m_horizontal(horizontal),
          m_vertical(vertical) {}

    int getWaves() const { return m_waves; }
    float getAmplitude() const { return m_amplitude; }
    bool isHorizontal() const { return m_horizontal; }
    bool isVertical() const { return m_vertical; }
    void update(float t) override;
    Object* copy() const override;

private:
    int m_waves;
    float m_amplitude;
    bool m_horizontal;
    bool m_vertical;
};

}  // namespace engine
