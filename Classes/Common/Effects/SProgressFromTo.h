// SProgressFromTo: moves a progress bar's value between two given values,
// like SProgressTo (same target kinds); its reverse runs from the end to the
// start. Main thread.
#pragma once

#include "engine/ActionInterval.h"

class SProgressFromTo : public engine::ActionInterval {
public:
    // Autoreleased; kinds as SProgressTo::ETargetType.
    static SProgressFromTo* create(int kind, float duration, float start, float end);
    static SProgressFromTo* createAdaptScale9ProgressBar(float duration, float start, float end);
    static SProgressFromTo* createAdaptProgressBar(float duration, float start, float end);
    static SProgressFromTo* createAdaptSProgressBar(float duration, float start, float end);
    static SProgressFromTo* createAdaptRepeatProgressBar(float duration, float start, float end);
    SProgressFromTo(int kind, float duration, float start, float end);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    engine::Object* copy() const override;
    engine::Action* reverse() const override;

    int getKind() const { return m_kind; }
    float getStartValue() const { return m_start; }
    float getEndValue() const { return m_end; }

private:
    float m_end;
    float m_start;
    int m_kind;
    bool m_targetFits = false;
};
