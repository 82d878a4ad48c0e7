// Builds the layout element "ChatMsgContPanel" at the element's priority:
// "SizeX" and "SizeY" (required, else no control), "RelSize" (plus that
// share of the window), "LientHeight" (line height, 25), "ScrollEnabled" and
// "ScrollBarVisible" (on only for "true"), "Text" (a first entry).
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class ChatMsgContPanelFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
