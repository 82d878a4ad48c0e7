// Builds the layout element "SIconItemBig": a SIconItemBig at the element's touch
// priority holding the element's attributes ("FrameVisible", "ViewInfo",
// "NumPreffix", "HideInfoBtn" are read when its layout loads). Registered
// under that name by the layout loader itself (ClientControlTable).
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class SIconItemBigFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
