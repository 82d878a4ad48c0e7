// The text inputs: the single-line and multi-line fields, and the
// soft-keyboard switch the boxes and the connection layer call.
#pragma once

#include "Common/Display/CursorTextField.h"
#include "Common/Display/MultilineTextField.h"

// Closes the platform's soft keyboard if it is open. The keyboard here is the
// host's modal text-entry dialog, which closes itself: nothing to do.
void TextInput_CloseIME();
