// A row of sprite toggle buttons with one selected entry (see ToggleRow):
// every entry is made from the same frame prefix; setScale scales every entry
// and then the switch (entries show at scale x scale). Main thread only.
#pragma once

#include <string>

#include "Common/Controls/SToggleButton.h"
#include "Common/Controls/ToggleRow.h"

class SSwitchButton : public ToggleRow<SToggleButton> {
public:
    // count entries, all of the prefix's toggle buttons. names holds the
    // captions; a null names[0] (or names) captions them "SSwitchButton<k>".
    // Entries whose button cannot be made are skipped. Autoreleased.
    static SSwitchButton* createWithFrameNamePrefix(const std::string& prefix, int count,
                                                    const char* const* names);

    SSwitchButton() = default;

    using engine::Node::setScale;
    void setScale(float scale) override;
};
