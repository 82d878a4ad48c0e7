// CCCountFractionBarTo: counts a value on a container node: its child with
// tag 1 (a text label) shows "value/maximum" and its child with tag 2 (an
// SProgressBar) gets the value and is redrawn at once. A missing child, or
// one of another class, is skipped. Numbers below 0 show as 0. Main thread.
#pragma once

#include "engine/ActionInterval.h"

class CCCountFractionBarTo : public engine::ActionInterval {
public:
    static constexpr int kLabelTag = 1;
    static constexpr int kBarTag = 2;

    // Autoreleased.
    static CCCountFractionBarTo* create(float duration, int start, int end, int maximum, bool flag);
    CCCountFractionBarTo(float duration, int start, int end, int maximum, bool flag);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    engine::Object* copy() const override;

    bool getFlag() const { return m_flag; }

private:
    int m_end;
    int m_start;
    int m_maximum;
    long long m_delta = 0;  // end - start, set when started
    bool m_flag;            // kept and copied only
};
