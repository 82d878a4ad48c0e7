/*
 * Defines the keyboard-closing call with an empty body, so it changes nothing.
 */
#include "Common/Display/TextInput.h"

void TextInput_CloseIME() {}
