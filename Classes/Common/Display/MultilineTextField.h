// The text input field on a multi-line edit box: the text wraps inside the
// box and starts at its top; return does not count as closing the keyboard.
#pragma once

#include "Common/Display/CursorTextField.h"

class MultilineTextField : public CursorTextField {
public:
    // Autoreleased; null when the edit box cannot be built.
    static MultilineTextField* textFieldWithPlaceHolder(int width, int height, const char* placeholder,
                                                        const char* fontName, float fontSize);

    using CursorTextField::initWithString;
    // Builds the multi-line edit box when there is none, applies the fonts,
    // the alignment (text at the top) and the placeholder.
    virtual bool initWithString(const char* placeholder, const char* fontName, float fontSize, int hAlign);

protected:
    MultilineTextField(int width, int height);
};
