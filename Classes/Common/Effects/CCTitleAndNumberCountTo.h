// CCTitleAndNumberCountTo: counts a number inside a title used as a printf
// format (checked: a title that does not take one integer is shown as it
// stands, logged), in a text label; the text is cut to 1,023 bytes on a
// character boundary. Numbers below 0 show as 0. Main thread.
#pragma once

#include <string>

#include "engine/ActionInterval.h"

namespace engine {
class LabelTTF;
}

class CCTitleAndNumberCountTo : public engine::ActionInterval {
public:
    static constexpr size_t kMaxTextBytes = 1023;

    // Autoreleased; a null title is an empty one.
    static CCTitleAndNumberCountTo* create(float duration, int start, int end, const char* title, bool flag);
    CCTitleAndNumberCountTo(float duration, int start, int end, const std::string& title, bool flag);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    engine::Object* copy() const override;

    // The title filled with n and cut to kMaxTextBytes.
    static std::string titleText(const std::string& title, int n);
    bool getFlag() const { return m_flag; }

private:
    int m_end;
    int m_start;
    long long m_delta = 0;  // end - start, set when started
    bool m_flag;            // kept and copied only
    std::string m_title;
    engine::LabelTTF* m_label = nullptr;  // the target as a label
};
