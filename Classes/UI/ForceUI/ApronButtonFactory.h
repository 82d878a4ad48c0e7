// Builds the layout element "ApronButton": an empty apron at the element's
// priority with the frames, pressed scale, touch area, flips, enabled state
// and click sound its attributes give.
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class ApronButtonFactory : public CustomControlFactory {
public:
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
