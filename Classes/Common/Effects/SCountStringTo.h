// SCountStringTo: counts a number shown in a text label from a start to an
// end value, whole ("%d") or fractional ("%f"), through an optional printf
// format (checked: a format that does not take the one number is shown as
// it stands, logged). Numbers below 0 show as 0. Without a range the action
// never takes a target. Main thread.
#pragma once

#include <memory>
#include <string>

#include "engine/ActionInterval.h"

namespace engine {
class LabelTTF;
}

class SCountStringTo : public engine::ActionInterval {
public:
    struct IntRange {
        int end;
        int start;
        long long delta;  // end - start, without overflow
    };
    struct FloatRange {
        float end;
        float start;
        float delta;
    };

    // Autoreleased; a null format means none.
    static SCountStringTo* create(float duration, int start, int end, const char* format);
    static SCountStringTo* create(float duration, float start, float end, const char* format);
    explicit SCountStringTo(float duration);

    void initWithRange(int start, int end, const char* format);
    void initWithRange(float start, float end, const char* format);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    engine::Object* copy() const override;

    const IntRange* intRange() const { return m_int.get(); }
    const FloatRange* floatRange() const { return m_float.get(); }
    const std::string& getFormat() const { return m_format; }
    // The text shown at eased time t.
    std::string textAt(float t) const;

private:
    std::unique_ptr<IntRange> m_int;
    std::unique_ptr<FloatRange> m_float;
    std::string m_format;
    engine::LabelTTF* m_label = nullptr;  // the target as a label
};
