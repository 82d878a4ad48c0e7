// A row of scale-9 toggle buttons with one selected entry (see ToggleRow):
// every entry is made from the same frame prefix and insets, at a common
// size when one is given; setScale sets only the switch's own scale (the
// entries follow as children). Main thread only.
#pragma once

#include <string>

#include "Common/Controls/SScale9ToggleButton.h"
#include "Common/Controls/ToggleRow.h"
#include "engine/Geometry.h"

class SScale9SwitchButton : public ToggleRow<SScale9ToggleButton> {
public:
    // count entries of the prefix's toggle buttons, each with the insets and,
    // unless size is (0, 0), that size. names holds the captions; a null
    // names[0] (or names) captions them "SScale9SwitchButton<k>". Entries whose
    // button cannot be made are skipped. Autoreleased.
    static SScale9SwitchButton* createWithFrameNamePrefix(const std::string& prefix, int count,
                                                          const char* const* names,
                                                          const engine::Rect2& insets,
                                                          const engine::Size2& size);

    SScale9SwitchButton() = default;
};
