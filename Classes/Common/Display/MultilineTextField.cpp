/*
 * Sets up the inherited input field for several lines of text. The factory runs init and then
 * initWithString, which makes sure an edit box exists before it applies font, alignment and
 * placeholder.
 */
#include "Common/Display/MultilineTextField.h"

MultilineTextField::MultilineTextField(int width, int height) : CursorTextField(width, height) {
    m_returnAsCloseIME = false;
}

MultilineTextField* MultilineTextField::textFieldWithPlaceHolder(int width, int height,
                                                                 const char* placeholder,
                                                                 const char* fontName, float fontSize) {
    MultilineTextField* field = new MultilineTextField(width, height);
    if (!field->init() || !field->initWithString(placeholder, fontName, fontSize, 0)) {
        field->release();
        return nullptr;
    }
    field->autorelease();
    return field;
}

bool MultilineTextField::initWithString(const char* placeholder, const char* fontName, float fontSize,
                                        int hAlign) {
    // An existing edit box is kept, so a repeated call only applies the settings again; without a
    // box no setting is touched.
    if (!m_editBox && !createEditBox(false)) return false;
    setFontName(fontName);
    setFontSize(fontSize);
    setHorizontalAlignment(hAlign);
    setVerticalAlignment(0);
    setPlaceHolder(placeholder);
    return true;
}
