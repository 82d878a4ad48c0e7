// Builds the layout element "SShipBigIcon": an SShipBigIcon at the element's
// touch priority holding the element's attributes. Registered under that
// name during static initialisation (registerFactory does it again for
// loaders made later; the first registration of a name stays).
#pragma once

#include "Common/CustomControlFactory.h"

class SShipBigIconFactory : public CustomControlFactory {
public:
    static void registerFactory();
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
