// Builds the layout element "ChatUI": the main screen's chat strip at the
// element's priority. "PositionX" and "PositionY" (default 0) give its
// default place, moved by "RelPos" ({x,y}) times the window; the strip goes
// there with its first move.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class ChatUIFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
