// Builds the layout element "MenuButton": "FrameName" (required) with the
// scale-9 inset "InsetRect" (default none), "DownFrameName", "TextFrame" (the
// label image) and "IconFrameName".
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class MenuButtonFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
