/*
 * Clamps a typed count to a slider's range and applies it.
 */
#include "UI/Dialog/BattleHub/DialField.h"

#include <cstdlib>

#include "Common/Display/CursorTextField.h"
#include "Common/Helpers/ZurEvadi.h"
#include "UI/Dialog/BattleHub/ArcSlider.h"

int DialField::takeTyped(ArcSlider* slider, CursorTextField* field, const char* text) {
    if (!text || !slider) return -1;
    // Text without a leading number reads as 0: with limits 1..50, dial and field both become 1.
    int value = std::atoi(text);
    if (value < slider->getMinValue() || value > slider->getMaxValue()) {
        value = value < slider->getMinValue() ? slider->getMinValue() : slider->getMaxValue();
        if (field) field->setString(ZurEvadi::int2String(value).c_str());
    }
    slider->setValue(value, false);
    return value;
}
