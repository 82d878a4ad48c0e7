// The count dial of the count boxes and its digits field: a count typed off
// the dial's range is held to the range and written back into the field.
// Main thread only.
#pragma once

class ArcSlider;
class CursorTextField;

class DialField {
public:
    // Sets the dial (without its callback) to the typed count held to its
    // range and returns that count; a count off the range is written back
    // into the field. Null text or no dial: nothing, -1.
    static int takeTyped(ArcSlider* slider, CursorTextField* field, const char* text);
};
