/*
 * Does nothing, so callers need no check for a keyboard.
 */
#include "UI/Widget/TextInput.h"

void TextInput_CloseIME() {}
