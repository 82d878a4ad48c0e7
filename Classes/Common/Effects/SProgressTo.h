// SProgressTo: moves a progress bar's value from its value when started to
// an end value; each step sets the value (truncated towards zero) and
// redraws the bar at once. The bar class is named by a target kind; a
// target of another class is left alone (logged). Main thread.
#pragma once

#include "engine/ActionInterval.h"

class SProgressTo : public engine::ActionInterval {
public:
    enum ETargetType {
        kTargetScale9ProgressBar = 0,
        kTargetProgressBar = 1,
        kTargetSProgressBar = 2,
        kTargetRepeatProgressBar = 3,
    };

    // Autoreleased.
    static SProgressTo* create(int kind, float duration, float end);
    static SProgressTo* createAdaptScale9ProgressBar(float duration, float end);
    static SProgressTo* createAdaptProgressBar(float duration, float end);
    static SProgressTo* createAdaptSProgressBar(float duration, float end);
    static SProgressTo* createAdaptRepeatProgressBar(float duration, float end);
    SProgressTo(int kind, float duration, float end);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    engine::Object* copy() const override;

    int getKind() const { return m_kind; }
    float getStartValue() const { return m_start; }
    float getEndValue() const { return m_end; }

    // Shared with SProgressFromTo. Whether the target is of the bar class the
    // kind names (logged by `who` when not).
    static bool isBarOfKind(int kind, engine::Node* target, const char* who);
    // The bar's value; 0 for a target that is not of the kind.
    static int barValue(int kind, engine::Node* target);
    // Sets the value v truncated towards zero (held inside the int range)
    // and redraws at once.
    static void setBarValue(int kind, engine::Node* target, float v);

private:
    float m_end;
    float m_start = 0.f;
    int m_kind;
    bool m_targetFits = false;
};
