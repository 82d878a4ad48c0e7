// The soft-keyboard switch of the text inputs.
#pragma once

// Closes the platform's soft keyboard if it is open. The headless host has
// no keyboard: nothing to do.
void TextInput_CloseIME();
