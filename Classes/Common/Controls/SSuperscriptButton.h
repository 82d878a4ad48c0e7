// A sprite button with a small caption ("Droid Sans" 20, white) near its
// top-right corner, 20 points in from the touch rect's width and height.
// Touch, press look, sound and callback are the sprite button's. Main
// thread only.
#pragma once

#include <string>

#include "Common/Controls/SButton.h"

namespace engine {
class LabelTTF;
}

class SSuperscriptButton : public SButton {
public:
    static constexpr int kLabelFontSize = 20;
    static constexpr int kCornerInset = 20;

    // Autoreleased; null when the sprite cannot be initialised.
    static SSuperscriptButton* createWithFrameNameAndDownFrameName(const std::string& up,
                                                                   const std::string& down);

    bool initScriptLabel();
    // Null is ignored.
    void setSuperscript(const char* text);
    engine::LabelTTF* getSuperscriptLabel() const { return m_superscript; }

private:
    engine::LabelTTF* m_superscript = nullptr;  // a child
};
