// An instant action that restarts the typing effect of its RichTextLabel
// target with the label's own current text. Any other target is left alone.
#pragma once

#include "engine/ActionInstant.h"

class CCRichTextTalk : public engine::ActionInstant {
public:
    // Autoreleased.
    static CCRichTextTalk* create();

    void update(float t) override;
    engine::Object* copy() const override;

private:
    CCRichTextTalk() = default;
};
