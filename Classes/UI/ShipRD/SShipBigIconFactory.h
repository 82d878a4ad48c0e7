// Builds the layout element "SShipBigIcon": an SShipBigIcon at the element's
// touch priority holding the element's attributes. Registered under that
// name by the layout loader itself (ClientControlTable); registerFactory
// does it again (the first registration of a name stays).
#pragma once

#include "Common/Layout/CustomControlFactory.h"

class SShipBigIconFactory : public CustomControlFactory {
public:
    static void registerFactory();
    engine::Node* createControl(int priority, AttributeMap& attributes) override;
};
