// Answers the common message box as a player does: by tapping its buttons.
#pragma once

namespace msgboxtouch {

enum class Button { kLeft, kRight, kClose };

// Lets the shown common message box finish opening, taps the button (false,
// with a failure naming who took the touch, when the tap does not reach it)
// and lets the box close. False when no box is shown.
bool tap(Button which);

}  // namespace msgboxtouch
