// The row between the owned commanders and the fragment section of the
// commander list ("CommanderSpacerItem.xml", list width x 50). Main thread only.
#pragma once

#include "UI/Dialog/SScale9ButtonItemBase.h"

class CommanderSpacerItem : public SScale9ButtonItemBase {
public:
    static constexpr const char* kLayout = "CommanderSpacerItem.xml";
    static constexpr float kHeight = 50.f;

    // Autoreleased; null when it cannot be made.
    static CommanderSpacerItem* create(int width);

private:
    CommanderSpacerItem() : SScale9ButtonItemBase(kLayout) {}
};
