// Builds the layout element "CashButton": "FrameName" (default
// "resource_bg.png") with "IconFrameName" (icon form, preferred) or "Title"
// (the "SP" form); neither gives no control. "LabelColor" (#rrggbb) and
// "Text" set the count label.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class CashButtonFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
