// CCCountStringTo: counts the number shown in a text label from a start to
// an end value, as digits or abbreviated (ZurEvadi::GetCountString);
// numbers below 0 show as 0. A target that is not a label is left alone
// (logged). Main thread.
#pragma once

#include "engine/ActionInterval.h"

namespace engine {
class LabelTTF;
}

class CCCountStringTo : public engine::ActionInterval {
public:
    // Autoreleased.
    static CCCountStringTo* create(float duration, int start, int end, bool abbreviate);
    CCCountStringTo(float duration, int start, int end, bool abbreviate);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    engine::Object* copy() const override;

    // The number shown at eased time t: start + delta x t truncated, never below 0.
    static int countAt(int start, long long delta, float t);

private:
    int m_end;
    int m_start;
    long long m_delta = 0;  // end - start, set when started
    bool m_abbreviate;
    engine::LabelTTF* m_label = nullptr;  // the target as a label
};
