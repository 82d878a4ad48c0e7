// Builds the layout element "ArcSlider": an ArcSlider at the element's
// priority; "MinValue" with "MaxVlaue" (both, as written) set the range,
// "DefValue" the value (no callback). Registered under "ArcSlider" by the
// layout loader itself (ClientControlTable); registerFactory does it again
// (the first registration of a name stays).
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class ArcSliderFactory : public CustomControlFactory {
public:
    static constexpr const char* kElementName = "ArcSlider";

    // Registers a factory under "ArcSlider" with the layout loader.
    static void registerFactory();

    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
